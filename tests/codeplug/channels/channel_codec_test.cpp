/*
 * Tests the channel codec. EncodeChannelSlot and DecodeChannelSlot move one ChannelRecord to and
 * from a 32-byte slot of a CodeplugImage, and the region functions lay the whole ChannelList out
 * with presence and scan bitmaps. The slot tests pin the layout: packed-BCD frequencies in bytes 0
 * to 7, flag bits in 9 to 11, tone bytes, little-endian 16-bit fields, a six-byte name at 24, and
 * a TRF slot whose transmit bytes hold a real transmit frequency. A failing encode throws
 * EncodeFault without touching the image. The ChannelRegion fixture runs the region codec and
 * EncodeAll through one ProgramState's CodecContext.
 */
#include "codeplug/channels/channel_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "codeplug/codeplug_passes.h"
#include "program/program_state.h"
#include "support/scripted_prompts.h"

namespace mv38::codeplug {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies bytes from through to, both inclusive, of the slot that starts at address slot.
Bytes SlotBytes(const CodeplugImage& image, std::size_t slot, std::size_t from, std::size_t to) {
    const auto range = image.Range(slot + from, to - from + 1);
    return {range.begin(), range.end()};
}

// Writes bytes into the image starting at an absolute address.
void PutBytes(CodeplugImage& image, std::size_t address, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), image.Range(address, bytes.size()).begin());
}

// Each value lands in a known place. "013612500" drops its first digit and packs the other eight
// as BCD 13 61 25 00. Shift 2 and Power 1 make byte 9 0x02|0x04 = 0x06. Bandwidth 2 makes byte 10
// 0x08. TxToneType 1 and RxToneType 2 make byte 11 0x09. TxCtcss 12 is byte 13, and RxDcs 19 is
// 0x13 in byte 14.
ChannelRecord ExampleRecord() {
    ChannelRecord record;
    record.ChannelNumber = 1;
    record.InUse = 1;
    record.RxFrequency = "013612500";
    record.TxValue = "000060000";
    record.Shift = 2;
    record.Power = 1;
    record.Bandwidth = 2;
    record.TxToneType = 1;
    record.TxCtcss = 12;
    record.RxToneType = 2;
    record.RxDcs = 19;
    record.Name = "AB-1";
    return record;
}

TEST(ChannelSlot, ExampleRecordEncodesToItsBytes) {
    CodeplugImage image;
    EncodeChannelSlot(ExampleRecord(), image, 64);
    EXPECT_EQ(SlotBytes(image, 64, 0, 13),
              (Bytes{0x13, 0x61, 0x25, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x06, 0x08, 0x09, 0x00, 0x0C}));
    // RxDcs is little-endian in bytes 14 and 15, and TxDcs 0 fills 16 and 17.
    EXPECT_EQ(SlotBytes(image, 64, 14, 17), (Bytes{0x13, 0x00, 0x00, 0x00}));
    EXPECT_EQ(SlotBytes(image, 64, 18, 23), Bytes(6, 0x00));
    // The name is padded to six bytes with blanks.
    EXPECT_EQ(SlotBytes(image, 64, 24, 29), (Bytes{0x41, 0x42, 0x2D, 0x31, 0x20, 0x20}));
    EXPECT_EQ(SlotBytes(image, 64, 30, 31), (Bytes{0x00, 0x00}));
}

TEST(ChannelSlot, ExampleBytesDecodeToTheRecord) {
    CodeplugImage image;
    PutBytes(image, 64, {0x13, 0x61, 0x25, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x06, 0x08, 0x09, 0x00, 0x0C,
                         0x13, 0x00, 0x00, 0x00});
    PutBytes(image, 64 + 24, {0x41, 0x42, 0x2D, 0x31, 0x20, 0x20});
    ChannelRecord decoded;
    decoded.ChannelNumber = 1;
    decoded.InUse = 1;
    DecodeChannelSlot(decoded, image, 64);

    ChannelRecord expected = ExampleRecord();
    // The decoded name carries a NUL after the text, where the padding began, and Clean() removes
    // it.
    expected.Name = std::string("AB-1\0", 5);
    EXPECT_EQ(decoded, expected);
    EXPECT_EQ(decoded.Name.Clean(), "AB-1");
}

