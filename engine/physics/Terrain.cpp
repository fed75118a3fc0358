/*
 * Keeps a grid of ground heights and answers questions about height, slope and extent in world
 * space. setSize and setHeights refuse bad input and leave the old state whole, so the queries can
 * divide by the sizes and sample counts without checking. heightAt is the base: normalAt takes
 * differences of it, and highestAround follows its grid mapping to find an upper bound.
 */
#include "engine/physics/Terrain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

void Terrain::setSize(float sizeX, float sizeZ) {
    // The negated comparison also refuses NaN, which a test for zero or less would let through.
    if (!(sizeX > 0) || !(sizeZ > 0)) {
        engine().log().error("PHYSICS", "terrain on " + object().name() +
                                            ": size must be above 0, keeping the old one");
        return;
    }
    sizeX_ = sizeX;
    sizeZ_ = sizeZ;
    reshaped();
}

bool Terrain::setHeights(int columns, int rows, std::vector<float> heights) {
    // The small-grid checks run first, so negative counts never reach the casts, and widening
    // before the multiplication avoids int overflow.
    if (columns < 2 || rows < 2 ||
        heights.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        engine().log().error(
            "PHYSICS", "terrain on " + object().name() + ": " + std::to_string(heights.size()) +
                           " heights do not make a grid of " + std::to_string(columns) + " by " +
                           std::to_string(rows) + "; keeping the old one");
        return false;
    }
    columns_ = columns;
    rows_ = rows;
    heights_ = std::move(heights);
    // At least four heights are present by now, so both iterators can be dereferenced. bounds
    // relies on these two extremes, so they must change together with the samples.
    const auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
    lowest_ = *low;
    highest_ = *high;
    reshaped();
    return true;
}

Vec3 Terrain::origin() const {
    return object().transform().position() + center();
}

bool Terrain::covers(float x, float z) const {
    const Vec3 o = origin();
    return x >= o.x && x <= o.x + sizeX_ && z >= o.z && z <= o.z + sizeZ_;
}

float Terrain::heightAt(float x, float z) const {
    const Vec3 o = origin();
    // With a size of 100 and 5 columns, x = 30 past the corner gives u = 1.2, hence column 1 and
    // fu = 0.2. At the far edge u = 4 gives column 3 and fu = 1.
    const float u = std::clamp((x - o.x) / sizeX_ * static_cast<float>(columns_ - 1), 0.0f,
                               static_cast<float>(columns_ - 1));
    const float v = std::clamp((z - o.z) / sizeZ_ * static_cast<float>(rows_ - 1), 0.0f,
                               static_cast<float>(rows_ - 1));
    // The last cell holds the far edge, so the lower corner stops one short of it.
    const int column = std::min(static_cast<int>(u), columns_ - 2);
    const int row = std::min(static_cast<int>(v), rows_ - 2);
    const float fu = u - static_cast<float>(column);
    const float fv = v - static_cast<float>(row);
    const float nearRow = lerp(sampleHeight(column, row), sampleHeight(column + 1, row), fu);
    const float farRow = lerp(sampleHeight(column, row + 1), sampleHeight(column + 1, row + 1), fu);
    return o.y + lerp(nearRow, farRow, fv);
}

float Terrain::highestAround(Vec3 a, Vec3 b) const {
    const Vec3 o = origin();
    // Grid coordinates as heightAt finds them, widened by a cell for rounding at cell edges.
    const auto span = [](float low, float high, float corner, float size, int samples) {
        const float scale = static_cast<float>(samples - 1) / size;
        const auto at = [&](float v) {
            return static_cast<int>(std::clamp((v - corner) * scale, 0.0f, scale * size));
        };
        // One past at(high) is the far corner of its cell, and the second step is the spare cell.
        // On that same grid, 30 to 60 maps to cells 1 and 2 and widens to columns 0 to 4.
        return std::pair{std::max(at(low) - 1, 0), std::min(at(high) + 2, samples - 1)};
    };
    const auto [firstColumn, lastColumn] =
        span(std::min(a.x, b.x), std::max(a.x, b.x), o.x, sizeX_, columns_);
    const auto [firstRow, lastRow] =
        span(std::min(a.z, b.z), std::max(a.z, b.z), o.z, sizeZ_, rows_);
    float highest = sampleHeight(firstColumn, firstRow);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column)
            highest = std::max(highest, sampleHeight(column, row));
    }
    return o.y + highest;
}

float Terrain::cellSize() const {
    return std::min(sizeX_ / static_cast<float>(columns_ - 1),
                    sizeZ_ / static_cast<float>(rows_ - 1));
}

Vec3 Terrain::normalAt(float x, float z) const {
    const float e = cellSize() * 0.5f;
    const float slopeX = (heightAt(x + e, z) - heightAt(x - e, z)) / (2 * e);
    const float slopeZ = (heightAt(x, z + e) - heightAt(x, z - e)) / (2 * e);
    // For a surface y = f(x, z) the upward normal is (-slopeX, 1, -slopeZ) before scaling; a slope
    // of 1 along x gives about (-0.71, 0.71, 0).
    return Vec3{-slopeX, 1, -slopeZ}.normalized();
}

WorldShape Terrain::worldShape() const {
    return WorldShape::heightField(*this);
}

}  // namespace engine
