/*
 * Checks the five-tone codec, which moves the five-tone record of a Configuration into a codeplug
 * image and back. The free tests call the per-slot helpers EncodeInfoCode, EncodeCallCode,
 * DecodeCallCode and DecodeInfoCode on images filled with 0xAA, so any byte a helper does not
 * write stays visible. The fixture tests run EncodeFiveTone and DecodeFiveTone through a
 * CodecContext that joins one image, configuration, recorder and app state, and use EncodeAll to
 * see a thrown EncodeFault come back as a failed step. The last tests check that a full record,
 * and any image, survives a decode and encode round trip.
 */
#include "codeplug/five_tone/five_tone_codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "codeplug/codeplug_passes.h"
#include "codeplug/configuration.h"
#include "codeplug/five_tone/five_tone_record.h"
#include "codeplug/image/codeplug_image.h"
#include "factory/test_recorder.h"
#include "support/scripted_prompts.h"

namespace mv38::codeplug {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Call-list entries are 32 bytes each, so entry j starts at kSlot + 32 * j.
constexpr std::size_t kSlot = 7264;  // call-list entry 0
// Fill value for images, so any byte a helper leaves alone reads as 0xAA.
constexpr std::uint8_t kUntouched = 0xAA;

Bytes Read(const CodeplugImage& image, std::size_t address, std::size_t length) {
    const auto range = image.Range(address, length);
    return {range.begin(), range.end()};
}

void Write(CodeplugImage& image, std::size_t address, const Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) image.SetByte(address + i, bytes[i]);
}

class FiveToneCodec : public ::testing::Test {
protected:
    CodeplugImage image;
    Configuration config;
    factory::TestRecorder recorder;
    base::AppState app;
    testing::ScriptedPrompts prompts;
    // Joins the image, configuration, recorder and app state into one context, so EncodeFiveTone
    // writes into image and DecodeFiveTone fills record.
    CodecContext context{image, config, &recorder, app};
    FiveToneRecord& record = config.Settings.FiveTone;

    // Starts from the reset record with a five-digit own ID, which passes the own-ID check, so
    // each test sees only the effect of the fields it changes.
    void SetUp() override {
        ResetFiveTone(record);
        record.SelfIdLength = 5;
        record.SelfId = "12345";
    }
};

TEST(InfoCodeEncode, WritesOneDigitPerByteFilledWithTheRepeatTone) {
    struct Case {
        std::string digits;
        std::uint8_t count;
        Bytes countAndDigits;  // slot bytes 2..7
    };
    // Info-code slot layout: byte 0 is the function, byte 1 the response, byte 2 the count, then
    // one digit per byte. A count above the number of digits pads with 0x0E ("1A3" with count 5
    // ends 0x0E 0x0E). A count below it writes only that many digits ("1A3F9" with 2 writes 1, A).
    // Bytes past the count stay untouched.
    const Case cases[] = {
        {"1A3", 3, {0x03, 0x01, 0x0A, 0x03, kUntouched, kUntouched}},
        {"1A3", 5, {0x05, 0x01, 0x0A, 0x03, 0x0E, 0x0E}},
        {"1A3F9", 2, {0x02, 0x01, 0x0A, kUntouched, kUntouched, kUntouched}},
        {"", 0, {0x00, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}},
    };
    for (const Case& c : cases) {
        CodeplugImage image;
        image.Fill(kUntouched);
        InfoCodeRecord info;
        info.DecodeFunction = 3;
        info.DecodeResponse = 2;
        info.Digits = c.digits;
        info.DigitCount = c.count;
        EncodeInfoCode(info, image, 6880);
        EXPECT_EQ(Read(image, 6880, 2), (Bytes{3, 2})) << c.digits;
        EXPECT_EQ(Read(image, 6882, 6), c.countAndDigits) << c.digits << " count " << int{c.count};
        // Byte 15, after the twelve digit bytes, and byte 23, after the seven name bytes, are not
        // written.
        EXPECT_EQ(image.Byte(6880 + 15), kUntouched);
        EXPECT_EQ(image.Byte(6880 + 23), kUntouched);
    }
}

