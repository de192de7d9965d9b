/*
 * Answers a command-line transfer's questions and shows its progress on the standard error stream.
 * Each message is printed by the base CliPrompts with a plain Ok button, and the answer is then
 * chosen here from the requested button set, by asking for one letter when standard input is a
 * terminal. Progress is written with a carriage return, so each percentage overwrites the last
 * one. EndProgressLine runs before any message or password prompt so that text starts on a fresh
 * line. Whether stdin and stderr are terminals is checked once, at construction.
 */
#include "cli/link_prompts.h"

#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <iostream>

namespace mv38::cli {

namespace {

// The first letter of the answer typed, lower case; 0 at the end of input.
char AskLetter(const std::string& question) {
    std::cerr << question << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer)) return 0;
    for (const char c : answer) {
        // Leading blanks are skipped. The casts to unsigned char keep isspace and tolower defined
        // for bytes above 127.
        if (!std::isspace(static_cast<unsigned char>(c))) return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // A blank line matches no letter that callers test for, so it leads to their cautious answer.
    return 0;
}

// Echo is switched off only when tcgetattr succeeds, that is, when stdin is a terminal. The saved
// settings are restored before the read result is checked, so echo returns even at end of input.
std::optional<std::string> ReadHiddenLine() {
    termios saved{};
    const bool hide = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hide) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (hide) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // The user's Enter was not echoed, so this newline ends the prompt line.
    std::cerr << '\n';
    if (!read) return std::nullopt;
    return line;
}

}  // namespace

LinkPrompts::LinkPrompts()
    : interactive_(isatty(STDIN_FILENO) != 0), progressOnTerminal_(isatty(STDERR_FILENO) != 0) {}

base::MessageAnswer LinkPrompts::ShowMessage(const std::string& text, const std::string& title, base::MessageIcon icon,
                                            base::MessageButtons buttons) {
    EndProgressLine();
    // The choice is asked separately below, so the base class only ever shows Ok.
    CliPrompts::ShowMessage(text, title, icon, base::MessageButtons::Ok);
    switch (buttons) {
        case base::MessageButtons::Ok:
        case base::MessageButtons::OkCancel: return base::MessageAnswer::Ok;
        case base::MessageButtons::RetryCancel:
            if (interactive_ && AskLetter("[r]etry or [c]ancel? ") == 'r') return base::MessageAnswer::Retry;
            return base::MessageAnswer::Cancel;
        case base::MessageButtons::YesNo:
            if (interactive_ && AskLetter("[y]es or [n]o? ") == 'y') return base::MessageAnswer::Yes;
            return base::MessageAnswer::No;
        case base::MessageButtons::YesNoCancel: {
            // Without a terminal the letter is 0, which falls through to Cancel.
            const char letter = interactive_ ? AskLetter("[y]es, [n]o or [c]ancel? ") : 0;
            if (letter == 'y') return base::MessageAnswer::Yes;
            if (letter == 'n') return base::MessageAnswer::No;
            return base::MessageAnswer::Cancel;
        }
    }
    // Reached only for a buttons value not listed in the switch.
    return base::MessageAnswer::Cancel;
}

std::optional<std::string> LinkPrompts::AskPassword(const std::string&) {
    EndProgressLine();
    if (!interactive_) {
        std::cerr << "The radio asks for a password; give it with --password.\n";
        return std::nullopt;
    }
    std::cerr << "Radio password: " << std::flush;
    return ReadHiddenLine();
}

// The label is ignored, and nothing is printed until the first SetProgress.
void LinkPrompts::OpenProgress(const std::string& title, const std::string&) {
    progressTitle_ = title;
}

void LinkPrompts::SetProgress(int percent) {
    if (!progressOnTerminal_) return;
    std::cerr << '\r' << progressTitle_ << ": " << percent << '%' << std::flush;
    progressLineOpen_ = true;
}

void LinkPrompts::CloseProgress() { EndProgressLine(); }

// progressLineOpen_ keeps repeated calls from printing empty lines.
void LinkPrompts::EndProgressLine() {
    if (!progressLineOpen_) return;
    std::cerr << '\n';
    progressLineOpen_ = false;
}

}  // namespace mv38::cli
