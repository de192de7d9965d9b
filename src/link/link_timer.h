#pragma once

#include <chrono>

namespace mv38::link {

class LinkReceiver;

// The reply timer. Start arms it to fire once after the interval (restarting it when armed); on
// expiry it calls the receiver's TimerFired. Stop disarms it.
class LinkTimer {
public:
    virtual ~LinkTimer() = default;

    virtual void SetReceiver(LinkReceiver* receiver) = 0;
    virtual void Start(std::chrono::milliseconds interval) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

inline constexpr std::chrono::milliseconds kReplyTimeout{300};

}  // namespace mv38::link
