/*
 * Checks the DTMF codec, which copies the DTMF part of the program's configuration into a codeplug
 * image and back. Each fixture test works on one ProgramState: EncodeDtmf writes the record into
 * the image, DecodeDtmf reads the image back into the same record, and EncodeAll runs the whole
 * encoding pass and returns an EncodeResult naming the failed step. The tests pin down several
 * things: the byte layout of the region 6544..6879, the presence bits at 12910..12911, which
 * out-of-range values are replaced and which are rejected, and which blocks the test recorder
 * marks.
 */
#include "codeplug/dtmf/dtmf_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "codeplug/codeplug_passes.h"
#include "program/program_state.h"

namespace mv38::codeplug {
namespace {

// Copies length bytes starting at address into a vector, so a whole slot can be compared with
// EXPECT_EQ.
std::vector<std::uint8_t> ImageBytes(const CodeplugImage& image, std::size_t address, std::size_t length) {
    const auto range = image.Range(address, length);
    return {range.begin(), range.end()};
}

// Builds the 16-byte image form of a code slot: the given digit values, then 0xFF in each
// remaining position, so {1, 2} gives 1, 2 and fourteen 0xFF bytes.
std::vector<std::uint8_t> DigitsThenBlank(std::vector<std::uint8_t> digits) {
    digits.resize(16, 0xFF);
    return digits;
}

class DtmfCodec : public ::testing::Test {
protected:
    program::ProgramState state;
    CodecContext context = state.Codecs();
    // Refers into state's configuration, so setting dtmf changes exactly the record that
    // EncodeDtmf reads and DecodeDtmf fills.
    DtmfRecord& dtmf = state.Config.Settings.Dtmf;

