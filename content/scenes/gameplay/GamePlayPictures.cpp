#include "content/scenes/gameplay/GamePlayPictures.h"

#include <array>
#include <string>

#include "content/pictures/PlainPicture.h"
#include "engine/core/Resources.h"
#include "game/core/MissionTable.h"

namespace {

// Male, female, male in crafted clothes, female in crafted clothes.
constexpr std::array<Rgb, 4> kPortraitColours = {{
    {70, 110, 170},
    {180, 90, 120},
    {90, 70, 40},
    {140, 80, 50},
}};
constexpr Rgb kHintColour{200, 190, 150};

}  // namespace

void registerGamePlayPictures(engine::Resources& resources) {
    for (std::size_t i = 0; i < kPortraitColours.size(); ++i) {
        const std::string path = "Characters/" + std::to_string(i + 1);
        resources.addSprite(path, plainPicture(path, kPortraitColours[i]));
    }
    for (const ResourceHelp& help : kResourceHelp) {
        const std::string path = "Hints/" + std::string(help.entry);
        resources.addSprite(path, plainPicture(path, kHintColour));
    }
}
