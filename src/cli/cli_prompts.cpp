#include "cli/cli_prompts.h"

#include <iostream>

namespace mv38::cli {

app::MessageAnswer CliPrompts::ShowMessage(const std::string& text, const std::string&, app::MessageIcon,
                                           app::MessageButtons buttons) {
    ++MessagesShown;
    std::string line = text;
    // Messages of the program may hold CR LF line breaks.
    for (char& c : line) {
        if (c == '\r') c = ' ';
        if (c == '\n') c = ' ';
    }
    std::cerr << line << '\n';
    switch (buttons) {
        case app::MessageButtons::Ok: return app::MessageAnswer::Ok;
        case app::MessageButtons::OkCancel: return AnswerYes ? app::MessageAnswer::Ok : app::MessageAnswer::Cancel;
        case app::MessageButtons::YesNo: return AnswerYes ? app::MessageAnswer::Yes : app::MessageAnswer::No;
        case app::MessageButtons::YesNoCancel: return AnswerYes ? app::MessageAnswer::Yes : app::MessageAnswer::Cancel;
        case app::MessageButtons::RetryCancel: return AnswerYes ? app::MessageAnswer::Retry : app::MessageAnswer::Cancel;
    }
    return app::MessageAnswer::Cancel;
}

std::optional<std::string> CliPrompts::AskPassword(const std::string&) { return Password; }

void CliPrompts::OpenProgress(const std::string& title, const std::string&) {
    if (ShowProgressLines) std::cerr << title << '\n';
}

void CliPrompts::SetProgress(int percent) {
    if (ShowProgressLines) std::cerr << percent << "%\n";
}

void CliPrompts::CloseProgress() {}

}  // namespace mv38::cli
