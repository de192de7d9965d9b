#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "link/frames.h"
#include "link/handshake_buffer.h"
#include "link/identification.h"
#include "link/link_receiver.h"
#include "link/link_state.h"

namespace mv38::base {
struct AppState;
class Prompts;
}  // namespace mv38::base

namespace mv38::link {

class LinkPort;
class LinkTimer;
struct PortResult;

// The transfer the protocol works for: it chooses the blocks, stores what is read and ends the
// transfer. The protocol calls each of these as the last thing it does for an event.
class ProtocolClient {
public:
    // Send the next data request, or the end request when no block is left.
    virtual void NextBlock() = 0;
    virtual void StoreReadBlock(std::uint16_t address, std::span<const std::uint8_t> data) = 0;
    // The handshake of a read or write was answered.
    virtual void ProgressStart() = 0;
    // The user chose Retry after the radio fell silent: the link starts over with the handshake,
    // and the request that went unanswered has to be sent again.
    virtual void LinkRestarted() = 0;
    virtual void EndTransfer(bool success) = 0;

protected:
    ~ProtocolClient() = default;
};

// The programming protocol: handshake, identification, password, one request and one reply at a
// time, the reply timer with its two resends, and the prompt when the radio stays silent. Driven
// by received chunks and timer expiries only; nothing here waits.
//
// While a message or the password question is open, chunks, expiries and a lost port that arrive
// are ignored: the timer is stopped and the port is quiet or closed at those moments, so anything
// arriving then answers nothing.
class LinkProtocol final : public LinkReceiver {
public:
    LinkProtocol(base::AppState& app, base::Prompts& prompts, LinkPort& port, LinkTimer& timer,
                 ProtocolClient& client);
    ~LinkProtocol();
    LinkProtocol(const LinkProtocol&) = delete;
    LinkProtocol& operator=(const LinkProtocol&) = delete;

    // Opens the port by the user's name for it; on failure shows why and returns false.
    bool OpenLinkPort(const std::string& portName);
    void CloseLinkPort();

    // Starts the link for a transfer: handshake, identification and, before a read or write, the
    // password, then the client's blocks.
    void StartLink(TransferKind kind);

    // What the client sends from NextBlock.
    void SendReadRequest(std::uint16_t address);
    void SendWriteRequest(std::uint16_t address, std::span<const std::uint8_t> data);
    void SendEndRequest();

    // Stops the timer, closes the port and goes idle.
    void Stop();

    LinkState State() const { return state_; }
    // The radio's answer to the last identification request.
    const Identification& Radio() const { return radio_; }

    void ChunkReceived(std::span<const std::uint8_t> chunk) override;
    void PortLost() override;
    void TimerFired() override;

private:
    class EventScope;

    void BeginHandshake();
    void SendRequest(std::span<const std::uint8_t> request, std::size_t expectedReplyLength);
    void Resend();
    void Transmit();
    void OnChunk(std::span<const std::uint8_t> chunk);
    void Advance();
    void CheckIdentification(std::span<const std::uint8_t> reply);
    void CheckPassword(std::span<const std::uint8_t> data);
    void RadioSilent();
    void ShowPortFault(const PortResult& result);
    void ResolveSendFault();
    bool HandshakePending() const;
    bool PasswordReadPending() const;
    bool ReadPending() const;
    std::uint16_t PendingAddress() const;

    base::AppState& app_;
    base::Prompts& prompts_;
    LinkPort& port_;
    LinkTimer& timer_;
    ProtocolClient& client_;

    std::string portName_;
    TransferKind kind_ = TransferKind::None;
    LinkState state_ = LinkState::Idle;
    Bytes lastRequest_;
    std::size_t expectedReplyLength_ = 0;
    std::size_t echoOffset_ = 0;
    int resendCount_ = 0;
    HandshakeBuffer handshake_;
    Identification radio_;
    bool sendFault_ = false;
    bool handlingEvent_ = false;
};

}  // namespace mv38::link
