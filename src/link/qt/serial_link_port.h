#pragma once

#include <QObject>
#include <QSerialPort>

#include "link/link_port.h"

namespace mv38::link {

class LinkTrace;
class PortCatalog;

// The link's port on a real serial device: 9600 baud, 8 data bits, no parity, 1 stop bit, no flow
// control. Received bytes wait in the port until the receive threshold is reached, then all of them
// go to the receiver as one chunk. A device that fails (unplugged adapter, closed pseudo-terminal)
// is closed and reported as lost once.
class SerialLinkPort final : public QObject, public LinkPort {
    Q_OBJECT
public:
    explicit SerialLinkPort(PortCatalog& catalog, QObject* parent = nullptr);
    ~SerialLinkPort() override;

    void SetReceiver(LinkReceiver* receiver) override { receiver_ = receiver; }
    void SetTrace(LinkTrace* trace) { trace_ = trace; }

    PortResult Open(const std::string& portName) override;
    void Close() override;
    bool IsOpen() const override;
    PortResult Send(std::span<const std::uint8_t> bytes) override;
    void SetReceiveThreshold(std::size_t bytes) override { threshold_ = bytes; }

private:
    void DataArrived();
    void ErrorReported(QSerialPort::SerialPortError error);
    void Lost(unsigned generation);

    PortCatalog& catalog_;
    QSerialPort port_;
    LinkReceiver* receiver_ = nullptr;
    LinkTrace* trace_ = nullptr;
    std::string device_;
    std::size_t threshold_ = 1;
    qint64 traced_ = 0;        // bytes of the port's buffer already shown to the trace
    unsigned generation_ = 0;  // counts openings, so a late failure report cannot close a newer one
    bool lossPending_ = false;
};

}  // namespace mv38::link
