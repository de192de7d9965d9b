/*
 * Program entry: parses the command line into exactly one registered subcommand, then prepares a
 * session and runs that subcommand.
 */
#include <filesystem>
#include <iostream>
#include <system_error>

#include "cli/command_line.h"
#include "link/qt/system_port_catalog.h"
#include "program/startup.h"

namespace mv38::cli {

CLI::App* CommandLine::AddCommand(const std::string& name, const std::string& description) {
    return App.add_subcommand(name, description);
}

namespace {

// The folder of the executable, where the language files and the Init folder are looked up.
std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code error;
    // On Linux this link names the running executable. When it cannot be read, argv[0] made
    // absolute is used instead.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

int Run(int argc, char** argv) {
    CommandLine line;
    line.App.require_subcommand(1);
    RegisterFileCommands(line);
    RegisterLinkCommands(line);

    try {
        line.App.parse(argc, argv);
    } catch (const CLI::Success& success) {
        // CLI11 throws Success for requests such as --help; exit prints the output and returns its
        // code.
        return line.App.exit(success);
    } catch (const CLI::ParseError& error) {
        line.App.exit(error);
        // exit prints the parse error, but the program returns its own usage code.
        return kExitUsage;
    }

    Session session;
    session.State.App.ProgramFolder = ProgramFolder(argv[0]);
    const link::SystemPortCatalog ports;
    // Startup runs only after a successful parse, so help and usage errors skip it.
    program::RunStartup(session.State, ports);
    return line.Selected(session);
}

}  // namespace
}  // namespace mv38::cli

int main(int argc, char** argv) { return mv38::cli::Run(argc, argv); }
