#pragma once

#include <optional>
#include <string>

#include "base/prompts.h"

namespace mv38::codeplug {
struct EncodeResult;
}  // namespace mv38::codeplug

namespace mv38::cli {

// Prompts for a terminal without questions: every message goes to stderr, a question takes the
// answer its flags gave, progress is shown only on request.
class CliPrompts : public base::Prompts {
public:
    // The answer to a Yes/No or OK/Cancel question; Retry/Cancel questions take Cancel unless
    // this is Yes.
    bool AnswerYes = false;
    std::optional<std::string> Password;
    bool ShowProgressLines = false;

    // How many messages were shown, so that a command can tell that its step reported a fault.
    int MessagesShown = 0;

    base::MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                                   base::MessageIcon icon, base::MessageButtons buttons) override;
    std::optional<std::string> AskPassword(const std::string& current) override;
    void OpenProgress(const std::string& title, const std::string& label) override;
    void SetProgress(int percent) override;
    void CloseProgress() override;

    // A failed encode pass on one line: the step's message, a colon and what the fault was
    // (channel, field and value), which a window leaves out.
    void ShowEncodeFailure(const codeplug::EncodeResult& result);
};

}  // namespace mv38::cli
