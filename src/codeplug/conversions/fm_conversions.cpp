/*
 * Converts broadcast-receiver frequencies between MHz entries, the eight-digit record text and
 * display text. CheckFmFrequency clamps an entry to the app's FM limits and rounds it to the
 * nearest 50 kHz step. FmRecordToDisplay reads a record and treats empty or all-F text as no
 * frequency.
 */
#include "codeplug/conversions/fm_conversions.h"

#include <cmath>

#include "base/app_state.h"
#include "base/number_format.h"
#include "codeplug/conversions/fixed_text.h"

namespace mv38::codeplug {
namespace {

constexpr std::string_view kBlankFmRecord = "FFFFFFFF";
constexpr int kRasterHundredthsMhz = 5;

}  // namespace

std::string FmToRecord(std::string_view entry) {
    const auto value = base::ParseNumber(entry);
    if (!value) return {};
    // Converts to 100 Hz units: 87.6 gives 876000, formatted as "00876000".
    return base::FormatNumber(*value * 10000.0, "00000000");
}

Checked<double> CheckFmFrequency(std::string_view entry, const base::AppState& app) {
    const auto value = base::ParseNumber(entry);
    // An unreadable entry is treated like one below the range: it gets the low limit and is
    // reported OutOfBand.
    if (!value || *value < app.FmRadioLow) return {app.FmRadioLow, {Diagnostic::OutOfBand}};
    if (*value > app.FmRadioHigh) return {app.FmRadioHigh, {Diagnostic::OutOfBand}};
    // The product is taken at 15 significant digits first, so that 76.025 is the tie it reads as
    // and not the binary neighbour above or below it.
    double hundredths = base::RoundHalfEven(base::RoundSignificant15(*value * 100.0));
    const double remainder = std::fmod(hundredths, kRasterHundredthsMhz);
    hundredths -= remainder;
    // Steps are 5 hundredths: 8762 leaves 2 and rounds down to 8760, while 8763 leaves 3 and
    // rounds up to 8765.
    if (remainder > 2) hundredths += kRasterHundredthsMhz;
    return {hundredths / 100.0};
}

Checked<std::string> FmRecordToDisplay(std::string_view rawRecord) {
    const std::string clean = CleanFixedText(rawRecord);
    const std::string_view record = clean;
    if (record.empty() || record == kBlankFmRecord) return {};
    std::optional<double> value;
    if (record.size() == 8 && record.find('.') == std::string_view::npos && base::IsNumeric(record)) {
        // Eight plain digits get a point after the fourth: "00876000" reads as 0087.6000 and is
        // shown as "87.60".
        value = base::ParseNumber(std::string(record.substr(0, 4)) + "." + std::string(record.substr(4)));
    } else {
        value = base::ParseNumber(record);
    }
    if (!value) return {base::FormatNumber(76.0, "#0.0000"), {Diagnostic::NotNumeric}};
    return {base::FormatNumber(*value, "#0.00")};
}

}  // namespace mv38::codeplug
