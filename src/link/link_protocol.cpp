/*
 * Runs the programming protocol as a state machine fed by port chunks, a lost port and timer
 * expiries. SendRequest records each request in lastRequest_ together with its expected reply
 * length and echo length. The pending predicates read lastRequest_ to decide what a chunk may
 * answer. Advance steps Handshake, Identify, Transfer, and later hands each step to the client.
 * Every event handler runs inside an EventScope and ends with ResolveSendFault, so a failed send
 * turns into the silent-radio prompt only after the handler's own work is done.
 */
#include "link/link_protocol.h"

#include <algorithm>
#include <array>

#include "base/app_state.h"
#include "base/language_texts.h"
#include "base/prompts.h"
#include "codeplug/conversions/fixed_text.h"
#include "link/link_port.h"
#include "link/link_texts.h"
#include "link/link_timer.h"
#include "link/radio_password.h"

namespace mv38::link {
namespace {

// The echoed request directly followed by the radio's reply.
constexpr std::array<std::uint8_t, 10> kHandshakeEchoAndReply{'P', 'R', 'O', 'G', 'R', 'A', 'M', 'J', 'Z', kAck};

// On timeout a request is sent again at most twice: three tries before the radio counts as silent.
constexpr int kMaxResends = 2;

// Only these kinds show progress and check the password.
bool ReadsOrWrites(TransferKind kind) {
    return kind == TransferKind::ReadConfiguration || kind == TransferKind::WriteConfiguration;
}

}  // namespace

// Marks the handling of one event, so that events arriving from inside a modal prompt are dropped.
class LinkProtocol::EventScope {
public:
    // The previous value is kept so that a nested scope restores it rather than clearing it.
    explicit EventScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~EventScope() { flag_ = previous_; }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

LinkProtocol::LinkProtocol(base::AppState& app, base::Prompts& prompts, LinkPort& port, LinkTimer& timer,
                           ProtocolClient& client)
    : app_(app), prompts_(prompts), port_(port), timer_(timer), client_(client) {
    // Both port and timer report here; the destructor stops them before unregistering.
    port_.SetReceiver(this);
    timer_.SetReceiver(this);
}

LinkProtocol::~LinkProtocol() {
    timer_.Stop();
    port_.Close();
    port_.SetReceiver(nullptr);
    timer_.SetReceiver(nullptr);
}

bool LinkProtocol::OpenLinkPort(const std::string& portName) {
    // The name is kept before closing so Transmit and a retry can reopen the same port.
    portName_ = portName;
    CloseLinkPort();
    resendCount_ = 0;
    const PortResult result = port_.Open(portName_);
    if (!result.Ok) {
        ShowPortFault(result);
        return false;
    }
    // Threshold 1 until a request sets one fitting its reply.
    port_.SetReceiveThreshold(1);
    return true;
}

void LinkProtocol::CloseLinkPort() {
    if (port_.IsOpen()) port_.Close();
}

void LinkProtocol::StartLink(TransferKind kind) {
    EventScope scope(handlingEvent_);
    kind_ = kind;
    resendCount_ = 0;
    // A send that fails during the handshake is dealt with only after BeginHandshake has returned.
    BeginHandshake();
    ResolveSendFault();
}

void LinkProtocol::SendReadRequest(std::uint16_t address) {
    // A read is answered by a whole data frame, a write or end request by one ACK.
    SendRequest(ReadRequest(address, kBlockLength), kDataFrameLength);
}

void LinkProtocol::SendWriteRequest(std::uint16_t address, std::span<const std::uint8_t> data) {
    SendRequest(DataFrame(address, data), 1);
}

void LinkProtocol::SendEndRequest() {
    // The state is set before sending so that silence after END is taken as success.
    state_ = LinkState::Ending;
    SendRequest(kEndRequest, 1);
}

void LinkProtocol::Stop() {
    timer_.Stop();
    CloseLinkPort();
    state_ = LinkState::Idle;
    kind_ = TransferKind::None;
    // An empty last request makes every pending predicate false.
    lastRequest_.clear();
    handshake_.Clear();
    sendFault_ = false;
}

void LinkProtocol::ChunkReceived(std::span<const std::uint8_t> chunk) {
    // A set flag means a prompt opened by an earlier event is still open, so the chunk is dropped.
    if (state_ == LinkState::Idle || handlingEvent_) return;
    EventScope scope(handlingEvent_);
    OnChunk(chunk);
    ResolveSendFault();
}

void LinkProtocol::PortLost() {
    if (state_ == LinkState::Idle || handlingEvent_) return;
    EventScope scope(handlingEvent_);
    RadioSilent();
    ResolveSendFault();
}

void LinkProtocol::TimerFired() {
    if (state_ == LinkState::Idle || handlingEvent_) return;
    EventScope scope(handlingEvent_);
    timer_.Stop();
    // The count was reset by SendRequest, so each request gets its own two resends.
    if (resendCount_ < kMaxResends)
        Resend();
    else
        RadioSilent();
    ResolveSendFault();
}

void LinkProtocol::BeginHandshake() {
    state_ = LinkState::Handshake;
    SendRequest(kHandshakeRequest, kHandshakeReply.size());
}

void LinkProtocol::SendRequest(std::span<const std::uint8_t> request, std::size_t expectedReplyLength) {
    lastRequest_.assign(request.begin(), request.end());
    resendCount_ = 0;
    expectedReplyLength_ = expectedReplyLength;
    // The cable echoes the request, so its reply starts this many bytes into a chunk.
    echoOffset_ = request.size();
    Transmit();
}

void LinkProtocol::Resend() {
    ++resendCount_;
    Transmit();
}

void LinkProtocol::Transmit() {
    // Bytes collected for an earlier try must not complete the handshake for this one.
    handshake_.Clear();
    // The port may have been closed by a failed send or by RadioSilent; it is reopened here.
    if (!port_.IsOpen()) {
        const PortResult opened = port_.Open(portName_);
        if (!opened.Ok) {
            ShowPortFault(opened);
            sendFault_ = true;
            return;
        }
    }
    // The handshake reply may trickle in behind noise, so it is looked for byte by byte; any other
    // reply is only worth looking at once it can be complete.
    port_.SetReceiveThreshold(HandshakePending() ? 1 : echoOffset_ + expectedReplyLength_);
    timer_.Start(kReplyTimeout);
    const PortResult sent = port_.Send(lastRequest_);
    if (!sent.Ok) {
        // The failure is only marked here; ResolveSendFault takes the silent-radio path once the
        // event is done.
        timer_.Stop();
        CloseLinkPort();
        ShowPortFault(sent);
        sendFault_ = true;
    }
}

void LinkProtocol::OnChunk(std::span<const std::uint8_t> chunk) {
    if (HandshakePending()) {
        handshake_.Append(chunk);
        // The echo and the reply must sit back to back: PROGRAM directly followed by JZ and the
        // ACK.
        if (handshake_.Contains(kHandshakeEchoAndReply)) {
            Advance();
            return;
        }
    }
    // A chunk no longer than the echo holds no reply; the timer keeps running.
    if (chunk.size() <= echoOffset_) return;
    const std::span<const std::uint8_t> reply = chunk.subspan(echoOffset_);

    // Each reply counts only as the answer to the request it belongs to: an ACK or an
    // identification turning up while a block is awaited must not let that block go missing.
    if (expectedReplyLength_ == 1 && reply.size() == 1 && reply[0] == kAck) {
        Advance();
        return;
    }
    if (expectedReplyLength_ == kIdentificationReplyLength && IsIdentificationReply(reply)) {
        CheckIdentification(reply);
        return;
    }
    // While the password block is awaited, anything but its 22-byte frame is dropped and the timer
    // goes on, so a wrong reply leads to a resend.
    if (PasswordReadPending() && ReadsOrWrites(kind_)) {
        if (state_ != LinkState::Transfer || reply.size() != kDataFrameLength) return;
        const auto frame = ParseDataFrame(reply);
        if (frame && frame->Address == kPasswordBlockAddress) CheckPassword(frame->Data);
        return;
    }
    // The client's block is taken only if its frame has the pending address, a 16-byte length, a
    // matching checksum over every byte between command and checksum, and the final ACK.
    if (ReadPending() && reply.size() >= kDataFrameLength && reply[0] == kWriteCommand &&
        (reply[1] << 8 | reply[2]) == PendingAddress() && reply[3] == kBlockLength &&
        reply[reply.size() - 2] == FrameChecksum(reply.subspan(1, reply.size() - 3)) && reply.back() == kAck) {
        timer_.Stop();
        client_.StoreReadBlock(PendingAddress(), reply.subspan(4, kBlockLength));
        Advance();
    }
}

void LinkProtocol::Advance() {
    timer_.Stop();
    switch (state_) {
        case LinkState::Handshake:
            state_ = LinkState::Identify;
            // Progress starts only once the radio has answered the handshake.
            if (ReadsOrWrites(kind_)) client_.ProgressStart();
            SendRequest(kIdentifyRequest, kIdentificationReplyLength);
            return;
        case LinkState::Identify:
            state_ = LinkState::Transfer;
            // A read or write first reads the password block; other kinds go straight to the
            // client.
            if (ReadsOrWrites(kind_))
                SendRequest(ReadRequest(kPasswordBlockAddress, kBlockLength), kDataFrameLength);
            else
                client_.NextBlock();
            return;
        case LinkState::Transfer: client_.NextBlock(); return;
        // The radio acknowledged END: the transfer succeeded.
        case LinkState::Ending: client_.EndTransfer(true); return;
        case LinkState::Idle: return;
    }
}

void LinkProtocol::CheckIdentification(std::span<const std::uint8_t> reply) {
    // No resend may fire while the messages are open.
    timer_.Stop();
    radio_ = ParseIdentification(reply);
    // The model is recorded before the checks, so it stays set even when it mismatches.
    app_.ModelId = radio_.Model;
    const auto faults = IdentificationFaults(radio_, app_, kind_ == TransferKind::WriteConfiguration);
    for (const base::BuiltInText fault : faults)
        prompts_.ShowMessage(std::string(base::BuiltIn(fault, app_)), base::kProgramTitle, base::MessageIcon::Warning,
                             base::MessageButtons::Ok);
    // Any fault ends the transfer, after all of its messages have been shown.
    if (faults.empty())
        Advance();
    else
        client_.EndTransfer(false);
}

void LinkProtocol::CheckPassword(std::span<const std::uint8_t> data) {
    timer_.Stop();
    const std::string radioPassword = RadioPasswordFromBlock(data);
    if (PasswordAccepted(radioPassword, app_.EnteredPassword)) {
        Advance();
        return;
    }
    // A cancelled question leaves the entered password unchanged, so the check below fails again.
    if (const auto entry = prompts_.AskPassword(app_.EnteredPassword))
        app_.EnteredPassword = codeplug::CleanFixedText(*entry);
    if (!PasswordAccepted(radioPassword, app_.EnteredPassword)) {
        client_.EndTransfer(false);
        return;
    }
    // The radio may have given up waiting while the question was open: start over.
    resendCount_ = 0;
    BeginHandshake();
}

void LinkProtocol::RadioSilent() {
    timer_.Stop();
    if (state_ == LinkState::Ending) {
        // Everything went through; a radio that does not confirm the end is still done.
        client_.EndTransfer(true);
        return;
    }
    // The port is closed while the message is open, so nothing arrives meanwhile.
    CloseLinkPort();
    const base::MessageAnswer answer =
        prompts_.ShowMessage(base::GetLangText(app_, text::kNoReply), base::kProgramTitle, base::MessageIcon::Warning,
                             base::MessageButtons::RetryCancel);
    // Cancel or a failed reopen ends the transfer; OpenLinkPort has already shown why it failed.
    if (answer != base::MessageAnswer::Retry || !OpenLinkPort(portName_)) {
        client_.EndTransfer(false);
        return;
    }
    // The client is told first so it sends the unanswered request again once the handshake is
    // through.
    client_.LinkRestarted();
    BeginHandshake();
}

void LinkProtocol::ShowPortFault(const PortResult& result) {
    std::string message = base::GetLangText(app_, text::kPortFault);
    // Device "/dev/ttyUSB0" and a reason give "/dev/ttyUSB0: reason" on a second line; with only
    // one of them, that part stands alone.
    if (!result.Device.empty() || !result.Reason.empty()) {
        message += "\r\n" + result.Device;
        if (!result.Device.empty() && !result.Reason.empty()) message += ": ";
        message += result.Reason;
    }
    prompts_.ShowMessage(message, base::kProgramTitle, base::MessageIcon::Critical, base::MessageButtons::Ok);
}

// A request that could not leave the program is a request the radio will never answer; it is
// handled once the event that sent it is done, so the client never sees the link end in the middle
// of choosing its next block.
void LinkProtocol::ResolveSendFault() {
    // Retrying in RadioSilent sends the handshake again, which may fail and set the flag anew, so
    // this repeats until a send succeeds or the link has gone idle.
    while (sendFault_ && state_ != LinkState::Idle) {
        sendFault_ = false;
        RadioSilent();
    }
    // A fault still marked when the link went idle is dropped.
    sendFault_ = false;
}

bool LinkProtocol::HandshakePending() const {
    return std::ranges::equal(lastRequest_, kHandshakeRequest);
}

bool LinkProtocol::PasswordReadPending() const {
    return lastRequest_ == ReadRequest(kPasswordBlockAddress, kBlockLength);
}

bool LinkProtocol::ReadPending() const {
    // A four-byte request starting with 'R' is a read request, the password read among them.
    return lastRequest_.size() == 4 && lastRequest_[0] == kReadCommand;
}

std::uint16_t LinkProtocol::PendingAddress() const {
    // Bytes 1 and 2 hold the address, high byte first; the value means something only while
    // ReadPending holds.
    return static_cast<std::uint16_t>(lastRequest_[1] << 8 | lastRequest_[2]);
}

}  // namespace mv38::link
