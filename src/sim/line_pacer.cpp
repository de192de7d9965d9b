#include "sim/line_pacer.h"

#include <algorithm>
#include <thread>

namespace mv38::sim {

LinePacer::LinePacer(unsigned baud) {
    // Ten bits per byte: 9600 baud gives 1,041,666 ns per byte.
    if (baud > 0) byteTime_ = std::chrono::nanoseconds(10'000'000'000LL / baud);
}

void LinePacer::WaitForLine(std::size_t bytes) {
    if (byteTime_.count() == 0) return;
    const auto due = std::max(Clock::now(), lineFreeAt_) + byteTime_ * static_cast<long long>(bytes);
    std::this_thread::sleep_until(due);
    lineFreeAt_ = due;
}

}  // namespace mv38::sim
