#pragma once

#include <cstddef>

// Children of the gameplay canvas that the inventory panels reach by index.
namespace canvas_children {

// The tab bar beside the inventory sheets: it opens and closes with them.
inline constexpr std::size_t kTabBar = 3;

}  // namespace canvas_children
