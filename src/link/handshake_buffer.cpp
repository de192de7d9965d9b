/*
 * Keeps at most kCapacity of the most recently received bytes in a fixed array, so a pattern split
 * across chunks can still be found.
 */
#include "link/handshake_buffer.h"

#include <algorithm>

namespace mv38::link {

void HandshakeBuffer::Append(std::span<const std::uint8_t> chunk) {
    // A chunk this long replaces everything with its last kCapacity bytes.
    if (chunk.size() >= kCapacity) {
        std::copy(chunk.end() - kCapacity, chunk.end(), bytes_.begin());
        fill_ = kCapacity;
        return;
    }
    // Only as many old bytes go as needed: with 120 held and a 20-byte chunk, 11 go.
    const std::size_t overflow = fill_ + chunk.size() > kCapacity ? fill_ + chunk.size() - kCapacity : 0;
    if (overflow > 0) {
        std::copy(bytes_.begin() + overflow, bytes_.begin() + fill_, bytes_.begin());
        fill_ -= overflow;
    }
    std::copy(chunk.begin(), chunk.end(), bytes_.begin() + fill_);
    fill_ += chunk.size();
}

bool HandshakeBuffer::Contains(std::span<const std::uint8_t> pattern) const {
    const auto filled = Filled();
    return std::search(filled.begin(), filled.end(), pattern.begin(), pattern.end()) != filled.end();
}

}  // namespace mv38::link
