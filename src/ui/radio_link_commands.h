#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "program/document.h"
#include "program/program_state.h"
#include "ui/radio_commands.h"

namespace mv38::link {
class PortCatalog;
class ReplyTimer;
class SerialLinkPort;
class Transfers;
}  // namespace mv38::link

namespace mv38::ui {

// The transfers with the radio over the serial port. A port named on the command line serves this
// run; otherwise the port chosen in the port settings window ("COM" + ComPort).
class RadioLinkCommands final : public QObject, public RadioCommands {
    Q_OBJECT
public:
    // A completed read is adopted through the document, as one undo step.
    RadioLinkCommands(program::ProgramState& state, program::Document& document, base::Prompts& prompts, link::PortCatalog& ports,
                      QString portOverride = {});
    ~RadioLinkCommands() override;

    void ReadRadio() override;
    void WriteRadio() override;
    void ReadDeviceInfo() override;

    bool Running() const;
    std::string PortName() const;

signals:
    void TransferEnded(int kind, bool success);

private:
    program::ProgramState& state_;
    QString portOverride_;
    std::unique_ptr<link::SerialLinkPort> port_;
    std::unique_ptr<link::ReplyTimer> timer_;
    std::unique_ptr<link::Transfers> transfers_;
};

}  // namespace mv38::ui
