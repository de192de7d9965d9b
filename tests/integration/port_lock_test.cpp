/*
 * Checks how port lock files are named, read and cleared. InspectPortLock takes a lock's process
 * id from either the fixed-width terminal form or the line-based Qt form, and it calls a lock
 * stale only when that process has ended on this host. RemainingPortLock looks for the device's
 * lock in each given folder, removes stale ones and returns a lock that is still held. GoneProcess
 * supplies the id of a process known to have ended.
 */
#include "link/qt/port_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "support/temp_folder.h"

namespace mv38::link {
namespace {

using testing::TempFolder;

constexpr const char* kDevice = "/dev/ttyUSB0";
constexpr const char* kLockFile = "LCK..ttyUSB0";

// The id of a process that has ended: a child that exits at once and is reaped.
long GoneProcess() {
    // Until waitpid reaps it, the child's id still exists as a zombie, so it is reaped before the
    // id is returned.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// As serial terminal programs write it: the id in ten places and a line end.
std::string TerminalLock(long process) {
    std::array<char, 32> text{};
    // Right-aligned in ten characters: process 1234 gives six blanks, then 1234 and a newline.
    std::snprintf(text.data(), text.size(), "%10ld\n", process);
    return text.data();
}

// As Qt programs write it: id, program name and host on lines of their own.
std::string QtLock(long process, const std::string& host) {
    return std::to_string(process) + "\nminicom\n" + host + "\n";
}

std::string ThisHost() {
    std::array<char, 256> name{};
    // The array starts zeroed and only size - 1 bytes are offered, so the name stays
    // zero-terminated even when it is cut short.
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

TEST(PortLock, LockFileNamesFollowTheDeviceBelowDev) {
    // The /dev/ prefix is dropped and each remaining slash becomes an underscore. A path outside
    // /dev keeps its leading slash, which turns into the underscore right after LCK..
    EXPECT_EQ(PortLockFileName("/dev/ttyUSB0"), "LCK..ttyUSB0");
    EXPECT_EQ(PortLockFileName("/dev/pts/3"), "LCK..pts_3");
    EXPECT_EQ(PortLockFileName("/home/user/port"), "LCK.._home_user_port");
}

TEST(PortLock, OnlyALockWhoseProcessIsGoneIsStale) {
    const long gone = GoneProcess();
    struct Case {
        const char* what;
        std::string content;
        PortLock::State state;
        long process;
    };
    // A lock naming another host is expected to stay held even with an ended id. Unreadable, zero,
    // negative and empty ids also count as held and report process 0.
    const Case cases[] = {
        {"this process", TerminalLock(getpid()), PortLock::State::Held, getpid()},
        {"the parent process", TerminalLock(getppid()), PortLock::State::Held, getppid()},
        {"the parent process, Qt form", QtLock(getppid(), ThisHost()), PortLock::State::Held, getppid()},
        {"an ended process", TerminalLock(gone), PortLock::State::Stale, gone},
        {"an ended process, Qt form", QtLock(gone, ThisHost()), PortLock::State::Stale, gone},
        {"an ended process without a line end", std::to_string(gone), PortLock::State::Stale, gone},
        {"a process on another host", QtLock(gone, "elsewhere.example"), PortLock::State::Held, gone},
        {"no process id", "hello\n", PortLock::State::Held, 0},
        {"process id 0", TerminalLock(0), PortLock::State::Held, 0},
        {"negative process id", TerminalLock(-1), PortLock::State::Held, 0},
        {"empty file", "", PortLock::State::Held, 0},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const PortLock lock = InspectPortLock(folder.Write(kLockFile, c.content));
        EXPECT_EQ(lock.What, c.state) << c.what;
        EXPECT_EQ(lock.Process, c.process) << c.what;
    }
}

TEST(PortLock, ALiveLockKeepsThePortBusyAndStays) {
    TempFolder folder;
    const auto file = folder.Write(kLockFile, TerminalLock(getppid()));
    // However old it is.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));

    const auto remaining = RemainingPortLock({folder.Path()}, kDevice);
    ASSERT_TRUE(remaining.has_value());
    EXPECT_EQ(remaining->What, PortLock::State::Held);
    EXPECT_EQ(remaining->File, file);
    // Removal is refused for a held lock, and its content is left byte for byte.
    EXPECT_FALSE(RemoveStalePortLock(*remaining));
    EXPECT_EQ(folder.Read(kLockFile), TerminalLock(getppid()));
}

TEST(PortLock, AStaleLockIsRemovedAndFreesThePort) {
    TempFolder folder;
    folder.Write(kLockFile, TerminalLock(GoneProcess()));
    // The first lookup removes the stale file and reports nothing; the second finds no file and
    // still reports nothing.
    EXPECT_FALSE(RemainingPortLock({folder.Path()}, kDevice).has_value());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / kLockFile));
    EXPECT_FALSE(RemainingPortLock({folder.Path()}, kDevice).has_value());
}

TEST(PortLock, EveryFolderIsLookedAtAndALiveLockWins) {
    TempFolder first;
    TempFolder second;
    first.Write(kLockFile, TerminalLock(GoneProcess()));
    second.Write(kLockFile, QtLock(getpid(), ThisHost()));
    // A lock for another device in the first folder must be left alone.
    first.Write("LCK..ttyUSB1", TerminalLock(getpid()));

    // The stale lock in the first folder does not end the search; the live one in the second
    // folder is returned.
    const auto remaining = RemainingPortLock({first.Path(), second.Path()}, kDevice);
    ASSERT_TRUE(remaining.has_value());
    EXPECT_EQ(remaining->File, second.Path() / kLockFile);
    EXPECT_EQ(remaining->Process, getpid());
    EXPECT_TRUE(std::filesystem::exists(second.Path() / kLockFile));
    EXPECT_TRUE(std::filesystem::exists(first.Path() / "LCK..ttyUSB1"));
}

}  // namespace
}  // namespace mv38::link
