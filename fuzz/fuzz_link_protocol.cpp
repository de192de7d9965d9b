// Arbitrary chunks, radio answers, timer expiries and lost ports thrown at a running transfer. The
// link must never crash, never hang (a running transfer always waits on its reply timer), never
// leave the port open once idle, and end every transfer it started exactly once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "link/test_radio.h"
#include "link/transfers.h"
#include "program/program_state.h"
#include "support/fake_link.h"
#include "support/scripted_prompts.h"

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return position_ >= size_; }
    std::uint8_t Byte() { return Empty() ? 0 : data_[position_++]; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv38;
    static const auto state = std::make_unique<program::ProgramState>();
    state->App = base::AppState{};
    state->Config = codeplug::Configuration{};
    testing::ScriptedPrompts prompts;
    testing::FakePort port;
    testing::ManualTimer timer;
    testing::TestRadio radio;
    link::Transfers transfers(state->ForTransfers(), prompts, port, timer);
    int endings = 0;
    transfers.Hooks.Ended = [&](link::TransferKind, bool) { ++endings; };

    Input input(data, size);
    const std::uint8_t setup = input.Byte();
    radio.SetPassword({static_cast<std::uint8_t>(setup & 0x10 ? 'p' : 0xFF), 0xFF, 0xFF, 0xFF});
    radio.modelType = setup & 0x20 ? 2 : 1;
    prompts.passwords = {setup & 0x40 ? std::optional<std::string>("p") : std::nullopt};
    bool started = false;
    switch (setup % 3) {
        case 0: started = transfers.StartReadTransfer("1"); break;
        case 1: started = transfers.StartWriteTransfer("1"); break;
        default: started = transfers.StartDeviceInfoRead("1"); break;
    }

    auto checkInvariants = [&] {
        Check(transfers.Running() == (transfers.State() != link::LinkState::Idle));
        if (transfers.Running()) Check(timer.active && port.open);
        else Check(!timer.active && !port.open);
        for (int percent : prompts.progress) Check(percent >= 0 && percent <= 100);
    };
    checkInvariants();

    while (!input.Empty() && transfers.Running()) {
        const std::uint8_t op = input.Byte();
        switch (op % 5) {
            case 0: timer.Fire(); break;
            case 1: {
                link::Bytes chunk(input.Byte() % 64);
                for (auto& byte : chunk) byte = input.Byte();
                port.Deliver(chunk);
                break;
            }
            case 2:
            case 3: {
                // The radio's proper answer, sometimes with one byte changed or cut short.
                link::Bytes chunk = radio.Answer(port.sent.back());
                const std::uint8_t change = input.Byte();
                if (change & 0x80) chunk[change % chunk.size()] ^= input.Byte();
                if (change & 0x40) chunk.resize(change % (chunk.size() + 1));
                port.Deliver(chunk);
                break;
            }
            default:
                if (op & 0x80) prompts.answers.push_back(base::MessageAnswer::Cancel);
                port.Lose();
                break;
        }
        checkInvariants();
    }

    // Silence from here on, and Cancel at the prompt: every transfer ends.
    for (int i = 0; i < 16 && transfers.Running(); ++i) {
        prompts.answers.push_back(base::MessageAnswer::Cancel);
        timer.Fire();
    }
    checkInvariants();
    Check(!transfers.Running());
    Check(endings == (started ? 1 : 0));
    return 0;
}
