#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The frames of the programming protocol. Addresses travel high byte first; the cable echoes every
// byte the program sends, so each reply arrives behind a copy of its request.
namespace mv38::link {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kIdentifyCommand = 0x02;
inline constexpr std::uint8_t kIdentifyReplyCommand = 'I';
inline constexpr std::uint8_t kReadCommand = 'R';
inline constexpr std::uint8_t kWriteCommand = 'W';

inline constexpr std::array<std::uint8_t, 7> kHandshakeRequest{'P', 'R', 'O', 'G', 'R', 'A', 'M'};
inline constexpr std::array<std::uint8_t, 3> kHandshakeReply{'J', 'Z', kAck};
inline constexpr std::array<std::uint8_t, 1> kIdentifyRequest{kIdentifyCommand};
inline constexpr std::array<std::uint8_t, 3> kEndRequest{'E', 'N', 'D'};

inline constexpr std::size_t kBlockLength = 16;
inline constexpr std::size_t kDataFrameOverhead = 6;  // command, address (2), length, checksum, ACK
inline constexpr std::size_t kDataFrameLength = kBlockLength + kDataFrameOverhead;

// Identification reply: 'I', model text (7), model type (1), version text (4), 2 spare bytes, ACK.
inline constexpr std::size_t kIdentificationReplyLength = 16;
inline constexpr std::size_t kIdentificationModelOffset = 1;
inline constexpr std::size_t kIdentificationModelLength = 7;
inline constexpr std::size_t kIdentificationTypeOffset = 8;
inline constexpr std::size_t kIdentificationVersionOffset = 9;
inline constexpr std::size_t kIdentificationVersionLength = 4;

// Radio addresses outside the configuration image.
inline constexpr std::uint16_t kDeviceInfoFirst = 0x3B00;  // 256 bytes of device information
inline constexpr std::uint16_t kDeviceInfoLast = 0x3BFF;
inline constexpr std::uint16_t kPasswordBlockAddress = 0x3B10;
inline constexpr std::size_t kPasswordOffset = 8;  // within the password block's data
inline constexpr std::size_t kPasswordLength = 4;

// Sum modulo 256 of the bytes: a data frame's checksum covers its address, length and data.
std::uint8_t FrameChecksum(std::span<const std::uint8_t> bytes);

// 'R', address high, address low, length.
Bytes ReadRequest(std::uint16_t address, std::uint8_t length);

// 'W', address high, address low, length, data, checksum, ACK: the write request and the read
// reply share this form.
Bytes DataFrame(std::uint16_t address, std::span<const std::uint8_t> data);

struct DataFrameView {
    std::uint16_t Address = 0;
    std::span<const std::uint8_t> Data;
};

// The frame of DataFrame read back: exactly one whole frame with a matching checksum and the ACK.
std::optional<DataFrameView> ParseDataFrame(std::span<const std::uint8_t> frame);

// The radio's identification reply; the model text is padded with FF, the version text with 00.
Bytes IdentificationReply(std::string_view model, std::uint8_t modelType, std::string_view version);

}  // namespace mv38::link
