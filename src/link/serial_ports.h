#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mv38::link {

// A serial device as the system reports it.
struct SerialDevice {
    std::string Path;         // "/dev/ttyUSB0"
    std::string Description;  // what the driver calls it
    std::string Identity;     // what recognises the same device again, wherever it is plugged in
};

// A port as the user sees it: "COM" + Number, beside its device path and description.
struct NumberedPort {
    int Number = 0;
    std::string Path;
    std::string Description;
    bool operator==(const NumberedPort&) const = default;
};

// Numbers given out so far, by device identity; kept between runs.
using PortNumberAssignments = std::map<std::string, int>;

// Port numbering. A device seen before keeps its number, also while it is unplugged, so a cable
// plugged back in finds its old number again. A device never seen before gets the lowest number
// from 1 up that no device has had; several new devices are numbered in the order of their device
// paths, digits compared as numbers (ttyS2 before ttyS10). Returns the ports present, ordered by
// number, and adds the new devices to the assignments.
std::vector<NumberedPort> NumberPorts(const std::vector<SerialDevice>& devices,
                                      PortNumberAssignments& assignments);

bool PortExists(const std::vector<NumberedPort>& ports, int number);
// The number of the first port, 0 when there is none.
int FirstPort(const std::vector<NumberedPort>& ports);

// The serial ports present on this machine. The port settings window and the command-line tool
// list them through this, so tests can stand in a fixed list.
class PortCatalog {
public:
    virtual ~PortCatalog() = default;
    // Looks at the system again; ordered by number.
    virtual std::vector<NumberedPort> ListPorts() const = 0;
};

// Where a port name chosen by the user leads. A number ("3") or "COM" + number is looked up among
// the ports; anything else is taken as a device path, which also reaches devices no listing shows
// (pseudo-terminals). Path is empty when the name leads nowhere; Problem then says why.
struct ResolvedPort {
    std::string Path;
    std::string Problem;
};
ResolvedPort ResolvePortName(const std::string& name, const std::vector<NumberedPort>& ports);

// The number of a port name given as "3" or "COM3"; no value for a device path.
std::optional<int> PortNumberOf(const std::string& name);

}  // namespace mv38::link
