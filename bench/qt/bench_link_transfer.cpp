// Whole reads and writes through the serial adapter against mv38sim on a pseudo-terminal, with all
// 200 channels present. "wire_ratio" is the measured time over the time a 9600 baud line needs for
// the bytes exchanged (10 bits a byte; the echo travels while the request goes out, so the bytes
// received are the line's busy time). Unpaced, that ratio is the program's own share of a real
// transfer, with the simulator and the pseudo-terminal included; paced at 9600 baud, it shows how
// far a transfer stays behind the line. "program_share" is the time between the last byte of a reply
// arriving and the next request leaving, over the wire time: the line idles that long for the program.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>

#include "link/qt/link_trace.h"
#include "link/qt/reply_timer.h"
#include "link/qt/serial_link_port.h"
#include "link/serial_ports.h"
#include "link/transfers.h"
#include "program/program_state.h"
#include "simulator_process.h"
#include "support/sample_configuration.h"
#include "support/scripted_prompts.h"

namespace {

using namespace mv38;

constexpr double kLineBaud = 9600.0;
constexpr double kBitsPerByte = 10.0;
constexpr std::size_t kRequestsBesideBlocks = 4;  // handshake, identification, password block, end

class NoPorts : public link::PortCatalog {
public:
    std::vector<link::NumberedPort> ListPorts() const override { return {}; }
};

// Counts the bytes on the line and the program's own time: from the last byte of a reply arriving
// to the next request leaving.
class ByteCounter : public link::LinkTrace {
public:
    using Clock = std::chrono::steady_clock;
    std::size_t sent = 0;
    std::size_t received = 0;
    std::size_t requests = 0;
    double programSeconds = 0;
    Clock::time_point lastArrival{};
    bool replyPending = false;

    void BytesSent(std::span<const std::uint8_t> bytes) override {
        if (replyPending) programSeconds += std::chrono::duration<double>(Clock::now() - lastArrival).count();
        replyPending = false;
        sent += bytes.size();
        ++requests;
    }
    void BytesReceived(std::span<const std::uint8_t> bytes) override {
        received += bytes.size();
        lastArrival = Clock::now();
        replyPending = true;
    }
    void ReplyTimerExpired() override {}
    void PortEvent(const std::string&) override {}
};

struct Outcome {
    bool succeeded = false;
    double seconds = 0;
    ByteCounter bytes;
};

Outcome RunTransfer(bool writing, const QStringList& simulatorArguments) {
    Outcome outcome;
    testing::SimulatorProcess simulator(simulatorArguments);
    if (!simulator.Started()) return outcome;

    program::ProgramState state;
    state.App.ProgramFolder = MV38_BINARY_DIR;
    state.Config = testing::ConfigurationWithChannels(testing::AllChannelsExcept({}));
    testing::ScriptedPrompts prompts;
    NoPorts catalog;
    link::SerialLinkPort port(catalog);
    link::ReplyTimer timer;
    port.SetTrace(&outcome.bytes);
    link::Transfers transfers(state.ForTransfers(), prompts, port, timer);
    bool ended = false;
    transfers.Hooks.Ended = [&](link::TransferKind, bool success) {
        ended = true;
        outcome.succeeded = success;
    };

    const auto start = std::chrono::steady_clock::now();
    const bool started = writing ? transfers.StartWriteTransfer(simulator.Path())
                                 : transfers.StartReadTransfer(simulator.Path());
    if (started) testing::WaitUntil([&] { return ended; }, std::chrono::minutes(5));
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulator.Stop();
    return outcome;
}

void Transfer(benchmark::State& state, bool writing, unsigned baud) {
    testing::TemporaryFiles files;
    QStringList arguments{"--baud", QString::number(baud)};
    if (!writing) {
        const codeplug::CodeplugImage image =
            testing::EncodedImage(testing::ConfigurationWithChannels(testing::AllChannelsExcept({})));
        arguments << "--image" << files.Write("read.img", image.All());
    }
    double seconds = 0;
    double wireSeconds = 0;
    double blocks = 0;
    double programSeconds = 0;
    for (auto _ : state) {
        const Outcome outcome = RunTransfer(writing, arguments);
        if (!outcome.succeeded) {
            state.SkipWithError("the transfer failed");
            return;
        }
        state.SetIterationTime(outcome.seconds);
        seconds += outcome.seconds;
        wireSeconds += static_cast<double>(outcome.bytes.received) * kBitsPerByte / kLineBaud;
        blocks += static_cast<double>(outcome.bytes.requests - kRequestsBesideBlocks);
        programSeconds += outcome.bytes.programSeconds;
    }
    state.counters["blocks"] = benchmark::Counter(blocks, benchmark::Counter::kAvgIterations);
    state.counters["blocks_per_second"] = blocks / seconds;
    state.counters["wire_seconds"] = benchmark::Counter(wireSeconds, benchmark::Counter::kAvgIterations);
    state.counters["wire_ratio"] = seconds / wireSeconds;
    state.counters["program_share"] = programSeconds / wireSeconds;
}

void FullRead(benchmark::State& state) { Transfer(state, false, static_cast<unsigned>(state.range(0))); }
void FullWrite(benchmark::State& state) { Transfer(state, true, static_cast<unsigned>(state.range(0))); }

// Unpaced runs repeat; a paced run takes about twenty seconds, once is enough.
BENCHMARK(FullRead)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FullWrite)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FullRead)->Arg(9600)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FullWrite)->Arg(9600)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
