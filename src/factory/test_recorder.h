#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "codeplug/address_map.h"

namespace mv38::app {
struct AppState;
class Prompts;
}  // namespace mv38::app

namespace mv38::codeplug {
struct ChannelRecord;
}

namespace mv38::factory {

enum class RecorderGroup { Channels, Options, Dtmf, FiveTone, CommBook };

// Notes, while the automatic-test window is open, which image blocks the chosen feature groups
// filled and a nine-line summary of every memory channel encoded.
struct TestRecorder {
    static constexpr std::size_t kLineCapacity = 4096;
    static constexpr int kLinesPerChannel = 9;

    bool AutoTestActive = false;
    std::int16_t SelectChannels = 1;
    std::int16_t SelectOptions = 0;
    std::int16_t SelectDtmf = 0;
    std::int16_t SelectFiveTone = 0;
    std::int16_t SelectCommBook = 0;
    std::array<std::uint8_t, codeplug::address::kBlockCount> BlockMarks{};
    std::vector<std::string> ChannelLines = std::vector<std::string>(kLineCapacity);
    std::int16_t RecordedChannels = 0;

    // True when the recorder is on and the group is selected.
    bool Active(RecorderGroup group) const;

    void MarkRange(std::int32_t address, std::int32_t length);
    // Takes the encoder's working copy: a display correction (an out-of-range tone index reset)
    // reaches the slot as well.
    void RecordChannel(codeplug::ChannelRecord& record, const app::AppState& app, app::Prompts& prompts);
    void ResetRecorder();
};

}  // namespace mv38::factory