TEST(ChannelSlot, EveryFieldLandsInItsOwnBits) {
    struct Case {
        std::int16_t ChannelRecord::*member;
        std::int16_t value;
        std::size_t byte;
        std::uint8_t expected;
    };
    // The cases show the bit positions: Power uses bits 2-3 of byte 9, Scramble bit 4 and Reverse
    // bit 7. DtmfCode takes the high nibble of byte 11, and FiveTonePttId bits 4-5 of byte 19. For
    // 16-bit fields one byte is checked: 0x2FF puts 0x02 in high byte 15, and UserCtcss 2511 =
    // 0x09CF splits into 0xCF at 30 and 0x09 at 31.
    const Case cases[] = {
        {&ChannelRecord::Shift, 3, 9, 0x03},        {&ChannelRecord::Power, 2, 9, 0x08},
        {&ChannelRecord::Scramble, 1, 9, 0x10},     {&ChannelRecord::Reverse, 1, 9, 0x80},
        {&ChannelRecord::TxForbid, 1, 10, 0x01},    {&ChannelRecord::Talkaround, 1, 10, 0x02},
        {&ChannelRecord::Bandwidth, 3, 10, 0x0C},   {&ChannelRecord::TxToneType, 2, 11, 0x02},
        {&ChannelRecord::RxToneType, 2, 11, 0x08},  {&ChannelRecord::DtmfCode, 15, 11, 0xF0},
        {&ChannelRecord::RxCtcss, 51, 12, 51},      {&ChannelRecord::TxCtcss, 50, 13, 50},
        {&ChannelRecord::RxDcs, 0x2FF, 15, 0x02},   {&ChannelRecord::TxDcs, 0x213, 16, 0x13},
        {&ChannelRecord::BusyLock, 2, 18, 2},       {&ChannelRecord::DtmfPttId, 3, 19, 0x03},
        {&ChannelRecord::FiveTonePttId, 3, 19, 0x30}, {&ChannelRecord::SquelchMode, 4, 20, 4},
        {&ChannelRecord::OptSignal, 3, 21, 3},      {&ChannelRecord::TwoToneCode, 31, 22, 31},
        {&ChannelRecord::FiveToneCode, 99, 23, 99}, {&ChannelRecord::UserCtcss, 2511, 30, 0xCF},
        {&ChannelRecord::UserCtcss, 2511, 31, 0x09},
    };
    for (const Case& c : cases) {
        ChannelRecord record;
        record.ChannelNumber = 7;
        record.InUse = 1;
        // A valid receive frequency, so the decode below fills the record instead of leaving it
        // out.
        record.RxFrequency = "043500000";
        record.*c.member = c.value;
        CodeplugImage image;
        // Other fields keep their defaults, and the byte check expects them to add no bits to the
        // tested byte.
        EncodeChannelSlot(record, image, 0);
        EXPECT_EQ(image.Byte(c.byte), c.expected) << "byte " << c.byte << " value " << c.value;

        ChannelRecord decoded;
        decoded.ChannelNumber = 7;
        decoded.InUse = 1;
        DecodeChannelSlot(decoded, image, 0);
        EXPECT_EQ(decoded.*c.member, c.value) << "byte " << c.byte;
    }
}

