#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace mv38::base {
class PortDirectory;
}  // namespace mv38::base

namespace mv38::program {

struct ProgramState;

// What start-up takes from the process environment; tests give their own.
struct StartupEnvironment {
    std::string LcAll;
    std::string LcMessages;
    std::string Lang;
    std::filesystem::path UserConfigFolder;  // where the settings go when the program folder is read-only

    static StartupEnvironment FromProcess();
};

// Everything the program does before its first window: recorder reset, language from the locale,
// model identity and band limits, settings file and port check, the default configuration, the
// factory marker and the feature switches. The desktop program and the command-line tool both
// start with it; state.App.ProgramFolder must be set before.
void RunStartup(ProgramState& state, const base::PortDirectory& ports,
                const StartupEnvironment& environment = StartupEnvironment::FromProcess());

}  // namespace mv38::program
