#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Sprite.h"

// On a full-screen image that shows a loading picture: whenever it is given one drawn coarser
// than the screen shows it (the pictures are registered small), swaps in the same picture drawn
// at the screen's own pixel size, so it stays sharp on a dense phone screen.
class SharpLoadingPicture : public engine::Behaviour {
protected:
    void onFrame() override;

private:
    std::shared_ptr<const engine::Sprite> seen_;
    std::shared_ptr<const engine::Sprite> checked_;
};