TEST(ChannelSlot, FrequencyFieldsPadOnTheRightAndBlankMeansNone) {
    struct Case {
        std::string rx;
        std::string txRaw;
        Bytes bytes;  // slot bytes 0..7
    };
    // Text shorter than nine digits, or ending in NULs or blanks, is padded with zeros on the
    // right, so "0435" gives 43 50 00 00. An empty receive frequency or nine F gives FF FF FF FF,
    // and an all-blank offset gives zeros.
    const Case cases[] = {
        {"013612500", "000060000", {0x13, 0x61, 0x25, 0x00, 0x00, 0x06, 0x00, 0x00}},
        {"", "000000000", {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
        {"FFFFFFFFF", "000000000", {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
        {"0435", "0435     ", {0x43, 0x50, 0x00, 0x00, 0x43, 0x50, 0x00, 0x00}},
        {"0136125", std::string("0435\0\0\0\0\0", 9), {0x13, 0x61, 0x25, 0x00, 0x43, 0x50, 0x00, 0x00}},
        {std::string("043512\0", 7), "         ", {0x43, 0x51, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        ChannelRecord record = DefaultChannel(3);
        record.RxFrequency = c.rx;
        // Clears the raw array and copies the nine characters straight into it, so blanks and NULs
        // reach the encoder exactly as written.
        record.TxValue.bytes = {};
        std::copy(c.txRaw.begin(), c.txRaw.end(), record.TxValue.bytes.begin());
        CodeplugImage image;
        EncodeChannelSlot(record, image, 64);
        EXPECT_EQ(SlotBytes(image, 64, 0, 7), c.bytes) << "rx '" << c.rx << "' tx '" << c.txRaw << "'";
    }
}

TEST(ChannelSlot, ValuesTheSlotCannotHoldFailAndLeaveTheSlotAlone) {
    struct Case {
        const char* what;
        void (*change)(ChannelRecord&);
    };
    // Each change is one the slot cannot store: a value wider than its bits, a negative value, a
    // non-decimal digit, eight F instead of nine, a blank inside an offset, nine F in TxValue
    // (though nine F is accepted as a receive frequency), or a double-byte name character.
    const Case cases[] = {
        {"Shift negative", [](ChannelRecord& r) { r.Shift = -1; }},
        {"Power wider than two bits", [](ChannelRecord& r) { r.Power = 4; }},
        {"Scramble 2", [](ChannelRecord& r) { r.Scramble = 2; }},
        {"DtmfCode 16", [](ChannelRecord& r) { r.DtmfCode = 16; }},
        {"DtmfPttId 16", [](ChannelRecord& r) { r.DtmfPttId = 16; }},
        {"RxCtcss beyond a byte", [](ChannelRecord& r) { r.RxCtcss = 256; }},
        {"FiveToneCode negative", [](ChannelRecord& r) { r.FiveToneCode = -1; }},
        {"hexadecimal letter in RxFrequency", [](ChannelRecord& r) { r.RxFrequency = "01361250A"; }},
        {"eight F in RxFrequency", [](ChannelRecord& r) { r.RxFrequency = "FFFFFFFF"; }},
        {"blank inside TxValue", [](ChannelRecord& r) { r.TxValue = "0435 1"; }},
        {"letters in TxValue", [](ChannelRecord& r) { r.TxValue = "FFFFFFFFF"; }},
        {"double-byte name character", [](ChannelRecord& r) { r.Name = "A\xD0\xC5"; }},
    };
    for (const Case& c : cases) {
        ChannelRecord record = ExampleRecord();
        c.change(record);
        CodeplugImage image;
        // The fill differs from anything the encode writes, so comparing with the copy proves that
        // the failed encode wrote nothing.
        image.Fill(0xA5);
        const CodeplugImage before = image;
        EXPECT_THROW(EncodeChannelSlot(record, image, 64), EncodeFault) << c.what;
        EXPECT_EQ(image, before) << c.what;
    }
}

TEST(ChannelSlot, SingleByteNameCharactersAreWrittenAsTheyAre) {
    ChannelRecord record = ExampleRecord();
    record.Name = "a\x80z\xFF";
    CodeplugImage image;
    EncodeChannelSlot(record, image, 0);
    // Encoding copies single bytes unchanged, even those that decoding turns into blanks.
    EXPECT_EQ(SlotBytes(image, 0, 24, 29), (Bytes{'a', 0x80, 'z', 0xFF, 0x20, 0x20}));
}

TEST(ChannelSlot, NameBytesOutsideTheRadioCharacterSetDecodeAsBlanks) {
    struct Case {
        Bytes name;
        std::string field;  // the six bytes of the decoded field
    };
    // Decoding turns lowercase letters, 0x00, 0x40 and bytes at or above 0x80 into blanks. When
    // the field then ends in blanks, the first of them becomes a NUL, so an all-blank field starts
    // with NUL.
    const Case cases[] = {
        {{'A', 'B', '-', '1', ' ', ' '}, std::string("AB-1\0 ", 6)},
        {{'a', 'B', 0xE9, '-', '9', 'Z'}, " B -9Z"},
        {{'C', 'h', 0x00, 0x20, 0xFF, 0x20}, std::string("C\0    ", 6)},
        {{'x', 'y', 'z', 0x81, 0x40, ' '}, std::string("\0     ", 6)},
    };
    for (const Case& c : cases) {
        CodeplugImage image;
        // A valid receive frequency, so the decode does not skip the record.
        PutBytes(image, 0, {0x43, 0x50, 0x00, 0x00});
        PutBytes(image, 24, c.name);
        ChannelRecord record;
        record.InUse = 1;
        DecodeChannelSlot(record, image, 0);
        EXPECT_EQ(record.Name.Raw(), c.field);
    }
}

TEST(ChannelSlot, BlankOrNonBcdReceiveFrequencyLeavesTheRecordOut) {
    // The receive bytes are all F, a nibble of A in the second byte, an F high nibble in the
    // first, and a B low nibble in the last.
    const Bytes receives[] = {
        {0xFF, 0xFF, 0xFF, 0xFF},
        {0x13, 0x6A, 0x25, 0x00},
        {0xF3, 0x61, 0x25, 0x00},
        {0x13, 0x61, 0x25, 0x0B},
    };
    for (const Bytes& receive : receives) {
        CodeplugImage image;
        EncodeChannelSlot(ExampleRecord(), image, 0);
        PutBytes(image, 0, receive);
        ChannelRecord record = DefaultChannel(4);
        record.InUse = 1;
        DecodeChannelSlot(record, image, 0);
        ChannelRecord expected = DefaultChannel(4);
        // The record must still equal a fresh DefaultChannel(4), so none of the slot's fields are
        // taken over.
        EXPECT_EQ(record, expected) << int(receive[1]);
    }
}

TEST(ChannelSlot, TransmitBytesThatAreNotBcdDecodeAsZeroOffset) {
    CodeplugImage image;
    EncodeChannelSlot(ExampleRecord(), image, 0);
    // With non-BCD transmit bytes, the offset reads as zero while Shift keeps its slot value.
    PutBytes(image, 4, {0x00, 0x0A, 0x00, 0x00});
    ChannelRecord record;
    record.ChannelNumber = 1;
    record.InUse = 1;
    DecodeChannelSlot(record, image, 0);
    EXPECT_EQ(record.TxValue.Raw(), "000000000");
    EXPECT_EQ(record.Shift, 2);
}

TEST(ChannelSlot, TrfShiftFollowsItsTransmitBytes) {
    struct Case {
        Bytes transmit;
        std::int16_t shift;
        std::string txValue;
    };
    // In the TRF slot, Shift comes from the transmit bytes. All F gives 0. Valid BCD gives 3, a
    // separate transmit frequency whose text gains a leading 0. A bad nibble falls back to 0.
    const Case cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0, "000000000"},
        {{0x14, 0x60, 0x00, 0x00}, 3, "014600000"},
        {{0x14, 0x6F, 0x00, 0x00}, 0, "000000000"},
    };
    for (const Case& c : cases) {
        CodeplugImage image;
        ChannelRecord trf = ExampleRecord();
        trf.ChannelNumber = address::kTrfNumber;
        trf.Shift = 1;  // byte 9 is written like any slot's, never read back
        EncodeChannelSlot(trf, image, address::kTrfSlot);
        EXPECT_EQ(image.Byte(address::kTrfSlot + 9) & 0x03, 1);
        PutBytes(image, address::kTrfSlot + 4, c.transmit);

        ChannelRecord decoded;
        decoded.ChannelNumber = address::kTrfNumber;
        decoded.InUse = 1;
        DecodeChannelSlot(decoded, image, address::kTrfSlot);
        EXPECT_EQ(decoded.Shift, c.shift);
        EXPECT_EQ(decoded.TxValue.Raw(), c.txValue);
    }
}

TEST(ChannelSlot, TrfTransmitBytesHoldTheTransmitFrequencyItStandsFor) {
    struct Case {
        const char* what;
        int number;
        std::string rx;
        std::int16_t shift;
        std::string txValue;
        std::optional<Bytes> transmit;  // none: the slot cannot take the record
    };
    // The TRF encode turns Shift and offset into an actual frequency: 044550000 + 000100000 =
    // 044650000, stored as 44 65 00 00. Shift 2 subtracts and shift 3 stores TxValue itself. Short
    // texts are padded first, so "0435" minus 000060000 gives 43 44 00 00. A negative result
    // fails, as does one needing a ninth significant digit (044550000 + 099990000) or a
    // non-decimal offset. The VFO at 201 stores the offset as it is.
    const Case cases[] = {
        {"no shift", 203, "044550000", 0, "000100000", Bytes{0x44, 0x55, 0x00, 0x00}},
        {"plus 1 MHz", 203, "044550000", 1, "000100000", Bytes{0x44, 0x65, 0x00, 0x00}},
        {"minus 1 MHz", 203, "044550000", 2, "000100000", Bytes{0x44, 0x45, 0x00, 0x00}},
        {"plus 12.5 kHz", 203, "044550000", 1, "000001250", Bytes{0x44, 0x55, 0x12, 0x50}},
        {"offset padded on the right", 203, "044550000", 1, "0001", Bytes{0x44, 0x65, 0x00, 0x00}},
        {"receive padded on the right", 203, "0435", 2, "000060000", Bytes{0x43, 0x44, 0x00, 0x00}},
        {"separate transmit frequency", 203, "044550000", 3, "043000000", Bytes{0x43, 0x00, 0x00, 0x00}},
        {"no receive frequency", 203, "", 1, "000100000", Bytes{0xFF, 0xFF, 0xFF, 0xFF}},
        {"minus below zero", 203, "044550000", 2, "050000000", std::nullopt},
        {"plus beyond eight digits", 203, "044550000", 1, "099990000", std::nullopt},
        {"offset not decimal", 203, "044550000", 1, "00010000A", std::nullopt},
        {"VFO keeps its offset", 201, "044550000", 1, "000100000", Bytes{0x00, 0x10, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        CodeplugImage image;
        // The 0xAA fill shows that a failing encode leaves all 32 slot bytes alone.
        image.Fill(0xAA);
        ChannelRecord record = ExampleRecord();
        record.ChannelNumber = static_cast<std::int16_t>(c.number);
        record.RxFrequency = c.rx;
        record.Shift = c.shift;
        record.TxValue = c.txValue;
        const std::size_t slot = ChannelSlotAddress(c.number);
        if (!c.transmit) {
            EXPECT_THROW(EncodeChannelSlot(record, image, slot), EncodeFault) << c.what;
            EXPECT_EQ(SlotBytes(image, slot, 0, 31), Bytes(32, 0xAA)) << c.what;
            continue;
        }
        EncodeChannelSlot(record, image, slot);
        EXPECT_EQ(SlotBytes(image, slot, 4, 7), *c.transmit) << c.what;
        // Byte 9 still holds the given Shift, whatever the transmit bytes hold.
        EXPECT_EQ(image.Byte(slot + 9) & 0x03, c.shift) << c.what;
    }
}

TEST(ChannelSlot, AnEncodedTrfReadsBackAsItsTransmitFrequency) {
    CodeplugImage image;
    ChannelRecord trf = ExampleRecord();
    trf.ChannelNumber = address::kTrfNumber;
    trf.RxFrequency = "044550000";
    trf.Shift = 1;
    trf.TxValue = "000100000";
    EncodeChannelSlot(trf, image, address::kTrfSlot);

    ChannelRecord decoded;
    decoded.ChannelNumber = address::kTrfNumber;
    decoded.InUse = 1;
    DecodeChannelSlot(decoded, image, address::kTrfSlot);
    // Encoding plus 1 MHz and decoding gives Shift 3 with the computed transmit frequency, not the
    // original Shift and offset.
    EXPECT_EQ(decoded.Shift, 3);
    EXPECT_EQ(decoded.TxValue.Raw(), "044650000");
    EXPECT_EQ(decoded.RxFrequency.Raw(), "044550000");
}

TEST(ChannelSlot, SixteenBitFieldsKeepTheSlotBitPattern) {
    CodeplugImage image;
    EncodeChannelSlot(ExampleRecord(), image, 0);
    // Raw values with the high bit set: 0x9234 and 0xFFFF in the DCS fields and 0x8001 in
    // UserCtcss.
    PutBytes(image, 14, {0x34, 0x92, 0xFF, 0xFF});
    PutBytes(image, 30, {0x01, 0x80});
    const CodeplugImage original = image;

    ChannelRecord record;
    record.ChannelNumber = 1;
    record.InUse = 1;
    DecodeChannelSlot(record, image, 0);
    EXPECT_EQ(record.RxDcs, static_cast<std::int16_t>(0x9234));
    EXPECT_EQ(record.TxDcs, -1);
    EXPECT_EQ(record.UserCtcss, static_cast<std::int16_t>(0x8001));

    // Zeroing before re-encoding proves that all 32 bytes come back from the decoded record.
    image.Fill(0);
    EncodeChannelSlot(record, image, 0);
    EXPECT_EQ(SlotBytes(image, 0, 0, 31), SlotBytes(original, 0, 0, 31));
}

class ChannelRegion : public ::testing::Test {
protected:
    program::ProgramState state;
    testing::ScriptedPrompts prompts;
    CodecContext context = state.Codecs();
    ChannelList& list = state.Config.Channels;

    // A default channel of that number, marked in use and not scanned, with the given receive
    // frequency.
    ChannelRecord Channel(int number, std::string rx = "043512500") {
        ChannelRecord record = DefaultChannel(number);
        record.InUse = 1;
        record.ScanAdd = 0;
        record.RxFrequency = rx;
        return record;
    }
    // Appends at position ChannelCount and counts the new record.
    void Add(const ChannelRecord& record) {
        list.Records[static_cast<std::size_t>(list.ChannelCount)] = record;
        ++list.ChannelCount;
    }
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (int p = 0; p < list.ChannelCount; ++p) numbers.push_back(list.Records[static_cast<std::size_t>(p)].ChannelNumber);
        return numbers;
    }
};

TEST_F(ChannelRegion, BitmapBytesForChannelsFiveAndTwoHundred) {
    ChannelRecord five = Channel(5);
    five.ScanAdd = 1;
    Add(Channel(200));
    Add(five);
    Add(Channel(address::kVfo1Number));
    Add(Channel(address::kTrfNumber));
    // The presence bitmap starts at 6464 and the scan bitmap at 6496, with bit (n-1)%8 of byte
    // (n-1)/8. Channel 5 is bit 4 of 6464 (0x10) and channel 200 is bit 7 of 6488 (0x80). Only
    // channel 5 is scanned, and VFO and TRF set no bits.
    EncodeChannelRegion(context);

    const CodeplugImage& image = state.Image;
    EXPECT_EQ(image.Byte(6464), 0x10);
    EXPECT_EQ(image.Byte(6488), 0x80);
    EXPECT_EQ(image.Byte(6496), 0x10);
    EXPECT_EQ(image.Byte(6520), 0x00);
    for (std::size_t a = 6465; a < 6528; ++a) {
        if (a == 6488 || a == 6496) continue;
        EXPECT_EQ(image.Byte(a), 0x00) << a;
    }
    // Memory channel n uses the slot at (n-1)*32.
    EXPECT_EQ(SlotBytes(image, 4 * 32, 0, 3), (Bytes{0x43, 0x51, 0x25, 0x00}));
    EXPECT_EQ(SlotBytes(image, 199 * 32, 0, 3), (Bytes{0x43, 0x51, 0x25, 0x00}));
    EXPECT_EQ(SlotBytes(image, address::kVfo1Slot, 0, 3), (Bytes{0x43, 0x51, 0x25, 0x00}));
    // VFO2 is not in the list, so its slot stays zero.
    EXPECT_EQ(SlotBytes(image, address::kVfo2Slot, 0, 3), Bytes(4, 0x00));
    EXPECT_EQ(SlotBytes(image, address::kTrfSlot, 0, 3), (Bytes{0x43, 0x51, 0x25, 0x00}));
}

TEST_F(ChannelRegion, RecordsNotInUseKeepTheirSlotButNoPresentBit) {
    ChannelRecord absent = Channel(9);
    absent.InUse = 0;
    absent.ScanAdd = 1;
    Add(absent);
    EncodeChannelRegion(context);
    // Channel 9 is bit 0 of the second byte. Not being in use leaves its presence bit clear, while
    // its scan bit and slot are still written.
    EXPECT_EQ(state.Image.Byte(6465), 0x00);
    EXPECT_EQ(state.Image.Byte(6497), 0x01);
    EXPECT_EQ(state.Image.Byte(8 * 32), 0x43);
}

TEST_F(ChannelRegion, AllZeroBitmapGivesOnlyTheValidVfoAndTrfRecords) {
    CodeplugImage& image = state.Image;
    EncodeChannelSlot(Channel(1), image, 0);
    EncodeChannelSlot(Channel(201, "014612500"), image, address::kVfo1Slot);
    EncodeChannelSlot(Channel(202, ""), image, address::kVfo2Slot);
    EncodeChannelSlot(Channel(203, "044600625"), image, address::kTrfSlot);
    Add(Channel(77));  // replaced wholesale by the decode

    DecodeChannelRegion(context);
    // Channel 1's slot is ignored without its presence bit. VFO2 is dropped because its empty
    // receive frequency reads as FF.
    EXPECT_EQ(Numbers(), (std::vector<int>{201, 203}));
    EXPECT_EQ(list.Records[0].RxFrequency.Raw(), "014612500");
    EXPECT_EQ(list.Records[0].InUse, 1);
    EXPECT_EQ(list.Records[0].ScanAdd, 0);
    EXPECT_EQ(list.Records[1].RxFrequency.Raw(), "044600625");
}

TEST_F(ChannelRegion, DecodeListsPresentChannelsInNumberOrderWithTheirBits) {
    CodeplugImage& image = state.Image;
    for (int number : {3, 150, 200, 8}) EncodeChannelSlot(Channel(number), image, ChannelSlotAddress(number));
    EncodeChannelSlot(Channel(202), image, address::kVfo2Slot);
    image.SetBit(6464, 2);   // 3
    image.SetBit(6464, 7);   // 8
    // 150 is index 149 = 18*8 + 5, hence bit 5 of byte 6482.
    image.SetBit(6482, 5);   // 150
    image.SetBit(6488, 7);   // 200
    image.SetBit(6464, 5);   // 6: present, but its slot's receive frequency is FF FF FF FF
    PutBytes(image, 5 * 32, {0xFF, 0xFF, 0xFF, 0xFF});
    image.SetBit(6496 + 18, 5);  // 150 scanned
    image.SetBit(6496, 6);       // 7 scanned but absent
    PutBytes(image, address::kVfo1Slot, {0xFF, 0xFF, 0xFF, 0xFF});
    PutBytes(image, address::kTrfSlot, {0xFF, 0xFF, 0xFF, 0xFF});

    DecodeChannelRegion(context);
    // Channel 6 is dropped for its blank slot, and channel 7 has only a scan bit. VFO1 and TRF are
    // dropped for their blank slots, and the rest follow in number order.
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 8, 150, 200, 202}));
    for (int p = 0; p < list.ChannelCount; ++p) {
        const ChannelRecord& record = list.Records[static_cast<std::size_t>(p)];
        EXPECT_EQ(record.InUse, 1);
        EXPECT_EQ(record.ScanAdd, record.ChannelNumber == 150 ? 1 : 0) << record.ChannelNumber;
    }
}

TEST_F(ChannelRegion, DecodeKeepsStepAndReservedTailWithTheListPosition) {
    // Gives each list position its own Step and ReservedTail, to see whether the decode keeps them
    // by position.
    for (std::size_t p = 0; p < list.Records.size(); ++p) {
        list.Records[p].Step = static_cast<std::int16_t>(p % 9);
        list.Records[p].ReservedTail.fill(static_cast<std::uint8_t>(p));
    }
    CodeplugImage& image = state.Image;
    for (int number : {40, 41, 199}) {
        EncodeChannelSlot(Channel(number), image, ChannelSlotAddress(number));
        // Sets the presence bit for the number: byte (n-1)/8 and bit (n-1)%8 of the bitmap at
        // 6464.
        image.SetBit(6464 + (number - 1) / 8, (number - 1) % 8);
    }

    DecodeChannelRegion(context);
    ASSERT_EQ(Numbers(), (std::vector<int>{40, 41, 199, 201, 202, 203}));  // zero VFO/TRF slots are 000.00000
    // Position p keeps the Step and ReservedTail it had before, whichever channel now sits there.
    for (std::size_t p = 0; p < 6; ++p) {
        EXPECT_EQ(list.Records[p].Step, static_cast<std::int16_t>(p % 9));
        EXPECT_EQ(list.Records[p].ReservedTail[97], p);
    }
}

TEST_F(ChannelRegion, RecordsTheSlotCannotTakeFailTheWholeStep) {
    struct Case {
        const char* what;
        void (*change)(ChannelList&);
        const char* detail;
    };
    // Each case breaks one record or the count. Records[1] is channel 2, and Records[2] is the VFO
    // named VFO1 in the detail.
    const Case cases[] = {
        {"number 0", [](ChannelList& l) { l.Records[1].ChannelNumber = 0; }, "channel number 0 has no slot"},
        {"number 204", [](ChannelList& l) { l.Records[1].ChannelNumber = 204; }, "channel number 204 has no slot"},
        {"number -5", [](ChannelList& l) { l.Records[1].ChannelNumber = -5; }, "channel number -5 has no slot"},
        {"InUse 2", [](ChannelList& l) { l.Records[1].InUse = 2; }, "channel 2: InUse 2 is neither 0 nor 1"},
        {"ScanAdd -1", [](ChannelList& l) { l.Records[1].ScanAdd = -1; }, "channel 2: ScanAdd -1 is neither 0 nor 1"},
        {"Bandwidth 4", [](ChannelList& l) { l.Records[1].Bandwidth = 4; },
         "channel 2: Bandwidth 4 does not fit its 2 bits"},
        {"count beyond the list", [](ChannelList& l) { l.ChannelCount = 204; }, "channel count 204 exceeds the list"},
        {"letter in a VFO's receive frequency", [](ChannelList& l) { l.Records[2].RxFrequency = "01461250B"; },
         "channel VFO1: receive frequency \"01461250B\" is not decimal"},
        {"blank inside an offset", [](ChannelList& l) { l.Records[1].TxValue = "0435 1"; },
         "channel 2: offset \"0435 1\" is not decimal"},
        {"letter in a transmit frequency",
         [](ChannelList& l) {
             l.Records[1].Shift = 3;
             l.Records[1].TxValue = "04351250Z";
         },
         "channel 2: transmit frequency \"04351250Z\" is not decimal"},
        {"double-byte name character", [](ChannelList& l) { l.Records[1].Name = "A\xD0\xC5"; },
         "channel 2: Name \"A信\" holds a double-byte character"},
    };
    for (const Case& c : cases) {
        // Resets the list and the messages, so each case starts from the same three channels.
        list = ChannelList{};
        prompts.messages.clear();
        Add(Channel(1));
        Add(Channel(2));
        Add(Channel(201));
        c.change(list);
        ClearImage(state.Image, &state.Recorder);
        const EncodeResult result = EncodeAll(context);
        EXPECT_FALSE(result.Ok) << c.what;
        EXPECT_EQ(result.StepMessage, "SetCommDataByFrequencyError") << c.what;
        EXPECT_EQ(result.Detail, c.detail) << c.what;
        // The failure is reported only through the result, with no prompt.
        EXPECT_TRUE(prompts.messages.empty()) << c.what;
    }
}

TEST_F(ChannelRegion, RecorderMarksBitmapsAndMemoryChannelsOnlyWhileActive) {
    for (int number : {201, 7, 203, 1, 202}) Add(Channel(number));

    EncodeChannelRegion(context);
    // With AutoTestActive off, encoding marks nothing and counts no channels.
    EXPECT_EQ(std::count(state.Recorder.BlockMarks.begin(), state.Recorder.BlockMarks.end(), 1), 0);
    EXPECT_EQ(state.Recorder.RecordedChannels, 0);

    state.Recorder.AutoTestActive = true;
    ClearImage(state.Image, &state.Recorder);
    EncodeChannelRegion(context);
    std::vector<std::size_t> marked;
    for (std::size_t b = 0; b < state.Recorder.BlockMarks.size(); ++b) {
        if (state.Recorder.BlockMarks[b] == 1) marked.push_back(b);
    }
    // The marks fit 16-byte blocks. Channel 1's slot (0-31) is blocks 0 and 1, channel 7's slot
    // (192-223) is 12 and 13, and the two bitmaps are 404 to 407. The VFO and TRF slots get no
    // marks, and only the two memory channels are counted.
    EXPECT_EQ(marked, (std::vector<std::size_t>{0, 1, 12, 13, 404, 405, 406, 407}));
    EXPECT_EQ(state.Recorder.RecordedChannels, 2);

    // With SelectChannels at 0, nothing is marked even while active.
    state.Recorder.SelectChannels = 0;
    ClearImage(state.Image, &state.Recorder);
    EncodeChannelRegion(context);
    EXPECT_EQ(std::count(state.Recorder.BlockMarks.begin(), state.Recorder.BlockMarks.end(), 1), 0);
}

}  // namespace
}  // namespace mv38::codeplug
