/*
 * Reads the player's points each frame, turns them into shares from 0 to 1 and pushes those into
 * the bars, then drives the hurt flash from any drop in hit points. The start hook looks up the
 * player and runs one frame update at once, so the bars hold real values straight away. One pulse
 * value is worked out per frame and shared by the three bars, so low ones beat together. The flash
 * depends on two values kept between frames, the last hit points and the time of the last hit,
 * where a negative number means none yet.
 */
#include "game/services/playerkit/VitalsDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PlayerOptions.h"
#include "game/services/playerkit/FirstPersonPlayer.h"

namespace {

constexpr float kTwoPi = 6.2831853f;
// How far a low bar's fill fades and its sign swells at the peak of a pulse.
constexpr float kPulseFade = 0.6f;
constexpr float kPulseSwell = 0.25f;

// A maximum of zero or less yields 0 instead of dividing by it, and points outside the range are
// clamped.
float share(float value, float maximum) {
    return maximum > 0 ? std::clamp(value / maximum, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

float VitalsDisplay::healthShare(const FirstPersonPlayer& p) {
    return share(p.hitPoints, p.maxHitPoints);
}
// Hunger points count up as food runs out, so the share is turned round: 30 of 100 gives 1 - 0.3 =
// 0.7. A maximum of 0 therefore shows a full bar. Thirst works the same way.
float VitalsDisplay::hungerShare(const FirstPersonPlayer& p) {
    return 1 - share(p.hungerPoints, p.maxHunger);
}
float VitalsDisplay::thirstShare(const FirstPersonPlayer& p) {
    return 1 - share(p.thirstPoints, p.maxThirst);
}

void VitalsDisplay::onStart() {
    if (!player) {
        if (engine::Object* tagged = engine().findByTag("Player"))
            player = tagged->get<FirstPersonPlayer>();
    }
    if (!player)
        engine().log().warning("PLAYERKIT", "the vitals display finds no player");
    // Hidden here too because the frame update returns before the flash code when there is no
    // player.
    if (engine::Object* flash = hurtFlash.get())
        flash->setActive(false);
    onFrame();
}

void VitalsDisplay::onFrame() {
    const FirstPersonPlayer* p = player.get();
    if (!p)
        return;
    // 0 at rest, rising to 1 and back once a pulse; real time, so a pause still pulses. A player
    // who asked for reduced motion sees a low value marked, held still.
    const auto seconds = static_cast<float>(engine().time().realTime());
    const bool still =
        player_options::isOn(engine().prefs(), engine().log(), player_options::ReducedMotion);
    // The cosine starts the pulse at 0: at 1.5 pulses per second it peaks at 1 after a third of a
    // second and is back at 0 after two thirds.
    const float pulse = still ? 1.0f : 0.5f - 0.5f * std::cos(kTwoPi * pulsesPerSecond * seconds);
    show(health, healthShare(*p), pulse);
    show(hunger, hungerShare(*p), pulse);
    show(thirst, thirstShare(*p), pulse);
    showFlash(p->hitPoints);
}

void VitalsDisplay::show(const Bar& bar, float value, float pulse) const {
    const float low = value < kLowShare ? pulse : 0;
    if (engine::Image* fill = bar.fill.get()) {
        fill->setFillAmount(value);
        engine::Color colour = bar.colour;
        // Starts from the bar's own colour, not the image's current one, so the fade does not
        // build up over frames. At the peak 0.4 of the alpha is left.
        colour.a *= 1 - kPulseFade * low;
        fill->setColor(colour);
    }
    if (engine::Text* number = bar.number.get())
        number->setText(std::to_string(static_cast<int>(std::lround(value * 100))));
    if (engine::Object* sign = bar.sign.get()) {
        const float scale = 1 + kPulseSwell * low;
        sign->get<engine::RectTransform>()->setLocalScale({scale, scale});
    }
}

void VitalsDisplay::showFlash(float hitPoints) {
    const double now = engine().time().realTime();
    // The first call only records the hit points, so a player who starts hurt causes no flash. A
    // new hit during a flash restarts it.
    if (lastHitPoints_ >= 0 && hitPoints < lastHitPoints_)
        flashStarted_ = now;
    lastHitPoints_ = hitPoints;
    engine::Object* flash = hurtFlash.get();
    if (!flash)
        return;
    // Before the first hit the age equals the full length, which keeps the flash hidden.
    const float age = flashStarted_ < 0 ? flashSeconds : static_cast<float>(now - flashStarted_);
    // A player who asked for reduced motion sees the health fall without a flash.
    const bool showing =
        age < flashSeconds &&
        !player_options::isOn(engine().prefs(), engine().log(), player_options::ReducedMotion);
    flash->setActive(showing);
    if (!showing)
        return;
    std::vector<engine::Image*> edges;
    flash->collectInChildren(edges, true);
    for (engine::Image* edge : edges) {
        engine::Color colour = edge->color();
        // With the default values, 0.25 seconds after a hit the alpha is 0.6 * (1 - 0.25 / 0.5) =
        // 0.3.
        colour.a = flashAlpha * (1 - age / flashSeconds);
        edge->setColor(colour);
    }
}
