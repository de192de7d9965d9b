/*
 * Drives the link transfer logic through LinkFixture's fake port, hand-fired timer and test radio,
 * and checks what is sent and prompted at each stage. The stages come in a fixed order: the
 * handshake with its echo and reply, identification with a sixteen-byte reply, identity checks,
 * the password block, the data blocks and the end request. Tests feed bytes with port.Deliver,
 * stand in for silence with timer expiries and set prompt answers beforehand. They then compare
 * port.sent, prompts.Texts() and the ended list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/frames.h"
#include "link/link_texts.h"
#include "link_fixture.h"
#include "support/language_fixture.h"

namespace mv38::link {
namespace {

using testing::LinkFixture;

// The fixed requests are held as byte vectors so they compare directly with what the fake port
// recorded.
const Bytes kIdentify(kIdentifyRequest.begin(), kIdentifyRequest.end());
const Bytes kHandshake(kHandshakeRequest.begin(), kHandshakeRequest.end());
const Bytes kEnd(kEndRequest.begin(), kEndRequest.end());

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// This is the answer the radio sends after echoing the handshake, and it ends with the
// acknowledgement byte.
const Bytes kJz{'J', 'Z', kAck};

// One way the handshake answer may arrive: the chunks are delivered in order, and accepted says
// whether the link moves on to identification.
struct HandshakeCase {
    const char* name;
    std::vector<Bytes> chunks;
    bool accepted;
};

class Handshake : public LinkFixture, public ::testing::WithParamInterface<HandshakeCase> {};

TEST_P(Handshake, IsFoundInWhatArrivedOrTimesOut) {
    ASSERT_TRUE(transfers.StartDeviceInfoRead("3"));
    EXPECT_EQ(LastSent(), kHandshake);
    EXPECT_EQ(port.threshold, 1u);
    for (const Bytes& chunk : GetParam().chunks) port.Deliver(chunk);
    if (GetParam().accepted) {
        EXPECT_EQ(LastSent(), kIdentify);
        // Once the identify request goes out, the port threshold rises from 1 to one more than the
        // identification reply length.
        EXPECT_EQ(port.threshold, 1u + kIdentificationReplyLength);
        return;
    }
    // Cancel answers the no-reply prompt, so the transfer ends with the device-information failure
    // text.
    prompts.answers = {base::MessageAnswer::Cancel};
    Silence(3);
    // The first two expiries each resend the handshake and the third prompts instead, giving three
    // handshakes in all.
    EXPECT_EQ(port.sent, std::vector<Bytes>(3, kHandshake));
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{Text(text::kNoReply), Text(text::kDeviceInfoFailed)}));
}

std::vector<Bytes> ByteByByte(const Bytes& bytes) {
    std::vector<Bytes> chunks;
    for (std::uint8_t byte : bytes) chunks.push_back({byte});
    return chunks;
}

// The reply must follow the echo directly. Noise before the echo is tolerated, but a byte between
// echo and reply, a missing echo or a missing acknowledgement is refused.
INSTANTIATE_TEST_SUITE_P(
    Link, Handshake,
    ::testing::Values(HandshakeCase{"OneChunk", {Concat({kHandshake, kJz})}, true},
                      HandshakeCase{"ByteByByte", ByteByByte(Concat({kHandshake, kJz})), true},
                      HandshakeCase{"EchoThenReply", {kHandshake, {'J'}, {'Z', kAck}}, true},
                      HandshakeCase{"NoiseBeforeTheEcho", {{0x00, 0xFF, 'J'}, Concat({{0x13}, kHandshake, kJz})}, true},
                      HandshakeCase{"ByteBetweenEchoAndReply", {Concat({kHandshake, {0x00}, kJz})}, false},
                      HandshakeCase{"ReplyWithoutEcho", {kJz}, false},
                      HandshakeCase{"NoAck", {Concat({kHandshake, {'J', 'Z'}})}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkFixture, HandshakeBufferKeepsTheNewestBytesWhenItOverflows) {
    ASSERT_TRUE(transfers.StartDeviceInfoRead("3"));
    port.Deliver(Bytes(125, 0x55));
    // The echo and the reply straddle the moment the buffer is full.
    port.Deliver(Concat({kHandshake, kJz}));
    EXPECT_EQ(LastSent(), kIdentify);
}

TEST_F(LinkFixture, HandshakeFoundAtTheEndOfAChunkLongerThanTheBuffer) {
    ASSERT_TRUE(transfers.StartDeviceInfoRead("3"));
    // This one chunk is longer than the handshake buffer, and the handshake is still found because
    // only the newest bytes are kept.
    port.Deliver(Concat({Bytes(300, 0x55), kHandshake, kJz}));
    EXPECT_EQ(LastSent(), kIdentify);
}

class Identification : public LinkFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(Identification, OnlyAReplyOfSixteenBytesIsTaken) {
    ASSERT_TRUE(transfers.StartDeviceInfoRead("3"));
    AnswerHandshake();
    Bytes reply = IdentificationReply("MV38-P", 1, "V100");
    // For 16 the last byte is replaced by kAck; for 15 one more byte is dropped first; for 17 kAck
    // is appended after the whole reply.
    reply.resize(GetParam() - 1);
    reply.push_back(kAck);
    // The identify request comes first, as the echo that the radio gives before its reply.
    port.Deliver(Concat({kIdentify, reply}));
    if (GetParam() == kIdentificationReplyLength) {
        EXPECT_EQ(LastSent(), ReadRequest(kDeviceInfoFirst, 16));
        return;
    }
    prompts.answers = {base::MessageAnswer::Cancel};
    Silence(3);
    // A refused reply counts as silence, so identification is sent once, resent on two expiries,
    // and the third expiry prompts.
    EXPECT_EQ(std::count(port.sent.begin(), port.sent.end(), kIdentify), 3);
    EXPECT_EQ(prompts.Texts().front(), Text(text::kNoReply));
    EXPECT_EQ(ended, (std::vector<std::pair<TransferKind, bool>>{{TransferKind::ReadDeviceInfo, false}}));
}

INSTANTIATE_TEST_SUITE_P(Link, Identification, ::testing::Values(15, 16, 17));

TEST(IdentificationFields, ModelEndsAtFFOrNulAndVersionSkipsThem) {
    // The model runs from index 1 to the first 0xFF or zero and the model type sits at index 8.
    // The version text from index 9 drops 0xFF and zero bytes, so V, 0xFF, 1 reads as V1.
    const Bytes reply{'I', 'M', 'V', '3', '8', '-', 'P', 0xFF, 0x02, 'V', 0xFF, '1', 0x00, 0x00, 0x00, kAck};
    const auto radio = ParseIdentification(reply);
    EXPECT_EQ(radio.Model, "MV38-P");
    EXPECT_EQ(radio.ModelType, 2);
    EXPECT_EQ(radio.Version, "V1");
    // A zero at index 3 cuts the model to MV, yet the model type is still read from index 8,
    // whatever ends the model.
    const Bytes nulModel{'I', 'M', 'V', 0x00, '8', '-', 'P', 'X', 0xF0, 'V', '1', '0', '0', 0x00, 0x00, kAck};
    EXPECT_EQ(ParseIdentification(nulModel).Model, "MV");
    EXPECT_EQ(ParseIdentification(nulModel).ModelType, 0xF0);
}

// One radio identity and transfer direction, with the mismatch messages expected in order after
// the confirmation prompt.
struct IdentityCase {
    const char* name;
    std::string model;
    std::uint8_t modelType;
    std::string version;
    bool writing;
    std::vector<base::BuiltInText> messages;
};

class IdentityChecks : public LinkFixture, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(IdentityChecks, ShowEveryFailedCheckThenFailTheTransfer) {
    const IdentityCase& c = GetParam();
    radio.model = c.model;
    radio.modelType = c.modelType;
    radio.version = c.version;
    radio.answerEnd = true;
    ASSERT_TRUE(c.writing ? transfers.StartWriteTransfer("3") : transfers.StartReadTransfer("3"));
    AnswerHandshake();
    port.Deliver(radio.Answer(LastSent()));
    // The confirmation prompt always comes first. Any failed check adds its message, then the
    // failure text, and the link closes.
    std::vector<std::string> expected{BuiltIn(c.writing ? base::BuiltInText::WriteConfirmation
                                                        : base::BuiltInText::ReadConfirmation)};
    for (base::BuiltInText message : c.messages) expected.push_back(BuiltIn(message));
    if (c.messages.empty()) {
        EXPECT_EQ(LastSent(), ReadRequest(kPasswordBlockAddress, 16));
    } else {
        expected.push_back(Text(c.writing ? text::kWriteFailed : text::kReadFailed));
        EXPECT_FALSE(transfers.Running());
        EXPECT_FALSE(port.open);
    }
    EXPECT_EQ(prompts.Texts(), expected);
    // The radio's model text becomes the current model identifier whatever the checks say.
    EXPECT_EQ(state.App.ModelId, c.model);
}

using base::BuiltInText;
// Model and version must match in both directions, but a different model type fails only a write.
// OtherModelAndVersion expects just the model message when both differ.
INSTANTIATE_TEST_SUITE_P(
    Link, IdentityChecks,
    ::testing::Values(
        IdentityCase{"Matching", "MV38-P", 1, "V100", true, {}},
        IdentityCase{"OtherBandOnRead", "MV38-P", 2, "V100", false, {}},
        IdentityCase{"OtherModel", "MV38-Q", 1, "V100", false, {BuiltInText::ModelMismatch}},
        IdentityCase{"OtherModelAndVersion", "XY", 1, "V200", false, {BuiltInText::ModelMismatch}},
        IdentityCase{"OtherVersion", "MV38-P", 1, "V101", false, {BuiltInText::VersionMismatch}},
        IdentityCase{"OtherBandOnWrite", "MV38-P", 0, "V100", true, {BuiltInText::BandMismatch}},
        IdentityCase{"OtherModelAndBandOnWrite", "MV38", 2, "V100", true,
                     {BuiltInText::ModelMismatch, BuiltInText::BandMismatch}}),
    [](const auto& info) { return std::string(info.param.name); });

// Brings a device-information read to its first data request.
class DataPhase : public LinkFixture {
protected:
    // After the handshake and identification, the first device-information read is the third send,
    // and the tests below count from there.
    void SetUp() override {
        ASSERT_TRUE(transfers.StartDeviceInfoRead("3"));
        AnswerHandshake();
        port.Deliver(radio.Answer(LastSent()));
        ASSERT_EQ(LastSent(), ReadRequest(kDeviceInfoFirst, 16));
    }
};

TEST_F(DataPhase, ReplyWithAChecksumOffByOneIsIgnoredAndTheRequestResent) {
    Bytes chunk = radio.Answer(LastSent());
    // The byte before the final acknowledgement is the checksum, so this raises it by one.
    ++chunk[chunk.size() - 2];
    port.Deliver(chunk);
    // A bad reply causes no send and leaves the reply timer running, and its expiry resends the
    // same request.
    EXPECT_EQ(port.sent.size(), 3u);
    EXPECT_TRUE(timer.active);
    Silence(1);
    EXPECT_EQ(port.sent.size(), 4u);
    EXPECT_EQ(LastSent(), ReadRequest(kDeviceInfoFirst, 16));
    port.Deliver(radio.Answer(LastSent()));
    EXPECT_EQ(LastSent(), ReadRequest(kDeviceInfoFirst + 16, 16));
}

TEST_F(DataPhase, RepliesThatDoNotAnswerTheRequestAreIgnored) {
    const Bytes request = LastSent();
    // Each chunk starts with the echoed request but is followed by something other than the
    // matching sixteen-byte frame.
    Bytes wrongAddress = Concat({request, DataFrame(kDeviceInfoFirst + 16, Bytes(16, 1))});
    Bytes wrongLength = Concat({request, DataFrame(kDeviceInfoFirst, Bytes(15, 1))});
    Bytes bareAck = Concat({request, {kAck}});
    Bytes identification = Concat({request, IdentificationReply("MV38-P", 1, "V100")});
    Bytes noAck = radio.Answer(request);
    noAck.back() = 0x00;
    for (const Bytes& chunk : {wrongAddress, wrongLength, bareAck, identification, noAck}) port.Deliver(chunk);
    // None of these replies causes a send or a prompt; only the timer moves the link on.
    EXPECT_EQ(port.sent.size(), 3u);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(DataPhase, ThirdSilenceRaisesTheRetryPrompt) {
    prompts.answers = {base::MessageAnswer::Cancel};
    // The two expiries are sends 4 and 5, both the same request; the third expiry sends nothing
    // and raises the Retry/Cancel prompt.
    Silence(2);
    EXPECT_EQ(port.sent.size(), 5u);
    EXPECT_TRUE(prompts.messages.empty());
    Silence(1);
    EXPECT_EQ(port.sent.size(), 5u);
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_EQ(prompts.messages[0].text, Text(text::kNoReply));
    EXPECT_EQ(prompts.messages[0].buttons, base::MessageButtons::RetryCancel);
    // After Cancel the port is closed, the timer stopped and the link back to Idle.
    EXPECT_EQ(prompts.Texts().back(), Text(text::kDeviceInfoFailed));
    EXPECT_FALSE(port.open);
    EXPECT_FALSE(timer.active);
    EXPECT_EQ(transfers.State(), LinkState::Idle);
}

TEST_F(DataPhase, RetryRestartsTheLinkAndAsksAgainForTheUnansweredBlock) {
    // One block is answered first, so a retry must resume at the second block rather than at the
    // first.
    port.Deliver(radio.Answer(LastSent()));
    const Bytes unanswered = LastSent();
    ASSERT_EQ(unanswered, ReadRequest(kDeviceInfoFirst + 16, 16));
    prompts.answers = {base::MessageAnswer::Retry};
    Silence(3);
    // Retry reopens the port, which gives two opened names, and repeats the handshake and
    // identification before resending the unanswered request.
    EXPECT_EQ(port.openedNames.size(), 2u);
    EXPECT_EQ(LastSent(), kHandshake);
    AnswerHandshake();
    EXPECT_EQ(LastSent(), kIdentify);
    port.Deliver(radio.Answer(LastSent()));
    EXPECT_EQ(LastSent(), unanswered);
    port.Deliver(radio.Answer(LastSent()));
    EXPECT_EQ(LastSent(), ReadRequest(kDeviceInfoFirst + 32, 16));
}

TEST_F(DataPhase, LostPortGoesStraightToTheRetryPrompt) {
    prompts.answers = {base::MessageAnswer::Cancel};
    // A lost port skips the two resends and prompts at once.
    port.Lose();
    EXPECT_EQ(port.sent.size(), 3u);
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{Text(text::kNoReply), Text(text::kDeviceInfoFailed)}));
    // Whatever the dying port still reports changes nothing.
    port.Lose();
    timer.Fire();
    // Only the no-reply prompt and the failure text were ever shown.
    EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST_F(DataPhase, RetryOnAPortThatWillNotOpenFailsTheTransfer) {
    prompts.answers = {base::MessageAnswer::Retry};
    // After Retry the reopen fails, so the port fault with its path and reason is shown, followed
    // by the failure text and no second retry prompt.
    port.openResult = PortResult::Failure("/dev/ttyUSB0", "the device is gone");
    port.Lose();
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{Text(text::kNoReply),
                                                         Text(text::kPortFault) + "\r\n/dev/ttyUSB0: the device is gone",
                                                         Text(text::kDeviceInfoFailed)}));
    EXPECT_FALSE(transfers.Running());
}

TEST_F(DataPhase, AFailedSendIsReportedOnceThenPrompted) {
    // Ok dismisses the port fault message, and Cancel answers the no-reply prompt that follows it.
    prompts.answers = {base::MessageAnswer::Ok, base::MessageAnswer::Cancel};
    port.sendResult = PortResult::Failure("/dev/ttyUSB0", "write failed");
    // Answering the block triggers the next request, whose send fails; the no-reply prompt follows
    // at once, with no timer expiry.
    port.Deliver(radio.Answer(LastSent()));
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{Text(text::kPortFault) + "\r\n/dev/ttyUSB0: write failed",
                                                         Text(text::kNoReply), Text(text::kDeviceInfoFailed)}));
    EXPECT_EQ(ended, (std::vector<std::pair<TransferKind, bool>>{{TransferKind::ReadDeviceInfo, false}}));
}

TEST_F(LinkFixture, EndWithoutAckStillSucceeds) {
    // The end request goes unanswered, so it is resent on two expiries, and the third expiry still
    // reports the write as done.
    radio.answerEnd = false;
    ASSERT_TRUE(transfers.StartWriteTransfer("3"));
    radio.Serve(port);
    ASSERT_EQ(LastSent(), kEnd);
    EXPECT_EQ(transfers.State(), LinkState::Ending);
    Silence(3);
    EXPECT_EQ(std::count(port.sent.begin(), port.sent.end(), kEnd), 3);
    EXPECT_EQ(prompts.Texts().back(), Text(text::kWriteDone));
    EXPECT_EQ(ended, (std::vector<std::pair<TransferKind, bool>>{{TransferKind::WriteConfiguration, true}}));
}

// radioBytes is the four-byte password the radio holds, questions how often the user is asked, and
// passes whether the transfer succeeds.
struct PasswordCase {
    const char* name;
    std::vector<std::uint8_t> radioBytes;
    std::string entered;                     // what the program already holds
    std::vector<std::optional<std::string>> answers;  // to the password question
    int questions;
    bool passes;
};

class Password : public LinkFixture, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(Password, IsAskedOnlyWhenTheRadioHoldsOneThatDiffers) {
    const PasswordCase& c = GetParam();
    radio.SetPassword(c.radioBytes);
    state.App.EnteredPassword = c.entered;
    prompts.passwords.assign(c.answers.begin(), c.answers.end());
    ASSERT_TRUE(transfers.StartReadTransfer("3"));
    radio.Serve(port);
    EXPECT_EQ(prompts.passwordQuestions, c.questions);
    if (c.questions > 0) {
        // The password the program already held is what the first question offers.
        EXPECT_EQ(prompts.passwordsOffered.front(), c.entered);
    }
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].second, c.passes);
    if (c.passes && c.questions > 0) {
        // An accepted entry starts the link over with the handshake.
        EXPECT_EQ(std::count(port.sent.begin(), port.sent.end(), kHandshake), 2);
    }
    if (!c.passes) {
        // A failed password check means nothing is read after the password block.
        EXPECT_EQ(radio.reads, std::vector<std::uint16_t>{kPasswordBlockAddress});
    }
}

// No password is set when all bytes are 0xFF or the first is zero, and 0xFF ends a shorter one. A
// trailing blank in the entry is dropped, letters must match in case, and cancelling fails even
// though another password was held.
INSTANTIATE_TEST_SUITE_P(
    Link, Password,
    ::testing::Values(PasswordCase{"NoneAllFF", {0xFF, 0xFF, 0xFF, 0xFF}, "", {}, 0, true},
                      PasswordCase{"NoneNulFirst", {0x00, '1', '2', '3'}, "", {}, 0, true},
                      PasswordCase{"AlreadyEntered", {'1', '2', 0xFF, 0xFF}, "12", {}, 0, true},
                      PasswordCase{"TwoCharacters", {'1', '2', 0xFF, 0xFF}, "", {"12"}, 1, true},
                      PasswordCase{"TrailingBlankDropped", {'1', '2', 0xFF, 0xFF}, "99", {"12 "}, 1, true},
                      PasswordCase{"CaseMatters", {'a', 'b', 'c', 'd'}, "", {"ABCD"}, 1, false},
                      PasswordCase{"Cancelled", {'a', 'b', 0x00, 0x00}, "xy", {std::nullopt}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkFixture, EnteredPasswordIsKeptForTheNextTransfer) {
    radio.SetPassword({'7', '7', 0xFF, 0xFF});
    prompts.passwords = {std::string("77")};
    ASSERT_TRUE(transfers.StartReadTransfer("3"));
    radio.Serve(port);
    // The second transfer finds 77 already held and asks nothing.
    ASSERT_TRUE(transfers.StartReadTransfer("3"));
    radio.Serve(port);
    EXPECT_EQ(prompts.passwordQuestions, 1);
    EXPECT_EQ(state.App.EnteredPassword, "77");
}

TEST(LinkTexts, EveryMessageOfTheLinkExistsInBothLanguages) {
    // Both languages must carry every named link text as well as keys 3100 and 3101.
    for (std::int16_t language : {1, 2}) {
        const base::AppState app = testing::AppStateWithLanguage(language);
        for (std::int32_t key : {text::kPortFault, text::kNoReply, text::kReadDone, text::kWriteDone, text::kReadFailed,
                                 text::kWriteFailed, text::kDeviceInfoFailed, text::kTransferRunning, 3100, 3101})
            EXPECT_FALSE(base::GetLangText(app, key).empty()) << key << " in language " << language;
    }
}

}  // namespace
}  // namespace mv38::link