    // Zero-fills the image first, so a byte the encoder leaves alone reads as 0 and a comparison
    // sees only what this encode wrote.
    void EncodeFresh() {
        state.Image.Fill(0);
        EncodeDtmf(context);
    }
};

TEST_F(DtmfCodec, StoredCodesWriteTheirDigitsAndPresenceBits) {
    struct Case {
        std::string digits;
        std::int16_t count;
        std::vector<std::uint8_t> bytes;
        bool present;
        std::string readBack;
    };
    // Code slots are 16 bytes from 6544, so DtmfCodes[10] sits at 6544 + 160. Text longer than the
    // slot, or a count of zero or less, leaves the slot blank and the presence bit clear. A count
    // above the text length stops at the end of the text ("123" with 5 writes three digits). A
    // count below it stops early, so the 'G' of "12G" is not seen. Lowercase digits read back
    // uppercase.
    const Case cases[] = {
        {"12345678901234567890", 20, DigitsThenBlank({}), false, ""},
        {"12EF", 4, DigitsThenBlank({0x01, 0x02, 0x0E, 0x0F}), true, "12EF"},
        {"0123456789ABCDEF", 16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, true, "0123456789ABCDEF"},
        {"123", 5, DigitsThenBlank({1, 2, 3}), true, "123"},
        {"12G", 2, DigitsThenBlank({1, 2}), true, "12"},
        {"ab", 2, DigitsThenBlank({0x0A, 0x0B}), true, "AB"},
        {"12", 0, DigitsThenBlank({}), false, ""},
        {"12", -3, DigitsThenBlank({}), false, ""},
    };
    for (const Case& c : cases) {
        dtmf = DtmfRecord{};
        dtmf.DtmfCodes[10] = {FixedText<24>(c.digits), c.count};
        EncodeFresh();
        EXPECT_EQ(ImageBytes(state.Image, 6544 + 160, 16), c.bytes) << c.digits;
        // The presence bits hold one bit per stored code, eight codes per byte: code 10 is bit 2
        // of the second byte (0x04), and the first byte stays 0.
        EXPECT_EQ(state.Image.Byte(12910), 0) << c.digits;
        EXPECT_EQ(state.Image.Byte(12911), c.present ? 0x04 : 0x00) << c.digits;
        // Slot 0 holds no code here, yet it is written as all 0xFF rather than left at the zero
        // fill.
        EXPECT_EQ(ImageBytes(state.Image, 6544, 16), DigitsThenBlank({})) << c.digits;

        // Decoding sets Count to the number of digits read back, not to the stored count, so "123"
        // stored with count 5 comes back with count 3.
        DecodeDtmf(context);
        EXPECT_EQ(dtmf.DtmfCodes[10].Digits.Clean(), c.readBack) << c.digits;
        EXPECT_EQ(dtmf.DtmfCodes[10].Count, static_cast<std::int16_t>(c.readBack.size())) << c.digits;
    }
}

TEST_F(DtmfCodec, ExtraCodesHaveTheirOwnSlotsAndNoPresenceBits) {
    dtmf.ExtraCode1 = {FixedText<24>("1"), 1};
    dtmf.ExtraCode2 = {FixedText<24>("22"), 2};
    dtmf.ExtraCode3 = {FixedText<14>("333"), 3};
    dtmf.ExtraCode4 = {FixedText<14>("4444"), 4};
    dtmf.DtmfCodes[0] = {FixedText<24>("5"), 1};
    EncodeFresh();
    // The extra codes follow the sixteen stored codes at 6800..6863, with ExtraCode4 placed before
    // ExtraCode3.
    EXPECT_EQ(ImageBytes(state.Image, 6800, 16), DigitsThenBlank({1}));
    EXPECT_EQ(ImageBytes(state.Image, 6816, 16), DigitsThenBlank({2, 2}));
    EXPECT_EQ(ImageBytes(state.Image, 6832, 16), DigitsThenBlank({4, 4, 4, 4}));
    EXPECT_EQ(ImageBytes(state.Image, 6848, 16), DigitsThenBlank({3, 3, 3}));
    // Only DtmfCodes[0] sets a presence bit (0x01); the four extra codes set none.
    EXPECT_EQ(ImageBytes(state.Image, 12910, 2), (std::vector<std::uint8_t>{0x01, 0x00}));

    // Clearing the record first shows that the values checked below come from the image alone.
    dtmf = DtmfRecord{};
    DecodeDtmf(context);
    EXPECT_EQ(dtmf.ExtraCode1.Digits.Clean(), "1");
    EXPECT_EQ(dtmf.ExtraCode3.Digits.Clean(), "333");
    EXPECT_EQ(dtmf.ExtraCode4.Count, 4);
    EXPECT_EQ(dtmf.DtmfCodes[0].Digits.Clean(), "5");
}

TEST_F(DtmfCodec, ReadingACodeStopsAtTheFirstByteThatIsNoDigit) {
    // 0x10 is the first value above the hex digit range, so decoding slot 0 ends after 1, 2 and
    // ignores the 3 that follows it.
    const std::vector<std::uint8_t> digits = {1, 2, 0x10, 3};
    for (std::size_t i = 0; i < digits.size(); ++i) state.Image.SetByte(6544 + i, digits[i]);
    // ExtraCode3's slot gets the sixteen valid digit values 0..15.
    for (std::size_t i = 0; i < 16; ++i) state.Image.SetByte(6848 + i, static_cast<std::uint8_t>(i));
    DecodeDtmf(context);
    EXPECT_EQ(dtmf.DtmfCodes[0].Digits.Clean(), "12");
    // The decoded raw text ends the digits with a NUL.
    EXPECT_EQ(dtmf.DtmfCodes[0].Digits.Raw().substr(0, 3), std::string("12\0", 3));
    EXPECT_EQ(dtmf.DtmfCodes[0].Count, 2);
    // A 14-digit code cannot hold all 16 positions of its slot.
    EXPECT_EQ(dtmf.ExtraCode3.Digits.Clean(), "0123456789ABCD");
    EXPECT_EQ(dtmf.ExtraCode3.Count, 14);
}

// The radio gets three digits; the record keeps what was entered until NormalizeIdCode, which
// EncodeAll runs on its own copy.
TEST_F(DtmfCodec, TheIdentityGoesOutAsThreeDigitsAndTheRecordKeepsIt) {
    struct Case {
        std::string idCode;
        std::vector<std::uint8_t> bytes;
        std::string normalized;
    };
    // Encoding looks at no more than the first three characters. If they are all decimal digits,
    // they are written right-aligned with leading zeros: "7" gives 0, 0, 7 and "12345" gives 1, 2,
    // 3. Otherwise all three bytes are 0, as with "12A" or "1 2". Text after the third character
    // is ignored, so "123A" still gives 1, 2, 3.
    const Case cases[] = {
        {"7", {0, 0, 7}, "007"},    {"12345", {1, 2, 3}, "123"}, {"AB", {0, 0, 0}, "000"},
        {"", {0, 0, 0}, "000"},     {"09", {0, 0, 9}, "009"},    {"1 2", {0, 0, 0}, "000"},
        {"12A", {0, 0, 0}, "000"},  {"123A", {1, 2, 3}, "123"},
    };
    for (const Case& c : cases) {
        dtmf.IdCode = c.idCode;
        const DtmfRecord entered = dtmf;
        EncodeFresh();
        EXPECT_EQ(ImageBytes(state.Image, 6870, 3), c.bytes) << c.idCode;
        // Encoding leaves the record as entered; only NormalizeIdCode rewrites IdCode.
        EXPECT_EQ(dtmf, entered) << c.idCode;

        NormalizeIdCode(dtmf);
        // The normalized raw text is the three digits followed by a NUL and a blank.
        EXPECT_EQ(dtmf.IdCode.Raw(), c.normalized + std::string("\0 ", 2)) << c.idCode;
        // 336 bytes cover the whole region 6544..6879; normalizing before encoding must not change
        // any of them.
        const std::vector<std::uint8_t> before = ImageBytes(state.Image, 6544, 336);
        EncodeFresh();
        EXPECT_EQ(ImageBytes(state.Image, 6544, 336), before) << c.idCode;
    }
}

TEST_F(DtmfCodec, ParametersOutOfRangeAreReplacedBothWays) {
    struct Case {
        std::string what;
        std::int16_t DtmfRecord::*field;
        std::int16_t value;
        std::size_t address;
        std::uint8_t byte;
    };
    // Parameter values the encoder does not accept are replaced rather than written. DtmfParam1 9
    // or 300 becomes 14 while 15 is kept. DtmfParam2 9 or 255 becomes 0xFF while 10 is kept.
    // DtmfParam3 3 becomes 0 and DtmfParam4 251 becomes 0. The addresses put DtmfParam5 before
    // DtmfParam4, and DtmfParam9 after the identity bytes at 6870..6872.
    const Case cases[] = {
        {"separator 9", &DtmfRecord::DtmfParam1, 9, 6864, 14},
        {"separator 15", &DtmfRecord::DtmfParam1, 15, 6864, 15},
        {"separator 300", &DtmfRecord::DtmfParam1, 300, 6864, 14},
        {"second 9", &DtmfRecord::DtmfParam2, 9, 6865, 0xFF},
        {"second 255", &DtmfRecord::DtmfParam2, 255, 6865, 0xFF},
        {"second 10", &DtmfRecord::DtmfParam2, 10, 6865, 10},
        {"param3 3", &DtmfRecord::DtmfParam3, 3, 6866, 0},
        {"param3 2", &DtmfRecord::DtmfParam3, 2, 6866, 2},
        {"param5", &DtmfRecord::DtmfParam5, 250, 6867, 250},
        {"param4 251", &DtmfRecord::DtmfParam4, 251, 6868, 0},
        {"param4 250", &DtmfRecord::DtmfParam4, 250, 6868, 250},
        {"param6", &DtmfRecord::DtmfParam6, 66, 6869, 66},
        {"param9", &DtmfRecord::DtmfParam9, 1, 6873, 1},
        {"param7", &DtmfRecord::DtmfParam7, 77, 6874, 77},
        {"param8", &DtmfRecord::DtmfParam8, 75, 6875, 75},
    };
    for (const Case& c : cases) {
        dtmf = DtmfRecord{};
        dtmf.*c.field = c.value;
        EncodeFresh();
        EXPECT_EQ(state.Image.Byte(c.address), c.byte) << c.what;
        // The last four bytes of the region, 6876..6879, stay zero whatever a parameter holds.
        EXPECT_EQ(ImageBytes(state.Image, 6876, 4), std::vector<std::uint8_t>(4, 0)) << c.what;
    }

    struct ReadCase {
        std::size_t address;
        std::uint8_t byte;
        std::int16_t DtmfRecord::*field;
        std::int16_t value;
    };
    // Decoding replaces image bytes the same way: 0x09 at 6864 reads as 14 while 0x0C reads as 12,
    // and 0x09 or 0x10 at 6865 reads as 255.
    const ReadCase reads[] = {
        {6864, 0x09, &DtmfRecord::DtmfParam1, 14}, {6864, 0x0C, &DtmfRecord::DtmfParam1, 12},
        {6865, 0x09, &DtmfRecord::DtmfParam2, 255}, {6865, 0x10, &DtmfRecord::DtmfParam2, 255},
        {6865, 0x0F, &DtmfRecord::DtmfParam2, 15}, {6866, 3, &DtmfRecord::DtmfParam3, 0},
        {6868, 251, &DtmfRecord::DtmfParam4, 0},  {6867, 255, &DtmfRecord::DtmfParam5, 255},
        {6875, 200, &DtmfRecord::DtmfParam8, 200},
    };
    for (const ReadCase& r : reads) {
        // Zero-filling before each read leaves the byte under test as the only nonzero one.
        state.Image.Fill(0);
        state.Image.SetByte(r.address, r.byte);
        DecodeDtmf(context);
        EXPECT_EQ(dtmf.*r.field, r.value) << r.address << " " << int(r.byte);
    }

    // A byte replaced on reading goes back out in its replaced form: 0x09 reads as 255 and is
    // written as 0xFF.
    state.Image.Fill(0);
    state.Image.SetByte(6865, 0x09);
    DecodeDtmf(context);
    EncodeFresh();
    EXPECT_EQ(state.Image.Byte(6865), 0xFF);
}

TEST_F(DtmfCodec, DecodingReadsTheIdentityAndKeepsTheListSettings) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string idCode;
    };
    // A byte above 9, 0xFF included, makes the whole decoded identity "000" rather than a partial
    // code.
    const Case cases[] = {{{0, 0, 7}, "007"}, {{9, 8, 7}, "987"}, {{1, 10, 3}, "000"}, {{0xFF, 0xFF, 0xFF}, "000"}};
    for (const Case& c : cases) {
        // The list settings and IdLength are set before each decode to show that decoding keeps
        // the former and sets IdLength to 3 in each case.
        dtmf.DtmfList1 = 1;
        dtmf.DtmfList2 = 4;
        dtmf.DtmfList3 = 2;
        dtmf.IdLength = 5;
        for (std::size_t i = 0; i < 3; ++i) state.Image.SetByte(6870 + i, c.bytes[i]);
        DecodeDtmf(context);
        EXPECT_EQ(dtmf.IdCode.Raw(), c.idCode + std::string("\0 ", 2));
        EXPECT_EQ(dtmf.IdLength, 3);
        EXPECT_EQ(dtmf.DtmfList1, 1);
        EXPECT_EQ(dtmf.DtmfList2, 4);
        EXPECT_EQ(dtmf.DtmfList3, 2);
    }
}

