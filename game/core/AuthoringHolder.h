#pragma once

#include <memory>

#include "engine/core/ClassValue.h"

// A class-wide reference to one asset for the content tools; the running game never reads it.
// Each holder derives from its own instantiation, so each has its own reference.
template <class Asset>
struct AuthoringHolder {
    inline static engine::ClassValue<std::shared_ptr<Asset>> asset;
};
