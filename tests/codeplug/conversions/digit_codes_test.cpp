/*
 * Checks the digit code conversions: the display form, which writes E as * and F as #, and the
 * repeat marking, which replaces a digit equal to the one before it with E. RepeatMarkFor picks
 * the self-ID marking or the plain one according to IsSelfIdCode.
 */
#include "codeplug/conversions/digit_codes.h"

#include <gtest/gtest.h>

namespace mv38::codeplug {
namespace {

TEST(DigitCodes, StarAndHashStandForEAndF) {
    EXPECT_EQ(DigitsToDisplay("12E4F"), "12*4#");
    EXPECT_EQ(DisplayToDigits("12*4#"), "12E4F");
    // A round trip through the display form gives back the original code; A, 9 and D pass through
    // unchanged.
    EXPECT_EQ(DisplayToDigits(DigitsToDisplay("0A9EFD")), "0A9EFD");
}

TEST(DigitCodes, RepeatMark) {
    struct Case {
        const char* code;
        const char* marked;
    };
    // A digit equal to the one before it becomes E, and the E breaks the run, so 111 gives 1E1 and
    // 1111 gives 1E1E. A leading E is never compared. The two eleven-digit E-led codes differ only
    // in their second digit, yet only the first has its repeat at position 9 marked.
    const Case cases[] = {
        {"", ""},
        {"1", "1"},
        {"11223", "1E2E3"},
        {"111", "1E1"},
        {"1111", "1E1E"},
        {"E1223", "E12E3"},
        {"E0234566778", "E023456E7E8"},
        {"E1234566778", "E123456E778"},  // from position 9 the digits stay as typed
        {"123456778899", "1234567E8E9E"},
    };
    for (const Case& c : cases) EXPECT_EQ(RepeatMark(c.code), c.marked) << c.code;
}

// Counting from one, in 12344444 the fifth digit becomes E. The sixth and seventh stay 4 although
// each repeats the digit before it, and the eighth becomes E again.
TEST(DigitCodes, RepeatMarkSelfIdKeepsPositionsSixAndSeven) {
    struct Case {
        const char* code;
        const char* marked;
    };
    const Case cases[] = {
        {"11223", "1E2E3"},
        {"12345566", "1234556E"},
        {"12344444", "1234E44E"},
        {"E1000000000", "E10E000E0E0"},
    };
    for (const Case& c : cases) EXPECT_EQ(RepeatMarkSelfId(c.code), c.marked) << c.code;
}

TEST(DigitCodes, SelfIdCodes) {
    struct Case {
        const char* code;
        const char* pattern;
        bool selfId;
    };
    // A tail 1E2E3 after six digits matches 11223 as the plain tail does, so marked and unmarked
    // forms are both recognised. A tail that is one digit off or one digit short is not.
    const Case cases[] = {
        {"123456SelfID", "SelfID", true},
        {"123456SelfID", "12345", true},
        {"123456SelfID", "1234", false},
        {"12345611223", "11223", true},
        {"1234561E2E3", "11223", true},
        {"12345611224", "11223", false},
        {"1234561122", "11223", false},
        {"12345611223", "SelfID", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSelfIdCode(c.code, c.pattern), c.selfId) << c.code << " " << c.pattern;
    // The self-ID marking is chosen only for a code that IsSelfIdCode accepts; otherwise the plain
    // marking is used.
    EXPECT_EQ(RepeatMarkFor("12345611223", "11223"), RepeatMarkSelfId("12345611223"));
    EXPECT_EQ(RepeatMarkFor("12345611224", "11223"), RepeatMark("12345611224"));
}

}  // namespace
}  // namespace mv38::codeplug
