/*
 * Checks the FM frequency conversions. CheckFmFrequency limits an entry to 76-108 and rounds it to
 * a 0.05 step, and ShowAndTake reports what it corrected. FmToRecord and FmRecordToDisplay convert
 * between the entry and an eight-digit record. ScriptedPrompts records each message box instead of
 * showing it.
 */
#include "codeplug/conversions/fm_conversions.h"

#include <gtest/gtest.h>

#include "base/number_format.h"
#include "codeplug/conversions/conversion_messages.h"
#include "support/language_fixture.h"
#include "support/scripted_prompts.h"

namespace mv38::codeplug {
namespace {

using testing::AppStateWithLanguage;
using testing::ScriptedPrompts;

TEST(FmConversions, EntriesAreLimitedAndPutOnTheRaster) {
    const base::AppState app = AppStateWithLanguage();
    struct Case {
        const char* entry;
        const char* display;
        bool message;
    };
    // Rounding goes to the nearest 0.05, so 87.63 becomes 87.65 and 87.62 becomes 87.60. An exact
    // tie goes to the even multiple of 0.05: 87.675 gives 87.70 (step 1754) and 76.025 gives 76.00
    // (step 1520). 75 and 108.05 are moved to the 76 and 108 limits with a warning, and an
    // unreadable or empty entry becomes 76 with a warning.
    const Case cases[] = {
        {"87.63", "87.6500", false}, {"87.62", "87.6000", false}, {"87.6", "87.6000", false},
        {"87.675", "87.7000", false}, {"75", "76.0000", true},  {"108.05", "108.0000", true},
        {"108", "108.0000", false},   {"76", "76.0000", false}, {"abc", "76.0000", true},
        {"", "76.0000", true},
        // Ties as the entry reads them, whichever side of it the binary product lies on.
        {"76.025", "76.0000", false}, {"76.475", "76.5000", false}, {"81.525", "81.5000", false},
        {"76.035", "76.0500", false},
    };
    // Each case gets fresh prompts, so the message count belongs to that entry alone.
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        EXPECT_EQ(base::FormatNumber(ShowAndTake(CheckFmFrequency(c.entry, app), app, prompts), "#0.0000"), c.display)
            << c.entry;
        ASSERT_EQ(prompts.messages.size(), c.message ? 1U : 0U) << c.entry;
        if (c.message) {
            EXPECT_EQ(prompts.messages[0].icon, base::MessageIcon::Warning);
        }
    }
}

TEST(FmConversions, RecordForms) {
    const base::AppState app = AppStateWithLanguage();
    // The record is the MHz value times ten thousand in eight decimal digits: 87.6 gives 876000,
    // padded to 00876000. Empty entry text gives an empty record.
    EXPECT_EQ(FmToRecord("87.6"), "00876000");
    EXPECT_EQ(FmToRecord("108"), "01080000");
    EXPECT_EQ(FmToRecord(""), "");
    struct Case {
        const char* record;
        const char* display;
        bool message;
    };
    // An eight-digit record is divided by ten thousand and shown with two decimals. An all-F or
    // empty record gives empty text with no message. Text of another length is shown as the number
    // it reads as, undivided, so 0087600 gives 87600.00. Letters fall back to 76 with a warning,
    // shown with four decimals.
    const Case cases[] = {
        {"00876000", "87.60", false}, {"01080000", "108.00", false}, {"FFFFFFFF", "", false},
        {"", "", false},              {"87.65", "87.65", false},     {"0087600", "87600.00", false},
        {"0087AB00", "76.0000", true},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        EXPECT_EQ(ShowAndTake(FmRecordToDisplay(c.record), app, prompts), c.display) << c.record;
        EXPECT_EQ(prompts.messages.size(), c.message ? 1U : 0U) << c.record;
    }
}

}  // namespace
}  // namespace mv38::codeplug
