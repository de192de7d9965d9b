/*
 * Runs the three transfers of the link: reading the configuration image from the radio, writing
 * it, and reading the device-information block. A Start method opens the port, asks for
 * confirmation, prepares the image and the block map, and starts the protocol. The rest is driven
 * as the link proceeds: NextBlock advances currentAddress_ one block at a time through the block
 * map and sends a request until the address passes endAddress_, StoreReadBlock keeps each reply,
 * and EndTransfer reports the outcome. kind_ holds the running transfer from the opening of the
 * port until EndTransfer or Abandon clears it.
 */
#include "link/transfers.h"

#include <algorithm>
#include <memory>

#include "base/app_state.h"
#include "base/language_texts.h"
#include "base/prompts.h"
#include "codeplug/codeplug_passes.h"
#include "codeplug/configuration.h"
#include "codeplug/conversions/band_versions.h"
#include "codeplug/device_info.h"
#include "codeplug/image/address_map.h"
#include "codeplug/image/codeplug_image.h"
#include "link/frames.h"
#include "link/link_texts.h"

namespace mv38::link {
namespace {

constexpr std::int32_t kBlock = static_cast<std::int32_t>(kBlockLength);
// The start address of the image's final block; an address past it ends a configuration transfer.
constexpr std::int32_t kLastImageBlock = static_cast<std::int32_t>(codeplug::address::kImageSize) - kBlock;

}  // namespace

Transfers::Transfers(TransferData data, base::Prompts& prompts, LinkPort& port, LinkTimer& timer)
    : data_(std::move(data)), prompts_(prompts), protocol_(data_.App, prompts, port, timer, *this) {}

bool Transfers::StartReadTransfer(const std::string& portName) {
    // The port is opened before the question is asked; on Cancel, Confirmed closes it again.
    if (RefusedWhileRunning() || !OpenPortFor(TransferKind::ReadConfiguration, portName)) return false;
    if (!Confirmed(false)) return false;
    codeplug::ClearImage(data_.Image, data_.Observer);
    // The first pass reads only the blocks the include map lists; NextReadBlock switches to Skip
    // mode once they are in.
    blocks_.Mode = BlockMapMode::Include;
    blocks_.SkipList.Clear();
    // The progress stays at zero through the first pass, since reads count only in Skip mode.
    progressCounter_ = 0;
    progressTotal_ = 0;
    Launch(false);
    return true;
}

bool Transfers::StartWriteTransfer(const std::string& portName) {
    if (RefusedWhileRunning() || !OpenPortFor(TransferKind::WriteConfiguration, portName)) return false;
    if (!Confirmed(true)) return false;
    codeplug::ClearImage(data_.Image, data_.Observer);
    codeplug::CodecContext context{data_.Image, data_.Config, data_.Observer, data_.App};
    const codeplug::EncodeResult encoded = codeplug::EncodeAll(context);
    // The skip list comes from the channels present, so unused channel slots are not sent.
    blocks_.SkipList = WriteSkipList(data_.Config.Channels);
    progressTotal_ = link::ProgressTotal(blocks_.SkipList);
    progressCounter_ = 0;
    blocks_.Mode = BlockMapMode::Skip;
    // The failed step is told; nothing goes to the radio.
    if (!encoded.Ok) {
        if (Hooks.EncodeFailed)
            Hooks.EncodeFailed(encoded);
        else
            codeplug::ShowEncodeFailure(encoded, prompts_);
        Abandon();
        return false;
    }
    Launch(true);
    return true;
}

bool Transfers::StartDeviceInfoRead(const std::string& portName) {
    if (RefusedWhileRunning() || !OpenPortFor(TransferKind::ReadDeviceInfo, portName)) return false;
    // A device-information read has no confirmation and no progress window.
    blocks_.Mode = BlockMapMode::None;
    protocol_.StartLink(kind_);
    return true;
}

// One transfer at a time: the device-information read leaves the program usable, so a read or
// write can be asked for while it runs.
bool Transfers::RefusedWhileRunning() {
    if (!Running()) return false;
    prompts_.ShowMessage(base::GetLangText(data_.App, text::kTransferRunning), base::kProgramTitle,
                         base::MessageIcon::Warning, base::MessageButtons::Ok);
    return true;
}

bool Transfers::OpenPortFor(TransferKind kind, const std::string& portName) {
    kind_ = kind;
    const bool deviceInfo = kind == TransferKind::ReadDeviceInfo;
    // Starts one block early because each step adds a block before sending: a device-information
    // read first asks for kDeviceInfoFirst, a configuration read for address 0.
    currentAddress_ = (deviceInfo ? kDeviceInfoFirst : 0) - kBlock;
    endAddress_ = deviceInfo ? kDeviceInfoLast : kLastImageBlock;
    // Cleared so that a link restart before the first request repeats nothing.
    blockRequested_ = false;
    repeatBlock_ = false;
    if (!protocol_.OpenLinkPort(portName)) {
        // A port that failed to open leaves no transfer running.
        kind_ = TransferKind::None;
        return false;
    }
    return true;
}

bool Transfers::Confirmed(bool writing) {
    const auto question = writing ? base::BuiltInText::WriteConfirmation : base::BuiltInText::ReadConfirmation;
    if (prompts_.ShowMessage(std::string(base::BuiltIn(question, data_.App)), base::kProgramTitle,
                             base::MessageIcon::Question, base::MessageButtons::OkCancel) == base::MessageAnswer::Ok)
        return true;
    // Closes the port the Start method opened.
    Abandon();
    return false;
}

void Transfers::Abandon() {
    protocol_.CloseLinkPort();
    kind_ = TransferKind::None;
}

void Transfers::Launch(bool writing) {
    const auto title = writing ? base::BuiltInText::ProgressTitleWrite : base::BuiltInText::ProgressTitleRead;
    prompts_.OpenProgress(std::string(base::BuiltIn(title, data_.App)),
                          std::string(base::BuiltIn(base::BuiltInText::ProgressLabel, data_.App)));
    progressOpen_ = true;
    progressShown_ = 0;
    protocol_.StartLink(kind_);
}

void Transfers::NextBlock() {
    // After a restart the pending block is sent again without advancing.
    if (repeatBlock_) {
        repeatBlock_ = false;
        SendBlock();
        return;
    }
    if (kind_ == TransferKind::WriteConfiguration)
        NextWriteBlock();
    else
        NextReadBlock();
}

void Transfers::NextReadBlock() {
    currentAddress_ += kBlock;
    // No value once the include list is used up, which ends the bitmap pass.
    std::optional<std::int32_t> mapped = blocks_.Map(currentAddress_);
    if (!mapped) {
        // The bitmaps are in: from now on only the slots of present channels are read.
        blocks_.SkipList = ReadSkipList(data_.Image, blocks_.IncludeList);
        progressTotal_ = link::ProgressTotal(blocks_.SkipList);
        progressCounter_ = 0;
        blocks_.Mode = BlockMapMode::Skip;
        // The present-channel pass starts again from address 0.
        mapped = blocks_.Map(0);
    }
    currentAddress_ = *mapped;
    if (currentAddress_ > endAddress_) {
        protocol_.SendEndRequest();
        return;
    }
    // Only the Skip pass of a configuration read counts, so the bitmap pass and device-information
    // reads leave the progress alone.
    if (kind_ == TransferKind::ReadConfiguration && blocks_.Mode == BlockMapMode::Skip) CountProgress();
    SendBlock();
}

void Transfers::NextWriteBlock() {
    // Each step moves one block on and lets the map carry the address past skipped blocks.
    currentAddress_ = *blocks_.Map(currentAddress_ + kBlock);
    // Counted before the end test, so the end request is what brings a write to 100 %.
    CountProgress();
    if (currentAddress_ > endAddress_) {
        protocol_.SendEndRequest();
        return;
    }
    SendBlock();
}

void Transfers::SendBlock() {
    blockRequested_ = true;
    // The address goes out as 16 bits.
    const auto address = static_cast<std::uint16_t>(currentAddress_);
    if (kind_ == TransferKind::WriteConfiguration)
        protocol_.SendWriteRequest(address, data_.Image.Range(address, kBlockLength));
    else
        protocol_.SendReadRequest(address);
}

void Transfers::StoreReadBlock(std::uint16_t address, std::span<const std::uint8_t> data) {
    // Replies in the device-information range go to DeviceBlock. The copy stops at the block's
    // end: at offset 10 of a 16-byte block, at most 6 bytes are taken.
    if (address >= kDeviceInfoFirst && address <= kDeviceInfoLast) {
        auto& block = data_.DeviceBlock.Bytes;
        const std::size_t offset = address - kDeviceInfoFirst;
        std::copy_n(data.begin(), std::min(data.size(), block.size() - offset), block.begin() + offset);
    } else if (address + data.size() <= codeplug::address::kImageSize) {
        std::ranges::copy(data, data_.Image.Range(address, data.size()).begin());
    }
}

void Transfers::ProgressStart() {
    progressShown_ = 0;
    if (progressOpen_) prompts_.SetProgress(0);
}

void Transfers::LinkRestarted() {
    // A restart repeats the block only when one was requested; otherwise the next step simply
    // advances.
    repeatBlock_ = blockRequested_;
}

void Transfers::CountProgress() {
    ++progressCounter_;
    // Dividing by total + 1 keeps the bar under 100 until the count exceeds the total: with a
    // total of 9, the ninth block shows 90 and the tenth count shows 100.
    const int percent = std::min(100, progressCounter_ * 100 / (progressTotal_ + 1));
    if (percent == progressShown_) return;
    progressShown_ = percent;
    if (progressOpen_) prompts_.SetProgress(percent);
}

void Transfers::EndTransfer(bool success) {
    // Kept because kind_ is cleared below, while the message and the Ended hook still need it.
    const TransferKind kind = kind_;
    if (progressOpen_) {
        prompts_.CloseProgress();
        progressOpen_ = false;
    }
    // The identification is taken before Stop.
    const Identification radio = protocol_.Radio();
    protocol_.Stop();
    if (!success) {
        ShowText(kind == TransferKind::ReadConfiguration    ? text::kReadFailed
                 : kind == TransferKind::WriteConfiguration ? text::kWriteFailed
                                                            : text::kDeviceInfoFailed,
                 true);
    } else if (kind == TransferKind::ReadConfiguration) {
        base::AppState& app = data_.App;
        // The model type is set before decoding starts.
        codeplug::SetModelType(app, radio.ModelType);
        // The live configuration stays as it is until the decoded one is adopted as a whole.
        const auto decoded = std::make_unique<codeplug::Configuration>(data_.Config);
        codeplug::CodecContext context{data_.Image, *decoded, data_.Observer, app};
        codeplug::DecodeAll(context);
        data_.ReadAdopted(*decoded);
        if (Hooks.RecordsReplaced) Hooks.RecordsReplaced();
        ShowText(text::kReadDone, false);
    } else if (kind == TransferKind::WriteConfiguration) {
        ShowText(text::kWriteDone, false);
    } else if (kind == TransferKind::ReadDeviceInfo) {
        data_.Device = codeplug::DecodeDeviceInfo(data_.DeviceBlock);
        if (Hooks.DeviceInfoReady) Hooks.DeviceInfoReady();
    }
    // kind_ is None before the Ended hook runs.
    kind_ = TransferKind::None;
    if (Hooks.Ended) Hooks.Ended(kind, success);
}

void Transfers::ShowText(std::int32_t key, bool failure) {
    // Failures show the critical icon, everything else the information icon.
    prompts_.ShowMessage(base::GetLangText(data_.App, key), base::kProgramTitle,
                         failure ? base::MessageIcon::Critical : base::MessageIcon::Information,
                         base::MessageButtons::Ok);
}

}  // namespace mv38::link
