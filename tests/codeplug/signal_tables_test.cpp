/*
 * Checks the tone-signal table rules. A stored five-tone or two-tone code is kept while its entry
 * is in use, or else replaced by an entry that is in use. An alert's alarm code follows the call
 * list for ID type 2 but not for types 0 and 1. The two reset routines rewrite some fields and
 * leave others alone. The helpers build records in which exactly the listed entries are in use, so
 * each case only has to name the occupied positions.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "codeplug/five_tone/five_tone_record.h"
#include "codeplug/five_tone/two_tone_record.h"
#include "codeplug/options/alert_block.h"

namespace mv38::codeplug {
namespace {

// Every call-list entry is marked empty first, so only the listed indices end up in use. The
// indices are not range checked, so each must lie inside the list.
FiveToneRecord CallListInUse(std::initializer_list<int> entries) {
    FiveToneRecord record;
    for (CallCodeRecord& entry : record.CallList) entry.Empty = 1;
    for (int entry : entries) record.CallList[static_cast<std::size_t>(entry)].Empty = 0;
    return record;
}

TwoToneRecord TwoToneListInUse(std::initializer_list<int> entries) {
    TwoToneRecord record;
    for (TwoToneEntry& entry : record.TwoToneList) entry.Empty = 1;
    for (int entry : entries) record.TwoToneList[static_cast<std::size_t>(entry)].Empty = 0;
    return record;
}

// One table row: the positions in use, the stored code, and the code the check should return.
struct ValidCodeCase {
    std::initializer_list<int> inUse;
    std::int16_t entry;
    std::int16_t expected;
};

TEST(ValidFiveToneCode, KeepsAnEntryInUseElseTakesTheLowestInUseElseZero) {
    // With 3 and 9 in use, 7 falls back to the lowest in use, 3, while 9 stays. The codes 100 and
    // -1 lie outside the list and also fall back to the lowest in use. With nothing in use the
    // result is 0.
    const ValidCodeCase cases[] = {
        {{3, 9}, 7, 3},
        {{3, 9}, 9, 9},
        {{99}, 99, 99},
        {{50, 99}, 100, 50},  // beyond the list
        {{50}, -1, 50},
        {{}, 7, 0},
    };
    for (const ValidCodeCase& c : cases)
        EXPECT_EQ(ValidFiveToneCode(CallListInUse(c.inUse), c.entry), c.expected) << "entry " << c.entry;
}

TEST(ValidTwoToneCode, KeepsAnEntryInUseElseTakesTheLowestInUseElseZero) {
    // Position 31 is kept while 32 falls outside the table, so these rows accept indices 0 to 31.
    const ValidCodeCase cases[] = {
        {{3, 9}, 7, 3},
        {{31}, 31, 31},
        {{5}, 32, 5},  // beyond the table
        {{}, 4, 0},
    };
    for (const ValidCodeCase& c : cases)
        EXPECT_EQ(ValidTwoToneCode(TwoToneListInUse(c.inUse), c.entry), c.expected) << "entry " << c.entry;
}

TEST(RecheckAlertCode, OnlyAFiveToneAlarmCodeFollowsTheCallList) {
    struct Case {
        std::uint8_t idType;
        std::initializer_list<int> inUse;
        std::uint8_t expected;
    };
    // Only ID type 2 replaces a code whose entry is empty; types 0 and 1 keep 7 even though entry
    // 7 is not in use.
    const Case cases[] = {
        {2, {7}, 7},
        {2, {4, 12}, 4},  // entry 7 was emptied
        {2, {}, 0},
        {1, {4}, 7},      // a DTMF code index is not a call-list entry
        {0, {4}, 7},
    };
    for (const Case& c : cases) {
        AlertBlock block;
        block.AlarmIdType = c.idType;
        block.AlarmIdCode = 7;
        RecheckAlertCode(block, CallListInUse(c.inUse));
        EXPECT_EQ(block.AlarmIdCode, c.expected) << "type " << int{c.idType};
    }
}

TEST(ResetTwoTone, LeavesOneEntryInUseAndKeepsTheNames) {
    TwoToneRecord record;
    // Every entry is filled first so the test can tell which fields the reset rewrites. Entry 0
    // comes back in use with fixed tone values, all others come back empty with FirstTone 0, and
    // every name survives.
    for (TwoToneEntry& entry : record.TwoToneList) {
        entry.FirstTone = 1234;
        entry.Name = "KEEP";
    }
    ResetTwoTone(record);
    EXPECT_EQ(record.TwoToneList[0].Empty, 0);
    EXPECT_EQ(record.TwoToneList[0].FirstTone, 3217);
    EXPECT_EQ(record.TwoToneList[0].SecondDivider, 5172);
    for (std::size_t i = 1; i < record.TwoToneList.size(); ++i) {
        EXPECT_EQ(record.TwoToneList[i].Empty, 1);
        EXPECT_EQ(record.TwoToneList[i].FirstTone, 0);
    }
    for (const TwoToneEntry& entry : record.TwoToneList) EXPECT_EQ(entry.Name.Clean(), "KEEP");
    EXPECT_EQ(record.Settings.ToneD, 20438);
    EXPECT_EQ(record.Settings.Time3, 10);
}

TEST(ResetFiveTone, EmptiesTheCallListAndKeepsNamesAndPttIdCodes) {
    FiveToneRecord record;
    record.SelfIdLength = 5;
    record.SelfId = "12345";
    record.PttIdBegin.Digits = "E612345";
    record.PttIdBegin.DigitCount = 7;
    for (CallCodeRecord& entry : record.CallList) {
        entry.Empty = 0;
        entry.DigitCount = 5;
        entry.Digits = "12345";
        entry.Name = "CALL";
    }
    record.InfoCodes[2].Digits = "1A3";
    record.InfoCodes[2].Name = "INFO";
    // Copied before the reset so the whole PTT-ID record can be compared afterwards.
    const CallCodeRecord pttIdBegin = record.PttIdBegin;

    ResetFiveTone(record);

    EXPECT_EQ(record.SelfIdLength, 0);
    // Raw exposes the stored bytes, so the expected value is a NUL followed by five blanks, six
    // bytes in all.
    EXPECT_EQ(record.SelfId.Raw(), std::string("\0     ", 6));
    EXPECT_EQ(record.TonePeriod, 70);
    EXPECT_EQ(record.AniSeparator, 13);
    EXPECT_EQ(record.ValueD, 10);
    EXPECT_EQ(record.PttIdBegin, pttIdBegin);
    EXPECT_EQ(record.InfoCodes[2].Digits.Clean(), "");
    EXPECT_EQ(record.InfoCodes[2].Name.Clean(), "INFO");
    for (const CallCodeRecord& entry : record.CallList) {
        EXPECT_EQ(entry.Empty, 1);
        EXPECT_EQ(entry.DigitCount, 0);
        EXPECT_EQ(entry.TonePeriod, 70);
        EXPECT_EQ(entry.Digits.Clean(), "");
        EXPECT_EQ(entry.Name.Clean(), "CALL");
    }
}

}  // namespace
}  // namespace mv38::codeplug
