/*
 * Builds and checks the byte frames of the programming protocol. DataFrame starts from the four
 * bytes of ReadRequest, swaps the command to 'W', then appends the data, a checksum and the ACK.
 * ParseDataFrame checks that same layout in reverse. IdentificationReply fills a fixed-length
 * reply from model and version text.
 */
#include "link/frames.h"

namespace mv38::link {

std::uint8_t FrameChecksum(std::span<const std::uint8_t> bytes) {
    std::uint8_t sum = 0;
    // The cast keeps the sum wrapping at 256: 0xF0 + 0x20 gives 0x10.
    for (std::uint8_t byte : bytes) sum = static_cast<std::uint8_t>(sum + byte);
    return sum;
}

Bytes ReadRequest(std::uint16_t address, std::uint8_t length) {
    return {kReadCommand, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
            length};
}

Bytes DataFrame(std::uint16_t address, std::span<const std::uint8_t> data) {
    Bytes frame;
    frame.reserve(data.size() + kDataFrameOverhead);
    // Reusing the read request lays out the address and length bytes in one place; only the
    // command byte differs.
    for (std::uint8_t byte : ReadRequest(address, static_cast<std::uint8_t>(data.size()))) frame.push_back(byte);
    frame[0] = kWriteCommand;
    for (std::uint8_t byte : data) frame.push_back(byte);
    // Summing from index 1 leaves the command byte out of the checksum.
    frame.push_back(FrameChecksum(std::span(frame).subspan(1)));
    frame.push_back(kAck);
    return frame;
}

std::optional<DataFrameView> ParseDataFrame(std::span<const std::uint8_t> frame) {
    if (frame.size() < kDataFrameOverhead || frame[0] != kWriteCommand) return std::nullopt;
    const std::size_t length = frame[3];
    // The size must match the length byte exactly: a 16-byte block makes a 22-byte frame, and any
    // extra or missing byte rejects it.
    if (frame.size() != length + kDataFrameOverhead || frame.back() != kAck) return std::nullopt;
    // Bytes 1 to length+3 are the address, length and data, the same bytes DataFrame summed.
    if (frame[frame.size() - 2] != FrameChecksum(frame.subspan(1, length + 3))) return std::nullopt;
    // Data views the caller's bytes rather than copying them, so it lasts only as long as they do.
    return DataFrameView{static_cast<std::uint16_t>(frame[1] << 8 | frame[2]), frame.subspan(4, length)};
}

Bytes IdentificationReply(std::string_view model, std::uint8_t modelType, std::string_view version) {
    Bytes reply(kIdentificationReplyLength, 0x00);
    reply[0] = kIdentifyReplyCommand;
    for (std::size_t i = 0; i < kIdentificationModelLength; ++i)
        reply[kIdentificationModelOffset + i] = i < model.size() ? static_cast<std::uint8_t>(model[i]) : 0xFF;
    reply[kIdentificationTypeOffset] = modelType;
    // Version bytes beyond the text keep the 00 the reply was built with; longer text is cut at
    // four bytes.
    for (std::size_t i = 0; i < kIdentificationVersionLength && i < version.size(); ++i)
        reply[kIdentificationVersionOffset + i] = static_cast<std::uint8_t>(version[i]);
    reply.back() = kAck;
    return reply;
}

}  // namespace mv38::link
