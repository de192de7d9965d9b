/*
 * Packs OptionRecord, DtmfRecord and CommBookList filled with distinct values, then checks each
 * total size and where chosen fields sit in the bytes. It also checks that unpacking packed bytes
 * gives back an equal record, with the reader using up every byte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "codeplug/dtmf/comm_book.h"
#include "codeplug/dtmf/dtmf_record.h"
#include "codeplug/options/option_record.h"
#include "codeplug/packed_io.h"

namespace mv38::codeplug {
namespace {

template <typename Record>
std::vector<std::uint8_t> Packed(const Record& record) {
    PackedWriter writer;
    WritePacked(writer, record);
    return writer.Take();
}

// Also expects the reader to end with no bytes left over.
template <typename Record>
Record Unpacked(const std::vector<std::uint8_t>& bytes) {
    PackedReader reader(bytes);
    Record record;
    ReadPacked(reader, record);
    EXPECT_EQ(reader.Remaining(), 0U);
    return record;
}

// Reads a 16-bit value low byte first. at() throws if offset + 1 is past the end.
std::int16_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

// The values are nonzero and differ from field to field, so a check at an offset can tell which
// field landed there. ReservedTail's 0xA5 shows where that tail begins.
OptionRecord DistinctOptions() {
    OptionRecord record;
    record.KeyBeep = 0x0101;
    record.Reserved = -2;
    record.PasswordEnable = 0x0808;
    record.PowerOnPassword = "123456";
    record.ScanMode = 0x0909;
    record.SpeakerSwitch = 0x1515;
    record.KeyPA = {0x1601, 0x1602, 0x1603, 0x1604};
    record.KnobMode = 0x1919;
    record.KeyP[11] = 0x1F0C;
    record.VfoMemoryB = 0x2323;
    record.PowerOnText = "HELLO-7";
    record.MicLevel = 0x2828;
    record.ReservedTail.fill(0xA5);
    return record;
}

DtmfRecord DistinctDtmf() {
    DtmfRecord record;
    for (std::size_t i = 0; i < record.DtmfCodes.size(); ++i) {
        record.DtmfCodes[i].Digits = "0123456789ABCDEF";
        record.DtmfCodes[i].Count = static_cast<std::int16_t>(i);
    }
    record.ExtraCode1 = {FixedText<24>("111"), 3};
    record.ExtraCode2 = {FixedText<24>("2222"), 4};
    record.ExtraCode3 = {FixedText<14>("33333"), 5};
    record.ExtraCode4 = {FixedText<14>("444444"), 6};
    record.DtmfList1 = 0x0601;
    record.IdLength = 0x0904;
    record.IdCode = "54321";
    record.DtmfParam1 = 0x0B0B;
    record.DtmfParam9 = 0x1313;
    return record;
}

TEST(SettingsRecordsPacked, SizesAreExactAndFieldsSitWhereTheDataFileKeepsThem) {
    const std::vector<std::uint8_t> options = Packed(DistinctOptions());
    ASSERT_EQ(options.size(), kOptionRecordPackedSize);
    EXPECT_EQ(kOptionRecordPackedSize, 216U);
    // Reserved sits at 6 as -2. The password takes 16 to 21 as six characters. KeyPA takes four
    // words, 46 to 53. KeyP[11] at 92 puts KeyP at 70. PowerOnText takes eight bytes, 102 to 109,
    // with the blank at 109 after the seven characters. ReservedTail runs from 118 to the end at
    // 216.
    EXPECT_EQ(WordAt(options, 6), -2);
    EXPECT_EQ(WordAt(options, 14), 0x0808);
    EXPECT_EQ(options[16], '1');
    EXPECT_EQ(options[21], '6');
    EXPECT_EQ(WordAt(options, 22), 0x0909);
    EXPECT_EQ(WordAt(options, 44), 0x1515);
    EXPECT_EQ(WordAt(options, 46), 0x1601);
    EXPECT_EQ(WordAt(options, 52), 0x1604);
    EXPECT_EQ(WordAt(options, 58), 0x1919);
    EXPECT_EQ(WordAt(options, 92), 0x1F0C);
    EXPECT_EQ(WordAt(options, 100), 0x2323);
    EXPECT_EQ(options[102], 'H');
    EXPECT_EQ(options[109], ' ');
    EXPECT_EQ(WordAt(options, 116), 0x2828);
    EXPECT_EQ(options[118], 0xA5);

    const std::vector<std::uint8_t> dtmf = Packed(DistinctDtmf());
    ASSERT_EQ(dtmf.size(), kDtmfRecordPackedSize);
    EXPECT_EQ(kDtmfRecordPackedSize, 531U);
    // Sixteen DTMF codes of 26 bytes each come first: 24 digits, then a count word. Extra codes 1
    // and 2 take 26 bytes at 416 and 442, and codes 3 and 4 take 16 bytes at 468 and 484. Nine
    // parameter words from 513 end at 531.
    EXPECT_EQ(dtmf[0], '0');
    EXPECT_EQ(WordAt(dtmf, 24), 0);
    EXPECT_EQ(WordAt(dtmf, 15 * 26 + 24), 15);
    EXPECT_EQ(dtmf[416], '1');
    EXPECT_EQ(WordAt(dtmf, 416 + 24), 3);
    EXPECT_EQ(WordAt(dtmf, 442 + 24), 4);
    EXPECT_EQ(dtmf[468], '3');
    EXPECT_EQ(WordAt(dtmf, 468 + 14), 5);
    EXPECT_EQ(WordAt(dtmf, 484 + 14), 6);
    EXPECT_EQ(WordAt(dtmf, 500), 0x0601);
    EXPECT_EQ(WordAt(dtmf, 506), 0x0904);
    EXPECT_EQ(dtmf[508], '5');
    EXPECT_EQ(WordAt(dtmf, 513), 0x0B0B);
    EXPECT_EQ(WordAt(dtmf, 529), 0x1313);

    CommBookList book;
    book.Entries[0] = {0x0102, FixedText<5>("12345"), FixedText<7>("NAME")};
    book.Entries[127].CallId = "9";
    const std::vector<std::uint8_t> bookBytes = Packed(book);
    ASSERT_EQ(bookBytes.size(), kCommBookListPackedSize);
    // 128 entries of 14 bytes each make 1792. Each entry holds a word, the five-character CallId
    // at 2, and the seven-character name at 7, padded with blanks.
    EXPECT_EQ(kCommBookListPackedSize, 1792U);
    EXPECT_EQ(Packed(book.Entries[0]).size(), kCommBookEntryPackedSize);
    EXPECT_EQ(WordAt(bookBytes, 0), 0x0102);
    EXPECT_EQ(bookBytes[2], '1');
    EXPECT_EQ(bookBytes[7], 'N');
    EXPECT_EQ(bookBytes[11], ' ');
    EXPECT_EQ(bookBytes[127 * 14 + 2], '9');
}

TEST(SettingsRecordsPacked, ReadingBackGivesTheSameRecord) {
    EXPECT_EQ(Unpacked<OptionRecord>(Packed(DistinctOptions())), DistinctOptions());
    EXPECT_EQ(Unpacked<DtmfRecord>(Packed(DistinctDtmf())), DistinctDtmf());
    CommBookList book;
    // The raw bytes FF FF 00 and the -1 word must come back unchanged, which shows unpacking keeps
    // bytes that are not text.
    book.Entries[3] = {-1, FixedText<5>(std::string_view("\xff\xff\0", 3)), FixedText<7>("ABC")};
    EXPECT_EQ(Unpacked<CommBookList>(Packed(book)), book);
}

}  // namespace
}  // namespace mv38::codeplug
