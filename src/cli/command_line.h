#pragma once

#include <functional>

#include <CLI/CLI.hpp>

#include "cli/cli_prompts.h"
#include "program/program_state.h"

namespace mv38::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// What a command works on: the program's one state object, started as the desktop program
// starts, and the terminal's prompts.
struct Session {
    program::ProgramState State;
    CliPrompts Prompts;
};

// The command chosen on the command line, run once the whole line has been parsed.
using CommandRun = std::function<int(Session&)>;

struct CommandLine {
    CLI::App App{"Programming software for the MV_38 radio", "mv38cli"};
    CommandRun Selected;

    // Adds a subcommand whose callback chooses run.
    CLI::App* AddCommand(const std::string& name, const std::string& description);
    void Select(CommandRun run) { Selected = std::move(run); }
};

// Each group of commands lives in its own source file and registers itself here.
void RegisterFileCommands(CommandLine& line);
void RegisterLinkCommands(CommandLine& line);

}  // namespace mv38::cli
