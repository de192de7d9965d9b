/*
 * Stands in for the program's Prompts in tests. Every message, password question and progress call
 * is recorded in public members the test reads afterwards. Answers come from queues the test fills
 * before acting, each consumed front first, one entry per question.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/prompts.h"

namespace mv38::testing {

// Records every prompt and answers from a script. An unscripted message gets the first button's
// answer (OK, Yes or Retry); an unscripted password question is cancelled.
class ScriptedPrompts : public base::Prompts {
public:
    struct Message {
        std::string text;
        std::string title;
        base::MessageIcon icon;
        base::MessageButtons buttons;
    };

    std::vector<Message> messages;
    // One entry per ShowMessage; once empty, the switch below decides.
    std::deque<base::MessageAnswer> answers;
    // A nullopt entry answers as a cancel, just as an empty queue does.
    std::deque<std::optional<std::string>> passwords;
    int passwordQuestions = 0;
    // Grows on each AskPassword even when the answer is a cancel.
    std::vector<std::string> passwordsOffered;  // the entry each password question started with
    std::vector<int> progress;
    std::vector<std::string> progressTitles;
    // Rises on OpenProgress and falls on CloseProgress, so zero means every opened progress window
    // was closed again.
    int progressOpen = 0;

    base::MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                                   base::MessageIcon icon, base::MessageButtons buttons) override {
        // Recorded before answering, so scripted answers leave a trace too.
        messages.push_back({text, title, icon, buttons});
        if (!answers.empty()) {
            const base::MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        switch (buttons) {
            case base::MessageButtons::YesNo:
            case base::MessageButtons::YesNoCancel: return base::MessageAnswer::Yes;
            case base::MessageButtons::RetryCancel: return base::MessageAnswer::Retry;
            default: return base::MessageAnswer::Ok;
        }
    }

    std::optional<std::string> AskPassword(const std::string& current) override {
        ++passwordQuestions;
        passwordsOffered.push_back(current);
        if (passwords.empty()) return std::nullopt;
        auto answer = passwords.front();
        passwords.pop_front();
        return answer;
    }

    // Only the title is kept; the second text is ignored.
    void OpenProgress(const std::string& title, const std::string&) override {
        ++progressOpen;
        progressTitles.push_back(title);
    }
    void SetProgress(int percent) override { progress.push_back(percent); }
    void CloseProgress() override { --progressOpen; }

    // The texts alone, in order, so a test can compare them with a vector of strings.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& message : messages) texts.push_back(message.text);
        return texts;
    }
};

}  // namespace mv38::testing
