#pragma once

#include "game/dialogs/CoverDialog.h"

// The failed dialog. Each opening on a device that is online (and was when the gameplay scene was
// created) shows the cover, a video 0.8 s later when one is ready, and after 2 s takes the cover
// away and freezes the game behind the dialog (time scale 0) until a handler of the dialog runs.
class FailedDlg : public CoverDialog {
public:
    // Shows a video when the network has one ready and this opening has shown none.
    void showinter();
    // Takes the cover away and freezes the game.
    void loadingfalse();

protected:
    void onEnable() override;
    // A dialog closed before its cover went must not freeze the game behind it afterwards.
    void onDisable() override;
};
