#pragma once

#include <cstdint>
#include <span>

namespace mv38::link {

// What the port and the reply timer report to the link. Everything arrives on the one thread that
// also sends, so nothing here is locked.
class LinkReceiver {
public:
    // A chunk of received bytes, handed on only once the receive threshold was reached.
    virtual void ChunkReceived(std::span<const std::uint8_t> chunk) = 0;

    // The device went away or reported a read or resource error; the port has already closed itself.
    virtual void PortLost() = 0;

    // The reply timer ran out.
    virtual void TimerFired() = 0;

protected:
    ~LinkReceiver() = default;
};

}  // namespace mv38::link
