// The blueprint list is an asset file anyone may edit: reading it against a small item list must
// never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/core/ItemAssetReaders.h"

namespace {

ItemDataBaseList smallItems() {
    ItemDataBaseList items;
    int id = 40;
    for (const char* name : {"Wood", "Stone", "Fiber", "Stone Axe", "Rope"}) {
        items.itemList.push_back(std::make_shared<Item>(name, id++, "", nullptr, "", 50,
                                                        ItemType::None, makeItemAttributes()));
    }
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ItemDataBaseList items = smallItems();
    engine::Log log;
    log.setEcho(false);
    readBlueprintDatabase(std::string_view(reinterpret_cast<const char*>(data), size), items, log);
    return 0;
}
