#include "sim/pseudo_terminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace mv38::sim {

namespace {

[[noreturn]] void Fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

}  // namespace

PseudoTerminal::PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0) Fail("posix_openpt");
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) Fail("grantpt/unlockpt");
    const char* name = ptsname(master_);
    if (name == nullptr) Fail("ptsname");
    slavePath_ = name;

    // Holding the slave side open keeps the line up while the program under test closes and
    // reopens its port between transfers; without it the master reports a hang-up each time.
    slaveKeeper_ = open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slaveKeeper_ < 0) Fail("open slave");
    termios settings{};
    if (tcgetattr(slaveKeeper_, &settings) != 0) Fail("tcgetattr");
    cfmakeraw(&settings);
    if (tcsetattr(slaveKeeper_, TCSANOW, &settings) != 0) Fail("tcsetattr");
}

PseudoTerminal::~PseudoTerminal() { HangUp(); }

std::size_t PseudoTerminal::Read(std::span<std::uint8_t> buffer) {
    const ssize_t count = read(master_, buffer.data(), buffer.size());
    if (count > 0) return static_cast<std::size_t>(count);
    // EIO means nobody holds the slave side at the moment, which is not a fault of the line.
    if (count < 0 && errno != EAGAIN && errno != EINTR && errno != EIO) Fail("read");
    return 0;
}

void PseudoTerminal::Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(master_, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                usleep(1000);
                continue;
            }
            Fail("write");
        }
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
}

void PseudoTerminal::HangUp() {
    if (slaveKeeper_ >= 0) close(slaveKeeper_);
    if (master_ >= 0) close(master_);
    slaveKeeper_ = -1;
    master_ = -1;
}

}  // namespace mv38::sim
