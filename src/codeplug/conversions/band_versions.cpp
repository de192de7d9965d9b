/*
 * Turns a model's band version number into band texts and parses such texts into the numeric
 * limits of app.Bands. A version indexes a fixed table of UHF and VHF group texts. SetModelType
 * stores the version, rebuilds app.BandText from it, and then runs ParseBandText. ParseBandText
 * finds each group by its marker and passes its inside to ParseBandPart. ParseBandPart writes all
 * four limits only when both the Rx( and Tx( ranges read as two numbers.
 */
#include "codeplug/conversions/band_versions.h"

#include <array>
#include <optional>

#include "base/number_format.h"
#include "codeplug/conversions/fixed_text.h"

namespace mv38::codeplug {
namespace {

struct BandVersion {
    std::string_view uhf;
    std::string_view vhf;
};

constexpr std::array<BandVersion, 3> kBandVersions{{
    {"UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)}", "VHF{Rx(144 - 148 MHz) Tx(144 - 148 MHz)}"},
    {"UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)}", "VHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}"},
    {"UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)}", "VHF{Rx(144 - 146 MHz) Tx(144 - 146 MHz)}"},
}};

const BandVersion* VersionFor(std::int16_t modelType) {
    // Versions outside 0..2, including negative ones, have no entry, and each text helper then
    // returns an empty string.
    if (modelType < 0 || modelType >= static_cast<std::int16_t>(kBandVersions.size())) return nullptr;
    return &kBandVersions[static_cast<std::size_t>(modelType)];
}

// The text between the opening marker and the first closing character after it.
std::optional<std::string_view> Enclosed(std::string_view text, std::string_view opening, char closing) {
    const std::size_t start = text.find(opening);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t from = start + opening.size();
    // The search for the closing character starts after the marker, so a ')' that appears before
    // "Rx(" is not taken.
    const std::size_t end = text.find(closing, from);
    if (end == std::string_view::npos) return std::nullopt;
    return text.substr(from, end - from);
}

struct Limits {
    double low = 0.0;
    double high = 0.0;
};

// "400 - 490 MHz": the low limit before the first blank, the high one between the second and the
// third blank (or the end).
std::optional<Limits> ReadLimits(std::string_view range) {
    // For "400 - 490 MHz", the blanks at 3, 5 and 9 give "400" and "490". Without a third blank,
    // the high part runs to the end of the text.
    const std::size_t first = range.find(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = range.find(' ', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::size_t third = range.find(' ', second + 1);
    const auto low = base::ParseNumber(range.substr(0, first));
    const auto high = base::ParseNumber(range.substr(second + 1, third == std::string_view::npos
                                                               ? std::string_view::npos
                                                               : third - second - 1));
    if (!low || !high) return std::nullopt;
    return Limits{*low, *high};
}

}  // namespace

bool ParseBandPart(std::string_view bandPart, int index, base::BandTable& bands) {
    // Indexes other than 0 and 1 are refused before anything is written.
    if (index < 0 || index > 1) return false;
    const auto receiveText = Enclosed(bandPart, "Rx(", ')');
    const auto transmitText = Enclosed(bandPart, "Tx(", ')');
    if (!receiveText || !transmitText) return false;
    const auto receive = ReadLimits(*receiveText);
    const auto transmit = ReadLimits(*transmitText);
    // Both ranges are read before any write, so a failure leaves this band's four limits
    // unchanged.
    if (!receive || !transmit) return false;
    const auto band = static_cast<std::size_t>(index);
    bands.RxLow[band] = receive->low;
    bands.RxHigh[band] = receive->high;
    bands.TxLow[band] = transmit->low;
    bands.TxHigh[band] = transmit->high;
    return true;
}

void ParseBandText(base::AppState& app) {
    // Each group is optional and parsed on its own. A missing or unreadable group keeps its
    // previous limits, and the result of ParseBandPart is ignored.
    if (const auto uhf = Enclosed(app.BandText, "UHF{", '}')) ParseBandPart(*uhf, 0, app.Bands);
    if (const auto vhf = Enclosed(app.BandText, "VHF{", '}')) ParseBandPart(*vhf, 1, app.Bands);
}

std::string GetModelName(std::string_view modelId) {
    const std::string clean = codeplug::CleanFixedText(modelId);
    // The comparison is made after cleaning, so trailing blanks, or text after a NUL, do not
    // prevent a match with base::kDefaultModelId.
    if (clean == base::kDefaultModelId) return "MV_38";
    return clean;
}

void SetModelType(base::AppState& app, std::int16_t modelType) {
    app.ModelType = modelType;
    app.BandText = BandTextForType(modelType);
    ParseBandText(app);
}

std::string BandTextForType(std::int16_t modelType) {
    const BandVersion* version = VersionFor(modelType);
    if (version == nullptr) return {};
    // One blank separates the groups. ParseBandText finds each group by its marker, so this
    // separator is never parsed.
    return std::string(version->uhf) + " " + std::string(version->vhf);
}

std::string BandDisplayForType(std::int16_t modelType) {
    const BandVersion* version = VersionFor(modelType);
    if (version == nullptr) return {};
    return std::string(version->uhf) + "\r\n" + std::string(version->vhf);
}

std::string BandListText(std::int16_t modelType) {
    if (VersionFor(modelType) == nullptr) return {};
    // Versions are shown counting from one: version 0 is listed as "Band 1".
    return "Band " + std::to_string(modelType + 1);
}

}  // namespace mv38::codeplug
