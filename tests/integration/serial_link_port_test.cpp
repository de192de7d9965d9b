/*
 * Exercises SerialLinkPort against a simulator device. Replies are handed on only once a receive
 * threshold is reached, buffers are emptied before each send, a vanished device is closed and
 * reported once, and failed opens explain why. Recorder receives both the port's chunks and its
 * trace, so a test can tell bytes that arrived apart from chunks that were delivered. Line bundles
 * a simulator, a port and a recorder, and Exchange sets the threshold before each send.
 */
#include "link/qt/serial_link_port.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "link/frames.h"
#include "link/link_receiver.h"
#include "link/qt/link_trace.h"
#include "link/qt/port_lock.h"
#include "link/qt/port_open_failure.h"
#include "link/qt/reply_timer.h"
#include "link/serial_ports.h"
#include "simulator_process.h"

namespace mv38::link {
namespace {

using testing::SimulatorProcess;
using testing::WaitUntil;

class NoPorts : public PortCatalog {
public:
    std::vector<NumberedPort> ListPorts() const override { return {}; }
};

// chunks holds a copy of each delivery. bytesArrived counts raw bytes from the trace, which keep
// growing while the port holds them back below the threshold. lost and fired count PortLost and
// TimerFired calls.
class Recorder : public LinkReceiver, public LinkTrace {
public:
    std::vector<Bytes> chunks;
    std::size_t bytesArrived = 0;
    int lost = 0;
    int fired = 0;

    void ChunkReceived(std::span<const std::uint8_t> chunk) override { chunks.emplace_back(chunk.begin(), chunk.end()); }
    void PortLost() override { ++lost; }
    void TimerFired() override { ++fired; }

