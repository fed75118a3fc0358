/*
 * Sums up what a screen of canvases shows in one 64-bit hash and compares it with the hash of the
 * previous call. The root canvases are walked in draw order and each one's objects from parent to
 * child, so a change of order alters the hash as a change of look does. Only the hash is kept
 * between calls, not the state behind it.
 */
#include "render/StillFrame.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GroupAlpha.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/SceneCamera.h"

namespace render {

namespace {

// FNV-1a over the bytes of what is drawn.
class Digest {
public:
    // Hashes the raw bytes, so T must have no padding, whose contents are unspecified, and a
    // pointer counts by its address.
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes)
            mix(b);
    }
    // The length goes in first, so the texts "ab" and "c" in a row do not feed the hash the same
    // bytes as "a" and "bc".
    void add(const std::string& text) {
        add(text.size());
        for (char c : text)
            mix(static_cast<unsigned char>(c));
    }
    std::uint64_t value() const { return hash_; }

private:
    void mix(unsigned char b) { hash_ = (hash_ ^ b) * 1099511628211ull; }

    std::uint64_t hash_ = 14695981039346656037ull;
};

void addColor(Digest& digest, engine::Color c) {
    digest.add(c.r);
    digest.add(c.g);
    digest.add(c.b);
    digest.add(c.a);
}

void addTree(Digest& digest, const engine::Object& object) {
    // Returning here leaves out the whole subtree, so hiding or showing an object alters the hash.
    if (!object.activeInHierarchy())
        return;
    digest.add(&object);
    if (const auto* group = object.get<engine::GroupAlpha>())
        digest.add(group->alpha());
    if (const auto* rect = object.get<engine::RectTransform>()) {
        if (const auto frame = rect->screenFrame()) {
            const engine::Rect screen = frame->screenRect();
            digest.add(screen.min.x);
            digest.add(screen.min.y);
            digest.add(screen.size.x);
            digest.add(screen.size.y);
            // Its sign mirrors a picture; its size scales words and sliced borders.
            digest.add(frame->scale.x);
            digest.add(frame->scale.y);
        }
        if (const auto* image = object.get<engine::Image>(); image && image->isActiveAndEnabled()) {
            addColor(digest, image->color());
            digest.add(image->sprite().get());
            digest.add(image->type());
            digest.add(image->fillCenter());
            digest.add(image->fillMethod());
            digest.add(image->fillAmount());
            digest.add(image->rotation());
        }
        if (const auto* text = object.get<engine::Text>(); text && text->isActiveAndEnabled()) {
            addColor(digest, text->color());
            digest.add(text->text());
            digest.add(text->fontSize());
            digest.add(text->alignment());
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        addTree(digest, *object.child(i));
}

}  // namespace

bool StillFrame::unchanged(const engine::Engine& engine, int widthPixels, int heightPixels) {
    // Dropping the hash makes the first menu frame after the world count as changed.
    if (findSceneCamera(engine)) {
        last_.reset();
        return false;
    }
    Digest digest;
    digest.add(widthPixels);
    digest.add(heightPixels);
    std::vector<engine::Canvas*> roots = engine.findAllOfType<engine::Canvas>();
    // A canvas that is not a root is reached by addTree through the root above it.
    std::erase_if(roots, [](const engine::Canvas* c) { return !c->isRoot(); });
    for (const engine::Canvas* canvas : engine::inDrawOrder(roots)) {
        digest.add(canvas);
        digest.add(canvas->screenSize().x);
        digest.add(canvas->screenSize().y);
        digest.add(canvas->textScale());
        digest.add(canvas->highContrast());
        addTree(digest, canvas->object());
    }
    // An empty last_ equals no hash, so the first call and the one after forget return false. The
    // new hash is stored on either outcome, so a caller told false has to draw that frame.
    const bool same = last_ == digest.value();
    last_ = digest.value();
    return same;
}

}  // namespace render
