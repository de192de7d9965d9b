/*
 * Forwards the three radio commands to one link::Transfers, built over a serial port and reply
 * timer that this class owns, and names the port at each start. The transfer hooks come back as
 * the DeviceInfoReady callback, delayed by a zero-length timer, and as the TransferEnded signal.
 */
#include "ui/radio_link_commands.h"

#include <QTimer>

#include "link/qt/reply_timer.h"
#include "link/qt/serial_link_port.h"
#include "link/transfers.h"

namespace mv38::ui {

// port_ and timer_ are declared before transfers_, so both exist when transfers_ takes references
// to them, and transfers_ is destroyed before them.
RadioLinkCommands::RadioLinkCommands(program::ProgramState& state, program::Document& document,
                                     base::Prompts& prompts, link::PortCatalog& ports, QString portOverride)
    : state_(state),
      portOverride_(std::move(portOverride)),
      port_(std::make_unique<link::SerialLinkPort>(ports)),
      timer_(std::make_unique<link::ReplyTimer>()),
      transfers_(std::make_unique<link::Transfers>(document.ForTransfers(), prompts, *port_, *timer_)) {
    // The window opens once the port's notification has returned, not inside it.
    transfers_->Hooks.DeviceInfoReady = [this] {
        QTimer::singleShot(0, this, [this] {
            if (DeviceInfoReady) DeviceInfoReady();
        });
    };
    transfers_->Hooks.Ended = [this](link::TransferKind kind, bool success) {
        emit TransferEnded(static_cast<int>(kind), success);
    };
}

RadioLinkCommands::~RadioLinkCommands() = default;

std::string RadioLinkCommands::PortName() const {
    if (!portOverride_.isEmpty()) return portOverride_.toStdString();
    // With no override, a ComPort of 3 gives "COM3", and zero or below gives an empty name.
    if (state_.App.ComPort <= 0) return {};
    return "COM" + std::to_string(state_.App.ComPort);
}

bool RadioLinkCommands::Running() const { return transfers_->Running(); }

void RadioLinkCommands::ReadRadio() { transfers_->StartReadTransfer(PortName()); }

void RadioLinkCommands::WriteRadio() { transfers_->StartWriteTransfer(PortName()); }

void RadioLinkCommands::ReadDeviceInfo() { transfers_->StartDeviceInfoRead(PortName()); }

}  // namespace mv38::ui
