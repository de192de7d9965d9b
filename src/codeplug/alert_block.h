#pragma once

namespace mv38::codeplug {

// Placeholder until its codec lands.
struct AlertBlock {
    bool operator==(const AlertBlock&) const = default;
};

}  // namespace mv38::codeplug
