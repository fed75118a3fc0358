#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Sprite.h"

namespace render {

// Whether a picture is solid where it is drawn in full: the whole picture, or for a sliced one
// its middle and the texels next to it, which a filtered read at the middle's edge takes in.
// Worked out once a sprite.
class OpaqueSprites {
public:
    bool solid(const std::shared_ptr<const engine::Sprite>& sprite, bool sliced);
    // Forgets the sprites nobody holds any more.
    void dropUnused();

private:
    struct Entry {
        std::weak_ptr<const engine::Sprite> sprite;
        bool whole = false, middle = false;
    };
    std::unordered_map<const engine::Sprite*, Entry> entries_;
};

}  // namespace render
