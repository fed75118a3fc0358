#pragma once

#include "game/dialogs/CoverDialog.h"

// The pause and mission-complete dialogs. Each opening shows the cover for 2 s of real time and
// asks the ad glue for a video 0.8 s in; the time scale is the opener's (the pause freezes play).
class PauseCompleteDlg : public CoverDialog {
public:
    // Asks the ad glue to show a video, which it does only when one is ready.
    void showinter();
    // Takes the cover away.
    void loadingfalse();

protected:
    void onEnable() override;
    void onDisable() override;
};
