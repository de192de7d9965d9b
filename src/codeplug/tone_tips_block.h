#pragma once

namespace mv38::codeplug {

// Placeholder until its codec lands.
struct ToneTipsBlock {
    bool operator==(const ToneTipsBlock&) const = default;
};

}  // namespace mv38::codeplug
