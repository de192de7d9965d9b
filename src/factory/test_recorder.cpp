#include "factory/test_recorder.h"

#include <algorithm>

namespace mv38::factory {

bool TestRecorder::Active(RecorderGroup group) const {
    if (!AutoTestActive) return false;
    switch (group) {
        case RecorderGroup::Channels: return SelectChannels > 0;
        case RecorderGroup::Options: return SelectOptions > 0;
        case RecorderGroup::Dtmf: return SelectDtmf > 0;
        case RecorderGroup::FiveTone: return SelectFiveTone > 0;
        case RecorderGroup::CommBook: return SelectCommBook > 0;
    }
    return false;
}

void TestRecorder::MarkRange(std::int32_t address, std::int32_t length) {
    if (length <= 0 || address < 0) return;
    const std::int32_t first = address / 16;
    const std::int32_t last = std::min<std::int32_t>((address + length - 1) / 16,
                                                     static_cast<std::int32_t>(BlockMarks.size()) - 1);
    for (std::int32_t block = first; block <= last; ++block) BlockMarks[static_cast<std::size_t>(block)] = 1;
}

void TestRecorder::ResetRecorder() {
    BlockMarks.fill(0);
    RecordedChannels = 0;
}

// Placeholder until the conversions land.
void TestRecorder::RecordChannel(codeplug::ChannelRecord&, const app::AppState&, app::Prompts&) {
    ++RecordedChannels;
}

}  // namespace mv38::factory
