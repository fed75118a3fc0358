/*
 * Records notification requests in posting order; cancelling flags a request instead of erasing
 * it, so the whole record stays readable.
 */
#include "engine/notifications/HeadlessNotifications.h"

#include <algorithm>
#include <iterator>

namespace engine {

int HeadlessNotifications::post(const LocalNotification& notification) {
    Request request{nextId_++, notification, false};
    request.notification.delaySeconds = std::max(request.notification.delaySeconds, 0.0);
    requests_.push_back(std::move(request));
    return requests_.back().id;
}

// An unknown id matches no request and changes nothing.
void HeadlessNotifications::cancel(int id) {
    for (Request& r : requests_) {
        if (r.id == id)
            r.cancelled = true;
    }
}

void HeadlessNotifications::cancelAll() {
    for (Request& r : requests_)
        r.cancelled = true;
}

// Returns copies, so later posts and cancels do not show in a list already taken.
std::vector<HeadlessNotifications::Request> HeadlessNotifications::pending() const {
    std::vector<Request> open;
    std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(open),
                 [](const Request& r) { return !r.cancelled; });
    return open;
}

}  // namespace engine
