// The commands that talk to the radio: read, write, info and ports.
#include <QCoreApplication>
#include <QEventLoop>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "cli/link_prompts.h"
#include "cli/link_trace_file.h"
#include "cli/text_table.h"
#include "codeplug/codeplug_passes.h"
#include "codeplug/conversions/fixed_text.h"
#include "files/data_file.h"
#include "link/qt/reply_timer.h"
#include "link/qt/serial_link_port.h"
#include "link/qt/system_port_catalog.h"
#include "link/transfers.h"

namespace mv38::cli {
namespace {

// An optional password tells "not given" from an empty password; an empty trace path means no
// trace file.
struct LinkOptions {
    std::string port;
    std::optional<std::string> password;
    std::string trace;
    std::string file;  // the data file written by read, sent by write
};

using TransferStart = bool (link::Transfers::*)(const std::string&);

// Runs one transfer to its end. The serial port and the reply timer report through the Qt event
// loop, which runs here until the transfer is over.
bool RunTransfer(Session& session, const LinkOptions& options, LinkPrompts& prompts, TransferStart start) {
    // An application is created only if none exists yet, so one that already exists is used as is.
    std::optional<QCoreApplication> application;
    int argc = 1;
    char name[] = "mv38cli";
    char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) application.emplace(argc, argv);

    std::unique_ptr<LinkTraceFile> trace;
    // Without --trace the pointer stays null, and the port and timer receive null.
    if (!options.trace.empty()) trace = std::make_unique<LinkTraceFile>(options.trace);
    // A password given on the command line is the one the radio is first compared with, so a
    // matching radio never asks.
    if (options.password) session.State.App.EnteredPassword = codeplug::CleanFixedText(*options.password);

    link::SystemPortCatalog catalog;
    link::SerialLinkPort port(catalog);
    link::ReplyTimer timer;
    port.SetTrace(trace.get());
    timer.SetTrace(trace.get());
    link::Transfers transfers(session.State.ForTransfers(), prompts, port, timer);

    QEventLoop loop;
    bool ended = false;
    bool succeeded = false;
    // The Ended hook records the outcome and stops the loop.
    transfers.Hooks.Ended = [&](link::TransferKind, bool success) {
        ended = true;
        succeeded = success;
        loop.quit();
    };
    transfers.Hooks.EncodeFailed = [&prompts](const codeplug::EncodeResult& result) {
        prompts.ShowEncodeFailure(result);
    };
    // When the start itself fails, nothing is waited for and the transfer counts as failed.
    if (!(transfers.*start)(options.port)) return false;
    // A transfer may already have ended during the start call. A quit made before exec does not
    // stop a later exec, which is why the ended flag is checked first.
    if (!ended) loop.exec();
    return succeeded;
}

// The data file is saved only after a successful read.
int Read(Session& session, const LinkOptions& options) {
    LinkPrompts prompts;
    if (!RunTransfer(session, options, prompts, &link::Transfers::StartReadTransfer)) return kExitFailure;
    return files::SaveDataFile(options.file, session.State.DataFile(), prompts) ? kExitSuccess : kExitFailure;
}

int Write(Session& session, const LinkOptions& options) {
    LinkPrompts prompts;
    // The file is loaded before any port is opened, so a bad file fails the command before
    // anything is sent.
    if (!files::LoadDataFile(options.file, session.State.DataFile(), prompts)) return kExitFailure;
    return RunTransfer(session, options, prompts, &link::Transfers::StartWriteTransfer) ? kExitSuccess
                                                                                        : kExitFailure;
}

int Info(Session& session, const LinkOptions& options) {
    LinkPrompts prompts;
    if (!RunTransfer(session, options, prompts, &link::Transfers::StartDeviceInfoRead)) return kExitFailure;
    const codeplug::DeviceInfo& info = session.State.Device;
    // Each device field is printed as "name: value", with CleanFixedText applied to the value; the
    // band is printed as a number.
    const std::pair<const char*, std::string> fields[] = {
        {"RfFirmware", info.RfFirmware},
        {"LcdFirmware", info.LcdFirmware},
        {"DeviceBand", std::to_string(info.DeviceBand)},
        {"UserCode", info.UserCode},
        {"AreaCode", info.AreaCode},
        {"SerialNumber", info.SerialNumber},
        {"ProductionDate", info.ProductionDate},
        {"ManufactureCode", info.ManufactureCode},
        {"MaintenanceDate", info.MaintenanceDate},
        {"DealerCode", info.DealerCode},
        {"StockDate", info.StockDate},
        {"SellDate", info.SellDate},
        {"Seller", info.Seller},
        {"MaintenanceReason", info.MaintenanceReason},
    };
    for (const auto& [field, value] : fields) std::cout << field << ": " << codeplug::CleanFixedText(value) << '\n';
    return kExitSuccess;
}

// An empty port list still exits with success and prints a hint on stderr instead of a table.
int Ports() {
    std::vector<std::vector<std::string>> rows;
    for (const link::NumberedPort& port : link::SystemPortCatalog().ListPorts()) {
        // Each row holds the port number as "COM" plus the number, the device path and the
        // description.
        rows.push_back({"COM" + std::to_string(port.Number), port.Path, port.Description});
    }
    if (rows.empty()) {
        std::cerr << "No serial port found. --port also takes a device path, such as /dev/ttyUSB0 or /dev/pts/3.\n";
        return kExitSuccess;
    }
    std::cout << FormatTable(rows);
    return kExitSuccess;
}

// Adds the shared --port, --password and --trace options. A positional file is added only for the
// "read" and "write" names, and the input of "write" must name an existing file.
void AddLinkCommand(CommandLine& line, const std::string& name, const std::string& description,
                    int (*run)(Session&, const LinkOptions&)) {
    auto options = std::make_shared<LinkOptions>();
    CLI::App* command = line.AddCommand(name, description);
    command->add_option("--port", options->port, "port number as ports lists it, or a device path")->required();
    command->add_option("--password", options->password, "the radio's password");
    command->add_option("--trace", options->trace, "write every byte sent and received, with time stamps, to this file");
    if (name == "read") command->add_option("OUT", options->file, "data file to write (.dat)")->required();
    if (name == "write") command->add_option("IN", options->file, "data file to send (.dat)")->required()->check(CLI::ExistingFile);
    command->callback([&line, options, run] {
        line.Select([options, run](Session& session) { return run(session, *options); });
    });
}

}  // namespace

void RegisterLinkCommands(CommandLine& line) {
    AddLinkCommand(line, "read", "Read the radio's configuration into a data file", Read);
    AddLinkCommand(line, "write", "Write a data file's configuration to the radio", Write);
    AddLinkCommand(line, "info", "Read and show the radio's device information", Info);
    CLI::App* ports = line.AddCommand("ports", "List the serial ports with their numbers");
    // ports takes no options and ignores the session.
    ports->callback([&line] { line.Select([](Session&) { return Ports(); }); });
}

}  // namespace mv38::cli
