/*
 * Writes each link event to a text file as soon as it happens, one timestamped line per event.
 */
#include "cli/link_trace_file.h"

#include <stdexcept>

namespace mv38::cli {

// Mode "w" empties an existing file.
LinkTraceFile::LinkTraceFile(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
    if (file_ == nullptr) throw std::runtime_error("cannot write the trace file " + path);
}

// file_ is never null here, because the constructor throws instead.
LinkTraceFile::~LinkTraceFile() { std::fclose(file_); }

void LinkTraceFile::BytesSent(std::span<const std::uint8_t> bytes) { Line("sent", bytes); }
void LinkTraceFile::BytesReceived(std::span<const std::uint8_t> bytes) { Line("received", bytes); }
void LinkTraceFile::ReplyTimerExpired() { Line("reply timer expired"); }
void LinkTraceFile::PortEvent(const std::string& what) { Line("port " + what); }

void LinkTraceFile::Line(const std::string& event, std::span<const std::uint8_t> bytes) {
    // start_ is set when the object is built, so times count from the file's opening.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    std::fprintf(file_, "%.6f %s", seconds, event.c_str());
    // Each byte becomes a blank and two upper-case hex digits. An empty span leaves just the event
    // name.
    for (const std::uint8_t byte : bytes) std::fprintf(file_, " %02X", byte);
    std::fputc('\n', file_);
    // A transfer that hangs or crashes should still leave its trace behind.
    std::fflush(file_);
}

}  // namespace mv38::cli
