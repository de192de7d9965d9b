// What the checks of entered and stored frequencies report, and how a window shows it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/language_texts.h"
#include "base/number_format.h"
#include "codeplug/channels/channel_record.h"
#include "codeplug/conversions/band_checks.h"
#include "codeplug/conversions/conversion_messages.h"
#include "codeplug/conversions/fm_conversions.h"
#include "codeplug/conversions/frequency_conversions.h"
#include "support/language_fixture.h"
#include "support/scripted_prompts.h"

namespace mv38::codeplug {
namespace {

using testing::AppStateWithLanguage;
using testing::ScriptedPrompts;

// A number check's value as the window shows it.
Checked<std::string> Shown(const Checked<double>& checked, const char* pattern) {
    // Formats the number with the pattern and keeps the diagnostics, so number checks fit the same
    // table as the text checks.
    return {base::FormatNumber(checked.Value, pattern), checked.Diagnostics};
}

// Shift 3 makes TxDisplay read the transmit value as a frequency of its own rather than as an
// offset.
ChannelRecord SeparateTransmit(const char* rx, const char* tx) {
    ChannelRecord record;
    record.RxFrequency = rx;
    record.TxValue = tx;
    record.Shift = 3;
    return record;
}

// The default bands: band 0 receives and transmits 400-490, band 1 136-174.
TEST(CheckDiagnostics, EachCheckReportsWhatItReplacedOrCouldNotRead) {
    base::AppState app = AppStateWithLanguage();
    // The band 0 transmit limits are set explicitly, so the offset cases below rest on a known
    // 400-490 transmit band.
    app.Bands.TxLow[0] = 400.0;
    app.Bands.TxHigh[0] = 490.0;
    using enum Diagnostic;
    struct Case {
        const char* what;
        std::function<Checked<std::string>()> check;
        const char* value;
        std::vector<Diagnostic> diagnostics;
    };
    // Each case runs one check and compares both the value and the list of diagnostics. An empty
    // list means nothing was reported.
    const Case cases[] = {
        {"receive entry out of band, no fallback", [&] { return EntryToRxDisplay("300", "", app); }, "400.00000",
         {OutOfBand}},
        {"receive limit nearest to 300", [&] { return Shown(CheckRxFrequency(300.0, 0.0, app), "000.00000"); },
         "400.00000", {OutOfBand}},
        {"receive entry in band", [&] { return EntryToRxDisplay("145.5", "", app); }, "145.50000", {}},
        {"offset without shift is capped silently",
         [&] {
             // With shift 0 no transmit frequency is checked, so 100 is only capped to 80 and no
             // diagnostic is added.
             std::int16_t shift = 0;
             return ComputeOffset("100", "145.00000", shift, app);
         },
         "80.00000", {}},
        {"offset whose transmit frequency leaves the band",
         [&] {
             // 400 plus 100 gives 500, which is corrected to 490 with an OutOfBand report. The
             // remaining difference of 90 is then capped to 80.
             std::int16_t shift = 1;
             return ComputeOffset("100", "400.00000", shift, app);
         },
         "80.00000", {OutOfBand}},
        {"record text not a number", [] { return RecordToFrequency("04A500000"); }, "", {NotNumeric}},
        {"FM entry below the band", [&] { return Shown(CheckFmFrequency("75", app), "#0"); }, "76", {OutOfBand}},
        {"FM record not a number", [] { return FmRecordToDisplay("0087AB00"); }, "76.0000", {NotNumeric}},
        // Two findings of one call come in the order the user hears them.
        {"unreadable fallback, then entry out of band", [&] { return EntryToRxDisplay("300", "04A500000", app); },
         "400.00000", {NotNumeric, OutOfBand}},
        {"unreadable receive and transmit frequencies",
         [] { return TxDisplay(SeparateTransmit("04A500000", "04350000X")); }, "", {NotNumeric, NotNumeric}},
    };
    // The lambdas capture app by reference, so each check sees the transmit limits set above.
    for (const Case& c : cases) {
        const Checked<std::string> result = c.check();
        EXPECT_EQ(result.Value, c.value) << c.what;
        EXPECT_EQ(result.Diagnostics, c.diagnostics) << c.what;
    }
}

// ShowAndTake turns each diagnostic into one message box, in list order, and returns the value
// unchanged. NotNumeric shows a fixed text with no icon; OutOfBand shows language text 2001 with a
// warning icon.
TEST(CheckDiagnostics, AWindowShowsEachAsTheBoxOfItsMessage) {
    const base::AppState app = AppStateWithLanguage();
    ScriptedPrompts prompts;
    const std::string value =
        ShowAndTake(Checked<std::string>{"400.00000", {Diagnostic::NotNumeric, Diagnostic::OutOfBand}}, app, prompts);

    EXPECT_EQ(value, "400.00000");
    // ASSERT stops the test before the indexing below if the count is wrong.
    ASSERT_EQ(prompts.messages.size(), 2U);
    EXPECT_EQ(prompts.messages[0].text, "Not IsNumeric");
    EXPECT_EQ(prompts.messages[0].icon, base::MessageIcon::None);
    EXPECT_EQ(prompts.messages[1].text, base::GetLangText(app, 2001));
    // The language text must not be empty, or the equality above would pass on two empty strings.
    EXPECT_FALSE(prompts.messages[1].text.empty());
    EXPECT_EQ(prompts.messages[1].icon, base::MessageIcon::Warning);
    // Every box, whatever its diagnostic, uses the program title and a single OK button.
    for (const auto& message : prompts.messages) {
        EXPECT_EQ(message.title, base::kProgramTitle);
        EXPECT_EQ(message.buttons, base::MessageButtons::Ok);
    }
}

}  // namespace
}  // namespace mv38::codeplug
