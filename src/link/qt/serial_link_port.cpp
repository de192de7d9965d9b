#include "link/qt/serial_link_port.h"

#include "link/link_receiver.h"
#include "link/qt/link_trace.h"
#include "link/qt/port_lock.h"
#include "link/qt/port_open_failure.h"
#include "link/serial_ports.h"

namespace mv38::link {

namespace {

std::string LockDetail(const PortLock& lock) {
    std::string detail = "lock file " + lock.File.string();
    if (lock.Process != 0) detail += " of process " + std::to_string(lock.Process);
    if (lock.What == PortLock::State::Stale) detail += ", which has ended; the file cannot be removed";
    return detail;
}

}  // namespace

SerialLinkPort::SerialLinkPort(PortCatalog& catalog, QObject* parent) : QObject(parent), catalog_(catalog) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialLinkPort::DataArrived);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialLinkPort::ErrorReported);
}

SerialLinkPort::~SerialLinkPort() { Close(); }

PortResult SerialLinkPort::Open(const std::string& portName) {
    Close();
    // Only a port number needs the listing; a device path goes straight to the device.
    const ResolvedPort resolved =
        PortNumberOf(portName) ? ResolvePortName(portName, catalog_.ListPorts()) : ResolvePortName(portName, {});
    if (resolved.Path.empty()) return PortResult::Failure(portName, resolved.Problem);
    device_ = resolved.Path;
    // The serial port library takes a lock file for stale, and removes it, once it is half a minute
    // old or was written by a program of another name, even while its process runs. The locks are
    // looked at here first: a live one keeps the port busy, only one whose process has gone goes.
    if (const std::optional<PortLock> lock = RemainingPortLock(SystemLockFolders(), device_)) {
        return PortResult::Failure(device_, DescribeOpenFailure({OpenFailure::Kind::Busy, "", LockDetail(*lock)}));
    }

    port_.setPortName(QString::fromStdString(device_));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        OpenFailure failure{OpenFailure::Kind::Other, "", port_.errorString().toStdString()};
        if (port_.error() == QSerialPort::DeviceNotFoundError) failure.What = OpenFailure::Kind::NotFound;
        if (port_.error() == QSerialPort::PermissionError) failure = ClassifyPermissionFailure(device_);
        port_.clearError();
        return PortResult::Failure(device_, DescribeOpenFailure(failure));
    }
    ++generation_;
    lossPending_ = false;
    traced_ = 0;
    threshold_ = 1;
    if (trace_) trace_->PortEvent("opened " + device_);
    return PortResult::Success();
}

void SerialLinkPort::Close() {
    if (!port_.isOpen()) return;
    port_.close();
    traced_ = 0;
    if (trace_) trace_->PortEvent("closed " + device_);
}

bool SerialLinkPort::IsOpen() const { return port_.isOpen(); }

PortResult SerialLinkPort::Send(std::span<const std::uint8_t> bytes) {
    if (!port_.isOpen()) return PortResult::Failure(device_, "the port is not open");
    // Whatever is still waiting belongs to an earlier request; the reply to this one starts afresh.
    port_.clear(QSerialPort::AllDirections);
    traced_ = 0;
    if (trace_) trace_->BytesSent(bytes);
    const auto size = static_cast<qint64>(bytes.size());
    if (port_.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        const std::string reason = port_.errorString().toStdString();
        port_.clearError();
        return PortResult::Failure(device_, reason);
    }
    port_.flush();
    return PortResult::Success();
}

void SerialLinkPort::DataArrived() {
    const qint64 available = port_.bytesAvailable();
    if (trace_ && available > traced_) {
        const QByteArray waiting = port_.peek(available);
        trace_->BytesReceived(std::span(reinterpret_cast<const std::uint8_t*>(waiting.constData()) + traced_,
                                        static_cast<std::size_t>(available - traced_)));
        traced_ = available;
    }
    if (receiver_ == nullptr || available < static_cast<qint64>(threshold_)) return;
    const QByteArray chunk = port_.readAll();
    traced_ = 0;
    receiver_->ChunkReceived(
        std::span(reinterpret_cast<const std::uint8_t*>(chunk.constData()), static_cast<std::size_t>(chunk.size())));
}

void SerialLinkPort::ErrorReported(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError) return;
    if (!port_.isOpen() || lossPending_) return;
    // A failed device keeps reporting; the port is closed once the report is over, outside the
    // serial port's own notification, and the loss reported a single time.
    lossPending_ = true;
    QMetaObject::invokeMethod(this, [this, generation = generation_] { Lost(generation); }, Qt::QueuedConnection);
}

void SerialLinkPort::Lost(unsigned generation) {
    if (generation != generation_ || !port_.isOpen()) return;
    const std::string reason = port_.errorString().toStdString();
    port_.clearError();
    Close();
    if (trace_) trace_->PortEvent("lost " + device_ + ": " + reason);
    if (receiver_) receiver_->PortLost();
}

}  // namespace mv38::link