TEST(InfoCodeEncode, NameIsBlankPaddedOrAllZeroWhenEmpty) {
    struct Case {
        std::string name;
        Bytes expected;
    };
    // The name fills seven bytes from offset 16. Short names are padded with 0x20, and an empty
    // name gives seven zero bytes. An embedded NUL ends the name, so "A\0B" writes only A followed
    // by blanks.
    const Case cases[] = {
        {"AB", {0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20}},
        {"", {0, 0, 0, 0, 0, 0, 0}},
        {"ABCDEFG", {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47}},
        {std::string("A\0B", 3), {0x41, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}},
    };
    for (const Case& c : cases) {
        CodeplugImage image;
        image.Fill(kUntouched);
        InfoCodeRecord info;
        info.Name = c.name;
        EncodeInfoCode(info, image, 6912);
        EXPECT_EQ(Read(image, 6912 + 16, 7), c.expected) << c.name;
    }
}

TEST(CallCodeEncode, WritesDigitPairsAndAStandardTonePeriod) {
    struct Case {
        std::int16_t empty;
        std::string digits;
        std::uint8_t count;
        std::uint8_t tonePeriod;
        Bytes expected;  // slot bytes 0..7
    };
    // Call-code slot layout: byte 1 is the standard, byte 2 the count, byte 3 the tone period,
    // then two digits per byte with the first in the high nibble. An odd count puts E in the last
    // low nibble ("12345" gives 12 34 5E), and a count beyond the digits pads with E ("12" with
    // count 4 gives 12 EE). Periods 30 and 120 go out as they are, while 25 and 121 go out as 70
    // (0x46). An Empty entry gets its header but no digit bytes.
    const Case cases[] = {
        {0, "12345", 5, 70, {kUntouched, 0x04, 0x05, 0x46, 0x12, 0x34, 0x5E, kUntouched}},
        {0, "12345", 5, 25, {kUntouched, 0x04, 0x05, 0x46, 0x12, 0x34, 0x5E, kUntouched}},
        {0, "12", 4, 30, {kUntouched, 0x04, 0x04, 0x1E, 0x12, 0xEE, kUntouched, kUntouched}},
        {0, "1a", 2, 120, {kUntouched, 0x04, 0x02, 0x78, 0x1A, kUntouched, kUntouched, kUntouched}},
        {0, "12", 2, 121, {kUntouched, 0x04, 0x02, 0x46, 0x12, kUntouched, kUntouched, kUntouched}},
        {1, "12345", 5, 70, {kUntouched, 0x04, 0x05, 0x46, kUntouched, kUntouched, kUntouched, kUntouched}},
    };
    for (const Case& c : cases) {
        CodeplugImage image;
        image.Fill(kUntouched);
        CallCodeRecord code;
        code.Empty = c.empty;
        code.Standard = 4;
        code.Digits = c.digits;
        code.DigitCount = c.count;
        code.TonePeriod = c.tonePeriod;
        EncodeCallCode(code, image, kSlot, true);
        EXPECT_EQ(Read(image, kSlot, 8), c.expected) << c.digits << " period " << int{c.tonePeriod};
        // The tone period is replaced only in the image; the record keeps the value it held.
        EXPECT_EQ(code.TonePeriod, c.tonePeriod);
    }
}

TEST(CallCodeEncode, FortyDigitsFillTheDigitAreaAndTheNameGoesInAsStored) {
    CodeplugImage image;
    image.Fill(kUntouched);
    CallCodeRecord code;
    code.Digits = "0123456789ABCDEF0123456789ABCDEF01234567";
    code.DigitCount = 40;
    code.TonePeriod = 70;
    code.Name = std::string("AB\0", 3);
    EncodeCallCode(code, image, kSlot, true);
    // Forty digits take all twenty bytes from offset 4 to 23.
    EXPECT_EQ(Read(image, kSlot + 4, 20), (Bytes{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23,
                                                 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67}));
    // Unlike an info-code name, a call-code name goes in as stored: its NUL stays as a 0x00 byte,
    // blanks fill the rest of the seven positions, and byte 31 is not written.
    EXPECT_EQ(Read(image, kSlot + 24, 8), (Bytes{0x41, 0x42, 0x00, 0x20, 0x20, 0x20, 0x20, kUntouched}));

    CodeplugImage withoutName;
    withoutName.Fill(kUntouched);
    // With the last argument false, the name bytes are left alone.
    EncodeCallCode(code, withoutName, kSlot, false);
    EXPECT_EQ(Read(withoutName, kSlot + 24, 8), Bytes(8, kUntouched));
}