TEST_F(DtmfCodec, BadDigitsAndOversizedParametersFailTheStep) {
    struct Case {
        void (*spoil)(DtmfRecord&);
        const char* detail;
    };
    // Each case uses its own ProgramState, so a spoiled record does not carry into the next case.
    // Non-hex digits fail, and so does a parameter that does not fit a byte, even one whose
    // in-range unaccepted values are only replaced: DtmfParam3 3 becomes 0, but -1 fails.
    const Case cases[] = {
        {[](DtmfRecord& r) { r.DtmfCodes[3] = {FixedText<24>("12G"), 3}; },
         "DtmfCodes[3] \"12G\": digit 'G' is not hexadecimal"},
        {[](DtmfRecord& r) { r.DtmfCodes[15] = {FixedText<24>("1*"), 2}; },
         "DtmfCodes[15] \"1*\": digit '*' is not hexadecimal"},
        {[](DtmfRecord& r) { r.ExtraCode4 = {FixedText<14>("1 2"), 3}; },
         "ExtraCode4 \"1 2\": digit ' ' is not hexadecimal"},
        {[](DtmfRecord& r) { r.DtmfParam5 = 256; }, "DtmfParam5 256 does not fit a byte"},
        {[](DtmfRecord& r) { r.DtmfParam6 = -1; }, "DtmfParam6 -1 does not fit a byte"},
        {[](DtmfRecord& r) { r.DtmfParam3 = -1; }, "DtmfParam3 -1 does not fit a byte"},
        {[](DtmfRecord& r) { r.DtmfParam8 = 300; }, "DtmfParam8 300 does not fit a byte"},
    };
    for (const Case& c : cases) {
        program::ProgramState fresh;
        c.spoil(fresh.Config.Settings.Dtmf);
        CodecContext freshContext = fresh.Codecs();
        const EncodeResult result = EncodeAll(freshContext);
        EXPECT_FALSE(result.Ok) << c.detail;
        EXPECT_EQ(result.StepMessage, "SetCommDataByDTMFError") << c.detail;
        EXPECT_EQ(result.Detail, c.detail);
    }
}

TEST_F(DtmfCodec, TheRecorderMarksTheRegionAndThePresenceBitsWhenDtmfIsSelected) {
    // With the recorder active, an encode marks nothing while only SelectOptions is set;
    // SelectDtmf has to be set as well.
    state.Recorder.AutoTestActive = true;
    state.Recorder.SelectOptions = 1;
    EncodeDtmf(context);
    EXPECT_EQ(std::count(state.Recorder.BlockMarks.begin(), state.Recorder.BlockMarks.end(), 1), 0);

    state.Recorder.SelectDtmf = 1;
    EncodeDtmf(context);
    std::vector<std::size_t> marked;
    for (std::size_t b = 0; b < state.Recorder.BlockMarks.size(); ++b) {
        if (state.Recorder.BlockMarks[b]) marked.push_back(b);
    }
    // Marks count 16-byte blocks: 6544 / 16 = 409 and 6879 / 16 rounds down to 429 for the region,
    // and 12910 / 16 rounds down to 806 for the presence bits.
    std::vector<std::size_t> expected;
    for (std::size_t b = 409; b <= 429; ++b) expected.push_back(b);
    expected.push_back(806);
    EXPECT_EQ(marked, expected);
}

}  // namespace
}  // namespace mv38::codeplug
