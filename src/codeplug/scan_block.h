#pragma once

namespace mv38::codeplug {

// Placeholder until its codec lands.
struct ScanBlock {
    bool operator==(const ScanBlock&) const = default;
};

}  // namespace mv38::codeplug
