#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/physics/WorldShape.h"

namespace engine {

// Calls visit(i, j) once for every pair of boxes that overlap, i before j in the sweep. Sorts the
// boxes along x and only compares those whose x ranges meet. `order` is scratch kept by the
// caller, so nearly sorted boxes (the usual case from one step to the next) sort quickly.
template <class Visit>
void forEachOverlappingPair(const std::vector<Aabb>& boxes, std::vector<std::size_t>& order,
                            Visit&& visit) {
    const auto byLowX = [&boxes](std::size_t a, std::size_t b) {
        return boxes[a].min.x < boxes[b].min.x;
    };
    if (order.size() != boxes.size()) {
        order.resize(boxes.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), byLowX);
    }
    // Insertion sort: close to linear on last step's order.
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::size_t moving = order[i];
        std::size_t j = i;
        while (j > 0 && byLowX(moving, order[j - 1])) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = moving;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Aabb& first = boxes[order[i]];
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const Aabb& second = boxes[order[j]];
            if (second.min.x > first.max.x)
                break;
            if (first.overlaps(second))
                visit(order[i], order[j]);
        }
    }
}

}  // namespace engine
