#include "game/world/GenericGirlOrBoy.h"

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"

namespace {

void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get())
        o->setActive(shown);
}

}  // namespace

void GenericGirlOrBoy::onStart() {
    const engine::PrefStore& prefs = engine().prefs();
    // The key's default is not assumed here: a missing gender changes nothing.
    if (!SavedKeys::has(prefs, SavedKeys::Gender))
        return;
    const std::string gender = SavedKeys::read(prefs, SavedKeys::Gender);
    if (gender != "Female" && gender != "Male")
        return;
    setShown(Girl, gender == "Female");
    setShown(Boy, gender == "Male");
}
