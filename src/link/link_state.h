#pragma once

#include <cstdint>

namespace mv38::link {

// Where the protocol stands; the values are those the link has always used.
enum class LinkState : std::int16_t {
    Idle = 0,
    Handshake = 1,  // "PROGRAM" sent
    Identify = 2,   // identification request sent
    Transfer = 3,   // password block or data requests
    Ending = 69,    // "END" sent
};

enum class TransferKind : std::int16_t {
    None = 0,
    ReadConfiguration = 1,
    WriteConfiguration = 2,
    ReadDeviceInfo = 3,
};

}  // namespace mv38::link
