#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/world/ProcessingStation.h"

class GameController;

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

// Keeps a sheet as tall as its text needs: the text's lines (estimated from its characters, a
// Chinese one as wide as a line is tall, others a little over half that) plus what stands above
// and below it, between a least and a greatest height.
class SheetFitsText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    // Units the sheet keeps beside and around the text, and its bounds.
    float textWidth = 0, around = 0, least = 0, most = 0;

    // The estimated lines of `text` in `width` units at `fontSize`.
    static int estimatedLines(const std::string& text, float width, float fontSize);

protected:
    void onFrame() override;

private:
    std::string fittedTo_;
};

// Hides the objects while its own object is shown: a dialog that must not stand over another.
class HidesWhileShown : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> hidden;

protected:
    void onEnable() override;
    void onFrame() override;
};

// What a finished mission gained: the recipes the new mission opens, with their pictures, or
// else the new mission's task.
class MissionGainLook : public engine::Behaviour {
public:
    engine::Ref<GameController> game;
    engine::Ref<engine::Text> words;
    engine::Ref<engine::Image> picture;

protected:
    void onEnable() override;
    void onFrame() override;

private:
    int shownFor_ = -1;
};

// The crafted notice names what was made and shows its picture.
class CraftedLook : public engine::Behaviour {
public:
    engine::Ref<GameController> game;
    engine::Ref<engine::Text> words;
    engine::Ref<engine::Image> picture;

protected:
    void onEnable() override;
    void onFrame() override;

private:
    std::string shownFor_;
};

// A station's done notice says where the product went: "+1 Cooked Meat" when it is in the
// inventory, that it was set down beside the station, or nothing when it was lost; in the loaded
// language.
class ProducedLook : public engine::Behaviour {
public:
    engine::Ref<ProcessingStation> station;
    engine::Ref<engine::Text> words;

protected:
    void onEnable() override;
    void onFrame() override;

private:
    int shownAt_ = -1;
    ProcessingStation::Handout shownFor_ = ProcessingStation::Handout::None;
};

// A pair of buttons that act as a switch (the pause dialog's sound on and off): the one the
// saved key chooses is filled and ticked.
class SoundPairLook : public engine::Behaviour {
public:
    engine::Ref<engine::Image> on, off;

protected:
    void onStart() override;
    void onFrame() override;

private:
    std::shared_ptr<const engine::Sprite> chosen_, other_;
};
