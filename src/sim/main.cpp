// mv38sim: a radio on a pseudo-terminal, for trying and testing the programming link without a radio.

#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "sim/core/radio_simulator.h"
#include "sim/line_pacer.h"
#include "sim/pseudo_terminal.h"

namespace {

using namespace mv38;

// A request left incomplete this long is dropped, as the radio forgets a half-received frame.
constexpr int kPartialInputTimeoutMs = 200;
// Pause between the separate writes of a reply delivered in pieces, so that each arrives on its own.
constexpr auto kPieceGap = std::chrono::microseconds(500);

// The file is read whole and must match the size exactly. Any other size throws with both counts
// in the message.
std::vector<std::uint8_t> LoadExactly(const std::string& path, std::size_t size) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != size) {
        throw std::runtime_error(path + " holds " + std::to_string(bytes.size()) + " bytes, expected " +
                                 std::to_string(size));
    }
    return bytes;
}

void SaveImage(const std::string& path, const codeplug::CodeplugImage& image) {
    // Truncates the file, so an existing save is replaced. A failed open or write shows only in
    // the stream state checked after the write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.All().data()), static_cast<std::streamsize>(image.All().size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

void Trace(const char* direction, std::span<const std::uint8_t> bytes) {
    std::fprintf(stderr, "%s", direction);
    // Each byte is printed as two hex digits after the direction: "-> 06".
    for (const std::uint8_t byte : bytes) std::fprintf(stderr, " %02X", byte);
    std::fprintf(stderr, "\n");
}

// Termination requests arrive through a descriptor, so the serving loop ends between requests
// and the image can be saved.
int TerminationSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    // The signals must be blocked first, or they would take their default action instead of being
    // queued on the descriptor.
    if (sigprocmask(SIG_BLOCK, &signals, nullptr) != 0) throw std::runtime_error("sigprocmask");
    const int descriptor = signalfd(-1, &signals, SFD_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("signalfd");
    return descriptor;
}

// What leaves the line in one write. Echo and reply normally go together: the program waits for
// the whole reply anyway, and one write a request keeps the pacing close to the line's own time.
// Only a reply that is to arrive in pieces keeps its pieces apart.
std::vector<std::vector<std::uint8_t>> Deliveries(const sim::LineOutput& output, const sim::SimulatorFaults& faults) {
    // Pieces stay apart under the piece-size fault. A single piece is passed through unchanged.
    if (faults.ReplyPieceSize > 0 || output.Pieces.size() < 2) return output.Pieces;
    std::vector<std::uint8_t> all;
    for (const auto& piece : output.Pieces) all.insert(all.end(), piece.begin(), piece.end());
    return {all};
}

struct Options {
    std::string imagePath;
    std::string infoPath;
    std::string savePath;
    unsigned baud = 0;
    bool verbose = false;
    sim::RadioIdentity identity;
    sim::SimulatorFaults faults;
};

void Serve(const Options& options, sim::RadioSimulator& radio) {
    // The signal descriptor is set up before the line is opened and its path printed, so a
    // termination request that comes after the path is printed is received through the descriptor.
    const int signals = TerminationSignals();
    sim::PseudoTerminal line;
    // The path is the first line of output and endl flushes it, so a parent process can read it at
    // once and open the line.
    std::cout << line.SlavePath() << std::endl;

    sim::LinePacer pacer(options.baud);
    // The default timer slack of 50 microseconds, met on every write, would stretch a paced
    // transfer by a few per mille.
    if (options.baud > 0) prctl(PR_SET_TIMERSLACK, 1UL);
    std::array<std::uint8_t, 4096> buffer{};
    std::array<pollfd, 2> watched{pollfd{line.Descriptor(), POLLIN, 0}, pollfd{signals, POLLIN, 0}};
    for (;;) {
        // The timeout applies only while a request is incomplete; otherwise poll waits with no
        // limit.
        const int timeout = radio.HasPartialInput() ? kPartialInputTimeoutMs : -1;
        const int ready = poll(watched.data(), watched.size(), timeout);
        if (ready < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll");
        }
        // The timeout ran out with a request still incomplete, so its bytes are forgotten and the
        // next request starts clean.
        if (ready == 0) {
            radio.DiscardPartialInput();
            continue;
        }
        // A termination request takes priority over waiting line input. The loop ends and main can
        // save the image.
        if ((watched[1].revents & POLLIN) != 0) break;
        // A hang-up with no data waiting is not an end of service. The loop sleeps briefly instead
        // of spinning, so another open of the line is still served.
        if ((watched[0].revents & POLLHUP) != 0 && (watched[0].revents & POLLIN) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        const std::size_t count = line.Read(buffer);
        // A read that returns no bytes is ignored.
        if (count == 0) continue;
        const std::span<const std::uint8_t> received(buffer.data(), count);
        if (options.verbose) Trace("<-", received);

        const sim::LineOutput output = radio.Receive(received);
        const auto deliveries = Deliveries(output, options.faults);
        for (std::size_t i = 0; i < deliveries.size(); ++i) {
            const std::vector<std::uint8_t>& piece = deliveries[i];
            // Only pieces after the first wait for the gap, so an unsplit output goes straight
            // out.
            if (i > 0) std::this_thread::sleep_for(kPieceGap);
            // Pacing is charged for each piece just before it is written, so the pauses add to
            // line time instead of overlapping it.
            pacer.WaitForLine(piece.size());
            line.Write(piece);
            if (options.verbose) Trace("->", piece);
        }
        // The hang-up follows the pieces already written. The serving loop ends and main still
        // saves the image.
        if (output.HangUp) {
            if (options.verbose) std::fprintf(stderr, "hang-up\n");
            line.HangUp();
            break;
        }
    }
    close(signals);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Simulated radio on a pseudo-terminal. Prints the device path to open as its first line."};
    // CLI11 rejects a path that does not exist before parsing finishes, so LoadExactly only has to
    // check the size.
    app.add_option("--image", options.imagePath, "Configuration memory to start from (12960 bytes); erased when absent")
        ->check(CLI::ExistingFile);
    app.add_option("--info", options.infoPath, "Device information block to report (256 bytes); erased when absent")
        ->check(CLI::ExistingFile);
    app.add_option("--save", options.savePath, "Write the configuration memory to this file on exit");
    app.add_option("--model", options.identity.ModelText, "Model text of the identification reply (up to 7 characters)")
        ->capture_default_str();
    app.add_option("--model-type", options.identity.ModelType, "Band version of the identification reply")
        ->capture_default_str()
        ->check(CLI::Range(0, 255));
    app.add_option("--version", options.identity.Version, "Version text of the identification reply (up to 4 characters)")
        ->capture_default_str();
    // An explicit "" sets an empty password, which the simulator writes as all 0xFF. Leaving the
    // option out keeps the information block's own bytes.
    app.add_option("--password", options.identity.Password,
                   "Radio password (up to 4 characters), written into the information block; \"\" for none");
    app.add_option("--baud", options.baud, "Pace every byte as a serial line at this rate would; 0 sends at once")
        ->capture_default_str();
    app.add_flag("--verbose", options.verbose, "Show every byte received and sent on standard error");

    auto* faults = app.add_option_group("Faults", "Counts start at 1");
    faults->add_option("--drop-reply", options.faults.DropReply, "Never send the n-th reply");
    faults->add_option("--corrupt-checksum", options.faults.CorruptChecksum, "Give the n-th read reply a wrong checksum");
    faults->add_option("--wrong-address", options.faults.WrongAddress, "Name the following block in the n-th read reply");
    faults->add_option("--noise-before-echo", options.faults.NoiseBeforeEcho, "Send this many noise bytes before the echo of each handshake request");
    faults->add_option("--reply-pieces", options.faults.ReplyPieceSize, "Deliver every reply in pieces of this many bytes");
    faults->add_flag("--ignore-end", options.faults.IgnoreEnd, "Never acknowledge the end request");
    faults->add_option("--hang-up-after", options.faults.HangUpAfterBlocks, "After n blocks read or written, drop the line at the next request and exit");
    // On --help or a parse error this returns from main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);

    try {
        // Lengths are checked here because only the model type is range-checked by CLI11. Longer
        // texts would not fit their reply fields.
        if (options.identity.ModelText.size() > 7 || options.identity.Version.size() > 4 ||
            options.identity.Password.value_or("").size() > link::kPasswordLength) {
            throw std::runtime_error("model text, version or password too long");
        }
        codeplug::CodeplugImage image = sim::ErasedImage();
        if (!options.imagePath.empty()) {
            const auto bytes = LoadExactly(options.imagePath, codeplug::address::kImageSize);
            std::copy(bytes.begin(), bytes.end(), image.All().begin());
        }
        sim::InfoBlock info = sim::ErasedInfoBlock();
        if (!options.infoPath.empty()) {
            const auto bytes = LoadExactly(options.infoPath, sim::kInfoBlockSize);
            std::copy(bytes.begin(), bytes.end(), info.begin());
        }
        sim::RadioSimulator radio(options.identity, options.faults, image, info);
        Serve(options, radio);
        // The save happens only after Serve returns, on a termination signal or a hang-up, not
        // when an exception is thrown.
        if (!options.savePath.empty()) SaveImage(options.savePath, radio.Image());
    } catch (const std::exception& error) {
        std::cerr << "mv38sim: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
