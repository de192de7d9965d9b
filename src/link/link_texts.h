#pragma once

#include <cstdint>

// The numbered language texts the radio link shows.
namespace mv38::link::text {

inline constexpr std::int32_t kPortFault = 2002;
inline constexpr std::int32_t kNoReply = 2003;
inline constexpr std::int32_t kReadDone = 2004;
inline constexpr std::int32_t kWriteDone = 2005;
inline constexpr std::int32_t kReadFailed = 2006;
inline constexpr std::int32_t kWriteFailed = 2007;
inline constexpr std::int32_t kDeviceInfoFailed = 2008;
inline constexpr std::int32_t kTransferRunning = 2009;

}  // namespace mv38::link::text
