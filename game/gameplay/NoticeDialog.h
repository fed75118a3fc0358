#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

// A notice the game gives in its own English words, in the player's language where it has them.
std::string translatedNotice(std::string_view text);

// The notification dialog shows one notice (a child) at a time. Closing it hides the dialog and
// every notice, so the next showing starts from a clean dialog.
inline void closeNoticeDialog(engine::Object* dialog) {
    if (!dialog)
        return;
    dialog->setActive(false);
    for (std::size_t i = 0; i < dialog->childCount(); ++i)
        dialog->child(i)->setActive(false);
}
