/*
 * Reads and writes whole files as bytes. ReadFileBytes caps its read at maxBytes + 1, so a caller
 * can tell an oversized file by the length it gets back. WriteFileReplacing writes into a
 * ".saving" file beside the target, copies the target's permissions onto it and renames it over
 * the target.
 */
#include "base/file_io.h"

#include <fstream>
#include <system_error>

namespace mv38::base {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes) {
    // A folder opens like a file here but reads as empty.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One byte past the limit: with maxBytes 4, a 10-byte file gives 5 bytes, which tells the
    // caller the file is too long.
    std::vector<std::uint8_t> bytes(maxBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    // A short file sets eof and fail but not bad, so only the bytes actually read are kept.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

namespace {

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".saving";
    return temporary;
}

bool WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // close flushes, and a write error at flush time shows only in fail afterwards.
    return !out.fail();
}

}  // namespace

bool WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // A link is followed so that the file it names is replaced, not the link itself.
    std::error_code error;
    std::filesystem::path target = path;
    if (std::filesystem::is_symlink(path, error)) {
        const std::filesystem::path resolved = std::filesystem::canonical(path, error);
        if (!error) target = resolved;
    }

    const std::filesystem::path temporary = TemporaryBeside(target);
    if (!WriteWholeFile(temporary, bytes)) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    // The new file keeps the access rights the old one had.
    const auto previous = std::filesystem::status(target, error);
    if (!error && std::filesystem::exists(previous)) {
        std::filesystem::permissions(temporary, previous.permissions(), error);
    }
    // The rename puts the finished file in the target's place in one step; if it fails, the
    // temporary is removed.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace mv38::base
