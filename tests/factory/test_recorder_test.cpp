/*
 * Checks TestRecorder, which turns a channel record into nine label|value text lines and keeps a
 * diagnostic for each unreadable frequency text. It also marks the 16-byte image blocks covered by
 * an address range and stops adding channels at kLineCapacity lines. ResetRecorder clears the
 * recorded channels, the marks and the reports together.
 */
#include "factory/test_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/language_texts.h"
#include "codeplug/channels/channel_record.h"
#include "support/language_fixture.h"

namespace mv38::factory {
namespace {

using testing::AppStateWithLanguage;

// Rx 014500000 reads as 145.00000. With Shift 2, the offset 000060000, read as 0.60000, is
// subtracted, which gives the 144.40000 transmit line below.
codeplug::ChannelRecord SampleChannel() {
    codeplug::ChannelRecord record;
    record.ChannelNumber = 1;
    record.InUse = 1;
    record.RxFrequency = "014500000";
    record.TxValue = "000060000";
    record.Shift = 2;
    record.RxToneType = 2;
    record.RxDcs = 531;
    record.TxToneType = 1;
    record.TxCtcss = 60;
    record.Power = 1;
    record.Bandwidth = 2;
    record.OptSignal = 1;
    return record;
}

TEST(TestRecorder, NineLinesPerChannel) {
    const base::AppState app = AppStateWithLanguage(2);
    TestRecorder recorder;
    codeplug::ChannelRecord record = SampleChannel();
    recorder.RecordChannel(record, app);
    record.ChannelNumber = 200;
    record.Shift = 0;
    recorder.RecordChannel(record, app);

    ASSERT_EQ(recorder.RecordedChannels, 2);
    const std::vector<std::string> first(recorder.ChannelLines.begin(), recorder.ChannelLines.begin() + 9);
    EXPECT_EQ(first, (std::vector<std::string>{
                         "显示信道ID|1",
                         "通信信道ID|0",
                         "接收频率|145.00000",
                         "发射频率|144.40000",
                         "解码|D023I",
                         "编码|62.5",
                         "功率|" + base::GetLangText(app, 1221),
                         "宽窄带|25KHz",
                         "可选信令|Off",
                     }));
    // The recorder only reads the record it was shown.
    EXPECT_EQ(record.TxCtcss, 60);
    EXPECT_EQ(recorder.ChannelLines[9], "显示信道ID|200");
    EXPECT_EQ(recorder.ChannelLines[12], "发射频率|145.00000");
    EXPECT_TRUE(recorder.Reports.empty());
}

TEST(TestRecorder, KeepsWhatUnreadableFrequenciesHaveToTellUntilReset) {
    const base::AppState app = AppStateWithLanguage();
    TestRecorder recorder;
    codeplug::ChannelRecord record = SampleChannel();
    // A letter among the digits leaves the value after the label empty and adds a NotNumeric
    // report.
    record.RxFrequency = "04A500000";
    recorder.RecordChannel(record, app);
    EXPECT_EQ(recorder.ChannelLines[2], "接收频率|");
    // The transmit text reads the receive frequency again.
    EXPECT_EQ(recorder.Reports,
              (std::vector<codeplug::Diagnostic>{codeplug::Diagnostic::NotNumeric, codeplug::Diagnostic::NotNumeric}));
    recorder.ResetRecorder();
    EXPECT_TRUE(recorder.Reports.empty());
}

TEST(TestRecorder, MarksWholeBlocksAndResets) {
    TestRecorder recorder;
    // Blocks are 16 bytes. Bytes 12800 to 12911 span blocks 800 to 806, and 12910 and 12911 fall
    // inside 806 again. Bytes 6464 to 6527 span blocks 404 to 407. Overlapping ranges just leave a
    // block marked 1.
    recorder.MarkRange(12800, 112);
    recorder.MarkRange(12910, 2);
    recorder.MarkRange(6464, 64);
    std::vector<std::size_t> marked;
    for (std::size_t b = 0; b < recorder.BlockMarks.size(); ++b) {
        if (recorder.BlockMarks[b] == 1) marked.push_back(b);
    }
    EXPECT_EQ(marked, (std::vector<std::size_t>{404, 405, 406, 407, 800, 801, 802, 803, 804, 805, 806}));

    const base::AppState app = AppStateWithLanguage();
    codeplug::ChannelRecord record = SampleChannel();
    recorder.RecordChannel(record, app);
    recorder.ResetRecorder();
    EXPECT_EQ(recorder.RecordedChannels, 0);
    EXPECT_TRUE(std::all_of(recorder.BlockMarks.begin(), recorder.BlockMarks.end(), [](auto b) { return b == 0; }));
}

TEST(TestRecorder, StopsAtTheLineCapacity) {
    const base::AppState app = AppStateWithLanguage();
    TestRecorder recorder;
    codeplug::ChannelRecord record = SampleChannel();
    // Only whole channels fit: calls past capacity divided by nine are dropped, and the line store
    // stays at its capacity.
    const int fits = static_cast<int>(TestRecorder::kLineCapacity) / TestRecorder::kLinesPerChannel;
    for (int i = 0; i < fits + 3; ++i) recorder.RecordChannel(record, app);
    EXPECT_EQ(recorder.RecordedChannels, fits);
    EXPECT_EQ(recorder.ChannelLines.size(), TestRecorder::kLineCapacity);
}

}  // namespace
}  // namespace mv38::factory
