#pragma once

#include <algorithm>

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// The island's ground: a grid of height samples over a rectangle of the x-z plane whose corner
// is the object's position plus the centre offset (rotation and scale do not apply). Sample
// (column, row) lies at x = column * sizeX / (columns - 1), z = row * sizeZ / (rows - 1) from that
// corner, and holds a height in world units above it. It is a static collider to everything
// else: bodies rest on it, rays hit it.
class Terrain : public Collider {
public:
    float sizeX() const { return sizeX_; }
    float sizeZ() const { return sizeZ_; }
    // Sizes of zero or less are refused and logged.
    void setSize(float sizeX, float sizeZ);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Replaces the samples, given row by row. Refused and logged unless there are at least two
    // columns and two rows and exactly columns * rows heights.
    bool setHeights(int columns, int rows, std::vector<float> heights);
    // The stored height at a column and row, clamped to the grid.
    float sampleHeight(int column, int row) const {
        column = std::clamp(column, 0, columns_ - 1);
        row = std::clamp(row, 0, rows_ - 1);
        return heights_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                        static_cast<std::size_t>(column)];
    }

    // The world height of the ground at world x and z, bilinear between the four samples around
    // it; positions off the grid read the nearest edge.
    float heightAt(float x, float z) const;
    // The world height of the highest sample around the cells under the x-z rectangle spanned by
    // two points (off the grid, the nearest edge's): heightAt stays at or below it there, but for
    // rounding.
    float highestAround(Vec3 a, Vec3 b) const;
    // The ground's upward unit normal at world x and z.
    Vec3 normalAt(float x, float z) const;
    // Whether world x and z lie over the grid.
    bool covers(float x, float z) const;
    // The world position of sample (0, 0) at height 0.
    Vec3 origin() const;
    float lowestHeight() const { return lowest_; }
    float highestHeight() const { return highest_; }
    // The smaller distance between neighbouring samples.
    float cellSize() const;

    WorldShape worldShape() const override;

private:
    float sizeX_ = 100;
    float sizeZ_ = 100;
    int columns_ = 2;
    int rows_ = 2;
    std::vector<float> heights_ = std::vector<float>(4, 0.0f);
    float lowest_ = 0;
    float highest_ = 0;
};

}  // namespace engine
