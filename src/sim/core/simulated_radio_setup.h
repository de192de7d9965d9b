#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace mv38::sim {

// What the simulated radio reports about itself in the identification reply and the password block.
struct RadioIdentity {
    std::string ModelText = "MV38-P";  // up to 7 bytes, the rest of the field is FF
    std::uint8_t ModelType = 1;        // band version
    std::string Version = "V100";      // up to 4 bytes, the rest of the field is FF
    // Up to 4 bytes, written into the information block; without it the block's own bytes stand
    // (all FF in an erased block: no password).
    std::optional<std::string> Password;
};

// Faults the simulated radio can inject. Counts start at 1; 0 switches a fault off.
struct SimulatorFaults {
    int DropReply = 0;                // the n-th reply of any kind is never sent (the echo still is)
    int CorruptChecksum = 0;          // the n-th read reply carries a checksum one too high
    int WrongAddress = 0;             // the n-th read reply names the block after the requested one
    std::size_t NoiseBeforeEcho = 0;  // this many noise bytes precede the echo of every handshake request
    std::size_t ReplyPieceSize = 0;   // replies leave in pieces of this many bytes
    bool IgnoreEnd = false;           // "END" is echoed but never acknowledged
    int HangUpAfterBlocks = 0;        // after n block replies or write acknowledgements the line drops at the next request
};

}  // namespace mv38::sim
