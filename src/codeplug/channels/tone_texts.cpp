/*
 * Turns a channel's tone and coded fields into the texts the channel list shows, and corrects
 * out-of-range tone codes. The display functions pass every code through ValidCtcssIndex or
 * ValidDcsValue, so an invalid code shows as 0 while the record keeps its value;
 * NormalizeToneCodes writes the same correction into the records. FieldItemText maps small field
 * indexes to fixed texts or language texts, and the DCS texts table is built once on first use.
 */
#include "codeplug/channels/tone_texts.h"

#include <algorithm>
#include <vector>

#include "base/language_texts.h"
#include "base/number_format.h"
#include "codeplug/channels/channel_record.h"

namespace mv38::codeplug {
namespace {

// The language text shown wherever a tone or the optional signalling is off.
constexpr std::int32_t kOffText = 1206;

constexpr std::array<std::string_view, kCtcssToneCount> kCtcssTexts{
    "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",
    "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0",
    "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5",
    "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6",
    "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3",
    "254.1"};

// Index 51 stays valid and selects the user tone, one past the 51-entry table; -1 or 52 become 0,
// which shows as "62.5".
std::int16_t ValidCtcssIndex(std::int16_t index) { return index < 0 || index > kUserCtcssIndex ? 0 : index; }

std::int16_t ValidDcsValue(std::int16_t value) { return value < 0 || value > kDcsLargestValue ? 0 : value; }

std::string CtcssText(std::int16_t storedIndex, std::int16_t userTone) {
    const std::int16_t index = ValidCtcssIndex(storedIndex);
    // The user tone is kept in tenths of a hertz: 2511 / 10.0 formats as "251.1".
    if (index == kUserCtcssIndex) return base::FormatNumber(userTone / 10.0, "#0.0");
    return std::string(kCtcssTexts[static_cast<std::size_t>(index)]);
}

std::string DcsText(std::int16_t storedValue) {
    const std::int16_t value = ValidDcsValue(storedValue);
    // Value 532 is 512 + 20: 532 & 511 = 20, octal "024", and 532 / 512 = 1 gives "I", so "D024I".
    // After ValidDcsValue the quotient can only be 0 or 1.
    return "D" + OctalText(value & (kDcsCodeCount - 1), 3) + (value / kDcsInvertedFlag == 0 ? "N" : "I");
}

std::string ToneText(std::int16_t type, std::int16_t ctcss, std::int16_t dcs, std::int16_t userTone,
                     const base::AppState& app) {
    switch (type) {
        case 1: return CtcssText(ctcss, userTone);
        case 2: return DcsText(dcs);
        // A type other than 1 or 2, negative ones included, shows as off.
        default: return base::GetLangText(app, kOffText);
    }
}

void NormalizeToneSide(std::int16_t type, std::int16_t& ctcss, std::int16_t& dcs) {
    // Only the code the tone type selects is corrected; the other code keeps its value.
    if (type == 1) ctcss = ValidCtcssIndex(ctcss);
    if (type == 2) dcs = ValidDcsValue(dcs);
}

}  // namespace

const std::array<std::string_view, kCtcssToneCount>& CtcssTexts() { return kCtcssTexts; }

const std::array<std::string, kDcsCodeCount>& DcsTexts() {
    // A function-local static, filled by the lambda on the first call and shared by every later
    // caller.
    static const std::array<std::string, kDcsCodeCount> texts = [] {
        std::array<std::string, kDcsCodeCount> list;
        // Code 83 is octal 123, giving "123N"; every entry carries the normal polarity.
        for (int code = 0; code < kDcsCodeCount; ++code) list[code] = OctalText(code, 3) + "N";
        return list;
    }();
    return texts;
}

std::string ChannelLabel(int recordNumber) {
    if (recordNumber >= 1 && recordNumber <= 200) return std::to_string(recordNumber);
    switch (recordNumber) {
        case 201: return "VFO1";
        case 202: return "VFO2";
        // Unlike ChannelRowLabel, which shows "TRF", record 203 is labelled "MV" here.
        case 203: return "MV";
        default: return {};
    }
}

std::string OctalText(std::int32_t value, int width) {
    auto bits = static_cast<std::uint32_t>(value);
    std::string digits;
    do {
        // Each pass puts the lowest three bits in front; the do-while gives "0" for a value of 0
        // instead of an empty text.
        digits.insert(digits.begin(), static_cast<char>('0' + (bits & 7U)));
        bits >>= 3;
    } while (bits != 0);
    const auto size = static_cast<std::size_t>(width < 0 ? 0 : width);
    // Only the last width digits are kept: 8 (octal "10") with width 1 gives "0". A negative value
    // is read as unsigned, so -1 with width 3 gives "777".
    if (digits.size() > size) return digits.substr(digits.size() - size);
    return std::string(size - digits.size(), '0') + digits;
}

std::string ToneItemText(ToneItemKind kind, const ChannelRecord& record, const base::AppState& app) {
    switch (kind) {
        case ToneItemKind::Decode:
            return ToneText(record.RxToneType, record.RxCtcss, record.RxDcs, record.UserCtcss, app);
        case ToneItemKind::Encode:
            return ToneText(record.TxToneType, record.TxCtcss, record.TxDcs, record.UserCtcss, app);
        case ToneItemKind::OptSig:
            // DtmfCode 0..15 shows as M1..M16, so code 2 gives "DTMF M3".
            if (record.OptSignal == 1) return "DTMF M" + std::to_string(record.DtmfCode + 1);
            if (record.OptSignal == 3) return "5tone " + std::to_string(record.FiveToneCode);
            // OptSignal 2 and any value other than 1 or 3 show the off text.
            return base::GetLangText(app, kOffText);
    }
    // Reached only when kind holds a value outside the enumerators.
    return {};
}

void NormalizeToneCodes(ChannelRecord& record) {
    NormalizeToneSide(record.RxToneType, record.RxCtcss, record.RxDcs);
    NormalizeToneSide(record.TxToneType, record.TxCtcss, record.TxDcs);
}

void NormalizeToneCodes(ChannelList& list) {
    // The count is clamped to the array size, so a damaged count neither skips the list nor runs
    // past it.
    const int used = std::clamp<int>(list.ChannelCount, 0, static_cast<int>(list.Records.size()));
    for (int position = 0; position < used; ++position) {
        ChannelRecord& record = list.Records[static_cast<std::size_t>(position)];
        // Records that are not in use keep their codes as they are.
        if (record.InUse == 1) NormalizeToneCodes(record);
    }
}

std::string FieldItemText(FieldItemKind kind, int index, const base::AppState& app) {
    // An entry is either a fixed text or a language text number.
    struct Item {
        std::string_view text;
        std::int32_t langKey = 0;
    };
    static const std::vector<Item> kStep{{"2.5K"}, {"5K"},  {"6.25K"}, {"10K"}, {"12.5K"},
                                         {"20K"},  {"25K"}, {"30K"},   {"50K"}};
    static const std::vector<Item> kBandwidth{{"12.5KHz"}, {"20KHz"}, {"25KHz"}};
    // Entries with empty text and a non-zero langKey are shown in the current language.
    static const std::vector<Item> kScan{{{}, 1144}, {{}, 1145}};
    static const std::vector<Item> kPower{{{}, 1205}, {{}, 1221}, {{}, 1204}};
    // Index 2 has neither text nor key, so it shows as the empty text.
    static const std::vector<Item> kOptSig{{{}, 1206}, {"DTMF"}, {{}, 0}, {"5tone"}};
    static const std::vector<Item> kTxForbid{{{}, 1755}, {{}, 1756}};

    const std::vector<Item>* list = nullptr;
    switch (kind) {
        case FieldItemKind::Step: list = &kStep; break;
        case FieldItemKind::WN: list = &kBandwidth; break;
        case FieldItemKind::Scan: list = &kScan; break;
        case FieldItemKind::Power: list = &kPower; break;
        case FieldItemKind::OptSig: list = &kOptSig; break;
        case FieldItemKind::TxForbid: list = &kTxForbid; break;
    }
    // The list stays null when kind matches no case; that, and an index outside the list, gives
    // the empty text.
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->size())) return {};
    const Item& item = (*list)[static_cast<std::size_t>(index)];
    // A langKey of 0 means the entry uses its fixed text.
    if (item.langKey != 0) return base::GetLangText(app, item.langKey);
    return std::string(item.text);
}

}  // namespace mv38::codeplug
