#pragma once

#include "engine/core/Object.h"

// The notification dialog shows one notice (a child) at a time. Closing it hides the dialog and
// every notice, so the next showing starts from a clean dialog.
inline void closeNoticeDialog(engine::Object* dialog) {
    if (!dialog)
        return;
    dialog->setActive(false);
    for (std::size_t i = 0; i < dialog->childCount(); ++i)
        dialog->child(i)->setActive(false);
}
