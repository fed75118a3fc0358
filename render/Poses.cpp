#include "render/Poses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/core/PlayerOptions.h"
#include "game/inventory/PickUpItem.h"
#include "game/services/playerkit/Animal.h"
#include "game/services/playerkit/AnimalDamage.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "game/world/Gatherable.h"
#include "render/AnimalShapes.h"
#include "render/SceneCamera.h"

namespace render {

namespace {

constexpr float kTurn = 6.2831853f;
const engine::Vec3 kRight{1, 0, 0};

Mat4 placementOf(const engine::Object& object) {
    const engine::Transform& t = object.transform();
    return Mat4::placement(t.position(), t.rotation(), engine::worldScale(object));
}

Mat4 offset(engine::Vec3 by, engine::Quat turn = {}) {
    return Mat4::placement(by, turn, {1, 1, 1});
}

// ---- Animals ----

// Legs swing by the distance walked, wider the faster the animal goes; a trot moves diagonal
// pairs together, a hop the front pair against the back.
void animal(const engine::Object& object, Model model, const LegLayout& legs, Mat4 base,
            std::vector<DrawPart>& out) {
    const auto* walker = object.get<Animal>();
    const auto* damage = object.get<AnimalDamage>();
    const float travelled = walker ? walker->travelled() : 0;
    const float speed = walker ? walker->speed() : 0;
    const float stride = legs.length * (legs.hops ? 6.0f : 3.2f);
    const float phase = kTurn * travelled / stride;
    const float reach = std::min(speed / (legs.length * 6.0f), 1.0f);
    const float swing = 12.0f + 22.0f * reach;
    if (damage && damage->dead()) {
        // Fallen on its side.
        base = base * offset({0, legs.length * 0.3f, 0}, engine::Quat::axisAngle({0, 0, 1}, 80));
    } else if (speed > 0) {
        const float bob = std::abs(std::sin(phase)) * legs.length * (legs.hops ? 0.5f : 0.08f);
        base = base * offset({0, bob, 0});
    }
    out.push_back({model, base});
    for (std::size_t i = 0; i < legs.hips.size(); ++i) {
        const bool front = i < 2, left = i % 2 == 0;
        const float pair = legs.hops ? (front ? 0 : 0.5f) : (front == left ? 0 : 0.5f);
        const float angle = speed > 0 ? swing * std::sin(phase + kTurn * pair) : 0;
        out.push_back(
            {legs.leg, base * offset(legs.hips[i], engine::Quat::axisAngle(kRight, angle))});
    }
}

// ---- Strikes ----

constexpr double kShakeSeconds = 0.45;
constexpr double kChipSeconds = 0.8;
constexpr int kChips = 7;

// A struck thing rocks to and fro, dying away; a rock shudders where it lies.
Mat4 shaken(const engine::Object& object, Model model, double since) {
    const engine::Transform& t = object.transform();
    const float s = static_cast<float>(since);
    const float fade = std::exp(-7.0f * s);
    engine::Vec3 at = t.position();
    engine::Quat turn = t.rotation();
    if (model == Model::Rock) {
        at.x += 0.06f * std::sin(70.0f * s) * fade;
        at.z += 0.04f * std::cos(55.0f * s) * fade;
    } else {
        turn = engine::Quat::axisAngle(kRight, 3.5f * std::sin(30.0f * s) * fade) * turn;
    }
    return Mat4::placement(at, turn, engine::worldScale(object));
}

// The player's comfort option: nothing shakes.
bool reducedMotion(const engine::Engine& engine) {
    return player_options::peek(engine.prefs(), player_options::ReducedMotion) != 0;
}

// Chips fly out towards the striker and fall; each takes its own way from its number.
void chips(const engine::Object& object, Model model, double since, engine::Vec3 viewer,
           std::vector<DrawPart>& out) {
    const engine::Vec3 foot = object.transform().position();
    engine::Vec3 toward = viewer - foot;
    toward.y = 0;
    toward = toward.length() > 0 ? toward.normalized() : engine::Vec3{0, 0, 1};
    const bool stone = model == Model::Rock;
    const engine::Vec3 from =
        foot + engine::Vec3{0, stone ? 0.7f : 1.1f, 0} + toward * (stone ? 0.9f : 0.35f);
    const Rgb colour = stone ? Rgb{0.62f, 0.62f, 0.60f} : Rgb{0.86f, 0.68f, 0.42f};
    const float t = static_cast<float>(since);
    for (int i = 0; i < kChips; ++i) {
        const float spread = (static_cast<float>(i) / (kChips - 1) - 0.5f) * 2.4f;
        const engine::Vec3 side{-toward.z, 0, toward.x};
        const float pace = 1.6f + 0.35f * static_cast<float>((i * 5) % 4);
        const engine::Vec3 velocity = (toward * std::cos(spread) + side * std::sin(spread)) * pace +
                                      engine::Vec3{0, 2.4f + 0.4f * static_cast<float>(i % 3), 0};
        engine::Vec3 at = from + velocity * t + engine::Vec3{0, -4.9f * t * t, 0};
        at.y = std::max(at.y, foot.y + 0.03f);
        const engine::Quat spin =
            engine::Quat::axisAngle({1, static_cast<float>(i % 2), 0.5f}, 720.0f * t);
        out.push_back({Model::Chip, Mat4::placement(at, spin, {1, 1, 1}), colour});
    }
}

// ---- Items in reach ----

void highlighted(Mat4 base, double now, std::vector<DrawPart>& out) {
    const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(now * 4.0));
    out.push_back({Model::Glow, base, {1.0f, 0.92f - 0.1f * pulse, 0.55f + 0.2f * pulse}, true});
}

// ---- Tools in hand ----

struct ToolShape {
    std::string_view weapon;
    Model model;
};
constexpr std::array<ToolShape, 4> kTools{{
    {"Axe", Model::AxeTool},
    {"PickAxe", Model::PickAxeTool},
    {"Knife", Model::KnifeTool},
    {"Bow", Model::BowTool},
}};

// The weapons holder below the player, if the player holds one.
const WeaponsHolder* holderOf(const engine::Object& player) {
    const engine::Object* weapons = player.find("Weapons");
    return weapons ? weapons->get<WeaponsHolder>() : nullptr;
}

std::optional<Model> toolModel(const WeaponsHolder& holder) {
    const WeaponBehaviour* weapon = holder.current();
    if (!weapon)
        return std::nullopt;
    const std::string& name = weapon->object().name();
    const auto it = std::find_if(kTools.begin(), kTools.end(),
                                 [&](const ToolShape& tool) { return tool.weapon == name; });
    return it == kTools.end() ? std::nullopt : std::optional<Model>(it->model);
}

// A turn (degrees) through a strike `since` seconds old: to `back` as the blow is drawn back, to
// `down` as it is brought down hard, then back to rest.
float strikeCurve(double since, float back, float down) {
    constexpr double kBack = 0.08, kDown = 0.18, kReturn = 0.4;
    if (since < 0 || since >= kReturn)
        return 0;
    if (since < kBack)
        return back * static_cast<float>(since / kBack);
    if (since < kDown)
        return back + (down - back) * static_cast<float>((since - kBack) / (kDown - kBack));
    return down * (1.0f - static_cast<float>((since - kDown) / (kReturn - kDown)));
}

double sinceSwung(const engine::Engine& engine, const WeaponsHolder& holder) {
    return engine.time().time() - holder.swungAt();
}

bool shoots(const WeaponsHolder& holder) {
    const WeaponBehaviour* weapon = holder.current();
    return weapon && weapon->stats().shoots;
}

// The tool's turn forward in the eyes' view: a shot only jerks it.
float swingOf(const engine::Engine& engine, const WeaponsHolder& holder) {
    const float scale = shoots(holder) ? 0.25f : 1.0f;
    return strikeCurve(sinceSwung(engine, holder), -45, 80) * scale;
}

// How the castaway's arm (its turn forward from hanging, negative raising it in front) and the
// wrist (the tool's turn in the hand) move through a strike.
struct ArmSwing {
    float armBack, armDown, wristBack, wristDown;
};
// A chop: the arm raised over the head, the tool behind it, then brought down in front with the
// tool's head leading.
constexpr ArmSwing kChop{-150, -60, 0, 170};
// A shot: the bow raised before the eyes and held upright.
constexpr ArmSwing kShot{-85, -90, 85, 90};
// Bare hands: a punch forward.
constexpr ArmSwing kPunch{-40, -90, 0, 0};

// The tool, held in the hand, from the shoulder; cut for the eyes' close view, so the body's are a
// little larger.
constexpr engine::Vec3 kGrip{0.08f, -0.57f, 0.05f};
constexpr float kBodyTool = 1.4f;

// The castaway's right arm, hung from its shoulder, and the tool in its hand; both swing with a
// strike.
void armAndTool(const engine::Object& body, Mat4 base, std::vector<DrawPart>& out) {
    const engine::Object* player = body.parent();
    const WeaponsHolder* holder = player ? holderOf(*player) : nullptr;
    const auto tool = holder ? toolModel(*holder) : std::nullopt;
    const ArmSwing& swing = !tool ? kPunch : shoots(*holder) ? kShot : kChop;
    const double since = holder ? sinceSwung(body.engine(), *holder) : -1;
    const Mat4 arm = base * offset(kCastawayShoulder,
                                   engine::Quat::axisAngle(
                                       kRight, strikeCurve(since, swing.armBack, swing.armDown)));
    out.push_back({Model::CastawayArm, arm});
    if (!tool)
        return;
    // Held out to the side, its head leaning away from the body so it shows from behind.
    const float wrist = 10.0f + strikeCurve(since, swing.wristBack, swing.wristDown);
    const engine::Quat turn =
        engine::Quat::axisAngle({0, 0, 1}, -25) * engine::Quat::axisAngle(kRight, wrist);
    out.push_back({*tool, arm * Mat4::placement(kGrip, turn, {kBodyTool, kBodyTool, kBodyTool})});
}

}  // namespace

