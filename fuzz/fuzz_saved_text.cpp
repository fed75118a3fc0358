// Saved item lists come back from the settings store, which a player or a damaged disk may have
// changed: reading must never crash, and whatever it accepts must survive another save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "game/inventory/JsonHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    log.setEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto items = JsonHelper::FromJson(text, log);
    if (!items)
        return 0;
    const auto again = JsonHelper::FromJson(JsonHelper::ToJson(*items), log);
    if (!again || again->size() != items->size())
        std::abort();
    for (std::size_t i = 0; i < items->size(); ++i) {
        const Item& before = *(*items)[i];
        const Item& after = *(*again)[i];
        if (before.itemID != after.itemID || before.itemValue != after.itemValue ||
            before.itemName != after.itemName || before.itemWeight != after.itemWeight)
            std::abort();
    }
    return 0;
}
