/*
 * Lists the system's serial ports through QSerialPortInfo and numbers them with NumberPorts.
 * Before numbering, the numbers given out earlier are loaded from an INI file, and the file is
 * written back only when new devices got numbers. Each ListPorts call reads the system and the
 * file afresh; PortExists and FirstPort each call it, so they can update the file too.
 */
#include "link/qt/system_port_catalog.h"

#include <QSerialPortInfo>
#include <QSettings>
#include <QStandardPaths>

namespace mv38::link {

namespace {

constexpr const char* kAssignmentsArray = "PortNumbers";

std::string IdentityOf(const QSerialPortInfo& info) {
    // All three of serial number, vendor and product must be present; otherwise the path is the
    // identity. Example: vendor 0x1a and product 0x2b give "usb:001a:002b:" followed by the serial
    // number.
    if (!info.serialNumber().isEmpty() && info.hasVendorIdentifier() && info.hasProductIdentifier()) {
        return QStringLiteral("usb:%1:%2:%3")
            .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
            .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'))
            .arg(info.serialNumber())
            .toStdString();
    }
    return info.systemLocation().toStdString();
}

}  // namespace

SystemPortCatalog::SystemPortCatalog()
    : SystemPortCatalog(QSettings(QSettings::IniFormat, QSettings::UserScope, "MV_38", "ports").fileName()) {}

SystemPortCatalog::SystemPortCatalog(QString assignmentsFile) : assignmentsFile_(std::move(assignmentsFile)) {}

std::vector<NumberedPort> SystemPortCatalog::ListPorts() const {
    std::vector<SerialDevice> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        devices.push_back({info.systemLocation().toStdString(), info.description().toStdString(), IdentityOf(info)});
    }

    QSettings store(assignmentsFile_, QSettings::IniFormat);
    PortNumberAssignments assignments;
    const int stored = store.beginReadArray(kAssignmentsArray);
    for (int i = 0; i < stored; ++i) {
        store.setArrayIndex(i);
        const int number = store.value("number").toInt();
        // Entries whose number is 0, negative or not a number are dropped; a device stored twice
        // keeps the later number.
        if (number > 0) assignments[store.value("device").toString().toStdString()] = number;
    }
    store.endArray();

    const std::size_t known = assignments.size();
    std::vector<NumberedPort> ports = NumberPorts(devices, assignments);
    // NumberPorts only adds entries, so a change in size means new devices were numbered. The
    // whole array is then rewritten from the map, without the entries dropped on reading.
    if (assignments.size() != known) {
        store.beginWriteArray(kAssignmentsArray, static_cast<int>(assignments.size()));
        int index = 0;
        for (const auto& [identity, number] : assignments) {
            store.setArrayIndex(index++);
            store.setValue("device", QString::fromStdString(identity));
            store.setValue("number", number);
        }
        store.endArray();
    }
    return ports;
}

// Lists the ports again, which may also record newly numbered devices.
bool SystemPortCatalog::PortExists(int portNumber) const { return link::PortExists(ListPorts(), portNumber); }

int SystemPortCatalog::FirstPort() const { return link::FirstPort(ListPorts()); }

}  // namespace mv38::link
