#include "content/scenes/gameplay/GamePlayPictures.h"

#include <array>
#include <string>

#include "content/pictures/Drawing.h"
#include "content/pictures/ItemIcons.h"
#include "content/pictures/PortraitPictures.h"
#include "content/pictures/SignPictures.h"
#include "game/core/MissionTable.h"

namespace {

constexpr int kPortraitSide = 128;
constexpr int kHintSide = 128;
constexpr int kArrowSide = 64;

// Male, female, male in crafted clothes, female in crafted clothes.
constexpr std::array<pictures::Drawing, 4> kPortraitDrawings = {
    pictures::drawMalePortrait, pictures::drawFemalePortrait, pictures::drawClothedMalePortrait,
    pictures::drawClothedFemalePortrait};

}  // namespace

void registerGamePlayPictures(engine::Resources& resources) {
    static const pictures::Pictures drawn = [] {
        pictures::Pictures out;
        for (std::size_t i = 0; i < kPortraitDrawings.size(); ++i)
            out.push_back(pictures::iconPicture("Characters/" + std::to_string(i + 1),
                                                kPortraitSide, kPortraitDrawings[i]));
        // Each help picture shows its resource's icon drawing on a card.
        for (const ResourceHelp& help : kResourceHelp) {
            if (const pictures::Drawing drawing = itemIconDrawing(help.entry))
                out.push_back(
                    pictures::cardPicture("Hints/" + std::string(help.entry), kHintSide, drawing));
        }
        out.push_back(pictures::iconPicture(std::string(kTutorialArrowPicture), kArrowSide,
                                            pictures::drawPointerArrow));
        return out;
    }();
    pictures::addPictures(resources, drawn);
}
