#include "content/scenes/Pictures.h"

#include <array>
#include <memory>

#include "content/pictures/ItemIcons.h"
#include "content/pictures/PlainPicture.h"
#include "engine/core/Resources.h"

namespace {

constexpr int kLoadingPictureCount = 5;
// Sea and sand tones for the loading pictures; the wheel's follow its rewards (apple, raw meat,
// coconut, wood, stone, metal).
constexpr std::array<Rgb, kLoadingPictureCount> kLoadingColours = {{
    {30, 110, 160},
    {220, 200, 140},
    {40, 140, 90},
    {90, 160, 200},
    {200, 120, 60},
}};
constexpr std::array<Rgb, kWheelPictureCount> kWheelColours = {{
    {200, 30, 40},
    {190, 80, 80},
    {120, 80, 40},
    {150, 100, 50},
    {130, 130, 130},
    {90, 100, 120},
}};

}  // namespace

std::string wheelPicturePath(int position) {
    return "SpinWheel/" + std::to_string(position + 1);
}

void registerPictures(engine::Resources& resources) {
    registerItemIconPictures(resources);
    for (int i = 0; i < kLoadingPictureCount; ++i) {
        const std::string path = "Loading/" + std::to_string(i + 1);
        resources.addSprite(path, plainPicture(path, kLoadingColours[static_cast<std::size_t>(i)]));
    }
    for (int i = 0; i < kWheelPictureCount; ++i) {
        const std::string path = wheelPicturePath(i);
        resources.addSprite(path, plainPicture(path, kWheelColours[static_cast<std::size_t>(i)]));
    }
}
