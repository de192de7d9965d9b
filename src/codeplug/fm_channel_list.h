#pragma once

namespace mv38::codeplug {

// Placeholder until its codec lands.
struct FmChannelList {
    bool operator==(const FmChannelList&) const = default;
};

}  // namespace mv38::codeplug
