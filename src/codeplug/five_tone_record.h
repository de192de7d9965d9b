#pragma once

namespace mv38::codeplug {

// Placeholder until its codec lands.
struct FiveToneRecord {
    bool operator==(const FiveToneRecord&) const = default;
};

}  // namespace mv38::codeplug