TEST(CallCodeDecode, TakesTheCountedDigitsAndStopsTheNameAtZeroOrFf) {
    struct Case {
        Bytes slotStart;  // bytes 1.. of the slot
        std::string digits;
        std::uint8_t tonePeriod;
    };
    // The slot bytes from offset 1 are standard, count, period and packed digits. Only count
    // nibbles are taken, so 0x12 0x3F with count 3 gives "123". Periods 30 and 120 are kept, while
    // 0, 121 and 0xFF read as 70. Decoding does not touch Empty or Spare2.
    const Case cases[] = {
        {{0x02, 0x03, 0x46, 0x12, 0x3F}, "123", 70},
        {{0x02, 0x05, 0x1E, 0x12, 0x34, 0x5E}, "12345", 30},
        {{0x02, 0x00, 0x78, 0x12}, "", 120},
        {{0x02, 0x02, 0x00, 0xAB}, "AB", 70},
        {{0x02, 0x02, 0x79, 0xAB}, "AB", 70},
        {{0x02, 0x02, 0xFF, 0xAB}, "AB", 70},
    };
    for (const Case& c : cases) {
        CodeplugImage image;
        Write(image, kSlot + 1, c.slotStart);
        CallCodeRecord code;
        code.Empty = 1;
        code.Spare2 = 9;
        DecodeCallCode(code, image, kSlot, true);
        EXPECT_EQ(code.Digits.Clean(), c.digits);
        // For counts up to 40, DigitCount is the count byte itself.
        EXPECT_EQ(code.DigitCount, c.slotStart[1]);
        EXPECT_EQ(code.TonePeriod, c.tonePeriod);
        EXPECT_EQ(code.Standard, 2);
        EXPECT_EQ(code.Empty, 1);
        EXPECT_EQ(code.Spare2, 9);
    }
}

// A count no write accepts would make the configuration read impossible to write back.
TEST(CallCodeDecode, ACountBeyondTheFieldIsCutToFortyDigits) {
    // Twenty bytes of 0x12 hold forty digits, so for each count above 40 the count and the digits
    // come back as exactly forty.
    for (const std::uint8_t count : {41, 200, 255}) {
        CodeplugImage image;
        image.SetByte(kSlot + 2, count);
        for (std::size_t i = 0; i < 20; ++i) image.SetByte(kSlot + 4 + i, 0x12);
        CallCodeRecord code;
        DecodeCallCode(code, image, kSlot, false);
        EXPECT_EQ(code.DigitCount, 40) << int{count};
        EXPECT_EQ(code.Digits.Clean(), "1212121212121212121212121212121212121212") << int{count};
    }
}

