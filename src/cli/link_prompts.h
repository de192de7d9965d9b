#pragma once

#include <optional>
#include <string>

#include "cli/cli_prompts.h"

namespace mv38::cli {

// The prompts of a transfer started from the command line. Starting read or write is the user's
// confirmation, so the transfer's OK/Cancel question is answered OK. The other questions (the
// password, Retry/Cancel when the radio falls silent, the save question) are asked on the terminal
// when standard input is one; otherwise they get the safe answer: no password, Cancel, No. On a
// terminal, progress is one line that shows the percentage.
class LinkPrompts : public CliPrompts {
public:
    LinkPrompts();

    base::MessageAnswer ShowMessage(const std::string& text, const std::string& title, base::MessageIcon icon,
                                   base::MessageButtons buttons) override;
    std::optional<std::string> AskPassword(const std::string& current) override;
    void OpenProgress(const std::string& title, const std::string& label) override;
    void SetProgress(int percent) override;
    void CloseProgress() override;

private:
    void EndProgressLine();

    bool interactive_;
    bool progressOnTerminal_;
    std::string progressTitle_;
    bool progressLineOpen_ = false;
};

}  // namespace mv38::cli
