#pragma once

#include <chrono>
#include <cstddef>

namespace mv38::sim {

// Holds output back as long as a serial line at the given rate would take to carry it (10 bits a
// byte: start, 8 data, stop). Deadlines are absolute, so sleeping late never adds up over a
// transfer. A rate of 0 sends at once.
class LinePacer {
public:
    explicit LinePacer(unsigned baud);

    // Waits until `bytes` more bytes, starting no earlier than now, would have left the line.
    void WaitForLine(std::size_t bytes);

private:
    using Clock = std::chrono::steady_clock;
    std::chrono::nanoseconds byteTime_{0};
    Clock::time_point lineFreeAt_{};
};

}  // namespace mv38::sim
