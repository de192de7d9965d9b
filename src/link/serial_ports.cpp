/*
 * Gives serial devices port numbers that stay stable across runs, and turns the port name a user
 * chose into a device path. NumberPorts reads and extends the assignments map its caller keeps;
 * PortExists and FirstPort query the list it returns. PortNumberOf parses a name, and
 * ResolvePortName looks that number up in the same list.
 */
#include "link/serial_ports.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace mv38::link {

namespace {

// Splits "/dev/ttyS10" into "/dev/ttyS" and 10 so that ttyS2 sorts before ttyS10.
std::pair<std::string, long long> NaturalKey(const std::string& path) {
    std::size_t digits = path.size();
    // At most 9 trailing digits are taken, so stoll cannot overflow. A path without trailing
    // digits gets -1 and sorts before numbered paths with the same prefix: "/dev/ttyS10" gives
    // ("/dev/ttyS", 10), "/dev/ttyS" gives ("/dev/ttyS", -1).
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(path[digits - 1])) && path.size() - digits < 9) {
        --digits;
    }
    const long long number = digits < path.size() ? std::stoll(path.substr(digits)) : -1;
    return {path.substr(0, digits), number};
}

}  // namespace

std::vector<NumberedPort> NumberPorts(const std::vector<SerialDevice>& devices,
                                      PortNumberAssignments& assignments) {
    std::vector<const SerialDevice*> newcomers;
    for (const SerialDevice& device : devices) {
        if (!assignments.contains(device.Identity)) newcomers.push_back(&device);
    }
    std::sort(newcomers.begin(), newcomers.end(), [](const SerialDevice* a, const SerialDevice* b) {
        return NaturalKey(a->Path) < NaturalKey(b->Path);
    });

    std::set<int> taken;
    for (const auto& [identity, number] : assignments) taken.insert(number);
    // The candidate only grows, since newcomers are numbered in order. Example: with 1 and 3
    // taken, two new devices get 2 and 4.
    int candidate = 1;
    for (const SerialDevice* device : newcomers) {
        // The first copy in path order gets the number; the others share it.
        if (assignments.contains(device->Identity)) continue;  // the same device listed twice
        while (taken.contains(candidate)) ++candidate;
        assignments[device->Identity] = candidate;
        taken.insert(candidate);
    }

    std::vector<NumberedPort> ports;
    std::set<int> listed;
    for (const SerialDevice& device : devices) {
        // Cannot throw: every identity in devices has an entry by now.
        const int number = assignments.at(device.Identity);
        // Devices sharing a number appear once, the first in the system's order.
        if (listed.insert(number).second) ports.push_back({number, device.Path, device.Description});
    }
    std::sort(ports.begin(), ports.end(),
              [](const NumberedPort& a, const NumberedPort& b) { return a.Number < b.Number; });
    return ports;
}

bool PortExists(const std::vector<NumberedPort>& ports, int number) {
    return std::any_of(ports.begin(), ports.end(), [number](const NumberedPort& port) { return port.Number == number; });
}

int FirstPort(const std::vector<NumberedPort>& ports) { return ports.empty() ? 0 : ports.front().Number; }

std::optional<int> PortNumberOf(const std::string& name) {
    std::string digits = name;
    // "COM" is stripped only in all capitals or all lower case and only when something follows it,
    // so "COM" alone stays and fails the digit test.
    if (digits.size() > 3 && (digits.compare(0, 3, "COM") == 0 || digits.compare(0, 3, "com") == 0)) {
        digits = digits.substr(3);
    }
    // Six digits at most keep stoi from overflowing; "COM0" and "0" give 0.
    if (digits.empty() || digits.size() > 6 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return std::nullopt;
    }
    return std::stoi(digits);
}

ResolvedPort ResolvePortName(const std::string& name, const std::vector<NumberedPort>& ports) {
    // An empty name is treated as number 0.
    const std::optional<int> number = name.empty() ? 0 : PortNumberOf(name);
    // Any name that is not a number goes through unchecked as a device path.
    if (!number) return {name, ""};
    if (*number == 0) return {"", "no serial port chosen"};
    for (const NumberedPort& port : ports) {
        if (port.Number == *number) return {port.Path, ""};
    }
    return {"", "serial port COM" + std::to_string(*number) + " is not present"};
}

}  // namespace mv38::link
