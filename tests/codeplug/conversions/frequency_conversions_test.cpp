/*
 * Checks the chain of frequency forms: the typed MHz entry, a nine-digit record string, four bytes
 * holding two decimal digits each for the image, and the five-decimal display. It also checks
 * EntryToRxDisplay, which corrects a receive entry to the bands. An erased value is all F in both
 * the record and the byte form.
 */
#include "codeplug/conversions/frequency_conversions.h"

#include <gtest/gtest.h>

#include "base/language_texts.h"
#include "codeplug/channels/channel_record.h"
#include "codeplug/conversions/band_checks.h"
#include "codeplug/conversions/conversion_messages.h"
#include "support/language_fixture.h"
#include "support/scripted_prompts.h"

namespace mv38::codeplug {
namespace {

using testing::AppStateWithLanguage;
using testing::ScriptedPrompts;

TEST(FrequencyForms, EntryRecordImageAndBack) {
    struct Case {
        const char* entry;
        const char* record;
        std::array<std::uint8_t, 4> bytes;
        const char* display;
    };
    // The record is the MHz value times 100000 in nine digits, so 136.125 gives 013612500, and the
    // bytes hold its last eight digits as 13 61 25 00. A four-digit entry without a point, 4351,
    // yields the short record 0435, which the bytes pad with zeros and the display reads as
    // 435.00000.
    const Case cases[] = {
        {"136.125", "013612500", {0x13, 0x61, 0x25, 0x00}, "136.12500"},
        {"136", "013600000", {0x13, 0x60, 0x00, 0x00}, "136.00000"},
        {"4351", "0435", {0x43, 0x50, 0x00, 0x00}, "435.00000"},
        {"400.00625", "040000625", {0x40, 0x00, 0x06, 0x25}, "400.00625"},
        {"99.9", "009990000", {0x09, 0x99, 0x00, 0x00}, "99.90000"},
    };
    // Every case makes the whole round trip, so a change at any step shows in the final display.
    for (const Case& c : cases) {
        const std::string record = FrequencyToRecord(c.entry);
        EXPECT_EQ(record, c.record) << c.entry;
        const auto bytes = FrequencyToImageBytes(record);
        ASSERT_TRUE(bytes.has_value()) << c.entry;
        EXPECT_EQ(*bytes, c.bytes) << c.entry;
        const auto back = ImageBytesToFrequency(*bytes);
        ASSERT_TRUE(back.has_value()) << c.entry;
        const Checked<std::string> display = RecordToFrequency(*back);
        EXPECT_EQ(display.Value, c.display) << c.entry;
        EXPECT_TRUE(display.Diagnostics.empty()) << c.entry;
    }
}

TEST(FrequencyForms, BlankAndInvalidForms) {
    EXPECT_EQ(FrequencyToRecord(""), "");
    EXPECT_EQ(FrequencyToRecord("abc"), "");
    // Empty text and an all-F record both give four FF bytes. A record containing a space is
    // refused with nullopt.
    EXPECT_EQ(FrequencyToImageBytes(""), (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(FrequencyToImageBytes("FFFFFFFFF"), (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(FrequencyToImageBytes("0136 2500"), std::nullopt);
    const std::array<std::uint8_t, 4> blank{0xFF, 0xFF, 0xFF, 0xFF};
    // Reading back refuses erased bytes and any byte with a nibble above 9, such as 0x6A.
    EXPECT_FALSE(ImageBytesToFrequency(blank).has_value());
    const std::array<std::uint8_t, 4> halfHex{0x13, 0x6A, 0x25, 0x00};
    EXPECT_FALSE(ImageBytesToFrequency(halfHex).has_value());
}

TEST(FrequencyForms, RecordToFrequencyBlankOrNotNumeric) {
    struct Case {
        std::string record;
        const char* display;
        bool message;
    };
    // Empty, all-F and all-blank records show as empty with no message, and a record cut short by
    // NUL bytes still reads as 136.12500. Letters or a misplaced point give empty text and the
    // NotNumeric box.
    const Case cases[] = {
        {"", "", false},
        {"FFFFFFFFF", "", false},
        {"         ", "", false},
        {std::string("0136125\0\0", 9), "136.12500", false},
        {"0136ABCDE", "", true},
        {"01.612500", "", true},
    };
    const base::AppState app = AppStateWithLanguage();
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        EXPECT_EQ(ShowAndTake(RecordToFrequency(c.record), app, prompts), c.display) << c.record;
        ASSERT_EQ(prompts.messages.size(), c.message ? 1U : 0U) << c.record;
        if (c.message) {
            EXPECT_EQ(prompts.messages[0].text, "Not IsNumeric");
        }
    }
}

// Each byte becomes two upper-case hexadecimal digits, with a leading zero below 0x10.
TEST(FrequencyForms, ByteToHexIsTwoUpperCaseDigits) {
    EXPECT_EQ(ByteToHex(0x0A), "0A");
    EXPECT_EQ(ByteToHex(0xFF), "FF");
    EXPECT_EQ(ByteToHex(0x00), "00");
}

TEST(BandChecks, ReceiveEntryIsCorrectedToTheNearestLimitOrTheFallback) {
    const base::AppState app = AppStateWithLanguage();
    const std::string outOfBand = base::GetLangText(app, 2001);
    ASSERT_FALSE(outOfBand.empty());
    struct Case {
        const char* entry;
        const char* oldRecord;
        const char* display;
        bool message;
    };
    // An out-of-band entry moves to the nearer band limit, 300 to 400 and 175 to 174, unless the
    // old record holds a frequency, which is then shown instead. An unreadable entry takes the old
    // record, or 400 without one. Limits are inclusive, as 490 shows, and every correction shows
    // the out-of-band warning.
    const Case cases[] = {
        {"300", "", "400.00000", true},
        {"145.5", "", "145.50000", false},
        {"490", "", "490.00000", false},
        {"175", "", "174.00000", true},
        {"287", "", "400.00000", true},  // as far from 400 as from 174: UHF is tested first
        {"300", "044012500", "440.12500", true},
        {"abc", "", "400.00000", true},
        {"abc", "014400000", "144.00000", true},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        EXPECT_EQ(ShowAndTake(EntryToRxDisplay(c.entry, c.oldRecord, app), app, prompts), c.display) << c.entry;
        ASSERT_EQ(prompts.messages.size(), c.message ? 1U : 0U) << c.entry;
        if (c.message) {
            EXPECT_EQ(prompts.messages[0].text, outOfBand);
            EXPECT_EQ(prompts.messages[0].icon, base::MessageIcon::Warning);
        }
    }
}

}  // namespace
}  // namespace mv38::codeplug
