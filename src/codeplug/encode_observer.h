#pragma once

#include <cstdint>

namespace mv38::base {
struct AppState;
}

namespace mv38::codeplug {

struct ChannelRecord;

enum class EncodeGroup { Channels, Options, Dtmf, FiveTone, CommBook };

// Hears from the region encoders what they write; the automatic test keeps a record of it for
// the production export.
class EncodeObserver {
public:
    virtual ~EncodeObserver() = default;

    // True when the observer wants to hear of the group's encoding.
    virtual bool Observes(EncodeGroup group) const = 0;
    // The image was cleared for a new encode or read.
    virtual void ImageCleared() = 0;
    virtual void MarkRange(std::int32_t address, std::int32_t length) = 0;
    // A memory channel's record, just before its slot is written from it.
    virtual void RecordChannel(const ChannelRecord& record, const base::AppState& app) = 0;
};

}  // namespace mv38::codeplug
