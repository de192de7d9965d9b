#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace mv38::link {

class LinkReceiver;

// The outcome of opening or writing the port. On failure the link shows its port message followed by
// one line built from Device and Reason, so the reason should tell the user what to do (which group
// grants access, that another program holds the port).
struct PortResult {
    bool Ok = true;
    std::string Device;  // the device path the port name led to
    std::string Reason;

    static PortResult Success() { return {}; }
    static PortResult Failure(std::string device, std::string reason) {
        return {false, std::move(device), std::move(reason)};
    }
};

// The serial port the link talks through: 9600 baud, 8 data bits, no parity, 1 stop bit, no flow
// control, bytes passed unchanged. The link registers itself as receiver; the port hands every chunk
// to it once at least the receive threshold of bytes is waiting, all waiting bytes in one chunk.
class LinkPort {
public:
    virtual ~LinkPort() = default;

    virtual void SetReceiver(LinkReceiver* receiver) = 0;

    // The name is what the user chose: a port number ("3") or a device path ("/dev/ttyUSB0").
    virtual PortResult Open(const std::string& portName) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Discards whatever waits in the transmit and receive buffers, then writes the bytes.
    virtual PortResult Send(std::span<const std::uint8_t> bytes) = 0;

    virtual void SetReceiveThreshold(std::size_t bytes) = 0;
};

}  // namespace mv38::link
