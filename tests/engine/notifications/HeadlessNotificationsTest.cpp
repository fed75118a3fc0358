/*
 * Checks the notification service that records requests and shows nothing, and how an engine holds
 * its service. Requests go in through the general interface, while the recording class offers two
 * views of them: the full history and those still pending. The last test replaces an engine's
 * starting service with an installed one and checks that other engines are unaffected.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/notifications/HeadlessNotifications.h"
#include "engine/notifications/Notifications.h"

using namespace engine;

namespace {

LocalNotification reminder(std::string text, double delay) {
    return {.title = "Tidewild",
            .text = std::move(text),
            .smallIcon = "icon_star",
            .largeIcon = "icon_app",
            .color = {0, 0.6f, 1, 1},
            .delaySeconds = delay};
}

TEST(HeadlessNotificationsTest, RecordsEveryRequestAndCancelsByIdOrAll) {
    HeadlessNotifications notifications;
    NotificationService& service = notifications;
    const int first = service.post(reminder("first", 12 * 3600));
    // The negative delay is stored as 0, as checked below, so the request is kept and not
    // rejected.
    const int second = service.post(reminder("second", -5));
    const int third = service.post(reminder("third", 60));
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);

    ASSERT_EQ(notifications.requests().size(), 3u);
    const auto& kept = notifications.requests()[0];
    EXPECT_EQ(kept.id, first);
    EXPECT_EQ(kept.notification.title, "Tidewild");
    EXPECT_EQ(kept.notification.text, "first");
    EXPECT_EQ(kept.notification.smallIcon, "icon_star");
    EXPECT_EQ(kept.notification.largeIcon, "icon_app");
    EXPECT_EQ(kept.notification.color, (NotificationColor{0, 0.6f, 1, 1}));
    EXPECT_EQ(kept.notification.delaySeconds, 12 * 3600);
    EXPECT_EQ(notifications.requests()[1].notification.delaySeconds, 0);  // no negative delays

    service.cancel(second);
    service.cancel(999);  // unknown: ignored
    // Cancelling takes a request out of this view only; the rest keep the order in which they were
    // posted.
    auto pending = notifications.pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, first);
    EXPECT_EQ(pending[1].id, third);

    service.cancelAll();
    EXPECT_TRUE(notifications.pending().empty());
    // The history still holds all three after everything was cancelled.
    EXPECT_EQ(notifications.requests().size(), 3u);
    // Ids keep growing after a cancelAll, so an old id cannot come to mean a new request.
    EXPECT_GT(service.post(reminder("after", 1)), third);
}

}  // namespace

TEST(NotificationsTest, EachEngineStartsHeadlessAndKeepsTheServiceThePlatformInstalls) {
    Engine engine;
    auto* headless = dynamic_cast<HeadlessNotifications*>(&Notifications::of(engine));
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(&Notifications::of(engine), headless);

    auto installed = std::make_unique<HeadlessNotifications>();
    // The address is taken before the move, which leaves the unique_ptr empty; the engine then
    // owns the service.
    NotificationService* platform = installed.get();
    Notifications::install(engine, std::move(installed));
    Notifications::install(engine, nullptr);  // refused: the platform's stays
    EXPECT_EQ(&Notifications::of(engine), platform);

    Engine other;
    EXPECT_NE(&Notifications::of(other), platform);
}
