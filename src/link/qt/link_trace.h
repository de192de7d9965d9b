#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace mv38::link {

// Watches the serial line byte by byte, for a trace of a transfer. Received bytes are reported as
// they arrive from the device, also those that are discarded before a reply was complete.
class LinkTrace {
public:
    virtual void BytesSent(std::span<const std::uint8_t> bytes) = 0;
    virtual void BytesReceived(std::span<const std::uint8_t> bytes) = 0;
    virtual void ReplyTimerExpired() = 0;
    virtual void PortEvent(const std::string& what) = 0;  // opened, closed, lost

protected:
    ~LinkTrace() = default;
};

}  // namespace mv38::link
