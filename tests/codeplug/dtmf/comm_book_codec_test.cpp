/*
 * Checks the comm book codec, which moves the 128 CommBookList entries between the program state
 * and the codeplug image. Identities go in 8-byte slots from address 10464 and names in 8-byte
 * slots from 11488. EncodeCommBook sorts the entries, numbered identities first in ascending
 * order, and writes that order back into the list; DecodeCommBook reads the image into the list.
 * The fixture's CodecContext comes from the same ProgramState, so the codec and the test share its
 * image, configuration and recorder.
 */
#include "codeplug/dtmf/comm_book_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "program/program_state.h"

namespace mv38::codeplug {
namespace {

// Copies an image range into a vector for comparison.
std::vector<std::uint8_t> ImageBytes(const CodeplugImage& image, std::size_t address, std::size_t length) {
    const auto range = image.Range(address, length);
    return {range.begin(), range.end()};
}

// Builds an expected slot: the text followed by NUL bytes, cut or padded to eight.
std::vector<std::uint8_t> Slot(std::string text) {
    text.resize(8, '\0');
    return {text.begin(), text.end()};
}

// Members initialise in declaration order, so state exists before Codecs() and CommBook are taken
// from it.
class CommBookCodec : public ::testing::Test {
protected:
    program::ProgramState state;
    CodecContext context = state.Codecs();
    CommBookList& book = state.Config.CommBook;
};

TEST(CallIdValue, OnlyDecimalDigitsCountAsANumber) {
    struct Case {
        std::string text;
        std::int32_t value;
    };
    // Only text made of decimal digits counts, with trailing spaces or anything after a NUL
    // allowed. Everything else gives 100000, one above the largest five-digit value, including
    // signs, leading or inner spaces, empty text, FF bytes and values over 99999.
    const Case cases[] = {
        {"15", 15},        {"00042", 42},     {"99999", 99999}, {"12   ", 12},
        {"ABC", 100000},   {"", 100000},      {"1 2", 100000},  {"-5", 100000},
        {"+5", 100000},    {"1.5", 100000},   {" 7", 100000},   {std::string("7\0" "8", 3), 7},
        {"\xff\xff\xff\xff\xff", 100000}, {"99999999999", 100000},
    };
    for (const Case& c : cases) EXPECT_EQ(CallIdValue(c.text), c.value) << c.text;
}

TEST_F(CommBookCodec, NumberedEntriesComeFirstInAscendingOrder) {
    // ABC and the empty identity are not numbers, so they end up after 15 and 200.
    book.Entries[0] = {0, FixedText<5>("200"), FixedText<7>("BASE")};
    book.Entries[1] = {0, FixedText<5>("ABC"), FixedText<7>("X")};
    book.Entries[5] = {0, FixedText<5>("15"), FixedText<7>("ALPHA")};
    book.Entries[6] = {0, FixedText<5>(""), FixedText<7>("NONUM")};
    EncodeCommBook(context);

    // 15 comes before 200 by value, not by entry order, and each name moves with its identity.
    EXPECT_EQ(ImageBytes(state.Image, 10464, 8), Slot("15"));
    EXPECT_EQ(ImageBytes(state.Image, 10472, 8), Slot("200"));
    EXPECT_EQ(ImageBytes(state.Image, 11488, 8), Slot("ALPHA"));
    EXPECT_EQ(ImageBytes(state.Image, 11496, 8), Slot("BASE"));
    // The sorted order is also written back into the book.
    EXPECT_EQ(book.Entries[0].CallId.Clean(), "15");
    EXPECT_EQ(book.Entries[1].CallId.Clean(), "200");

    // The entries without a number follow, identity written as five 0 bytes, name kept.
    std::vector<std::string> laterNames;
    // The test does not fix the order among the entries without a number, so X and NONUM are found
    // by name.
    for (std::size_t e = 2; e < 128; ++e) {
        EXPECT_EQ(ImageBytes(state.Image, 10464 + 8 * e, 8), Slot("")) << e;
        laterNames.push_back(book.Entries[e].CallName.Clean());
    }
    EXPECT_EQ(std::count(laterNames.begin(), laterNames.end(), "X"), 1);
    EXPECT_EQ(std::count(laterNames.begin(), laterNames.end(), "NONUM"), 1);
    const auto x = std::find(laterNames.begin(), laterNames.end(), "X") - laterNames.begin();
    // X's name slot is two slots past its position among the unnumbered entries, after the two
    // numbered ones.
    EXPECT_EQ(ImageBytes(state.Image, 11488 + 8 * (2 + x), 8), Slot("X"));
}

TEST_F(CommBookCodec, TextsAreNulPaddedAndCutToTheirWidth) {
    // Entry 0 holds 12345 and entry 1 holds 9, so sorting swaps them. The identity and name fill
    // their full widths of five and seven characters.
    book.Entries[0] = {7, FixedText<5>("12345"), FixedText<7>("ABCDEFG")};
    book.Entries[1] = {0, FixedText<5>("9"), FixedText<7>("A B")};
    EncodeCommBook(context);
    EXPECT_EQ(ImageBytes(state.Image, 10464, 16), (std::vector<std::uint8_t>{'9', 0, 0, 0, 0, 0, 0, 0, '1', '2',
                                                                             '3', '4', '5', 0, 0, 0}));
    EXPECT_EQ(ImageBytes(state.Image, 11488, 16), (std::vector<std::uint8_t>{'A', ' ', 'B', 0, 0, 0, 0, 0, 'A',
                                                                             'B', 'C', 'D', 'E', 'F', 'G', 0}));

    // Decoding returns the identity as its five bytes, NULs included, and the name as seven bytes,
    // with the bytes after a NUL turned into spaces. Spare is not stored and decodes as 0 even
    // though 7 was set.
    DecodeCommBook(context);
    EXPECT_EQ(book.Entries[1].CallId.Raw(), "12345");
    EXPECT_EQ(book.Entries[1].CallName.Clean(), "ABCDEFG");
    EXPECT_EQ(book.Entries[1].Spare, 0);
    EXPECT_EQ(book.Entries[0].CallId.Raw(), std::string("9\0\0\0\0", 5));
    EXPECT_EQ(book.Entries[0].CallName.Raw(), std::string("A B\0   ", 7));
}

TEST_F(CommBookCodec, NamesReadUpToTheFirstFFAndAtMostSevenCharacters) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string name;
    };
    // A name ends at the first FF and takes at most seven of its eight bytes. After a NUL the rest
    // is ignored, while spaces before it are kept by Clean.
    const Case cases[] = {
        {{'A', 'B', 0xFF, 'C', 'D', 0, 0, 0}, "AB"},
        {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "ABCDEFG"},
        {{'A', 'B', ' ', ' ', 0, 'Z', 0, 0}, "AB  "},
        {{0xFF, 'A', 'B', 0, 0, 0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        // Entry 4's name slot starts at 11488 plus 4 times 8.
        for (std::size_t i = 0; i < 8; ++i) state.Image.SetByte(11488 + 8 * 4 + i, c.bytes[i]);
        DecodeCommBook(context);
        EXPECT_EQ(book.Entries[4].CallName.Clean(), c.name);
    }
}

TEST_F(CommBookCodec, AnErasedBookReadsAsFFIdentitiesAndEmptyNames) {
    state.Image.Fill(0xFF);
    // Spare is set first, so the loop shows decoding resets it.
    book.Entries[9].Spare = 5;
    DecodeCommBook(context);
    for (const CommBookEntry& entry : book.Entries) {
        EXPECT_EQ(entry.CallId.Raw(), std::string(5, '\xff'));
        EXPECT_EQ(entry.CallName.Clean(), "");
        EXPECT_EQ(entry.Spare, 0);
    }

    // The FF identities are not numbers and the names are empty, so encoding writes all 2048 bytes
    // of both tables as zero.
    state.Image.Fill(0);
    EncodeCommBook(context);
    EXPECT_EQ(ImageBytes(state.Image, 10464, 2048), std::vector<std::uint8_t>(2048, 0));
}

TEST_F(CommBookCodec, TheRecorderMarksTheBookWhenItIsSelected) {
    // With the auto test active, selecting DTMF alone marks no block.
    state.Recorder.AutoTestActive = true;
    state.Recorder.SelectDtmf = 1;
    EncodeCommBook(context);
    EXPECT_EQ(std::count(state.Recorder.BlockMarks.begin(), state.Recorder.BlockMarks.end(), 1), 0);

    state.Recorder.SelectCommBook = 1;
    EncodeCommBook(context);
    // Selecting the comm book marks blocks 654 through 781, 128 blocks, and no block outside them.
    for (std::size_t b = 0; b < state.Recorder.BlockMarks.size(); ++b) {
        EXPECT_EQ(state.Recorder.BlockMarks[b], b >= 654 && b <= 781 ? 1 : 0) << b;
    }
}

}  // namespace
}  // namespace mv38::codeplug
