#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mv38::link {

// While a program uses a serial device it keeps a lock file in a lock folder: "LCK.." and the
// device's name below /dev with "/" as "_" (LCK..ttyUSB0, LCK..pts_3). Its first line holds the
// process id in decimal, blank padded by some programs; lock files of Qt programs add the
// program's name and the host name on the next lines.
struct PortLock {
    enum class State { Held, Stale };
    State What = State::Held;
    std::filesystem::path File;
    long Process = 0;  // the process the file names; 0 when it names none that can be read
};

std::string PortLockFileName(const std::string& devicePath);

// Held while the process it names is alive (this one included) or cannot be known gone: content
// that names no process, or a process on another host. Stale only when that process is gone.
PortLock InspectPortLock(const std::filesystem::path& file);

// Removes the lock file when it is still stale; a held lock is never touched. False when the file
// stays.
bool RemoveStalePortLock(const PortLock& lock);

// The folders where serial programs on this system keep their lock files, the ones the serial port
// library looks in among them.
std::vector<std::filesystem::path> SystemLockFolders();

// Looks at the device's lock files in the folders before it is opened: stale ones are removed, and
// the first lock that stays (held, or stale but not removable) is returned. None when the device is
// free.
std::optional<PortLock> RemainingPortLock(const std::vector<std::filesystem::path>& folders,
                                          const std::string& devicePath);

}  // namespace mv38::link
