#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ProcessingStation;

namespace engine {
class Image;
class Object;
}  // namespace engine

// While the campfire cooks or the tanning rack tans, a card on the heads-up display says so,
// with the product's picture and a bar that fills with the process: the station itself may be
// hidden behind the player. Busy stations' cards stand one above the other from the bottom.
class StationProgress : public engine::Behaviour {
public:
    struct Card {
        engine::Ref<ProcessingStation> station;
        engine::Ref<engine::Object> card;
        engine::Ref<engine::Image> fill;
    };
    std::vector<Card> cards;
    // Units from one card's bottom to the next one's.
    float pitch = 0;

protected:
    void onFrame() override;
};
