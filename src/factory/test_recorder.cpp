/*
 * Implements the encode observer used by the automatic test. Observes gates each feature group on
 * AutoTestActive and its Select counter. MarkRange flags every 16-byte block that an encoded range
 * touches. RecordChannel appends nine "label|value" lines per channel into the fixed ChannelLines
 * buffer and collects the frequency diagnostics in Reports. ImageCleared and ResetRecorder clear
 * the marks, the count and the reports. ExportFileText later reads the first RecordedChannels×9
 * lines and the marks.
 */
#include "factory/test_recorder.h"

#include <algorithm>
#include <string>

#include "codeplug/channels/channel_record.h"
#include "codeplug/channels/tone_texts.h"
#include "codeplug/conversions/conversion_messages.h"
#include "codeplug/conversions/frequency_conversions.h"

namespace mv38::factory {
namespace {

// The text, with what its check had to tell kept for later.
std::string Keep(codeplug::Checked<std::string> text, std::vector<codeplug::Diagnostic>& reports) {
    // Diagnostics are appended in the order the lines are built, and the checked value is then
    // moved out.
    reports.insert(reports.end(), text.Diagnostics.begin(), text.Diagnostics.end());
    return std::move(text.Value);
}

}  // namespace

bool TestRecorder::Observes(codeplug::EncodeGroup group) const {
    if (!AutoTestActive) return false;
    switch (group) {
        case codeplug::EncodeGroup::Channels: return SelectChannels > 0;
        case codeplug::EncodeGroup::Options: return SelectOptions > 0;
        case codeplug::EncodeGroup::Dtmf: return SelectDtmf > 0;
        case codeplug::EncodeGroup::FiveTone: return SelectFiveTone > 0;
        case codeplug::EncodeGroup::CommBook: return SelectCommBook > 0;
    }
    // Reached only for an EncodeGroup value that none of the cases names.
    return false;
}

void TestRecorder::MarkRange(std::int32_t address, std::int32_t length) {
    // An empty or negative length, or a negative address, marks nothing.
    if (length <= 0 || address < 0) return;
    // Example: address 20 with length 30 covers bytes 20..49, so first is 1 and last is 49/16 = 3,
    // and blocks 1..3 are marked. last is clamped to the final mark index, so a range running past
    // the image end stops there.
    const std::int32_t first = address / 16;
    const std::int32_t last = std::min<std::int32_t>((address + length - 1) / 16,
                                                     static_cast<std::int32_t>(BlockMarks.size()) - 1);
    for (std::int32_t block = first; block <= last; ++block) BlockMarks[static_cast<std::size_t>(block)] = 1;
}

void TestRecorder::ImageCleared() {
    if (AutoTestActive) ResetRecorder();
}

void TestRecorder::ResetRecorder() {
    BlockMarks.fill(0);
    RecordedChannels = 0;
    Reports.clear();
}

void TestRecorder::RecordChannel(const codeplug::ChannelRecord& record, const base::AppState& app) {
    const std::size_t first = static_cast<std::size_t>(RecordedChannels) * kLinesPerChannel;
    if (first + kLinesPerChannel > ChannelLines.size()) return;
    // The production line reads these labels; the export file carries them in GBK.
    const std::string lines[kLinesPerChannel] = {
        "显示信道ID|" + std::to_string(record.ChannelNumber),
        "通信信道ID|" + std::to_string(record.ChannelNumber - 1),
        "接收频率|" + Keep(codeplug::RecordToFrequency(record.RxFrequency.Raw()), Reports),
        "发射频率|" + Keep(codeplug::TxDisplay(record), Reports),
        "解码|" + codeplug::ToneItemText(codeplug::ToneItemKind::Decode, record, app),
        "编码|" + codeplug::ToneItemText(codeplug::ToneItemKind::Encode, record, app),
        "功率|" + codeplug::FieldItemText(codeplug::FieldItemKind::Power, record.Power, app),
        "宽窄带|" + codeplug::FieldItemText(codeplug::FieldItemKind::WN, record.Bandwidth, app),
        "可选信令|Off",
    };
    // All nine lines are stored before the count grows, so RecordedChannels only ever covers
    // complete groups.
    for (std::size_t k = 0; k < kLinesPerChannel; ++k) ChannelLines[first + k] = lines[k];
    ++RecordedChannels;
}

}  // namespace mv38::factory
