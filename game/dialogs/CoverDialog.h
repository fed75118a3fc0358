#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A dialog that covers the screen with a loading picture for a moment each time it is shown, and
// uses the moment for a video (FailedDlg, PauseCompleteDlg). The behaviour sits on the dialog.
class CoverDialog : public engine::Behaviour {
public:
    // A video was shown since the dialog last opened.
    bool ads = false;
    // The full-screen cover with its image; inactive at rest.
    engine::Ref<engine::Object> Loading;

    // How long after the dialog opens its video step and its cover's end come.
    static constexpr double kVideoDelay = 0.8;
    static constexpr double kCoverSeconds = 2.0;

protected:
    // Shows the cover with one of the pictures "Loading/1" to "Loading/4", drawn at random.
    void showCover();
    void hideCover();
};
