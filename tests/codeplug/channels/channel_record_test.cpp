/*
 * Tests the packed binary form of one channel record, and the DefaultChannel and NewChannel
 * factories. DistinctRecord gives every field its own value, so a field written at the wrong
 * offset shows up as a wrong word. Words are read low byte first. The tests check fixed offsets, a
 * write-then-read round trip of two records back to back, and a std::out_of_range throw on input
 * one byte short. The factory results are compared with records built field by field.
 */
#include "codeplug/channels/channel_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace mv38::codeplug {
namespace {

// Every value differs from its neighbours, so a swap or shift of two fields changes at least one
// checked word.
ChannelRecord DistinctRecord() {
    ChannelRecord record;
    record.ChannelNumber = 0x0102;
    record.InUse = 1;
    record.ScanAdd = -2;
    record.RxFrequency = "013612500";
    // The 8-byte value holds an embedded NUL, which checks that the bytes after the NUL are kept;
    // the expectation at offset 15 adds one space to fill 9 bytes.
    record.TxValue = std::string("0435\0abc", 8);
    // The 21 16-bit fields get 0x1110, 0x1111 and so on in this order, so field i must sit at
    // offset 24 + 2i with the value 0x1110 + i.
    std::int16_t next = 0x1110;
    for (std::int16_t* field : {&record.Shift, &record.Step, &record.Power, &record.Reverse, &record.TxForbid,
                                &record.Talkaround, &record.Bandwidth, &record.TxToneType, &record.RxToneType,
                                &record.DtmfCode, &record.TxCtcss, &record.RxCtcss, &record.TxDcs, &record.RxDcs,
                                &record.BusyLock, &record.DtmfPttId, &record.FiveTonePttId, &record.SquelchMode,
                                &record.OptSignal, &record.TwoToneCode, &record.FiveToneCode}) {
        *field = next++;
    }
    record.Name = "AB-1";
    record.UserCtcss = 2511;
    record.Scramble = 1;
    // Tail byte i holds i + 1, so a checked byte tells which tail index landed there.
    for (std::size_t i = 0; i < record.ReservedTail.size(); ++i) record.ReservedTail[i] = static_cast<std::uint8_t>(i + 1);
    return record;
}

TEST(ChannelRecordPacked, FieldsSitAtTheirDataFileOffsets) {
    PackedWriter writer;
    WritePacked(writer, DistinctRecord());
    const std::vector<std::uint8_t>& bytes = writer.Data();
    ASSERT_EQ(bytes.size(), kChannelRecordPackedSize);

    // Combines two bytes low byte first, so 0x02 followed by 0x01 reads as 0x0102.
    auto word = [&bytes](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)); };
    EXPECT_EQ(word(0), 0x0102);
    EXPECT_EQ(word(2), 1);
    // ScanAdd -2 is stored as its two's complement 0xFFFE.
    EXPECT_EQ(word(4), 0xFFFE);
    EXPECT_EQ(std::string(bytes.begin() + 6, bytes.begin() + 15), "013612500");
    EXPECT_EQ(std::string(bytes.begin() + 15, bytes.begin() + 24), std::string("0435\0abc ", 9));
    for (std::size_t i = 0; i < 21; ++i) EXPECT_EQ(word(24 + 2 * i), 0x1110 + i) << "field " << i;
    // The 4-character name is padded with spaces to the 6-byte field.
    EXPECT_EQ(std::string(bytes.begin() + 66, bytes.begin() + 72), "AB-1  ");
    EXPECT_EQ(word(72), 2511);
    EXPECT_EQ(word(74), 1);
    EXPECT_EQ(bytes[76], 1);
    // Byte 76 holds 1, so the tail starts there, and byte 173 holds 98, tail index 97.
    EXPECT_EQ(bytes[173], 98);
}

TEST(ChannelRecordPacked, ReadGivesBackWhatWasWritten) {
    PackedWriter writer;
    const ChannelRecord original = DistinctRecord();
    WritePacked(writer, original);
    // The second record follows the first directly; a Remaining of 0 after two reads shows that
    // each read consumes exactly one packed size.
    WritePacked(writer, DefaultChannel(203));
    PackedReader reader(writer.Data());
    ChannelRecord first;
    ChannelRecord second;
    ReadPacked(reader, first);
    ReadPacked(reader, second);
    EXPECT_EQ(first, original);
    EXPECT_EQ(second, DefaultChannel(203));
    EXPECT_EQ(reader.Remaining(), 0U);
}

TEST(ChannelRecordPacked, ShortInputThrows) {
    PackedWriter writer;
    WritePacked(writer, DistinctRecord());
    std::vector<std::uint8_t> bytes = writer.Take();
    // Dropping the last byte leaves one record minus one byte, so the read must throw instead of
    // filling the record.
    bytes.pop_back();
    PackedReader reader(bytes);
    ChannelRecord record;
    EXPECT_THROW(ReadPacked(reader, record), std::out_of_range);
}

TEST(ChannelRecord, DefaultChannelIsAnAbsentScannedRecord) {
    // Fields not set here keep their default-constructed values, and DefaultChannel must match
    // them exactly.
    ChannelRecord expected;
    expected.ChannelNumber = 42;
    expected.InUse = 0;
    expected.ScanAdd = 1;
    expected.RxFrequency = "FFFFFFFFF";
    expected.TxValue = "000000000";
    expected.Step = 1;
    expected.TxDcs = 17;
    expected.RxDcs = 17;
    expected.UserCtcss = 2511;
    const ChannelRecord record = DefaultChannel(42);
    EXPECT_EQ(record, expected);
    EXPECT_EQ(record.Name.Clean(), "");
}

TEST(ChannelRecord, NewChannelIsInUseOnTheEnteredFrequency) {
    struct Case {
        const char* entry;
        const char* rx;
    };
    // An entry with a point, such as 136.125, becomes the 9-character field 013612500, and 136 is
    // padded the same way to 013600000. An entry without a point, such as 4351, gives only 0435,
    // and an empty entry gives an empty frequency.
    const Case cases[] = {{"136.125", "013612500"}, {"136", "013600000"}, {"4351", "0435"}, {"", ""}};
    for (const Case& c : cases) {
        ChannelRecord expected = DefaultChannel(12);
        expected.InUse = 1;
        expected.RxFrequency = c.rx;
        EXPECT_EQ(NewChannel(12, c.entry), expected) << c.entry;
    }
}

}  // namespace
}  // namespace mv38::codeplug
