/*
 * Assembles the gameplay canvas's composite widgets from the areas, pictures and labels of
 * ui_parts. Pressable ones start as a picture, gain a Button with the caller's handler and then
 * take the theme's state faces; decoration and the builders on top of it switch pointer hits off
 * instead. Each builder returns a reference to what it made, so the caller can pin, tint or fill
 * it further. The order of children is part of the contract, since HintCallout reads child 0 of a
 * hinted control as its highlight.
 */
#include "content/scenes/gameplay/GamePlayWidgets.h"

#include "content/scenes/Theme.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gameplay_widgets {

namespace {

// As anchors, the parent's full extent: a child given this area stretches with its parent.
constexpr ui_parts::Area kWhole{{0, 0}, {1, 1}};
constexpr float kFaceGrey = 0.85f;
// A lit control's tick in its top-right corner, in canvas units, a little outside the face.
constexpr float kLitTick = 18;
constexpr float kLitTickOut = 5;

}  // namespace

// Both anchors and the pivot fall on one corner, so the size delta is the full size and the offset
// runs from corner to corner. With corner {1, 1}, offset {-44, -8} and size {48, 156} the object
// ends 44 units short of the parent's right edge and 8 below its top. The object must already have
// a RectTransform.
void pin(engine::Object& object, const Pin& at) {
    auto& rect = *object.get<engine::RectTransform>();
    rect.setAnchors(at.corner, at.corner);
    rect.setPivot(at.corner);
    rect.setAnchoredPosition(at.offset);
    rect.setSizeDelta(at.size);
}

engine::Object& pinnedArea(engine::Object& parent, std::string name, const Pin& at) {
    // The stretched area is only a starting point; pin replaces its anchors.
    engine::Object& object = ui_parts::area(parent, std::move(name), kWhole);
    pin(object, at);
    return object;
}

engine::Button& highlightedButton(engine::Object& parent, std::string name, std::string_view key,
                                  ui_parts::Area at, std::function<void()> onClick, bool lit,
                                  std::string_view sign) {
    engine::Image& face = ui_parts::picture(parent, std::move(name), at, kFaceGrey);
    // The highlight is made before the label and the sign so that it becomes child 0, even when it
    // starts hidden.
    highlight(face.object(), lit);
    // A label is made even for an empty key when there is no sign, so child 1 exists for the
    // caller to fill. Only a button with a sign and no key goes without one.
    if (!key.empty() || sign.empty())
        ui_parts::label(face.object(), "Text", key, kWhole).setColor(theme::kInk);
    if (!sign.empty())
        ui_parts::addSign(face.object(), sign, !key.empty());
    auto& pressable = face.object().add<engine::Button>();
    pressable.onClick().subscribe(std::move(onClick));
    theme::showStates(face.object(), theme::Face::Card);
    return pressable;
}

engine::Object& pressable(engine::Object& parent, std::string name, ui_parts::Area at,
                          std::function<void()> onClick) {
    engine::Image& face = ui_parts::picture(parent, std::move(name), at, kFaceGrey);
    face.object().add<engine::Button>().onClick().subscribe(std::move(onClick));
    theme::showStates(face.object(), theme::Face::Card);
    return face.object();
}

engine::Image& decoration(engine::Object& parent, std::string name, ui_parts::Area at, float grey) {
    engine::Image& image = ui_parts::picture(parent, std::move(name), at, grey);
    image.setRaycastTarget(false);
    return image;
}

engine::Image& drawnDecoration(engine::Object& parent, std::string name, ui_parts::Area at,
                               std::string_view path) {
    engine::Image& image = ui_parts::drawnPicture(parent, std::move(name), at, path, 1.0f);
    image.setRaycastTarget(false);
    return image;
}

