#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"

class GameController;
class ButtonLook;

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

// What the crafting dialog says about the chosen recipe, every frame it is shown: beside each
// ingredient a tick when the count in hand (the controller's label) reaches what the recipe
// takes and a cross when it falls short, the count coloured to match; under them what is still
// missing; the craft button's face grey with a lock while anything is short or the mission has
// not come yet (it still takes the press, which says why); and a lock on the recipes whose
// mission has not come.
class RecipeCheck : public engine::Behaviour {
public:
    engine::Ref<GameController> game;
    // The recipe buttons in panel order, and the detail pages (each with "Mark0" ... "Mark3").
    std::vector<engine::Ref<ButtonLook>> recipeButtons;
    engine::Ref<engine::Object> pages;
    engine::Ref<engine::Text> shortNote;
    engine::Ref<engine::Image> craftFace;
    engine::Ref<engine::Text> craftLabel;
    engine::Ref<engine::Image> craftSign;
    engine::Ref<engine::Object> craftLock;

protected:
    void onStart() override;
    void onFrame() override;

private:
    std::shared_ptr<const engine::Sprite> tick_, cross_, face_, spentFace_;
};
