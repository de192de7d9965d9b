#include "codeplug/conversions/frequency_conversions.h"

#include <algorithm>
#include <cmath>

#include "base/app_state.h"
#include "base/number_format.h"
#include "codeplug/channels/channel_record.h"
#include "codeplug/conversions/band_checks.h"
#include "codeplug/conversions/fixed_text.h"

namespace mv38::codeplug {
namespace {

constexpr std::string_view kBlankRecord = "FFFFFFFFF";
constexpr double kMaximumOffset = 80.0;

// A display text as a value; blank and non-numeric texts count as zero.
double DisplayValue(std::string_view display) { return base::ParseNumber(display).value_or(0.0); }

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string ByteToHex(std::uint8_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

std::string FrequencyToRecord(std::string_view entry) {
    if (entry.empty()) return {};
    const auto value = base::ParseNumber(entry);
    if (!value) return {};
    if (entry.find('.') != std::string_view::npos) return base::FormatNumber(*value * 100000.0, "000000000");
    if (entry.size() < 4) return base::FormatNumber(*value, "0000") + "00000";
    return "0" + std::string(entry.substr(0, 3));
}

Checked<std::string> RecordToFrequency(std::string_view record) {
    const std::string clean = CleanFixedText(record);
    if (clean.empty() || clean == kBlankRecord) return {};
    const std::string withPoint = clean.substr(0, 4) + "." + (clean.size() > 4 ? clean.substr(4) : "");
    const auto value = base::IsNumeric(clean) ? base::ParseNumber(withPoint) : std::nullopt;
    if (!value) return {{}, {Diagnostic::NotNumeric}};
    return {base::FormatNumber(*value, "#0.00000")};
}

Checked<std::string> EntryToRxDisplay(std::string_view entry, std::string_view oldRecord, const base::AppState& app) {
    Checked<std::string> result;
    double fallback = 0.0;
    if (!CleanFixedText(oldRecord).empty()) fallback = DisplayValue(result.Take(RecordToFrequency(oldRecord)));
    if (const auto value = base::ParseNumber(entry)) {
        result.Value = base::FormatNumber(result.Take(CheckRxFrequency(*value, fallback, app)), "000.00000");
        return result;
    }
    result.Diagnostics.push_back(Diagnostic::OutOfBand);
    result.Value = base::FormatNumber(fallback != 0.0 ? fallback : app.Bands.RxLow[0], "000.00000");
    return result;
}

Checked<std::string> ComputeOffset(std::string_view offsetEntry, std::string_view rxDisplay, std::int16_t& shift,
                                   const base::AppState& app) {
    const auto offset = base::ParseNumber(offsetEntry);
    const auto rx = base::ParseNumber(rxDisplay);
    if (!offset || !rx) return {"0.00000"};

    Checked<std::string> result;
    if (shift == 1 || shift == 2) {
        double tx = base::RoundSignificant15(shift == 1 ? *rx + *offset : *rx - *offset);
        tx = result.Take(CheckTxFrequency(tx, *rx, app));
        if (*rx < tx) shift = 1;
        if (*rx > tx) shift = 2;
        result.Value = base::FormatNumber(std::fabs(tx - *rx), "#0.00000");
    } else {
        result.Value = base::FormatNumber(*offset, "#0.00000");
    }
    if (base::RoundHalfEven(DisplayValue(result.Value)) > kMaximumOffset) result.Value = "80.00000";
    return result;
}

Checked<std::string> TxDisplay(const ChannelRecord& record) {
    // The receive display unless the shift says otherwise.
    Checked<std::string> result = RecordToFrequency(record.RxFrequency.Raw());
    switch (record.Shift) {
        case 3: result.Value = result.Take(RecordToFrequency(record.TxValue.Raw())); break;
        case 1:
        case 2: {
            const auto rx = base::ParseNumber(result.Value);
            if (!rx) break;
            const auto offset = base::ParseNumber(result.Take(RecordToFrequency(record.TxValue.Raw())));
            if (!offset) break;
            result.Value = base::FormatNumber(record.Shift == 1 ? *rx + *offset : *rx - *offset, "000.00000");
            break;
        }
        default: break;
    }
    return result;
}

std::optional<std::array<std::uint8_t, 4>> DigitsToImageBytes(std::string_view digits) {
    // The digits padded with "0" on the right to nine characters, of which the last eight go in;
    // read in place, since every channel of every write passes here twice.
    const std::size_t length = std::max<std::size_t>(digits.size(), 9);
    const auto digitAt = [&](std::size_t k) { return k < digits.size() ? digits[k] : '0'; };
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char high = digitAt(length - 8 + 2 * i);
        const char low = digitAt(length - 7 + 2 * i);
        // The radio reads the bytes as decimal digit pairs: a hexadecimal letter would reach it as a
        // frequency it cannot show.
        if (!IsDecimalDigit(high) || !IsDecimalDigit(low)) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>((high - '0') * 16 + (low - '0'));
    }
    return bytes;
}

std::optional<std::array<std::uint8_t, 4>> FrequencyToImageBytes(std::string_view recordText) {
    // Padding eight F to nine characters would leave F0 in the last byte: blank is written whole.
    if (recordText.empty() || recordText == kBlankRecord) return std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF};
    return DigitsToImageBytes(recordText);
}

std::optional<std::string> ImageBytesToFrequency(std::span<const std::uint8_t, 4> bytes) {
    // Each byte is a pair of decimal digits; FF FF FF FF (none) and any hexadecimal letter are not.
    std::string record(9, '0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = bytes[i] >> 4;
        const int low = bytes[i] & 0x0F;
        if (high > 9 || low > 9) return std::nullopt;
        record[1 + 2 * i] = static_cast<char>('0' + high);
        record[2 + 2 * i] = static_cast<char>('0' + low);
    }
    return record;
}

}  // namespace mv38::codeplug
