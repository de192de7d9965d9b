/*
 * Builds the texts of the channel table: the label of each row, the column headings taken from
 * language texts, and the cells of one channel record.
 */
#include "codeplug/channel_row_texts.h"

#include "app/language_texts.h"
#include "codeplug/channel_record.h"
#include "codeplug/frequency_conversions.h"
#include "codeplug/gbk_text.h"
#include "codeplug/tone_texts.h"

namespace mv38::codeplug {

// The VFO and TRF rows get names, and memory channels show their number.
std::string ChannelRowLabel(int row) {
    switch (row) {
        case address::kVfo1Number: return "VFO1";
        case address::kVfo2Number: return "VFO2";
        case address::kTrfNumber: return "TRF";
        default: return std::to_string(row);
    }
}

// The headings hold one more entry than the cells because the first heading, 3006, heads the
// row-label column. Both tone headings share text 1107 and are joined with CRLF, so each shows on
// two lines.
std::array<std::string, kChannelRecordColumns + 1> ChannelColumnHeadings(const app::AppState& app) {
    const std::string tone = app::GetLangText(app, 1107);
    return {
        app::GetLangText(app, 3006), app::GetLangText(app, 1101), app::GetLangText(app, 1140),
        app::GetLangText(app, 1103), app::GetLangText(app, 1104), app::GetLangText(app, 1106),
        app::GetLangText(app, 1143), app::GetLangText(app, 1109), tone + "\r\n" + app::GetLangText(app, 1112),
        tone + "\r\n" + app::GetLangText(app, 1113), app::GetLangText(app, 1110),
    };
}

// The cells follow the order of the headings after the first. All three tone cells read the same
// record, differing only in their ToneItemKind.
std::array<std::string, kChannelRecordColumns> ChannelColumnTexts(ChannelRecord& record, const app::AppState& app,
                                                                  app::Prompts& prompts) {
    return {
        RecordToFrequency(record.RxFrequency.Clean(), prompts),
        TxDisplay(record, prompts),
        GbkToUtf8Lenient(record.Name.Clean()),
        FieldItemText(FieldItemKind::Step, record.Step, app),
        FieldItemText(FieldItemKind::WN, record.Bandwidth, app),
        FieldItemText(FieldItemKind::Scan, record.ScanAdd, app),
        FieldItemText(FieldItemKind::Power, record.Power, app),
        ToneItemText(ToneItemKind::Decode, record, app),
        ToneItemText(ToneItemKind::Encode, record, app),
        ToneItemText(ToneItemKind::OptSig, record, app),
    };
}

}  // namespace mv38::codeplug
