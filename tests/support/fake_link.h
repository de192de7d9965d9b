#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "link/link_port.h"
#include "link/link_receiver.h"
#include "link/link_timer.h"

namespace mv38::testing {

// A port that records what is sent and lets the test hand chunks to the receiver.
class FakePort : public link::LinkPort {
public:
    using Bytes = std::vector<std::uint8_t>;

    std::vector<Bytes> sent;
    std::vector<std::string> openedNames;
    std::size_t threshold = 0;
    int closes = 0;
    bool open = false;
    link::PortResult openResult;  // what the next Open answers
    link::PortResult sendResult;  // what the next Send answers

    void SetReceiver(link::LinkReceiver* receiver) override { receiver_ = receiver; }
    link::PortResult Open(const std::string& portName) override {
        openedNames.push_back(portName);
        open = openResult.Ok;
        return openResult;
    }
    void Close() override {
        if (open) ++closes;
        open = false;
    }
    bool IsOpen() const override { return open; }
    link::PortResult Send(std::span<const std::uint8_t> bytes) override {
        sent.emplace_back(bytes.begin(), bytes.end());
        return sendResult;
    }
    void SetReceiveThreshold(std::size_t bytes) override { threshold = bytes; }

    void Deliver(const Bytes& chunk) {
        if (receiver_) receiver_->ChunkReceived(chunk);
    }
    void Lose() {
        open = false;
        if (receiver_) receiver_->PortLost();
    }
    link::LinkReceiver* Receiver() const { return receiver_; }

private:
    link::LinkReceiver* receiver_ = nullptr;
};

// A reply timer the test fires by hand.
class ManualTimer : public link::LinkTimer {
public:
    std::vector<std::chrono::milliseconds> starts;
    bool active = false;

    void SetReceiver(link::LinkReceiver* receiver) override { receiver_ = receiver; }
    void Start(std::chrono::milliseconds interval) override {
        starts.push_back(interval);
        active = true;
    }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }

    // Fires as the real timer would: only while armed, and disarmed first.
    bool Fire() {
        if (!active) return false;
        active = false;
        if (receiver_) receiver_->TimerFired();
        return true;
    }

private:
    link::LinkReceiver* receiver_ = nullptr;
};

}  // namespace mv38::testing
