// Arbitrary input to the simulated radio, in chunks of arbitrary size and with arbitrary faults:
// it must never fail, must echo every chunk it hears before anything else, and must stay silent
// once it has hung up.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "sim/core/radio_simulator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv38;
    if (size < 6) return 0;
    sim::SimulatorFaults faults;
    faults.DropReply = data[0] % 8;
    faults.CorruptChecksum = data[1] % 8;
    faults.WrongAddress = data[2] % 8;
    faults.NoiseBeforeEcho = data[3] % 4;
    faults.ReplyPieceSize = data[4] % 5;
    faults.IgnoreEnd = (data[5] & 1) != 0;
    faults.HangUpAfterBlocks = (data[5] >> 1) % 16;
    sim::RadioSimulator radio({}, faults);

    // Each chunk is introduced by its length byte.
    std::span<const std::uint8_t> rest(data + 6, size - 6);
    while (!rest.empty()) {
        const std::size_t length = std::min<std::size_t>(rest.size() - 1, rest.front() % 40 + 1);
        const auto chunk = rest.subspan(1, length);
        rest = rest.subspan(1 + length);
        if (chunk.empty()) break;

        const bool wasHungUp = radio.HungUp();
        const sim::LineOutput output = radio.Receive(chunk);
        if (wasHungUp || output.HangUp) {
            if (!output.Pieces.empty()) std::abort();
            continue;
        }
        if (output.Pieces.empty()) std::abort();
        const auto& echo = output.Pieces.front();
        if (echo.size() < chunk.size() || !std::equal(chunk.begin(), chunk.end(), echo.end() - static_cast<std::ptrdiff_t>(chunk.size()))) {
            std::abort();
        }
    }
    return 0;
}
