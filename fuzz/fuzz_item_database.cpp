// The item database is an asset file anyone may edit: reading it must never crash, and every
// record it gives must be usable (a copy by id comes back equal).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/ItemAssetReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    log.setEcho(false);
    engine::Resources resources(log);
    const auto items = readItemDatabase(std::string_view(reinterpret_cast<const char*>(data), size),
                                        resources, log);
    for (const auto& item : items.itemList) {
        if (!item)
            std::abort();
        const auto copy = items.getItemByID(item->itemID);
        if (!copy || copy->itemID != item->itemID)
            std::abort();
    }
    return 0;
}
