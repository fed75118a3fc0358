#pragma once

#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

// Where the notification dialog stands each time it shows: at `rest` (the top edge, clear of
// the sheets' close controls), or, while `dialog` is open, over its `place`, so a notice never
// lies over that dialog's title (the pause dialog's rewards, which its notices are about).
class NoticePlace : public engine::Behaviour {
public:
    gameplay_widgets::Pin rest;
    engine::Ref<engine::Object> dialog;
    engine::Ref<engine::Object> place;

protected:
    void onEnable() override;
    void onFrame() override;

private:
    void standOver(const engine::Object& target);
};
