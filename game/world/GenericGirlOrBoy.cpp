/*
 * Reads the saved gender once at start and shows the matching variant while hiding the other.
 */
#include "game/world/GenericGirlOrBoy.h"

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"

namespace {

// An unset variant is skipped, so either reference may be left empty.
void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get())
        o->setActive(shown);
}

}  // namespace

void GenericGirlOrBoy::onStart() {
    const engine::PrefStore& prefs = engine().prefs();
    // The key's default is not assumed here: a missing gender changes nothing.
    if (!saved_keys::has(prefs, saved_keys::Gender))
        return;
    const std::string gender = saved_keys::read(prefs, saved_keys::Gender);
    // Any other text would match neither comparison below and hide both variants.
    if (gender != "Female" && gender != "Male")
        return;
    setShown(Girl, gender == "Female");
    setShown(Boy, gender == "Male");
}
