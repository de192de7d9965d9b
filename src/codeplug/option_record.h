#pragma once

namespace mv38::codeplug {

// Placeholder until its codec lands.
struct OptionRecord {
    bool operator==(const OptionRecord&) const = default;
};

}  // namespace mv38::codeplug
