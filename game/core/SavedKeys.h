#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/PrefStore.h"

// Every key of the saved game in PrefStore, with its type and the value read while it is absent.
// Code names a key only through these constants, so each key's text is written once, here. Keys
// marked "presence" are asked for with has(): what they hold does not matter.
namespace saved_keys {

// A key and its type; `fallback` is what reading it gives while it is absent.
template <class Value>
struct Key {
    std::string_view name;
    Value fallback;
};
using IntKey = Key<std::int32_t>;
using FloatKey = Key<float>;
using StringKey = Key<std::string_view>;

// ---- Progress and world ----
inline constexpr IntKey Mission{"Mission", 0};  // raised to 5 when the gameplay scene is created
inline constexpr IntKey AllCounter{"AllCounter", 0};  // progress towards a count goal
// Buildings, presence: built.
inline constexpr StringKey Shelter{"Shelter", ""};
inline constexpr StringKey Campfire{"Campfire", ""};
inline constexpr StringKey Tanningrack{"Tanningrack", ""};
inline constexpr StringKey Boat{"Boat", ""};
inline constexpr StringKey Storagebox{"Storagebox", ""};
// Clothes crafted by the male (Clothes1) or the female (Clothes) character, presence.
inline constexpr StringKey Clothes1{"Clothes1", ""};
inline constexpr StringKey Clothes{"Clothes", ""};
// JSON lists of the main inventory and of the storage box.
inline constexpr StringKey DataInventory{"DataInventory", ""};
inline constexpr StringKey DataStorage{"DataStorage", ""};
// The help pop-up of a resource was shown, presence.
inline constexpr StringKey AppleHelp{"AppleHelp", ""};
inline constexpr StringKey CoconutHelp{"CoconutHelp", ""};
inline constexpr StringKey FiberHelp{"FiberHelp", ""};
inline constexpr StringKey MetalHelp{"MetalHelp", ""};
inline constexpr StringKey StoneHelp{"StoneHelp", ""};
inline constexpr StringKey WoodHelp{"WoodHelp", ""};
// Cooking and tanning progress 0..1; absent while idle.
inline constexpr FloatKey MeatTimer{"MeatTimer", 0.0f};
inline constexpr FloatKey LeatherTimer{"LeatherTimer", 0.0f};
inline constexpr FloatKey TimeOfDay{"TimeOfDay", 0.3f};
inline constexpr IntKey LastMission{"LastMission", 0};

// ---- Tools ----
// "Yes" owned, "No" broken; absent: not owned.
inline constexpr StringKey AxeHave{"AxeHave", ""};
inline constexpr StringKey PickAxeHave{"PickAxeHave", ""};
inline constexpr StringKey KnifeHave{"KnifeHave", ""};
inline constexpr StringKey BowHave{"BowHave", ""};
// Uses of the current axe and pick-axe; kills with the current knife and bow.
inline constexpr IntKey AxeCount{"AxeCount", 0};
inline constexpr IntKey PickAxeCount{"PickAxeCount", 0};
inline constexpr IntKey KnifeCount{"KnifeCount", 0};
inline constexpr IntKey BowCount{"BowCount", 0};

// ---- Player vitals (the player kit) ----
// Hit points; hunger and thirst as 100 minus their points. Only values above 0 are taken over,
// so 0 leaves the kit's own start value.
inline constexpr FloatKey Health{"Health", 0.0f};
inline constexpr FloatKey Hunger{"Hunger", 0.0f};
inline constexpr FloatKey Thirst{"Thirst", 0.0f};

// ---- Settings and front end ----
inline constexpr StringKey Mode{"Mode", "Second"};  // "First" or "Second" person view
inline constexpr StringKey PickItemMode{"PickItemMode", "Mannual"};  // or "Auto"
inline constexpr StringKey Gender{"Gender", "Male"};                 // or "Female"
inline constexpr IntKey Graphic{"Graphic", 0};                       // quality level 0..5
inline constexpr FloatKey Volume{"Volume", 0.7f};                    // music volume 0..1
inline constexpr IntKey sound{"sound", 0};                           // 0 sound on, 1 off
inline constexpr StringKey Language{"Language", "English"};
inline constexpr StringKey Privcy{"Privcy", ""};            // "Yes" once agreed
inline constexpr StringKey RateUS{"RateUS", ""};            // "Yes" once the store page was opened
inline constexpr StringKey Tutorial2{"Tutorial2", ""};      // presence: the hint chain has ended
inline constexpr StringKey DailyReward{"DailyReward", ""};  // "true" due, "false" used
inline constexpr IntKey currentdate{"currentdate", 0};      // day of the month of the last reward
// The whole date (year * 10000 + month * 100 + day) of the last reward day: "currentdate" alone
// cannot tell the 5th of one month from the 5th of the next.
inline constexpr IntKey RewardDate{"RewardDate", 0};
inline constexpr IntKey toggle{"toggle", 0};
inline constexpr IntKey SpinValue{"SpinValue", 0};  // 1..6 waiting to be granted; 0 none

// ---- The table ----

// A key's default, whose alternative is also the key's type (in PrefValue's order).
using Fallback = std::variant<std::int32_t, float, std::string_view>;

struct Entry {
    std::string_view name;
    Fallback fallback;
};

template <class Value>
constexpr Entry entry(const Key<Value>& key) {
    return {key.name, Fallback(key.fallback)};
}

// Every saved key, progress first, then tools, vitals and settings.
inline constexpr std::array kTable = {
    entry(Mission),     entry(AllCounter),    entry(Shelter),      entry(Campfire),
    entry(Tanningrack), entry(Boat),          entry(Storagebox),   entry(Clothes1),
    entry(Clothes),     entry(DataInventory), entry(DataStorage),  entry(AppleHelp),
    entry(CoconutHelp), entry(FiberHelp),     entry(MetalHelp),    entry(StoneHelp),
    entry(WoodHelp),    entry(MeatTimer),     entry(LeatherTimer), entry(TimeOfDay),
    entry(LastMission), entry(AxeHave),       entry(PickAxeHave),  entry(KnifeHave),
    entry(BowHave),     entry(AxeCount),      entry(PickAxeCount), entry(KnifeCount),
    entry(BowCount),    entry(Health),        entry(Hunger),       entry(Thirst),
    entry(Mode),        entry(PickItemMode),  entry(Gender),       entry(Graphic),
    entry(Volume),      entry(sound),         entry(Language),     entry(Privcy),
    entry(RateUS),      entry(Tutorial2),     entry(DailyReward),  entry(currentdate),
    entry(RewardDate),  entry(toggle),        entry(SpinValue),
};

// What a new game deletes, in the order it deletes them. Every other key survives a new game
// ("SpinValue" is deleted when its reward is granted).
inline constexpr std::array<std::string_view, 29> kNewGameDeletes = {
    AxeCount.name,    Mission.name,      Clothes1.name,      Clothes.name,     Shelter.name,
    Campfire.name,    Tanningrack.name,  Boat.name,          Storagebox.name,  AxeHave.name,
    PickAxeHave.name, PickAxeCount.name, BowHave.name,       BowCount.name,    KnifeHave.name,
    KnifeCount.name,  AllCounter.name,   DataInventory.name, DataStorage.name, Thirst.name,
    Health.name,      Hunger.name,       AppleHelp.name,     CoconutHelp.name, FiberHelp.name,
    MetalHelp.name,   StoneHelp.name,    WoodHelp.name,      LastMission.name,
};

// The table's entry for a key text, or nullptr for a text that is no saved key.
constexpr const Entry* find(std::string_view name) {
    for (const Entry& e : kTable) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

constexpr bool deletedByNewGame(std::string_view name) {
    for (std::string_view deleted : kNewGameDeletes) {
        if (deleted == name)
            return true;
    }
    return false;
}

// ---- Reading and writing through PrefStore ----

std::int32_t read(const engine::PrefStore& prefs, const IntKey& key);
float read(const engine::PrefStore& prefs, const FloatKey& key);
std::string read(const engine::PrefStore& prefs, const StringKey& key);

void write(engine::PrefStore& prefs, const IntKey& key, std::int32_t value);
void write(engine::PrefStore& prefs, const FloatKey& key, float value);
void write(engine::PrefStore& prefs, const StringKey& key, std::string_view value);

template <class Value>
bool has(const engine::PrefStore& prefs, const Key<Value>& key) {
    return prefs.hasKey(key.name);
}
template <class Value>
void erase(engine::PrefStore& prefs, const Key<Value>& key) {
    prefs.deleteKey(key.name);
}

// Deletes the keys of kNewGameDeletes, in its order (the main menu's new game).
void deleteNewGameKeys(engine::PrefStore& prefs);

}  // namespace saved_keys
