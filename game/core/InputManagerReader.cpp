/*
 * Reads the key bindings by laying the members of the asset object over a default InputManager.
 * Text that gives no object returns those defaults: "R" to reload, "G" to throw and no key for the
 * others.
 */
#include <string>

#include "engine/core/Log.h"
#include "game/core/ItemAssetReaders.h"
#include "game/core/JsonMemberReader.h"

InputManager readInputManager(std::string_view text, engine::Log& log) {
    InputManager bindings;
    const auto asset = parseAssetObject(text, "InputManager", log);
    if (!asset)
        return bindings;
    JsonMemberReader reader(*asset);
    reader.read("reloadWeapon", bindings.reloadWeapon);
    reader.read("throwGrenade", bindings.throwGrenade);
    reader.read("SplitItem", bindings.SplitItem);
    reader.read("InventoryKeyCode", bindings.InventoryKeyCode);
    reader.read("StorageKeyCode", bindings.StorageKeyCode);
    reader.read("CharacterSystemKeyCode", bindings.CharacterSystemKeyCode);
    reader.read("CraftSystemKeyCode", bindings.CraftSystemKeyCode);
    // Tested once after the last read, and it only logs: the bindings are returned even when a
    // member was bad.
    if (!reader.ok()) {
        log.error(kItemAssetsLog,
                  "\"InputManager\": " + reader.error() + "; that binding keeps its default");
    }
    return bindings;
}