void rim(engine::Object& parent, engine::Color colour, float width) {
    struct Edge {
        engine::Vec2 min, max, pivot;
        bool across;
    };
    // Each strip's anchors span one side, and its pivot lies on that side, so its thickness grows
    // inwards. With a width of 2 the top strip has size delta {0, 2}: the parent's full width, and
    // 2 units down from its top edge.
    constexpr Edge kEdges[] = {
        {{0, 1}, {1, 1}, {0.5f, 1}, true},
        {{0, 0}, {1, 0}, {0.5f, 0}, true},
        {{0, 0}, {0, 1}, {0, 0.5f}, false},
        {{1, 0}, {1, 1}, {1, 0.5f}, false},
    };
    for (const Edge& edge : kEdges) {
        engine::Image& side = decoration(parent, "Rim", {edge.min, edge.max}, 1);
        side.setColor(colour);
        auto& rect = *side.object().get<engine::RectTransform>();
        rect.setPivot(edge.pivot);
        rect.setSizeDelta(edge.across ? engine::Vec2{0, width} : engine::Vec2{width, 0});
    }
}

engine::Image& highlight(engine::Object& parent, bool lit, bool ticked) {
    engine::Image& frame = decoration(parent, "Highlight", kWhole, 1);
    theme::dressSliced(frame, theme::kPickedFrame);
    frame.setFillCenter(false);
    // A little outside the face, so the frame rings it rather than covering its edge.
    frame.object().get<engine::RectTransform>()->setSizeDelta({6, 6});
    // The tick is a child of the frame, so hiding the frame hides it too, and `ticked` matters
    // only while the frame is lit. Its anchors meet in the frame's top-right corner, which leaves
    // its size to the size delta alone.
    engine::Image& tick = decoration(frame.object(), "Tick", {{1, 1}, {1, 1}}, 1);
    tick.setSprite(parent.engine().resources().loadSprite(std::string(theme::kTickMark)));
    auto& rect = *tick.object().get<engine::RectTransform>();
    rect.setPivot({1, 1});
    rect.setSizeDelta({kLitTick, kLitTick});
    rect.setAnchoredPosition({kLitTickOut, kLitTickOut});
    tick.object().setActive(ticked);
    frame.object().setActive(lit);
    return frame;
}

engine::Image& highlightRing(engine::Object& parent, bool lit) {
    engine::Image& ring = decoration(parent, "Highlight", kWhole, 1);
    ring.setSprite(parent.engine().resources().loadSprite(std::string(theme::kPickedRing)));
    ring.object().get<engine::RectTransform>()->setSizeDelta({8, 8});
    ring.object().setActive(lit);
    return ring;
}

engine::Object& roundButton(engine::Object& parent, std::string name, std::string_view sign,
                            std::function<void()> onClick) {
    engine::Image& face = ui_parts::picture(parent, std::move(name), kWhole, kFaceGrey);
    face.object().add<engine::Button>().onClick().subscribe(std::move(onClick));
    theme::showStates(face.object(), theme::Face::Round);
    // An empty sign leaves the face bare, as the bar's toggle needs for its own arrow. Otherwise
    // the picture takes the middle 60% of the face, about 29 units of a 48-unit button.
    if (!sign.empty()) {
        engine::Image& picture = drawnDecoration(face.object(), "Picture",
                                                 {{0.2f, 0.2f}, {0.8f, 0.8f}}, theme::sign(sign));
        (void)picture;
    }
    return face.object();
}

engine::Text& valueText(engine::Object& parent, std::string name, ui_parts::Area at) {
    auto& text = ui_parts::area(parent, std::move(name), at).add<engine::Text>();
    text.setAlignment(engine::TextAlignment::MiddleCenter);
    text.setRaycastTarget(false);
    return text;
}

engine::Object& notice(engine::Object& parent, std::string name, std::string_view key,
                       ui_parts::Area at) {
    engine::Image& pill = decoration(parent, std::move(name), at, ui_parts::kPanelGrey);
    theme::dressSliced(pill, theme::kPillFace);
    engine::Object& shown = pill.object();
    ui_parts::label(shown, "Text", key, kWhole).setColor(theme::kInk);
    // Hidden last, once its face and label are in place; whoever shows the notice only has to
    // activate the returned object.
    shown.setActive(false);
    return shown;
}

std::function<void()> hide(engine::Object& target) {
    // The handler can outlive the object, so it keeps a Ref and looks the object up at each run; a
    // captured plain reference would dangle.
    return [shown = engine::Ref<engine::Object>(target)] {
        if (engine::Object* alive = shown.get())
            alive->setActive(false);
    };
}

}  // namespace gameplay_widgets