TEST(CallCodeDecode, NameEndsAtTheFirstZeroOrFfByte) {
    struct Case {
        Bytes nameBytes;
        std::string name;
    };
    // Either a 0x00 or a 0xFF byte ends the name, and one in the first position gives an empty
    // name.
    const Case cases[] = {
        {{'A', 'B', 0x00, 'C', 'D', 'E', 'F'}, "AB"},
        {{'A', 'B', 'C', 'D', 'E', 'F', 'G'}, "ABCDEFG"},
        {{'A', 0xFF, 'C', 0, 0, 0, 0}, "A"},
        {{0xFF, 'A', 'B', 0, 0, 0, 0}, ""},
        {{0x00, 'A', 'B', 0, 0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        CodeplugImage image;
        Write(image, kSlot + 24, c.nameBytes);
        CallCodeRecord code;
        code.Name = "OLD";
        DecodeCallCode(code, image, kSlot, true);
        EXPECT_EQ(code.Name.Clean(), c.name);
        // With the name flag false, decoding leaves the old name in place whatever the image
        // holds.
        CallCodeRecord withoutName;
        withoutName.Name = "OLD";
        DecodeCallCode(withoutName, image, kSlot, false);
        EXPECT_EQ(withoutName.Name.Clean(), "OLD");
    }
}

TEST(InfoCodeDecode, ReadsFfHeadersAsZeroAndOneHexFormPerByte) {
    struct Case {
        Bytes slotStart;  // bytes 0..
        std::uint8_t function;
        std::uint8_t count;
        std::string digits;
    };
    // Each digit byte gives its hex form and the text is cut to count characters, so 0x3F, 0x01,
    // 0x02 with count 3 gives "3F1". 0xFF in the function and count bytes reads as 0, while the
    // other counts above 12 here (0x0D, 0xFE) read as 12.
    const Case cases[] = {
        {{0x03, 0x01, 0x03, 0x01, 0x0A, 0x03}, 3, 3, "1A3"},
        {{0xFF, 0xFF, 0xFF, 0x01}, 0, 0, ""},
        {{0x01, 0x00, 0x03, 0x3F, 0x01, 0x02}, 1, 3, "3F1"},
        {{0x01, 0x00, 0x0C, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C}, 1, 12,
         "123456789ABC"},
        // A count beyond the twelve digits of the code reads as all twelve.
        {{0x01, 0x00, 0x0D, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D}, 1, 12,
         "123456789ABC"},
        {{0x01, 0x00, 0xFE, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D}, 1, 12,
         "123456789ABC"},
    };
    for (const Case& c : cases) {
        CodeplugImage image;
        Write(image, 6880, c.slotStart);
        InfoCodeRecord info;
        DecodeInfoCode(info, image, 6880);
        EXPECT_EQ(info.DecodeFunction, c.function);
        EXPECT_EQ(info.DigitCount, c.count);
        EXPECT_EQ(info.Digits.Clean(), c.digits);
    }
}

TEST_F(FiveToneCodec, OwnIdGoesOutAsDigitValuesAndComesBack) {
    struct Case {
        std::string selfId;
        std::uint8_t length;
        Bytes ownIdBytes;  // 7237..7241
        std::string decoded;
    };
    // The own-ID length goes to 7235 and the digits to 7237..7241, one value per byte. Positions
    // past the length are 0, and a length of 0 writes no digits and decodes as empty.
    const Case cases[] = {
        {"12345", 5, {1, 2, 3, 4, 5}, "12345"},
        {"123", 3, {1, 2, 3, 0, 0}, "123"},
        {"12345", 0, {0, 0, 0, 0, 0}, ""},
        {"987654", 6, {9, 8, 7, 6, 5}, "987650"},  // the sixth byte is never written
    };
    for (const Case& c : cases) {
        image.Fill(0);
        record.SelfId = c.selfId;
        record.SelfIdLength = c.length;
        EncodeFiveTone(context);
        // The length byte is written as given, even 6, though only five digit bytes exist.
        EXPECT_EQ(image.Byte(7235), c.length);
        EXPECT_EQ(Read(image, 7237, 5), c.ownIdBytes) << c.selfId;

        // Overwriting SelfId first shows that decoding replaces the whole text, not just the
        // positions it reads.
        record.SelfId = "XXXXXX";
        DecodeFiveTone(context);
        EXPECT_EQ(record.SelfId.Clean(), c.decoded) << c.selfId;
    }
}

TEST_F(FiveToneCodec, OwnIdIsTheDecimalFormOfEachByteEndedByNul) {
    // Each byte becomes its decimal text, so bytes 1, 12, 5 give "1125", followed in the raw text
    // by a NUL and a blank.
    Write(image, 7235, {3});
    Write(image, 7237, {1, 12, 5});
    DecodeFiveTone(context);
    EXPECT_EQ(record.SelfId.Raw(), std::string("1125\0 ", 6));
}

TEST_F(FiveToneCodec, SettingsBlockBytes) {
    record.Spare0 = 7;
    record.DecodeResponse = 2;
    record.Standard = 13;
    record.TonePeriod = 25;  // the settings block takes the period as it is
    record.TimeA = 0x10;
    record.TimeB = 0x11;
    record.ValueD = 0x12;
    record.TimeC = 0x13;
    record.FirstDigitDelay = 0x14;
    record.SideTone = 1;
    record.AniSeparator = 0x0D;
    record.PauseCodeRange = 0x0B;
    record.PauseTime = 255;
    image.Fill(kUntouched);
    EncodeFiveTone(context);
    // The settings block from 7232 holds Spare0, DecodeResponse, Standard, the own-ID length,
    // TonePeriod and the five own-ID digits. Next comes one unwritten byte at 7242, then TimeA,
    // TimeB, ValueD, TimeC, FirstDigitDelay, SideTone, AniSeparator, PauseCodeRange and PauseTime.
    EXPECT_EQ(Read(image, 7232, 20), (Bytes{7, 2, 13, 5, 25, 1, 2, 3, 4, 5, kUntouched, 0x10, 0x11, 0x12, 0x13,
                                             0x14, 1, 0x0D, 0x0B, 255}));
}

TEST_F(FiveToneCodec, CallListInUseSetsPresenceBitsAndEmptyEntriesStayZero) {
    // Entries 0, 9 and 99 are in use. Entry 1 gets digits, but its Empty flag is left as reset, so
    // it must not be written.
    for (std::size_t entry : {0, 9, 99}) {
        record.CallList[entry].Empty = 0;
        record.CallList[entry].DigitCount = 5;
        record.CallList[entry].Digits = "12345";
        record.CallList[entry].Name = "CALL";
    }
    record.CallList[1].DigitCount = 5;
    record.CallList[1].Digits = "12345";
    EncodeFiveTone(context);

    // The bitmap at 12512 has one bit per entry, eight per byte, lowest bit first: entry 9 is bit
    // 1 of byte 1 (0x02), and entry 99 = 12 * 8 + 3 is bit 3 of byte 12 (0x08).
    Bytes bitmap(16, 0);
    bitmap[0] = 0x01;
    bitmap[1] = 0x02;
    bitmap[12] = 0x08;
    EXPECT_EQ(Read(image, 12512, 16), bitmap);
    // Entry 1's 32 bytes stay at the zero fill.
    EXPECT_EQ(Read(image, kSlot + 32, 32), Bytes(32, 0));
    // Entry 0's count, period and digits, where 0x46 is the default period of 70.
    EXPECT_EQ(Read(image, kSlot + 2, 5), (Bytes{0x05, 0x46, 0x12, 0x34, 0x5E}));
    EXPECT_EQ(Read(image, kSlot + 32 * 99 + 24, 7), (Bytes{'C', 'A', 'L', 'L', ' ', ' ', ' '}));
}

TEST_F(FiveToneCodec, EncodeLeavesTheRecordAsItWas) {
    record.CallList[3].Empty = 0;
    record.CallList[3].TonePeriod = 25;
    record.CallList[3].DigitCount = 3;
    record.CallList[3].Digits = "12";
    const FiveToneRecord before = record;
    EncodeFiveTone(context);
    EXPECT_EQ(record, before);
    // The period 25 is written as 70, while the record keeps 25.
    EXPECT_EQ(image.Byte(kSlot + 32 * 3 + 3), 70);
}

TEST_F(FiveToneCodec, FaultsFailTheStep) {
    struct Case {
        const char* what;
        std::function<void(FiveToneRecord&)> change;
        bool fails;
    };
    // Own-ID digits are checked only up to SelfIdLength, and a length above five is no fault.
    // 16-bit settings outside 0..255 fail. Info and call digits are checked only up to their
    // count, and call entries only when not Empty. Counts above 12 for info codes and above 40 for
    // call codes fail.
    const Case cases[] = {
        {"letter in own ID", [](FiveToneRecord& r) { r.SelfId = "12A45"; }, true},
        {"own ID shorter than its length", [](FiveToneRecord& r) { r.SelfId = "123"; }, true},
        {"own ID with a blank", [](FiveToneRecord& r) { r.SelfId = "12 45"; }, true},
        {"letter past the own ID length", [](FiveToneRecord& r) { r.SelfId = "123A"; r.SelfIdLength = 3; }, false},
        {"own ID length above five", [](FiveToneRecord& r) { r.SelfIdLength = 6; }, false},
        {"16-bit setting above 255", [](FiveToneRecord& r) { r.FirstDigitDelay = 256; }, true},
        {"negative 16-bit setting", [](FiveToneRecord& r) { r.PauseTime = -1; }, true},
        {"separator above 255", [](FiveToneRecord& r) { r.AniSeparator = 300; }, true},
        {"non-hex info digit",
         [](FiveToneRecord& r) {
             r.InfoCodes[3].Digits = "12G";
             r.InfoCodes[3].DigitCount = 3;
         },
         true},
        {"non-hex info digit past the count",
         [](FiveToneRecord& r) {
             r.InfoCodes[3].Digits = "12G";
             r.InfoCodes[3].DigitCount = 2;
         },
         false},
        {"info count above 12", [](FiveToneRecord& r) { r.InfoCodes[0].DigitCount = 13; }, true},
        {"info count of 12", [](FiveToneRecord& r) { r.InfoCodes[0].DigitCount = 12; }, false},
        {"non-hex call digit",
         [](FiveToneRecord& r) {
             r.CallList[5].Empty = 0;
             r.CallList[5].Digits = "1X";
             r.CallList[5].DigitCount = 2;
         },
         true},
        {"non-hex digit in an empty entry",
         [](FiveToneRecord& r) {
             r.CallList[5].Digits = "1X";
             r.CallList[5].DigitCount = 2;
         },
         false},
        {"call count above 40",
         [](FiveToneRecord& r) {
             r.CallList[5].Empty = 0;
             r.CallList[5].DigitCount = 41;
         },
         true},
        {"PTT-ID digit",
         [](FiveToneRecord& r) {
             r.PttIdEnd.Digits = "Z";
             r.PttIdEnd.DigitCount = 1;
         },
         true},
    };
    for (const Case& c : cases) {
        // Each case copies the valid record into its own Configuration and context, so the
        // fixture's record stays valid for the next case.
        FiveToneRecord changed = record;
        c.change(changed);
        Configuration faulty = config;
        faulty.Settings.FiveTone = changed;
        CodecContext faultyContext{image, faulty, &recorder, app};
        if (c.fails)
            EXPECT_THROW(EncodeFiveTone(faultyContext), EncodeFault) << c.what;
        else
            EXPECT_NO_THROW(EncodeFiveTone(faultyContext)) << c.what;
    }
}

TEST_F(FiveToneCodec, AFailingStepGivesItsMessageAndTheCodeAtFault) {
    struct Case {
        void (*spoil)(FiveToneRecord&);
        const char* detail;
    };
    const Case cases[] = {
        {[](FiveToneRecord& r) { r.SelfId = "12A45"; }, "SelfId \"12A45\" is not 5 decimal digits"},
        {[](FiveToneRecord& r) {
             r.CallList[5].Empty = 0;
             r.CallList[5].Digits = "1X";
             r.CallList[5].DigitCount = 2;
         },
         "CallList[5]: tone digit 'X' is not hexadecimal"},
        {[](FiveToneRecord& r) {
             r.PttIdEnd.Digits = "Z";
             r.PttIdEnd.DigitCount = 1;
         },
         "PttIdEnd: tone digit 'Z' is not hexadecimal"},
        {[](FiveToneRecord& r) { r.InfoCodes[2].DigitCount = 13; }, "InfoCodes[2]: DigitCount 13 exceeds 12"},
        {[](FiveToneRecord& r) { r.PauseTime = 256; }, "PauseTime 256 does not fit a byte"},
    };
    // EncodeAll reads the fixture's own record, so each case restores the valid record before
    // spoiling it.
    const FiveToneRecord valid = record;
    for (const Case& c : cases) {
        record = valid;
        c.spoil(record);
        const EncodeResult result = EncodeAll(context);
        EXPECT_FALSE(result.Ok) << c.detail;
        EXPECT_EQ(result.StepMessage, "SetCommDataBy5ToneError") << c.detail;
        EXPECT_EQ(result.Detail, c.detail);
        // The scripted prompts stay empty, so the failure comes back in the result rather than
        // being shown.
        EXPECT_TRUE(prompts.messages.empty()) << c.detail;
    }
}

TEST_F(FiveToneCodec, RecorderMarksTheRegionAndEntriesInUseOnlyWhenSelected) {
    record.CallList[0].Empty = 0;
    record.CallList[9].Empty = 0;
    struct Case {
        bool active;
        std::int16_t selected;
        bool marks;
    };
    // Marks appear only when the recorder is active and the five-tone pass is selected.
    const Case cases[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
    for (const Case& c : cases) {
        // Resetting between cases keeps one encode's marks out of the next check.
        recorder.ResetRecorder();
        recorder.AutoTestActive = c.active;
        recorder.SelectFiveTone = c.selected;
        EncodeFiveTone(context);
        std::vector<std::size_t> marked;
        for (std::size_t block = 0; block < recorder.BlockMarks.size(); ++block)
            if (recorder.BlockMarks[block] != 0) marked.push_back(block);
        // Blocks are 16 bytes: 6880 / 16 = 430, and entry 0 ends at 7295, in block 455. Entry 9 at
        // 7264 + 288 = 7552 spans blocks 472 and 473, and the bitmap at 12512 is block 782.
        std::vector<std::size_t> expected;
        if (c.marks) {
            for (std::size_t block = 430; block <= 455; ++block) expected.push_back(block);  // 6880..7263, entry 0
            expected.insert(expected.end(), {472, 473, 782});                                 // entry 9, bitmap
        }
        EXPECT_EQ(marked, expected) << "active " << c.active << " selected " << c.selected;
    }
}

TEST_F(FiveToneCodec, DecodeKeepsWhatTheImageDoesNotHold) {
    record.PttIdBegin.Name = "BEGIN";
    record.PttIdBegin.Spare2 = 4;
    record.CallList[2].Empty = 0;
    record.CallList[2].Digits = "777";
    record.CallList[2].Name = "GONE";
    record.CallList[3].Spare2 = 6;
    // Only entry 3 has its bitmap bit set. Decoding marks entry 2 Empty but keeps its digits and
    // name. Entry 3 gets Empty 0 and its digits from the image, and keeps its Spare2. The PTT-ID
    // begin code keeps its name and Spare2.
    Write(image, 12512, {0x08});  // entry 3 only
    Write(image, kSlot + 32 * 3 + 1, {0x01, 0x02, 0x46, 0x12});
    DecodeFiveTone(context);
    EXPECT_EQ(record.PttIdBegin.Name.Clean(), "BEGIN");
    EXPECT_EQ(record.PttIdBegin.Spare2, 4);
    EXPECT_EQ(record.CallList[2].Empty, 1);
    EXPECT_EQ(record.CallList[2].Digits.Clean(), "777");
    EXPECT_EQ(record.CallList[2].Name.Clean(), "GONE");
    EXPECT_EQ(record.CallList[3].Empty, 0);
    EXPECT_EQ(record.CallList[3].Digits.Clean(), "12");
    EXPECT_EQ(record.CallList[3].Spare2, 6);
}

// Builds a record whose values stay within what the encoder writes unchanged, so that decoding can
// reproduce it field for field. It uses tone periods of 30..120, info counts of i + 5 digits taken
// from a twelve-character string, call counts below 41, and a raw own ID ending in NUL, the form
// decoding gives.
FiveToneRecord RichRecord() {
    FiveToneRecord record;
    ResetFiveTone(record);
    record.Spare0 = 3;
    record.DecodeResponse = 1;
    record.Standard = 5;
    record.SelfIdLength = 5;
    record.SelfId = std::string("13579\0", 6);
    record.TimeA = 30;
    record.TimeB = 40;
    record.ValueD = 75;
    record.TimeC = 250;
    record.FirstDigitDelay = 255;
    record.PauseTime = 0;
    record.PauseCodeRange = 15;
    record.SideTone = 1;
    record.AniSeparator = 11;
    for (std::size_t i = 0; i < record.InfoCodes.size(); ++i) {
        InfoCodeRecord& info = record.InfoCodes[i];
        info.DecodeFunction = static_cast<std::uint8_t>(i % 7);
        info.DecodeResponse = static_cast<std::uint8_t>(i % 3);
        info.DigitCount = static_cast<std::uint8_t>(i + 5);
        info.Digits = std::string("1A3B5C7D9EF0").substr(0, i + 5);
        info.Name = i % 2 == 0 ? std::string("INFO") + char('1' + i) : std::string();
    }
    record.PttIdBegin.Standard = 2;
    record.PttIdBegin.DigitCount = 7;
    record.PttIdBegin.TonePeriod = 40;
    record.PttIdBegin.Digits = "E613579";
    record.PttIdEnd.DigitCount = 0;
    record.PttIdEnd.TonePeriod = 70;
    // Every third call-list entry is in use, with standard j % 14, period 30 + j % 91 (30..120)
    // and j % 41 digits (0..40).
    for (std::size_t j = 0; j < record.CallList.size(); j += 3) {
        CallCodeRecord& entry = record.CallList[j];
        entry.Empty = 0;
        entry.Standard = static_cast<std::uint8_t>(j % 14);
        entry.TonePeriod = static_cast<std::uint8_t>(30 + j % 91);
        entry.DigitCount = static_cast<std::uint8_t>(j % 41);
        entry.Digits = std::string("E10123E4142434445464748494A4B4C4D4E4F505").substr(0, entry.DigitCount);
        entry.Name = "N" + std::to_string(j);
    }
    return record;
}

TEST_F(FiveToneCodec, RecordSurvivesEncodeAndDecode) {
    record = RichRecord();
    EncodeFiveTone(context);
    const CodeplugImage encoded = image;

    Configuration fresh;
    // The fresh configuration is reset the same way RichRecord starts, so fields the image does
    // not hold also match.
    ResetFiveTone(fresh.Settings.FiveTone);
    CodecContext freshContext{image, fresh, &recorder, app};
    DecodeFiveTone(freshContext);
    EXPECT_EQ(fresh.Settings.FiveTone, record);

    // Re-encoding the decoded copy into a zeroed image must give the same bytes as the first
    // encode.
    image.Fill(0);
    EncodeFiveTone(freshContext);
    EXPECT_EQ(image, encoded);
}

// Whatever a radio holds: decoding, encoding and decoding again gives the same bytes.
TEST_F(FiveToneCodec, ArbitraryImageReachesAFixedPointAfterOneRoundTrip) {
    // The fixed seed makes the random images the same from run to run.
    std::mt19937 random(4);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        image.Fill(0);
        // 6880..10463 covers the info codes, the codes at 7136 and 7168, the settings block and
        // the 100 call-list entries of 32 bytes; 12512..12527 is the presence bitmap.
        for (std::size_t a = 6880; a < 10464; ++a) image.SetByte(a, static_cast<std::uint8_t>(byte(random)));
        for (std::size_t a = 12512; a < 12528; ++a) image.SetByte(a, static_cast<std::uint8_t>(byte(random)));
        // The count bytes are reduced to 0..12 for the eight info-code slots and to 0..40 for the
        // codes at 7136 and 7168 and for each call-list entry.
        for (std::size_t i = 0; i < 8; ++i) image.SetByte(6880 + 32 * i + 2, static_cast<std::uint8_t>(byte(random) % 13));
        for (std::size_t slot : {std::size_t{7136}, std::size_t{7168}})
            image.SetByte(slot + 2, static_cast<std::uint8_t>(byte(random) % 41));
        for (std::size_t j = 0; j < 100; ++j) image.SetByte(kSlot + 32 * j + 2, static_cast<std::uint8_t>(byte(random) % 41));

        // The first decode may replace values (an unaccepted period reads as 70), so the first
        // encode becomes the reference that a second round must reproduce byte for byte.
        DecodeFiveTone(context);
        image.Fill(0);
        ASSERT_NO_THROW(EncodeFiveTone(context));
        const CodeplugImage once = image;

        DecodeFiveTone(context);
        image.Fill(0);
        EncodeFiveTone(context);
        EXPECT_EQ(image, once) << "round " << round;
    }
}

}  // namespace
}  // namespace mv38::codeplug
