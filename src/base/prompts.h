#pragma once

#include <optional>
#include <string>

namespace mv38::base {

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

// Everything the core says to the user or asks of them. The desktop program shows real dialogs,
// the command-line tool prints and reads flags, tests script the answers. Texts are UTF-8.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The program title "MV_38" is the usual title; callers pass another only where one is named.
    virtual MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                                      MessageIcon icon, MessageButtons buttons) = 0;

    // Asks for the radio password, the entry starting with the current one; no value when the user
    // cancels.
    virtual std::optional<std::string> AskPassword(const std::string& current) = 0;

    // The modal progress window of a transfer.
    virtual void OpenProgress(const std::string& title, const std::string& label) = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void CloseProgress() = 0;
};

inline constexpr const char* kProgramTitle = "MV_38";

}  // namespace mv38::base
