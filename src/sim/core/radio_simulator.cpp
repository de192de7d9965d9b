/*
 * Plays the radio's side of the link. Receive echoes each chunk, appends it to pending_ and calls
 * ServeFront until the buffer empties or holds only part of a request. Before a handshake, only
 * the handshake text is searched for. After it, the first byte picks identify, read or write, and
 * otherwise the handshake or end text is matched. Every answer goes through Reply, which counts
 * replies and applies the dropped-reply and piece-size faults. The block count it keeps drives the
 * hang-up fault. Reads come from the image or the information block, while writes change only the
 * image.
 */
#include "sim/core/radio_simulator.h"

#include "link/frames.h"

#include <algorithm>
#include <string_view>

namespace mv38::sim {

namespace {

using link::kAck;

std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

const std::string_view kHandshakeText = AsText(link::kHandshakeRequest);
const std::string_view kEndText = AsText(link::kEndRequest);
constexpr std::size_t kFrameHeaderSize = 4;  // command, address high, address low, length

// A pattern that cannot be mistaken for the start of a reply or an echo.
constexpr std::uint8_t kNoisePattern[] = {0xA5, 0x3C, 0x00, 0xFF, 0x81};

// Whole-text match at the front; a prefix of the text is handled by CouldBecome instead.
bool StartsWith(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    return bytes.size() >= text.size() && std::equal(text.begin(), text.end(), bytes.begin());
}

// True while the bytes received so far could still grow into the text.
bool CouldBecome(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    return bytes.size() < text.size() && std::equal(bytes.begin(), bytes.end(), text.begin());
}

}  // namespace

codeplug::CodeplugImage ErasedImage() {
    codeplug::CodeplugImage image;
    // Both erased memories are all 0xFF.
    image.Fill(0xFF);
    return image;
}

InfoBlock ErasedInfoBlock() {
    InfoBlock info;
    info.fill(0xFF);
    return info;
}

RadioSimulator::RadioSimulator(RadioIdentity identity, SimulatorFaults faults)
    : RadioSimulator(std::move(identity), faults, ErasedImage(), ErasedInfoBlock()) {}

RadioSimulator::RadioSimulator(RadioIdentity identity, SimulatorFaults faults,
                               const codeplug::CodeplugImage& image, const InfoBlock& info)
    : identity_(std::move(identity)), faults_(faults), image_(image), info_(info) {
    // Without a password the information block keeps its own password bytes.
    if (!identity_.Password) return;
    const std::string& password = *identity_.Password;
    for (std::size_t i = 0; i < link::kPasswordLength; ++i) {
        // Shorter passwords are padded with 0xFF: "12" in a four-byte field becomes '1', '2', FF,
        // FF. An empty password gives all FF.
        info_[kPasswordOffset + i] = i < password.size() ? static_cast<std::uint8_t>(password[i]) : 0xFF;
    }
}

LineOutput RadioSimulator::Receive(std::span<const std::uint8_t> bytes) {
    LineOutput output;
    // After a hang-up nothing is echoed or answered. An empty chunk produces no echo either.
    if (hungUp_ || bytes.empty()) return output;
    // The check runs before the echo, so the request that triggers the hang-up is neither echoed
    // nor answered. Its bytes are not kept.
    if (faults_.HangUpAfterBlocks > 0 && blockReplies_ >= faults_.HangUpAfterBlocks) {
        // The line drops as the next request goes out, so the replies before it all arrived.
        hungUp_ = true;
        output.HangUp = true;
        pending_.clear();
        return output;
    }

    std::vector<std::uint8_t> echo;
    // Noise goes out only when a chunk starts a new request with the handshake's first byte. The
    // pattern repeats from its start, so 7 noise bytes are the 5 pattern bytes and then its first
    // 2.
    if (faults_.NoiseBeforeEcho > 0 && pending_.empty() && bytes.front() == link::kHandshakeRequest.front()) {
        for (std::size_t i = 0; i < faults_.NoiseBeforeEcho; ++i) {
            echo.push_back(kNoisePattern[i % std::size(kNoisePattern)]);
        }
    }
    echo.insert(echo.end(), bytes.begin(), bytes.end());
    // The whole chunk is echoed as one piece ahead of any reply it completes.
    output.Pieces.push_back(std::move(echo));

    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    // Several requests in one chunk are all answered in order. The loop stops when the buffer is
    // empty or a request at the front is incomplete.
    while (!pending_.empty() && ServeFront(output) == Step::Consumed) {
    }
    return output;
}

RadioSimulator::Step RadioSimulator::ServeFront(LineOutput& output) {
    // Returns Consumed so that handlers can end with return drop(n).
    const auto drop = [this](std::size_t count) {
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
        return Step::Consumed;
    };

    if (!connected_) {
        // Before the handshake the radio listens for nothing but "PROGRAM".
        const auto found = std::search(pending_.begin(), pending_.end(), kHandshakeText.begin(), kHandshakeText.end());
        if (found == pending_.end()) {
            // With no match, only the last size-1 bytes are kept, so a handshake split across
            // chunks is still found. With a 7-byte text, 10 unmatched bytes are cut to their last
            // 6.
            const std::size_t keep = std::min(pending_.size(), kHandshakeText.size() - 1);
            drop(pending_.size() - keep);
            return Step::NeedMore;
        }
        // Any junk before the handshake is dropped with it.
        drop(static_cast<std::size_t>(found - pending_.begin()) + kHandshakeText.size());
        ++handshakes_;
        connected_ = true;
        Reply({link::kHandshakeReply.begin(), link::kHandshakeReply.end()}, false, output);
        return Step::Consumed;
    }

    switch (pending_.front()) {
        case link::kIdentifyCommand:
            drop(1);
            Reply(link::IdentificationReply(identity_.ModelText, identity_.ModelType, identity_.Version), false, output);
            return Step::Consumed;
        case link::kReadCommand: {
            if (pending_.size() < kFrameHeaderSize) return Step::NeedMore;
            // The address is big-endian: bytes 12 34 give 0x1234.
            const auto address = static_cast<std::uint16_t>(pending_[1] << 8 | pending_[2]);
            const std::uint8_t length = pending_[3];
            drop(kFrameHeaderSize);
            ServeRead(address, length, output);
            return Step::Consumed;
        }
        case link::kWriteCommand: {
            if (pending_.size() < kFrameHeaderSize) return Step::NeedMore;
            // The frame is the header, then length data bytes, then 2 trailing bytes. A length of
            // 16 makes 22 bytes, and nothing is taken until all 22 have arrived.
            const std::size_t frameSize = kFrameHeaderSize + pending_[3] + 2;
            if (pending_.size() < frameSize) return Step::NeedMore;
            const std::vector<std::uint8_t> frame(pending_.begin(),
                                                  pending_.begin() + static_cast<std::ptrdiff_t>(frameSize));
            drop(frameSize);
            ServeWrite(frame, output);
            return Step::Consumed;
        }
        default: break;
    }

    // A restarted link sends "PROGRAM" again; the session ends with "END".
    if (CouldBecome(pending_, kHandshakeText) || CouldBecome(pending_, kEndText)) {
        return Step::NeedMore;
    }
    if (StartsWith(pending_, kHandshakeText)) {
        drop(kHandshakeText.size());
        ++handshakes_;
        Reply({link::kHandshakeReply.begin(), link::kHandshakeReply.end()}, false, output);
        return Step::Consumed;
    }
    if (StartsWith(pending_, kEndText)) {
        drop(kEndText.size());
        ++endRequests_;
        connected_ = false;
        if (!faults_.IgnoreEnd) Reply({kAck}, false, output);
        return Step::Consumed;
    }
    // An unrecognised byte is skipped on its own, so parsing picks up again at the very next byte.
    return drop(1);
}

std::uint8_t RadioSimulator::ByteAt(std::uint32_t address) const {
    // The image and the information block are separate ranges. Any address outside both reads as
    // 0xFF, as erased memory would.
    if (address < codeplug::address::kImageSize) return image_.Byte(address);
    if (address >= kInfoBlockAddress && address < kInfoBlockAddress + kInfoBlockSize) {
        return info_[address - kInfoBlockAddress];
    }
    return 0xFF;
}

void RadioSimulator::ServeRead(std::uint16_t address, std::uint8_t length, LineOutput& output) {
    readAddresses_.push_back(address);
    ++readReplies_;
    std::vector<std::uint8_t> data(length);
    // The sum is taken in 32 bits, so a read near 0xFFFF goes past the 16-bit range instead of
    // wrapping to address 0.
    for (std::uint32_t i = 0; i < length; ++i) data[i] = ByteAt(address + i);
    // readReplies_ was already incremented, so a fault setting of 1 hits the first read. A read of
    // 16 bytes at 0x0100 then names 0x0110, while the data stays the bytes requested.
    const bool wrongAddress = faults_.WrongAddress == readReplies_;
    std::vector<std::uint8_t> reply =
        link::DataFrame(static_cast<std::uint16_t>(wrongAddress ? address + length : address), data);
    // The checksum is the second-to-last byte of the frame; 0xFF wraps to 0x00.
    if (faults_.CorruptChecksum == readReplies_) ++reply[reply.size() - 2];
    Reply(std::move(reply), true, output);
}

void RadioSimulator::ServeWrite(std::span<const std::uint8_t> frame, LineOutput& output) {
    // A frame with a wrong checksum or without its final ACK gets no answer, so the sender resends.
    const auto parsed = link::ParseDataFrame(frame);
    if (!parsed) return;
    writeAddresses_.push_back(parsed->Address);
    for (std::size_t i = 0; i < parsed->Data.size(); ++i) {
        // Bytes beyond the image are ignored, so the information block cannot be written. The
        // frame is still acknowledged.
        if (parsed->Address + i < codeplug::address::kImageSize) {
            image_.SetByte(parsed->Address + i, parsed->Data[i]);
        }
    }
    Reply({kAck}, true, output);
}

void RadioSimulator::Reply(std::vector<std::uint8_t> reply, bool isBlock, LineOutput& output) {
    ++replies_;
    // A dropped reply still counts in replies_ and blockReplies_, so it moves the other faults'
    // counts along.
    if (faults_.DropReply != replies_) {
        // A 22-byte reply with a piece size of 8 leaves as pieces of 8, 8 and 6 bytes.
        const std::size_t pieceSize = faults_.ReplyPieceSize > 0 ? faults_.ReplyPieceSize : reply.size();
        for (std::size_t start = 0; start < reply.size(); start += pieceSize) {
            const std::size_t end = std::min(reply.size(), start + pieceSize);
            output.Pieces.emplace_back(reply.begin() + static_cast<std::ptrdiff_t>(start),
                                       reply.begin() + static_cast<std::ptrdiff_t>(end));
        }
    }
    if (isBlock) ++blockReplies_;
}

}  // namespace mv38::sim
