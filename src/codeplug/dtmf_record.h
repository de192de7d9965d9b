#pragma once

namespace mv38::codeplug {

// Placeholder until its codec lands.
struct DtmfRecord {
    bool operator==(const DtmfRecord&) const = default;
};

}  // namespace mv38::codeplug
