#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "link/block_map.h"
#include "link/link_protocol.h"
#include "link/link_state.h"

namespace mv38::base {
struct AppState;
class Prompts;
}  // namespace mv38::base

namespace mv38::codeplug {
class CodeplugImage;
struct Configuration;
struct DeviceInfo;
struct DeviceInfoBlock;
class EncodeObserver;
struct EncodeResult;
}  // namespace mv38::codeplug

namespace mv38::link {

class LinkPort;
class LinkTimer;

// What the transfers read and write of the program's state; all of it outlives the transfers.
struct TransferData {
    base::AppState& App;
    codeplug::CodeplugImage& Image;
    codeplug::Configuration& Config;  // what a write encodes; a read decodes into a copy of it
    codeplug::DeviceInfoBlock& DeviceBlock;  // filled by the device-information read
    codeplug::DeviceInfo& Device;            // decoded from it after each successful read
    codeplug::EncodeObserver* Observer = nullptr;
    // A completed read: the configuration decoded from the radio, for the callee to make the
    // program's; required. The model identity is already the radio's. The
    // decode starts from a copy of Config, so what decoding keeps of each position (tuning step,
    // reserved tail) comes from the list as it was before the read.
    std::function<void(const codeplug::Configuration& decoded)> ReadAdopted;
};

// What the program around the link wants to hear of a transfer.
struct TransferHooks {
    // A read replaced the records: refresh what shows them (before the success message).
    std::function<void()> RecordsReplaced;
    // A device-information read filled the device information: show it.
    std::function<void()> DeviceInfoReady;
    // The encode before a write failed and nothing was sent: tell the user. Without it the
    // step's message is shown as the window shows it.
    std::function<void(const codeplug::EncodeResult& result)> EncodeFailed;
    // A started transfer is over and the link is idle again.
    std::function<void(TransferKind kind, bool success)> Ended;
};

// The three transfers between the program and the radio, one at a time: reading the configuration,
// writing it, and reading the device information. Each Start asks what it has to ask, opens the
// port and starts the link, then returns; the rest happens as the port and the reply timer report
// in, and ends in one call of Hooks.Ended. A Start that returns false started nothing (refused,
// port fault, cancelled, or an encode step failed) and has already said why.
//
// The caller asks about saving a modified configuration before starting a read. The port and the
// timer must outlive this object, which registers itself as their receiver.
class Transfers final : private ProtocolClient {
public:
    Transfers(TransferData data, base::Prompts& prompts, LinkPort& port, LinkTimer& timer);

    TransferHooks Hooks;

    bool StartReadTransfer(const std::string& portName);
    bool StartWriteTransfer(const std::string& portName);
    bool StartDeviceInfoRead(const std::string& portName);

    TransferKind Kind() const { return kind_; }
    bool Running() const { return kind_ != TransferKind::None; }
    LinkState State() const { return protocol_.State(); }
    const BlockMap& Blocks() const { return blocks_; }
    int ProgressTotal() const { return progressTotal_; }

private:
    bool RefusedWhileRunning();
    bool OpenPortFor(TransferKind kind, const std::string& portName);
    bool Confirmed(bool writing);
    void Abandon();
    void Launch(bool writing);

    void NextBlock() override;
    void StoreReadBlock(std::uint16_t address, std::span<const std::uint8_t> data) override;
    void ProgressStart() override;
    void LinkRestarted() override;
    void EndTransfer(bool success) override;

    void NextReadBlock();
    void NextWriteBlock();
    void SendBlock();
    void CountProgress();
    void ShowText(std::int32_t key, bool failure);

    TransferData data_;
    base::Prompts& prompts_;
    LinkProtocol protocol_;

    TransferKind kind_ = TransferKind::None;
    std::int32_t currentAddress_ = 0;
    std::int32_t endAddress_ = 0;
    BlockMap blocks_;
    int progressCounter_ = 0;
    int progressTotal_ = 0;
    int progressShown_ = 0;
    bool progressOpen_ = false;
    bool blockRequested_ = false;  // a data request went out in this transfer
    bool repeatBlock_ = false;     // the next request repeats the one left unanswered
};

}  // namespace mv38::link
