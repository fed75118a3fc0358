#pragma once

#include <vector>

#include "engine/notifications/NotificationService.h"

namespace engine {

// Notifications for runs without a device: every request is kept, in order, for tests to read.
// Nothing is ever shown.
class HeadlessNotifications : public NotificationService {
public:
    struct Request {
        int id;
        LocalNotification notification;
        bool cancelled;
    };

    int post(const LocalNotification& notification) override;
    void cancel(int id) override;
    void cancelAll() override;

    // Everything posted, cancelled ones included.
    const std::vector<Request>& requests() const { return requests_; }
    // The posted requests not cancelled since.
    std::vector<Request> pending() const;

private:
    std::vector<Request> requests_;
    int nextId_ = 1;
};

}  // namespace engine
