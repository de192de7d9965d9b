/*
 * Checks how CodeplugImage stores words and bits and where its bounds lie, and how fixed-width
 * text is padded, cut and cleaned. Words are stored low byte first, and SetBit ORs into the byte
 * rather than replacing it.
 */
#include "codeplug/image/codeplug_image.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "codeplug/conversions/fixed_text.h"

namespace mv38::codeplug {
namespace {

TEST(CodeplugImage, WordsAreLowByteFirstAndBitsAreOred) {
    CodeplugImage image;
    image.SetWord(14, 0x0213);
    // 0x0213 set at 14 splits into 0x13 at byte 14 and 0x02 at byte 15.
    EXPECT_EQ(image.Byte(14), 0x13);
    EXPECT_EQ(image.Byte(15), 0x02);
    EXPECT_EQ(image.Word(14), 0x0213);
    image.SetBit(6464, 4);
    image.SetBit(6464, 0);
    // Bit 4 (0x10) ORed with bit 0 (0x01) gives 0x11, so the second SetBit keeps the first.
    EXPECT_EQ(image.Byte(6464), 0x11);
    EXPECT_TRUE(image.Bit(6464, 4));
    EXPECT_FALSE(image.Bit(6464, 5));
}

// The last valid byte is 12959. Word(12959) also needs byte 12960, so it throws. Range(12900, 61)
// would end at 12961, one past the end.
TEST(CodeplugImage, AccessOutsideTheImageThrows) {
    CodeplugImage image;
    EXPECT_NO_THROW(image.SetByte(12959, 1));
    EXPECT_THROW(image.SetByte(12960, 1), std::out_of_range);
    EXPECT_THROW(image.Word(12959), std::out_of_range);
    EXPECT_THROW(image.Range(12900, 61), std::out_of_range);
    EXPECT_EQ(image.Range(12900, 60).size(), 60U);
}

TEST(FixedText, CleanCutsTrailingBlanksThenAtTheFirstNul) {
    struct Case {
        std::string raw;
        std::string clean;
    };
    const Case cases[] = {
        {"AB-1  ", "AB-1"},
        {std::string("AB\0CD", 5), "AB"},
        {std::string("A \0  ", 5), "A "},
        {"      ", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanFixedText(c.raw), c.clean) << c.raw;
    FixedText<6> name("AB");
    EXPECT_EQ(name.Raw(), "AB    ");
    // Assigning a longer string keeps only the first six characters.
    name = "TOOLONGNAME";
    EXPECT_EQ(name.Raw(), "TOOLON");
    name = name.Raw().substr(0, 3);  // a view of its own bytes
    EXPECT_EQ(name.Raw(), "TOO   ");
}

}  // namespace
}  // namespace mv38::codeplug
