#pragma once

#include <QString>
#include <vector>

#include "base/port_directory.h"
#include "link/serial_ports.h"

namespace mv38::link {

// The serial ports QSerialPortInfo finds, numbered by NumberPorts. The numbers given out are kept
// in an INI file (by default "ports.ini" in the per-user settings folder of "MV_38"), so a device
// keeps its number from one run to the next. USB adapters that report a serial number are
// recognised by vendor, product and serial number, so their number follows them to any USB
// socket; every other device is recognised by its device path. Pseudo-terminals are never listed;
// give their device path instead of a number.
class SystemPortCatalog final : public PortCatalog, public base::PortDirectory {
public:
    SystemPortCatalog();
    explicit SystemPortCatalog(QString assignmentsFile);

    std::vector<NumberedPort> ListPorts() const override;

    bool PortExists(int portNumber) const override;
    int FirstPort() const override;

private:
    QString assignmentsFile_;
};

}  // namespace mv38::link
