/*
 * Implements the terminal prompts. Each message is printed to stderr on one line, and each
 * question takes the answer set in AnswerYes. The password comes from the Password field, and
 * progress lines appear only when ShowProgressLines is set.
 */
#include "cli/cli_prompts.h"

#include <iostream>

#include "codeplug/codeplug_passes.h"

namespace mv38::cli {

// Title and icon are not printed.
base::MessageAnswer CliPrompts::ShowMessage(const std::string& text, const std::string&, base::MessageIcon,
                                           base::MessageButtons buttons) {
    // Counted before printing, so a plain Ok message also shows in MessagesShown.
    ++MessagesShown;
    std::string line = text;
    // Messages of the program may hold CR LF line breaks.
    for (char& c : line) {
        // A CR LF pair becomes two spaces, which keeps each message on one stderr line.
        if (c == '\r') c = ' ';
        if (c == '\n') c = ' ';
    }
    std::cerr << line << '\n';
    switch (buttons) {
        // An Ok message always answers Ok, whatever AnswerYes holds.
        case base::MessageButtons::Ok: return base::MessageAnswer::Ok;
        case base::MessageButtons::OkCancel: return AnswerYes ? base::MessageAnswer::Ok : base::MessageAnswer::Cancel;
        case base::MessageButtons::YesNo: return AnswerYes ? base::MessageAnswer::Yes : base::MessageAnswer::No;
        case base::MessageButtons::YesNoCancel: return AnswerYes ? base::MessageAnswer::Yes : base::MessageAnswer::Cancel;
        case base::MessageButtons::RetryCancel: return AnswerYes ? base::MessageAnswer::Retry : base::MessageAnswer::Cancel;
    }
    // Reached only for a value outside the enumerators.
    return base::MessageAnswer::Cancel;
}

// An unset Password acts as a cancel; the current password is ignored.
std::optional<std::string> CliPrompts::AskPassword(const std::string&) { return Password; }

void CliPrompts::OpenProgress(const std::string& title, const std::string&) {
    if (ShowProgressLines) std::cerr << title << '\n';
}

void CliPrompts::SetProgress(int percent) {
    if (ShowProgressLines) std::cerr << percent << "%\n";
}

void CliPrompts::CloseProgress() {}

void CliPrompts::ShowEncodeFailure(const codeplug::EncodeResult& result) {
    // With an empty Detail, the line is the step message alone; the line counts in MessagesShown
    // like any other message.
    const std::string line = result.Detail.empty() ? result.StepMessage : result.StepMessage + ": " + result.Detail;
    ShowMessage(line, base::kProgramTitle, base::MessageIcon::None, base::MessageButtons::Ok);
}

}  // namespace mv38::cli
