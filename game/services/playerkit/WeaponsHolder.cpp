/*
 * Turns key presses and the fire control into weapon switches and strikes, keeping one weapon
 * active at a time. Creation gathers the weapons into slots in the order found, and start looks up
 * the player and the camera that strikes are aimed from. Switching runs as a timed task that
 * changes the slot in hand halfway through, and firing is refused while it runs or while the last
 * strike is recovering.
 */
#include "game/services/playerkit/WeaponsHolder.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/services/playerkit/CameraController.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/sound/SoundManager.h"

namespace {

constexpr const char* kPlayerTag = "Player";
// Height above the feet that a swing starts from.
constexpr float kChestHeight = 1.0f;

// The position in this array is the slot number, so the 1 key picks slot 0.
constexpr std::array kSlotKeys = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
                                  engine::KeyCode::Alpha3, engine::KeyCode::Alpha4,
                                  engine::KeyCode::Alpha5};

}  // namespace

// ---- Slots ----

void WeaponsHolder::onCreate() {
    std::vector<WeaponBehaviour*> found;
    object().collectInChildren(found, true);
    weapons_.assign(found.begin(), found.end());
    if (weapons_.empty())
        engine().log().warning("PLAYERKIT", "the weapons holder holds no weapons");
    showOnly(0);
}

void WeaponsHolder::onStart() {
    player_ = engine().findByTag(kPlayerTag);
    // Without a tagged player the holder's own object becomes the striker.
    if (!player_)
        player_ = &object();
    view_ = engine().findOfType<CameraController>();
    input_.attach(engine());
}

WeaponBehaviour* WeaponsHolder::current() const {
    return current_ < static_cast<int>(weapons_.size()) ? weapons_[current_].get() : nullptr;
}

int WeaponsHolder::slotOf(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(weapons_.size()); ++i) {
        if (weapons_[i] && weapons_[i]->object().name() == name)
            return i;
    }
    return -1;
}

// Accepts any number, so callers need not check the range first. A slot whose weapon is gone is
// refused as well, even slot 0.
bool WeaponsHolder::selectable(int index) const {
    if (index < 0 || index >= static_cast<int>(weapons_.size()) || !weapons_[index])
        return false;
    return index == 0 || weapons_[index]->owned;
}

void WeaponsHolder::showOnly(int index) {
    for (int i = 0; i < static_cast<int>(weapons_.size()); ++i) {
        if (weapons_[i])
            weapons_[i]->object().setActive(i == index);
    }
}

// ---- Selecting ----

bool WeaponsHolder::switching() const {
    return engine().tasks().running(switchTask_);
}

void WeaponsHolder::selectWeapon(int index) {
    if (!selectable(index))
        index = 0;
    // At most one switch runs at a time. One stopped before its halfway point leaves the old
    // weapon in hand until the new switch gets there.
    stopTask(switchTask_);
    switchTask_ = startTask(switchTo(index), "SelectWeapon");
}

// The slot in hand changes only after the first half, 0.15 seconds by default. The frame update's
// check for a lost tool waits while a switch runs; otherwise it would restart this task each frame
// and the halfway point would not be reached.
engine::Task WeaponsHolder::switchTo(int index) {
    co_await engine::waitSeconds(switchSeconds * 0.5);
    current_ = index;
    showOnly(index);
    co_await engine::waitSeconds(switchSeconds * 0.5);
}

void WeaponsHolder::selectNextWeapon() {
    const int count = static_cast<int>(weapons_.size());
    // Starts after the current slot and wraps round, ending on the current one: from slot 3 of 5
    // it tries 4, 0, 1, 2, 3.
    for (int step = 1; step <= count; ++step) {
        const int next = (current_ + step) % count;
        if (selectable(next)) {
            selectWeapon(next);
            return;
        }
    }
}

// ---- Firing ----

void WeaponsHolder::fire() {
    WeaponBehaviour* weapon = current();
    const double now = engine().time().time();
    if (!weapon || switching() || now < readyAt_)
        return;
    // The recovery time belongs to the holder, not the weapon, so changing weapons does not
    // shorten it: a bow shot at 10.0 holds back an axe until 11.0.
    readyAt_ = now + weapon->stats().recovery;
    swungAt_ = now;
    if (SoundManager::Instance)
        SoundManager::Instance->SwingSoundfun();
    const engine::Object& striker = player_ ? *player_ : object();
    // Without a camera even a shooting weapon falls through to the level strike from chest height
    // below.
    if (weapon->stats().shoots && view_) {
        weapon->strike(striker, view_->viewOrigin(), view_->viewDirection());
        return;
    }
    // A swing goes level, the way the player faces.
    engine::Vec3 facing = striker.transform().forward();
    // Dropping the height can leave a zero vector when the striker faces straight up or down; the
    // strike then goes along +z, as a zero vector has no direction to normalize.
    facing.y = 0;
    weapon->strike(striker, striker.transform().position() + engine::Vec3{0, kChestHeight, 0},
                   facing.length() > 0 ? facing.normalized() : engine::Vec3{0, 0, 1});
}

void WeaponsHolder::onFrame() {
    input_.attach(engine());
    // A tool that broke in hand is put away for the bare hands.
    if (!switching() && current_ != 0 && !selectable(current_))
        selectWeapon(0);
    // A key for a slot that is missing or not owned brings out the bare hands, since selectWeapon
    // falls back to slot 0.
    for (int slot = 0; slot < static_cast<int>(kSlotKeys.size()); ++slot) {
        if (input_.keyWentDown(kSlotKeys[slot]))
            selectWeapon(slot);
    }
    if (input_.keyWentDown(engine::KeyCode::Q))
        selectNextWeapon();
    if (input_.keyWentDown(engine::KeyCode::F) || input_.clickedFreeSpace())
        fire();
}
