#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/frames.h"
#include "support/fake_link.h"

namespace mv38::testing {

// The radio's side of the cable for the link tests: it answers the last request the fake port
// carried, echo included, from its own memory.
struct TestRadio {
    std::array<std::uint8_t, 0x3C00> memory{};
    std::string model = "MV38-P";
    std::uint8_t modelType = 1;
    std::string version = "V100";
    std::vector<std::uint16_t> reads;   // addresses of the read requests, password block included
    std::vector<std::uint16_t> writes;  // addresses of the write requests
    bool answerEnd = true;
    std::optional<std::uint16_t> silentAt;  // a read of this address gets no reply

    TestRadio() { memory.fill(0xFF); }

    void SetPassword(const std::vector<std::uint8_t>& bytes) {
        std::copy(bytes.begin(), bytes.end(), memory.begin() + link::kPasswordBlockAddress + link::kPasswordOffset);
    }

    // Echo plus reply to one request; just the echo when the request asks for nothing we know.
    link::Bytes Answer(const link::Bytes& request) {
        link::Bytes chunk = request;
        auto append = [&chunk](const auto& bytes) { chunk.insert(chunk.end(), bytes.begin(), bytes.end()); };
        if (std::ranges::equal(request, link::kHandshakeRequest)) {
            append(link::kHandshakeReply);
        } else if (std::ranges::equal(request, link::kIdentifyRequest)) {
            append(link::IdentificationReply(model, modelType, version));
        } else if (std::ranges::equal(request, link::kEndRequest)) {
            if (answerEnd) chunk.push_back(link::kAck);
        } else if (request.size() == 4 && request[0] == link::kReadCommand) {
            const auto address = static_cast<std::uint16_t>(request[1] << 8 | request[2]);
            reads.push_back(address);
            if (address == silentAt) return chunk;
            append(link::DataFrame(address, std::span(memory).subspan(address, request[3])));
        } else if (const auto frame = link::ParseDataFrame(request)) {
            writes.push_back(frame->Address);
            std::ranges::copy(frame->Data, memory.begin() + frame->Address);
            chunk.push_back(link::kAck);
        }
        return chunk;
    }

    // Answers every request the port carries until the link stops asking.
    void Serve(FakePort& port, std::size_t limit = 10000) {
        std::size_t answered = port.sent.size() - 1;
        // Each answer may send the next request; the last one sent is the one pending.
        while (answered < port.sent.size() && port.open && limit-- > 0) {
            answered = port.sent.size();
            port.Deliver(Answer(port.sent.back()));
        }
    }
};

}  // namespace mv38::testing
