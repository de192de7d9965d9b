#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace mv38::sim {

// The simulator's end of the programming cable: the master side of a pseudo-terminal in raw mode.
// The program under test opens the slave path like any serial device.
class PseudoTerminal {
public:
    PseudoTerminal();  // throws std::system_error when no pseudo-terminal can be had
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& SlavePath() const { return slavePath_; }
    int Descriptor() const { return master_; }

    // Returns the bytes read into the buffer's start; 0 when nothing is waiting.
    std::size_t Read(std::span<std::uint8_t> buffer);
    void Write(std::span<const std::uint8_t> bytes);

    // Drops the line: whoever holds the slave side sees it go away.
    void HangUp();

private:
    int master_ = -1;
    int slaveKeeper_ = -1;
    std::string slavePath_;
};

}  // namespace mv38::sim
