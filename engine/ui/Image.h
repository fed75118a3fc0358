#pragma once

#include <memory>
#include <string>

#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture on a UI rectangle: sprite, tint, material and how it is drawn. A filled image shows
// only `fillAmount` (0..1) of itself, which the game uses for gauges and progress bars.
class Image final : public Graphic {
public:
    Image() : Graphic(Color::white()) {}

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    const std::string& material() const { return material_; }
    void setMaterial(std::string material) { material_ = std::move(material); }
    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    // For sliced images: whether the centre piece is drawn or only the border.
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool fill) { fillCenter_ = fill; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    // Held within 0..1; a value that is not a number reads as 0.
    void setFillAmount(float amount);
    // A simple picture turned about its rectangle's middle, in radians counter-clockwise (a
    // wheel); only the drawing turns, the rectangle that takes the pointer stays as it is.
    float rotation() const { return rotation_; }
    void setRotation(float radians) { rotation_ = radians; }

    // Takes over another image's sprite, colour, material, type and centre fill (a restyle).
    void copyLookFrom(const Image& other);

private:
    std::shared_ptr<const Sprite> sprite_;
    std::string material_;
    ImageType type_ = ImageType::Simple;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    float rotation_ = 0;
};

}  // namespace engine
