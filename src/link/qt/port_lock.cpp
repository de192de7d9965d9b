/*
 * Reads the lock files that serial programs leave for a device, decides whether the process each
 * one names still runs, and deletes those whose process has gone. InspectPortLock takes the first
 * line as a process id and the third line as a host name, and marks a lock Stale only when it
 * names a readable process on this host that no longer exists. RemainingPortLock looks in the
 * folders in order and returns at once on a held lock. Stale locks are removed only after every
 * folder has been looked at, through RemoveStalePortLock, which reads each file again before
 * deleting it.
 */
#include "link/qt/port_lock.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>

namespace mv38::link {
namespace {

constexpr std::string_view kDeviceFolder = "/dev/";
// Only this many bytes of a lock file are read; anything after them is ignored.
constexpr std::size_t kLongestLockFile = 4096;

std::string_view Trimmed(std::string_view text) {
    // NUL counts as blank with spaces, tabs and carriage returns, so NUL-padded lines and CRLF
    // line ends still parse.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\0'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Returns line number index counting from 0, without its newline, or empty when the text has fewer
// lines: Line("12\nprog\nhost", 2) gives "host".
std::string_view Line(std::string_view text, std::size_t index) {
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find('\n'));
}

long ProcessOf(std::string_view content) {
    const std::string_view digits = Trimmed(Line(content, 0));
    long process = 0;
    // The whole trimmed line must be digits: "  4711" gives 4711, while "4711x", an empty file or
    // a value too large for long give 0, and "-3" parses but is turned into 0 below.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return 0;
    return process > 0 ? process : 0;
}

std::string ThisHost() {
    std::array<char, 256> name{};
    // The array is zero-filled and gethostname gets one byte less, so the name stays terminated.
    // On failure the name is empty, and then any host a lock file names counts as another host.
    if (gethostname(name.data(), name.size() - 1) != 0) return {};
    return name.data();
}

// A process that exists but belongs to another user answers EPERM: it is alive all the same.
bool Alive(long process) { return kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM; }

}  // namespace

std::string PortLockFileName(const std::string& devicePath) {
    std::string name = devicePath.starts_with(kDeviceFolder) ? devicePath.substr(kDeviceFolder.size()) : devicePath;
    std::replace(name.begin(), name.end(), '/', '_');
    return "LCK.." + name;
}

PortLock InspectPortLock(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string content(kLongestLockFile, '\0');
    stream.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(stream.gcount()));

    PortLock lock{PortLock::State::Held, file, ProcessOf(content)};
    const std::string_view host = Trimmed(Line(content, 2));
    // A lock file without a host line counts as this host's. Alive is asked only for a nonzero
    // process on this host, so a lock naming no process or naming another host stays Held.
    const bool otherHost = !host.empty() && host != ThisHost();
    if (lock.Process != 0 && !otherHost && !Alive(lock.Process)) lock.What = PortLock::State::Stale;
    return lock;
}

bool RemoveStalePortLock(const PortLock& lock) {
    if (lock.What != PortLock::State::Stale) return false;
    std::error_code error;
    // A file that is already gone counts as removed, unless the existence check itself failed.
    if (!std::filesystem::exists(lock.File, error)) return !error;
    // Looked at again: in the meantime another program may have put its own lock in its place.
    const PortLock now = InspectPortLock(lock.File);
    // The process is compared as well, so a new stale lock of a different process is not removed
    // on the strength of the old inspection.
    if (now.What != PortLock::State::Stale || now.Process != lock.Process) return false;
    // A failed remove still counts as success when the file has vanished in the meantime.
    return std::filesystem::remove(lock.File, error) || !std::filesystem::exists(lock.File, error);
}

std::vector<std::filesystem::path> SystemLockFolders() {
    return {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp", "/var/tmp", "/run/lock"};
}

std::optional<PortLock> RemainingPortLock(const std::vector<std::filesystem::path>& folders,
                                          const std::string& devicePath) {
    const std::string name = PortLockFileName(devicePath);
    std::vector<PortLock> stale;
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        const std::filesystem::path file = folder / name;
        // Missing files and folders that cannot be read are skipped.
        if (!std::filesystem::is_regular_file(file, error)) continue;
        const PortLock lock = InspectPortLock(file);
        // A held lock in any folder ends the search before anything is deleted, so no file is
        // removed while the device is in use.
        if (lock.What == PortLock::State::Held) return lock;
        stale.push_back(lock);
    }
    for (const PortLock& lock : stale) {
        // Later stale locks are not tried once one cannot be removed.
        if (!RemoveStalePortLock(lock)) return lock;
    }
    return std::nullopt;
}

}  // namespace mv38::link
