/*
 * Gives each new finger the smallest free id: with 0 and 2 held, the next finger gets 1, while a
 * known finger keeps its own.
 */
#include "platform/shared/TouchIds.h"

namespace platform {

int TouchIds::idOf(std::int64_t finger) {
    if (auto found = ids_.find(finger); found != ids_.end())
        return found->second;
    const auto inUse = [this](int id) {
        for (const auto& [other, otherId] : ids_) {
            if (otherId == id)
                return true;
        }
        return false;
    };
    int id = 0;
    while (inUse(id))
        ++id;
    ids_[finger] = id;
    return id;
}

}  // namespace platform
