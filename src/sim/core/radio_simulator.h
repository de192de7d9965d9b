#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "codeplug/image/codeplug_image.h"
#include "link/frames.h"
#include "sim/core/simulated_radio_setup.h"

namespace mv38::sim {

inline constexpr std::uint32_t kInfoBlockAddress = link::kDeviceInfoFirst;
inline constexpr std::size_t kInfoBlockSize = link::kDeviceInfoLast - link::kDeviceInfoFirst + 1;
// The password block's password bytes, as an offset into the information block.
inline constexpr std::size_t kPasswordOffset =
    link::kPasswordBlockAddress - link::kDeviceInfoFirst + link::kPasswordOffset;

using InfoBlock = std::array<std::uint8_t, kInfoBlockSize>;

// What goes back on the line after a piece of input: the echo first, then the radio's reply.
struct LineOutput {
    std::vector<std::vector<std::uint8_t>> Pieces;  // each leaves the line on its own, in order
    bool HangUp = false;                            // the radio drops the line after the pieces
};

// The radio's side of the programming cable: it echoes every byte it receives, then answers the
// handshake, identification, block reads, block writes and the end request. Input may arrive in
// chunks of any size; a request split across chunks is answered once it is complete.
class RadioSimulator {
public:
    RadioSimulator(RadioIdentity identity, SimulatorFaults faults);
    RadioSimulator(RadioIdentity identity, SimulatorFaults faults, const codeplug::CodeplugImage& image,
                   const InfoBlock& info);

    LineOutput Receive(std::span<const std::uint8_t> bytes);

    // A request that stays incomplete (the sender gave up halfway) must not swallow the next one.
    bool HasPartialInput() const { return !pending_.empty(); }
    void DiscardPartialInput() { pending_.clear(); }

    const codeplug::CodeplugImage& Image() const { return image_; }
    const InfoBlock& Info() const { return info_; }

    // What the program asked for so far, in order.
    const std::vector<std::uint16_t>& ReadAddresses() const { return readAddresses_; }
    const std::vector<std::uint16_t>& WriteAddresses() const { return writeAddresses_; }
    int Handshakes() const { return handshakes_; }
    int EndRequests() const { return endRequests_; }
    bool HungUp() const { return hungUp_; }

private:
    enum class Step { Consumed, NeedMore };

    Step ServeFront(LineOutput& output);
    void ServeRead(std::uint16_t address, std::uint8_t length, LineOutput& output);
    void ServeWrite(std::span<const std::uint8_t> frame, LineOutput& output);
    void Reply(std::vector<std::uint8_t> reply, bool isBlock, LineOutput& output);
    std::uint8_t ByteAt(std::uint32_t address) const;

    RadioIdentity identity_;
    SimulatorFaults faults_;
    codeplug::CodeplugImage image_;
    InfoBlock info_;

    std::vector<std::uint8_t> pending_;
    bool connected_ = false;
    bool hungUp_ = false;
    int replies_ = 0;
    int readReplies_ = 0;
    int blockReplies_ = 0;
    int handshakes_ = 0;
    int endRequests_ = 0;
    std::vector<std::uint16_t> readAddresses_;
    std::vector<std::uint16_t> writeAddresses_;
};

// Memory as an unprogrammed radio holds it: every byte FF.
codeplug::CodeplugImage ErasedImage();
InfoBlock ErasedInfoBlock();

}  // namespace mv38::sim
