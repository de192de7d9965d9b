/*
 * Runs typed tests that check each settings block writes exactly its declared packed size and
 * reads a byte pattern back to the same bytes. It then spot-checks TwoToneRecord and
 * FiveToneRecord field offsets and byte order. Each typed test case runs once per PackedForm
 * listed in Forms.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "codeplug/five_tone/five_tone_record.h"
#include "codeplug/five_tone/two_tone_record.h"
#include "codeplug/options/alert_block.h"
#include "codeplug/options/scan_block.h"
#include "codeplug/options/tone_tips_block.h"
#include "codeplug/packed_io.h"

namespace mv38::codeplug {
namespace {

// Pairs a record type with its packed-size constant, so a single typed test body covers every
// block.
template <typename Record, std::size_t Size>
struct PackedForm {
    using Type = Record;
    static constexpr std::size_t kSize = Size;
};

template <typename Form>
class SettingsBlockPacked : public ::testing::Test {};

using Forms = ::testing::Types<PackedForm<TwoToneRecord, kTwoToneRecordPackedSize>,
                               PackedForm<FiveToneRecord, kFiveToneRecordPackedSize>,
                               PackedForm<ScanBlock, kScanBlockPackedSize>,
                               PackedForm<AlertBlock, kAlertBlockPackedSize>,
                               PackedForm<ToneTipsBlock, kToneTipsBlockPackedSize>>;
TYPED_TEST_SUITE(SettingsBlockPacked, Forms);

TYPED_TEST(SettingsBlockPacked, WritesExactlyItsSize) {
    PackedWriter writer;
    // A value-initialized record must write exactly kSize bytes.
    WritePacked(writer, typename TypeParam::Type{});
    EXPECT_EQ(writer.Size(), TypeParam::kSize);
}

// Reading a byte pattern and writing it back gives the same bytes only when the reader and the
// writer agree on every field's position, width and byte order.
TYPED_TEST(SettingsBlockPacked, ReadsExactlyItsSizeAndWritesTheSameBytesBack) {
    std::vector<std::uint8_t> pattern(TypeParam::kSize);
    // Neighbouring bytes differ by 7, so a field read at the wrong offset, width or byte order
    // writes different bytes back.
    for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<std::uint8_t>(i * 7 + 3);
    PackedReader reader(pattern);
    typename TypeParam::Type record{};
    ReadPacked(reader, record);
    // Zero remaining means the reader took exactly kSize bytes.
    EXPECT_EQ(reader.Remaining(), 0U);
    PackedWriter writer;
    WritePacked(writer, record);
    EXPECT_EQ(writer.Data(), pattern);
}

std::vector<std::uint8_t> Packed(const auto& record) {
    PackedWriter writer;
    WritePacked(writer, record);
    return writer.Take();
}

// No bounds check: offset + length must lie within bytes.
std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t length) {
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    return {first, first + static_cast<std::ptrdiff_t>(length)};
}

TEST(TwoToneRecordPacked, PairValuesAreHighByteFirstAndTonesLowByteFirst) {
    TwoToneRecord record;
    record.Settings.PairFirstTone = 0x1234;
    record.Settings.PairSecondDivider = 0x5678;
    record.Settings.ToneA = 0x1234;
    record.Settings.ToneD = 0x9ABC;
    record.TwoToneList[0].Empty = 1;
    record.TwoToneList[0].FirstDivider = 0x3A48;
    record.TwoToneList[31].SecondTone = 0x2441;
    record.TwoToneList[31].Name = "AB";
    const std::vector<std::uint8_t> bytes = Packed(record);
    struct Case {
        std::size_t offset;
        std::vector<std::uint8_t> expected;
    };
    // The header takes 24 bytes and each list entry takes 17, so entry 31 starts at 24 + 527 =
    // 551. An entry's Empty is a low-byte-first word (01 00) and FirstDivider is high byte first
    // (3A 48). The name is padded with blanks.
    const Case cases[] = {
        {0, {0x12, 0x34}},                    // PairFirstTone
        {7, {0x56, 0x78}},                    // PairSecondDivider
        {12, {0x34, 0x12}},                   // ToneA
        {18, {0xBC, 0x9A}},                   // ToneD
        {24, {0x01, 0x00, 0x3A, 0x48}},       // entry 0: Empty, FirstDivider
        {24 + 31 * 17 + 8, {0x24, 0x41}},     // entry 31: SecondTone
        {24 + 31 * 17 + 10, {'A', 'B', ' '}}, // entry 31: Name
    };
    for (const Case& c : cases)
        EXPECT_EQ(Slice(bytes, c.offset, c.expected.size()), c.expected) << "offset " << c.offset;
}

TEST(FiveToneRecordPacked, FieldsSitAtTheirFileOffsets) {
    FiveToneRecord record;
    record.TonePeriod = 0x46;
    record.SelfId = "12345";
    record.FirstDigitDelay = 0x0102;
    record.AniSeparator = 13;
    record.InfoCodes[0].DigitCount = 3;
    record.InfoCodes[7].Name = "INFO8";
    record.PttIdBegin.Empty = 1;
    record.PttIdEnd.TonePeriod = 0x55;
    record.CallList[0].Digits = "1A3";
    record.CallList[99].Name = "LAST";
    const std::vector<std::uint8_t> bytes = Packed(record);
    struct Case {
        std::size_t offset;
        std::vector<std::uint8_t> expected;
    };
    // SelfId is six blank-padded bytes at 5, and FirstDigitDelay 0x0102 goes out low byte first.
    // Eight 22-byte info codes run from 25 to 201 (25 + 8 × 22). PttIdBegin and PttIdEnd then take
    // 53 bytes each, so the call list starts at 307 with 53-byte entries, entry 99 at 307 + 5247.
    const Case cases[] = {
        {4, {0x46}},
        {5, {'1', '2', '3', '4', '5', ' '}},
        {15, {0x02, 0x01}},
        {23, {13, 0}},
        {25 + 2, {3}},
        {25 + 7 * 22 + 15, {'I', 'N', 'F', 'O', '8', ' ', ' '}},
        {201, {1, 0}},
        {254 + 5, {0x55}},
        {307 + 6, {'1', 'A', '3', ' '}},
        {307 + 99 * 53 + 46, {'L', 'A', 'S', 'T', ' ', ' ', ' '}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Slice(bytes, c.offset, c.expected.size()), c.expected) << "offset " << c.offset;
}

}  // namespace
}  // namespace mv38::codeplug
