#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace platform {

// What the browser does for the game: addresses open in a new tab, reminders through the
// browser's notifications once the player has allowed them (asked at the first gesture after the
// game has posted one), kept in the data folder so one due while the page was closed shows at the
// next visit.
void installBrowserServices(engine::Engine& engine);

// Called from the player's touches, clicks and keys: asks for the notification permission when a
// reminder waits for it.
void askToNotifyOnGesture();

// Whether the browser is online; the game asks before showing ads and links.
bool browserOnline();

// Shows the reminders that fell due.
void deliverDueReminders(engine::Engine& engine);

}  // namespace platform
