#include "link/qt/reply_timer.h"

#include "link/link_receiver.h"
#include "link/qt/link_trace.h"

namespace mv38::link {

ReplyTimer::ReplyTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    // The reply time is short; a coarse timer could stretch it by several percent.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (trace_) trace_->ReplyTimerExpired();
        if (receiver_) receiver_->TimerFired();
    });
}

void ReplyTimer::Start(std::chrono::milliseconds interval) { timer_.start(interval); }

}  // namespace mv38::link
