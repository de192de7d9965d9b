#pragma once

#include <QObject>
#include <QTimer>

#include "link/link_timer.h"

namespace mv38::link {

class LinkTrace;

// The link's reply timer on the Qt event loop: single shot, so an expiry is never repeated.
class ReplyTimer final : public QObject, public LinkTimer {
    Q_OBJECT
public:
    explicit ReplyTimer(QObject* parent = nullptr);

    void SetReceiver(LinkReceiver* receiver) override { receiver_ = receiver; }
    void SetTrace(LinkTrace* trace) { trace_ = trace; }
    void Start(std::chrono::milliseconds interval) override;
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    LinkReceiver* receiver_ = nullptr;
    LinkTrace* trace_ = nullptr;
};

}  // namespace mv38::link
