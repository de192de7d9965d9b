/*
 * Checks how serial devices receive numbers that stay the same over time, and how a typed port
 * name is resolved. NumberPorts takes the devices present and the assignment map, which it updates
 * by device identity, and returns the present ports in number order. FirstPort and PortExists look
 * only at that returned list. Device sets the identity to the path when none is given.
 */
#include "link/serial_ports.h"

#include <gtest/gtest.h>

namespace mv38::link {
namespace {

SerialDevice Device(std::string path, std::string identity = "") {
    if (identity.empty()) identity = path;
    return {std::move(path), "desc", std::move(identity)};
}

std::vector<int> Numbers(const std::vector<NumberedPort>& ports) {
    std::vector<int> numbers;
    for (const auto& port : ports) numbers.push_back(port.Number);
    return numbers;
}

TEST(NumberPorts, NewDevicesAreNumberedInNaturalPathOrder) {
    PortNumberAssignments assignments;
    // Sorting is natural, so ttyS2 precedes ttyS10, both precede ttyUSB0, and numbering starts at
    // 1 in that order.
    const auto ports = NumberPorts({Device("/dev/ttyS10"), Device("/dev/ttyUSB0"), Device("/dev/ttyS2")},
                                   assignments);
    ASSERT_EQ(ports.size(), 3U);
    EXPECT_EQ(ports[0], (NumberedPort{1, "/dev/ttyS2", "desc"}));
    EXPECT_EQ(ports[1], (NumberedPort{2, "/dev/ttyS10", "desc"}));
    EXPECT_EQ(ports[2], (NumberedPort{3, "/dev/ttyUSB0", "desc"}));
    EXPECT_EQ(assignments.size(), 3U);
}

TEST(NumberPorts, ADeviceKeepsItsNumberWhereverItIsPluggedAndWhileAbsent) {
    PortNumberAssignments assignments;
    // ttyS0 gets 1 and the first adapter gets 2.
    NumberPorts({Device("/dev/ttyS0"), Device("/dev/ttyUSB0", "usb:0403:6001:A1")}, assignments);

    // The adapter is unplugged and a second adapter arrives: it must not take the absent one's number.
    const auto withoutAdapter = NumberPorts({Device("/dev/ttyS0"), Device("/dev/ttyUSB0", "usb:067b:2303:")},
                                            assignments);
    // Number 2 stays reserved for the absent adapter, so the new identity at the same path gets 3.
    EXPECT_EQ(Numbers(withoutAdapter), (std::vector<int>{1, 3}));

    // The first adapter comes back under another device path and finds its number again.
    const auto bothAdapters = NumberPorts(
        {Device("/dev/ttyUSB0", "usb:067b:2303:"), Device("/dev/ttyUSB1", "usb:0403:6001:A1"), Device("/dev/ttyS0")},
        assignments);
    ASSERT_EQ(bothAdapters.size(), 3U);
    // Numbers follow identity, not path: the first adapter gets 2 again at ttyUSB1, and the output
    // is in number order whatever order the input had.
    EXPECT_EQ(bothAdapters[1], (NumberedPort{2, "/dev/ttyUSB1", "desc"}));
    EXPECT_EQ(Numbers(bothAdapters), (std::vector<int>{1, 2, 3}));
}

TEST(NumberPorts, NewcomersFillTheLowestFreeNumbers) {
    PortNumberAssignments assignments{{"a", 2}, {"b", 5}};
    const auto ports = NumberPorts({Device("/dev/x1", "c"), Device("/dev/x2", "d"), Device("/dev/x3", "b")},
                                   assignments);
    // b keeps 5, while newcomers c and d take 1 and 3, skipping 2, which is held by the absent a.
    EXPECT_EQ(Numbers(ports), (std::vector<int>{1, 3, 5}));
}

TEST(NumberPorts, FirstPortIsTheLowestNumberPresent) {
    PortNumberAssignments assignments{{"/dev/ttyS0", 1}, {"/dev/ttyUSB0", 4}};
    const auto ports = NumberPorts({Device("/dev/ttyUSB0"), Device("/dev/ttyACM0")}, assignments);
    // ttyUSB0 keeps 4, and ttyACM0 takes 2 because 1 is held by the absent ttyS0. The lowest
    // number present is therefore 2, and an empty list gives 0.
    EXPECT_EQ(FirstPort(ports), 2);
    EXPECT_TRUE(PortExists(ports, 4));
    EXPECT_FALSE(PortExists(ports, 1)) << "known but absent";
    EXPECT_EQ(FirstPort({}), 0);
}

TEST(ResolvePortName, NumbersAreLookedUpAndAnythingElseIsADevicePath) {
    const std::vector<NumberedPort> ports{{3, "/dev/ttyS2", ""}, {12, "/dev/ttyUSB0", ""}};
    struct Case {
        std::string name;
        std::string path;
        bool problem;
    };
    // A plain number, or COM and a number in either case, is looked up in the list. Unknown
    // numbers, 0 and an empty name are problems with no path. Anything else, even COMX, is taken
    // as a device path.
    const Case cases[] = {
        {"3", "/dev/ttyS2", false},      {"COM12", "/dev/ttyUSB0", false}, {"com3", "/dev/ttyS2", false},
        {"/dev/pts/7", "/dev/pts/7", false}, {"4", "", true},              {"0", "", true},
        {"", "", true},                  {"COMX", "COMX", false},
    };
    for (const Case& c : cases) {
        const ResolvedPort resolved = ResolvePortName(c.name, ports);
        EXPECT_EQ(resolved.Path, c.path) << c.name;
        EXPECT_EQ(!resolved.Problem.empty(), c.problem) << c.name;
    }
}

}  // namespace
}  // namespace mv38::link
