/*
 * Holds the fill amount to its range and copies another image's look, leaving fill method, fill
 * amount and rotation unchanged.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0 : clamp01(amount);
}

void Image::copyLookFrom(const Image& other) {
    sprite_ = other.sprite_;
    setColor(other.color());
    material_ = other.material_;
    type_ = other.type_;
    fillCenter_ = other.fillCenter_;
}

}  // namespace engine
