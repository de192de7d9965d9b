#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace mv38::link {

// Everything received while the handshake request is pending. The reply may come in any number of
// pieces and behind line noise, so the bytes are collected and searched as a whole.
class HandshakeBuffer {
public:
    static constexpr std::size_t kCapacity = 129;

    void Clear() { fill_ = 0; }

    // When the bytes would not fit, the oldest go: the reply is always at the end of what arrived.
    void Append(std::span<const std::uint8_t> chunk);

    bool Contains(std::span<const std::uint8_t> pattern) const;
    std::span<const std::uint8_t> Filled() const { return {bytes_.data(), fill_}; }

private:
    std::array<std::uint8_t, kCapacity> bytes_{};
    std::size_t fill_ = 0;
};

}  // namespace mv38::link
