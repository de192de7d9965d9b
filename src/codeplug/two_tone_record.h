#pragma once

namespace mv38::codeplug {

// Placeholder until its codec lands.
struct TwoToneRecord {
    bool operator==(const TwoToneRecord&) const = default;
};

}  // namespace mv38::codeplug
