#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "codeplug/conversions/diagnostic.h"
#include "codeplug/encode_observer.h"
#include "codeplug/image/address_map.h"

namespace mv38::factory {

// Notes, while the automatic-test window is open, which image blocks the chosen feature groups
// filled and a nine-line summary of every memory channel encoded.
struct TestRecorder final : codeplug::EncodeObserver {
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
    // What the recorded channels' frequency texts had to tell, in order; the automatic test shows
    // it once the encode is over.
    std::vector<codeplug::Diagnostic> Reports;

    // True when the recorder is on and the group is selected.
    bool Observes(codeplug::EncodeGroup group) const override;
    // Starts a new record while the automatic test runs.
    void ImageCleared() override;
    void MarkRange(std::int32_t address, std::int32_t length) override;
    // Keeps nine lines for a memory channel; what its frequency texts have to tell goes to Reports.
    void RecordChannel(const codeplug::ChannelRecord& record, const base::AppState& app) override;
    void ResetRecorder();
};

}  // namespace mv38::factory
