#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace mv38::base {

// The whole content of a file, or nothing when it cannot be opened or read. Reads at most
// maxBytes + 1 bytes so that an oversized file is noticed without being read whole.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes);

// Writes the bytes to a temporary file beside the target and puts it in the target's place only
// once every byte is written and the file is closed, so a fault (a full disk, a vanished folder)
// never leaves a truncated target behind: the previous file, if any, stays as it was. Returns
// false on any fault; the temporary file is removed then.
bool WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace mv38::base
