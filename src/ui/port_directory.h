#pragma once

#include <QString>
#include <vector>

namespace mv38::ui {

// One serial port the machine has, as the port window lists it.
struct PortEntry {
    int Number = 0;       // the "COM" number the user picks
    QString DevicePath;   // e.g. /dev/ttyUSB0
    QString Description;
};

// The serial ports present, in the order the system reports them; tests give a fake list.
class PortDirectory {
public:
    virtual ~PortDirectory() = default;
    virtual std::vector<PortEntry> ListPorts() = 0;
};

}  // namespace mv38::ui
