#pragma once

namespace mv38::codeplug {

// Placeholder until its codec lands.
struct CommBookList {
    bool operator==(const CommBookList&) const = default;
};

}  // namespace mv38::codeplug
