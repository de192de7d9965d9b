/*
 * Builds the texts of the channel list grid: the row labels, the column headings in the current
 * language and the ten cells of a record. The two frequency cells go through Checked::Take, so
 * what their conversions report is gathered in the returned value beside the texts. The name and
 * the coded fields convert without reporting, using the lenient GBK conversion and the item texts
 * of tone_texts.
 */
#include "codeplug/channels/channel_row_texts.h"

#include "base/language_texts.h"
#include "codeplug/channels/channel_record.h"
#include "codeplug/channels/tone_texts.h"
#include "codeplug/conversions/frequency_conversions.h"
#include "codeplug/conversions/gbk_text.h"

namespace mv38::codeplug {

std::string ChannelRowLabel(int row) {
    switch (row) {
        case address::kVfo1Number: return "VFO1";
        case address::kVfo2Number: return "VFO2";
        case address::kTrfNumber: return "TRF";
        // Every other row, including one outside 1..200, shows as its plain decimal number.
        default: return std::to_string(row);
    }
}

std::array<std::string, kChannelRecordColumns + 1> ChannelColumnHeadings(const base::AppState& app) {
    // Both tone headings start with text 1107; their second lines, 1112 and 1113, tell receive
    // from transmit.
    const std::string tone = base::GetLangText(app, 1107);
    return {
        base::GetLangText(app, 3006), base::GetLangText(app, 1101), base::GetLangText(app, 1140),
        base::GetLangText(app, 1103), base::GetLangText(app, 1104), base::GetLangText(app, 1106),
        base::GetLangText(app, 1143), base::GetLangText(app, 1109), tone + "\r\n" + base::GetLangText(app, 1112),
        tone + "\r\n" + base::GetLangText(app, 1113), base::GetLangText(app, 1110),
    };
}

Checked<std::array<std::string, kChannelRecordColumns>> ChannelColumnTexts(const ChannelRecord& record,
                                                                           const base::AppState& app) {
    Checked<std::array<std::string, kChannelRecordColumns>> texts;
    texts.Value = {
        texts.Take(RecordToFrequency(record.RxFrequency.Clean())),
        texts.Take(TxDisplay(record)),
        GbkToUtf8Lenient(record.Name.Clean()),
        FieldItemText(FieldItemKind::Step, record.Step, app),
        FieldItemText(FieldItemKind::WN, record.Bandwidth, app),
        FieldItemText(FieldItemKind::Scan, record.ScanAdd, app),
        FieldItemText(FieldItemKind::Power, record.Power, app),
        ToneItemText(ToneItemKind::Decode, record, app),
        ToneItemText(ToneItemKind::Encode, record, app),
        ToneItemText(ToneItemKind::OptSig, record, app),
    };
    // The caller receives the ten texts together with whatever the two frequency conversions
    // reported.
    return texts;
}

}  // namespace mv38::codeplug
