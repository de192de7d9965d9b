#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/language_texts.h"
#include "link/transfers.h"
#include "program/program_state.h"
#include "support/fake_link.h"
#include "support/language_fixture.h"
#include "support/scripted_prompts.h"
#include "test_radio.h"

namespace mv38::testing {

// A transfer object wired to a fake port, a hand-fired timer and a test radio.
class LinkFixture : public ::testing::Test {
protected:
    LinkFixture() {
        state.App = AppStateWithLanguage();
        transfers.Hooks.Ended = [this](link::TransferKind kind, bool success) { ended.emplace_back(kind, success); };
    }

    std::string Text(int key) const { return base::GetLangText(state.App, key); }
    std::string BuiltIn(base::BuiltInText text) const { return std::string(base::BuiltIn(text, state.App)); }

    const link::Bytes& LastSent() const { return port.sent.back(); }

    // Fires the reply timer until it stops or the given number of expiries is reached.
    void Silence(int expiries) {
        for (int i = 0; i < expiries; ++i) timer.Fire();
    }

    // Runs the handshake of a started link so that the identification request is pending.
    void AnswerHandshake() { port.Deliver(radio.Answer(LastSent())); }

    program::ProgramState state;
    ScriptedPrompts prompts;
    FakePort port;
    ManualTimer timer;
    TestRadio radio;
    link::Transfers transfers{state.ForTransfers(), prompts, port, timer};
    std::vector<std::pair<link::TransferKind, bool>> ended;
};

}  // namespace mv38::testing
