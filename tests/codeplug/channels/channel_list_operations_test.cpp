/*
 * Tests the edits on a channel list: lookup, delete, append, and copy, cut and paste through a
 * clipboard. The fixture builds a list of three in-use records at positions 0 to 2, with channel
 * numbers 3, 1 and 201 in that order. Helpers read back the channel numbers in position order and
 * the receive frequency of one channel. Each test runs an operation and checks the position order,
 * or compares the whole list and clipboard with copies taken beforehand. The last argument of
 * copy, cut and paste is a busy flag, and while it is true the tests expect nothing to change.
 */
#include "codeplug/channels/channel_list_operations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mv38::codeplug {
namespace {

// Starts from DefaultChannel and marks the record in use with the given receive frequency, so
// every fixture record counts as present.
ChannelRecord Channel(int number, const char* rx) {
    ChannelRecord record = DefaultChannel(number);
    record.InUse = 1;
    record.RxFrequency = rx;
    return record;
}

class ChannelListOperations : public ::testing::Test {
protected:
    ChannelList list;
    ChannelClipboard clipboard;

    // The numbers are appended out of order, so position order differs from number order and the
    // tests can show that the operations keep positions rather than sort.
    void SetUp() override {
        AppendChannel(list, Channel(3, "043500000"));
        AppendChannel(list, Channel(1, "043600000"));
        AppendChannel(list, Channel(201, "014600000"));
    }
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        // Only positions below ChannelCount are read, so records left past the end of the list
        // never show up.
        for (int p = 0; p < list.ChannelCount; ++p) numbers.push_back(list.Records[static_cast<std::size_t>(p)].ChannelNumber);
        return numbers;
    }
    // Only called for numbers the test has just placed in the list, because the FindChannel result
    // is dereferenced directly.
    std::string Rx(int number) const { return FindChannel(list, number)->RxFrequency.Clean(); }
};

TEST_F(ChannelListOperations, FindLooksOnlyAtPositionsInUse) {
    // Position 5 lies past ChannelCount 3, so channel 9 there must not be found even though it is
    // marked in use.
    list.Records[5] = Channel(9, "043500000");
    EXPECT_TRUE(ChannelExists(list, 1));
    EXPECT_TRUE(ChannelExists(list, 201));
    EXPECT_FALSE(ChannelExists(list, 9));
    EXPECT_FALSE(ChannelExists(list, 2));
    // With a negative count even channel 3 at position 0 is not found, so the list is treated as
    // empty.
    list.ChannelCount = -4;
    EXPECT_FALSE(ChannelExists(list, 3));
}

TEST_F(ChannelListOperations, DeleteMovesTheFollowingPositionsDown) {
    DeleteChannel(list, 3);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 201}));
    // Deleting a number that is already gone leaves the list as it was.
    DeleteChannel(list, 3);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 201}));
    DeleteChannel(list, 201);
    EXPECT_EQ(Numbers(), (std::vector<int>{1}));
}

TEST_F(ChannelListOperations, AppendRefusesAFullList) {
    // Appends numbers 4 upward until the count reaches 203, the capacity this test treats as full.
    for (int number = 4; list.ChannelCount < 203; ++number) ASSERT_TRUE(AppendChannel(list, Channel(number, "1")));
    const ChannelList full = list;
    EXPECT_FALSE(AppendChannel(list, Channel(250, "1")));
    // A refused append must leave every position and the count unchanged.
    EXPECT_EQ(list, full);
}

TEST_F(ChannelListOperations, PasteOntoAMissingNumberAppendsAtTheEnd) {
    CopyChannel(list, clipboard, 3, false);
    // Number 2 is absent, so the copy of channel 3 is appended at position 3 under number 2 and
    // takes channel 3's frequency.
    PasteChannel(list, clipboard, 2, false);
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 1, 201, 2}));
    EXPECT_EQ(Rx(2), "043500000");

    // Number 1 exists, so the paste overwrites it in place: the order stays the same and only the
    // frequency changes.
    PasteChannel(list, clipboard, 1, false);
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 1, 201, 2}));
    EXPECT_EQ(Rx(1), "043500000");
}

TEST_F(ChannelListOperations, CopyOfAnAbsentChannelThenPasteDeletes) {
    CopyChannel(list, clipboard, 3, false);
    // Copying an absent number replaces the held channel 3 with a record that is not in use, and
    // pasting that record onto 1 removes channel 1.
    CopyChannel(list, clipboard, 50, false);
    EXPECT_EQ(clipboard.Record.InUse, 0);
    PasteChannel(list, clipboard, 1, false);
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 201}));
}

TEST_F(ChannelListOperations, CopyOfARecordNotInUseEmptiesTheClipboard) {
    // Channel 3 stays inside the count but is marked not in use, so copying it gives an empty
    // record and cutting it leaves the list untouched.
    list.Records[0].InUse = 0;
    CopyChannel(list, clipboard, 3, false);
    EXPECT_EQ(clipboard.Record.InUse, 0);
    CutChannel(list, clipboard, 3, false);
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 1, 201}));
}

TEST_F(ChannelListOperations, CutTakesTheRecordOutAndPasteBringsItBack) {
    // After the cut, the pasted record keeps channel 1's frequency but takes number 7, and it is
    // appended because 7 is absent.
    CutChannel(list, clipboard, 1, false);
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 201}));
    PasteChannel(list, clipboard, 7, false);
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 201, 7}));
    EXPECT_EQ(Rx(7), "043600000");
}

TEST_F(ChannelListOperations, PasteBeforeAnyCopyDoesNothing) {
    const ChannelList before = list;
    // A fresh clipboard has never been filled, so the paste changes nothing.
    PasteChannel(list, clipboard, 3, false);
    EXPECT_EQ(list, before);
}

TEST_F(ChannelListOperations, NothingHappensWhileBusy) {
    CopyChannel(list, clipboard, 1, false);
    const ChannelList before = list;
    const ChannelRecord held = clipboard.Record;

    // Each busy call must leave both the list and the held record as they were.
    CopyChannel(list, clipboard, 3, true);
    CutChannel(list, clipboard, 3, true);
    PasteChannel(list, clipboard, 2, true);
    EXPECT_EQ(list, before);
    EXPECT_EQ(clipboard.Record, held);

    ChannelClipboard fresh;
    CopyChannel(list, fresh, 3, true);
    // A busy copy does not mark even an empty clipboard as filled.
    EXPECT_FALSE(fresh.Filled);
}

}  // namespace
}  // namespace mv38::codeplug