    void BytesSent(std::span<const std::uint8_t>) override {}
    void BytesReceived(std::span<const std::uint8_t> bytes) override { bytesArrived += bytes.size(); }
    void ReplyTimerExpired() override {}
    void PortEvent(const std::string&) override {}
};

Bytes Concat(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    Bytes all(a.begin(), a.end());
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

struct Line {
    // simulator is declared first, so its path exists before a test opens the port; the recorder's
    // address is registered in the body, after all members are built.
    explicit Line(const QStringList& arguments) : simulator(arguments), port(catalog) {
        port.SetReceiver(&recorder);
        port.SetTrace(&recorder);
    }
    // Sends the request and waits for one chunk of echo and reply together.
    Bytes Exchange(std::span<const std::uint8_t> request, std::size_t replyLength) {
        recorder.chunks.clear();
        // The line echoes the request before the reply, so one chunk must cover both. For example,
        // the handshake with a 3-byte reply waits for its request length plus 3.
        port.SetReceiveThreshold(request.size() + replyLength);
        EXPECT_TRUE(port.Send(request).Ok);
        EXPECT_TRUE(WaitUntil([&] { return !recorder.chunks.empty(); }));
        // An empty result stands for a wait that timed out, after the failed expectation has been
        // recorded.
        return recorder.chunks.empty() ? Bytes{} : recorder.chunks.front();
    }

    SimulatorProcess simulator;
    NoPorts catalog;
    SerialLinkPort port;
    Recorder recorder;
};

TEST(SerialLinkPort, HandsOnAReplyDeliveredInPiecesOnlyOnceTheThresholdIsReached) {
    Line line({"--reply-pieces", "3"});
    ASSERT_TRUE(line.simulator.Started());
    ASSERT_TRUE(line.port.Open(line.simulator.Path()).Ok);

    EXPECT_EQ(line.Exchange(kHandshakeRequest, 3), Concat(kHandshakeRequest, kHandshakeReply));
    const Bytes identification = line.Exchange(kIdentifyRequest, kIdentificationReplyLength);
    // The expected size is 1 plus the reply length, so the identify request echoes back as a
    // single byte.
    EXPECT_EQ(identification.size(), 1 + kIdentificationReplyLength);
    const Bytes request = ReadRequest(0, 16);
    const Bytes reply = line.Exchange(request, kDataFrameLength);
    ASSERT_EQ(reply.size(), request.size() + kDataFrameLength);
    EXPECT_TRUE(ParseDataFrame(std::span(reply).subspan(request.size())).has_value());
    // Although the simulator splits each reply into pieces, the last exchange still arrived as a
    // single chunk.
    EXPECT_EQ(line.recorder.chunks.size(), 1U);
}

TEST(SerialLinkPort, EverySendStartsFromEmptyBuffers) {
    Line line({});
    ASSERT_TRUE(line.simulator.Started());
    ASSERT_TRUE(line.port.Open(line.simulator.Path()).Ok);

    // The handshake reply arrives but stays below the threshold, so it waits in the port.
    line.port.SetReceiveThreshold(100);
    ASSERT_TRUE(line.port.Send(kHandshakeRequest).Ok);
    // bytesArrived shows that the bytes came in through the trace even though no chunk was
    // delivered.
    ASSERT_TRUE(WaitUntil([&] { return line.recorder.bytesArrived >= 10; }));
    EXPECT_TRUE(line.recorder.chunks.empty());

    // If the held handshake bytes survived the send, they would lead this chunk. The first two
    // bytes being the identify command and its reply command show that they were dropped.
    const Bytes identification = line.Exchange(kIdentifyRequest, kIdentificationReplyLength);
    ASSERT_EQ(identification.size(), 1 + kIdentificationReplyLength);
    EXPECT_EQ(identification[0], kIdentifyCommand);
    EXPECT_EQ(identification[1], kIdentifyReplyCommand);
}

TEST(SerialLinkPort, ADeviceThatGoesAwayIsClosedAndReportedOnce) {
    Line line({"--hang-up-after", "1"});
    ASSERT_TRUE(line.simulator.Started());
    ASSERT_TRUE(line.port.Open(line.simulator.Path()).Ok);
    line.Exchange(kHandshakeRequest, 3);
    line.Exchange(ReadRequest(0, 16), kDataFrameLength);

    line.port.SetReceiveThreshold(26);
    // After the exchanges above the simulator hangs up, so this send ends in PortLost rather than
    // in a chunk.
    ASSERT_TRUE(line.port.Send(ReadRequest(16, 16)).Ok);
    ASSERT_TRUE(WaitUntil([&] { return line.recorder.lost > 0; }));
    EXPECT_FALSE(line.port.IsOpen());
    EXPECT_TRUE(line.simulator.WaitForExit());
    // Pending events are processed after the simulator exits, so any second loss report would
    // arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(line.recorder.lost, 1);
    // Once closed, the port refuses to send.
    EXPECT_FALSE(line.port.Send(ReadRequest(16, 16)).Ok);
}

TEST(SerialLinkPort, OpenFailuresNameTheDeviceAndWhatToDo) {
    SimulatorProcess simulator({});
    ASSERT_TRUE(simulator.Started());
    NoPorts catalog;
    // holder keeps the simulator's device open for the whole loop, which is what makes the first
    // case report another holder.
    SerialLinkPort holder(catalog);
    ASSERT_TRUE(holder.Open(simulator.Path()).Ok);

    struct Case {
        std::string name;
        std::string device;
        std::string reasonPart;
    };
    // With an empty catalog, a COM name matches nothing, and 0 is read as no port chosen.
    const Case cases[] = {
        {simulator.Path(), simulator.Path(), "another program holds"},
        {"/dev/mv38-no-such-device", "/dev/mv38-no-such-device", "no such device"},
        {"COM7", "COM7", "COM7 is not present"},
        {"0", "0", "no serial port chosen"},
    };
    for (const Case& c : cases) {
        SerialLinkPort port(catalog);
        const PortResult result = port.Open(c.name);
        EXPECT_FALSE(result.Ok) << c.name;
        EXPECT_FALSE(port.IsOpen()) << c.name;
        EXPECT_EQ(result.Device, c.device);
        EXPECT_NE(result.Reason.find(c.reasonPart), std::string::npos) << result.Reason;
    }
}

TEST(PortOpenFailure, PermissionDeniedNamesTheGroupThatGrantsAccess) {
    const std::string text = DescribeOpenFailure({OpenFailure::Kind::PermissionDenied, "dialout", ""});
    EXPECT_NE(text.find("permission denied"), std::string::npos);
    EXPECT_NE(text.find("\"dialout\""), std::string::npos);
    EXPECT_NE(text.find("membership in that group grants access"), std::string::npos);
}

// A terminal program's lock on the device, a day old, in the system's lock folder: its process
// (the one that runs these tests) is alive, so the port is busy and the lock stays.
TEST(SerialLinkPort, ALockOfALiveProcessKeepsThePortBusyAndStays) {
    SimulatorProcess simulator({});
    ASSERT_TRUE(simulator.Started());
    std::filesystem::path lockFile;
    for (const std::filesystem::path& folder : SystemLockFolders()) {
        // The first existing lock folder this process may read, write and enter is used; without
        // one, the test is skipped.
        if (std::filesystem::is_directory(folder) && access(folder.c_str(), R_OK | W_OK | X_OK) == 0) {
            lockFile = folder / PortLockFileName(simulator.Path());
            break;
        }
    }
    if (lockFile.empty()) GTEST_SKIP() << "no lock folder may be written here";
    // The parent's id stays alive for as long as the test runs, so the lock counts as held.
    const std::string content = std::to_string(getppid()) + "\n";
    std::ofstream(lockFile) << content;
    std::filesystem::last_write_time(lockFile, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));

    NoPorts catalog;
    SerialLinkPort port(catalog);
    const PortResult busy = port.Open(simulator.Path());
    // The lock is read and removed before the checks, so the final Open finds the port free and no
    // lock is left behind.
    std::ifstream stream(lockFile);
    const std::string left{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    std::filesystem::remove(lockFile);
    EXPECT_FALSE(busy.Ok);
    EXPECT_NE(busy.Reason.find("another program holds"), std::string::npos) << busy.Reason;
    EXPECT_NE(busy.Reason.find(lockFile.string()), std::string::npos) << busy.Reason;
    EXPECT_EQ(left, content);
    EXPECT_TRUE(port.Open(simulator.Path()).Ok);
}

// Joining the device's group is the advice only where the group may read and write the device.
TEST(PortOpenFailure, GroupAdviceFollowsTheDeviceMode) {
    struct Case {
        unsigned mode;
        const char* owner;
        const char* group;
        bool joinGroup;
        std::string namesPart;
    };
    // Group permission is the middle octal digit of the mode. A 6 or 7 grants read and write and
    // brings the advice to join, while 4, 2 and 0 do not. The last cases show that an empty owner
    // or group still yields text.
    const Case cases[] = {
        {020660, "root", "dialout", true, "group \"dialout\""},
        {020670, "root", "uucp", true, "usermod -aG uucp"},
        {020660, "root", "", true, "permission denied"},
        {020600, "root", "root", false, "not accessible to its group \"root\""},
        {020000, "root", "dialout", false, "belongs to \"root\""},
        {020640, "root", "dialout", false, "not accessible to its group \"dialout\""},
        {020620, "alice", "tty", false, "belongs to \"alice\""},
        {020606, "root", "dialout", false, "not accessible to its group"},
        {020600, "", "", false, "not accessible to its group, so joining that group does not help"},
    };
    for (const Case& c : cases) {
        const std::string text = DescribeOpenFailure(PermissionFailure(c.mode, c.owner, c.group));
        const std::string mode = std::to_string(c.mode);
        EXPECT_EQ(text.find("permission denied"), 0U) << mode << ": " << text;
        // The usermod advice is expected only when joining helps and a group name is known. So the
        // 020660 case with an empty group gets neither the command nor the does-not-help note.
        EXPECT_EQ(text.find("usermod") != std::string::npos, c.joinGroup && *c.group != '\0') << mode << ": " << text;
        EXPECT_EQ(text.find("does not help") == std::string::npos, c.joinGroup) << mode << ": " << text;
        EXPECT_NE(text.find(c.namesPart), std::string::npos) << mode << ": " << text;
    }
}

TEST(ReplyTimer, FiresOnceAndCanBeStopped) {
    Recorder recorder;
    ReplyTimer timer;
    timer.SetReceiver(&recorder);
    timer.Start(std::chrono::milliseconds(5));
    EXPECT_TRUE(timer.IsActive());
    ASSERT_TRUE(WaitUntil([&] { return recorder.fired > 0; }));
    // The timer turns inactive by itself once it has fired, without a Stop.
    EXPECT_FALSE(timer.IsActive());

    // Still exactly one firing after the wait, so the timer does not repeat.
    EXPECT_EQ(recorder.fired, 1);

    timer.Start(std::chrono::milliseconds(1));
    timer.Stop();
    EXPECT_FALSE(timer.IsActive());
}

}  // namespace
}  // namespace mv38::link
