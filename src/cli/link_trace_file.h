#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "link/qt/link_trace.h"

namespace mv38::cli {

// The --trace file of the link commands: one line per event, seconds since the file was opened,
// then what happened:
//   0.012345 sent 50 52 4F 47 52 41 4D
//   0.013102 received 50 52 4F 47 52 41 4D 4A 5A 06
//   0.315000 reply timer expired
//   0.000120 port opened /dev/pts/3
class LinkTraceFile final : public link::LinkTrace {
public:
    explicit LinkTraceFile(const std::string& path);  // throws std::runtime_error when it cannot be written
    ~LinkTraceFile();
    LinkTraceFile(const LinkTraceFile&) = delete;
    LinkTraceFile& operator=(const LinkTraceFile&) = delete;

    void BytesSent(std::span<const std::uint8_t> bytes) override;
    void BytesReceived(std::span<const std::uint8_t> bytes) override;
    void ReplyTimerExpired() override;
    void PortEvent(const std::string& what) override;

private:
    void Line(const std::string& event, std::span<const std::uint8_t> bytes = {});

    std::FILE* file_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace mv38::cli