void posedParts(const engine::Object& object, Model model, double now, engine::Vec3 viewer,
                std::vector<DrawPart>& out) {
    Mat4 base = placementOf(object);
    if (const auto legs = legLayoutOf(model)) {
        animal(object, model, *legs, base, out);
        return;
    }
    if (const auto* struck = object.get<Gatherable>(); struck && struck->struckAt() >= 0) {
        const double since = now - struck->struckAt();
        if (since < kShakeSeconds && !reducedMotion(object.engine()))
            base = shaken(object, model, since);
        if (since < kChipSeconds)
            chips(object, model, since, viewer, out);
    }
    if (const auto* item = object.get<PickUpItem>();
        item && item->distance <= PickUpItem::kButtonHideDistance)
        highlighted(base, now, out);
    out.push_back({model, base, {1, 1, 1}, model == Model::Fire});
    if (isPlayerBody(model))
        armAndTool(object, base, out);
}

std::optional<DrawPart> toolInView(const engine::Engine& engine, const SceneCamera& camera) {
    if (camera.thirdPerson)
        return std::nullopt;
    const engine::Object* player = engine.findByTag("Player");
    const WeaponsHolder* holder = player ? holderOf(*player) : nullptr;
    const auto tool = holder ? toolModel(*holder) : std::nullopt;
    if (!tool)
        return std::nullopt;
    // The view's own axes: right, up and forward.
    const engine::Vec3 f = camera.forward.normalized();
    const engine::Vec3 r = camera.up.cross(f).normalized();
    const engine::Vec3 u = f.cross(r);
    Mat4 view;
    const engine::Vec3 axes[3] = {r, u, f};
    for (int column = 0; column < 3; ++column) {
        view.at(0, column) = axes[column].x;
        view.at(1, column) = axes[column].y;
        view.at(2, column) = axes[column].z;
    }
    view.at(0, 3) = camera.eye.x;
    view.at(1, 3) = camera.eye.y;
    view.at(2, 3) = camera.eye.z;
    const float swing = swingOf(engine, *holder);
    const engine::Quat rest =
        engine::Quat::axisAngle({0, 0, 1}, 12) * engine::Quat::axisAngle(kRight, 25 + swing);
    return DrawPart{*tool, view * offset({0.3f, -0.42f - swing * 0.002f, 0.55f}, rest)};
}

}  // namespace render
