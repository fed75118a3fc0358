#include <gtest/gtest.h>

#include "render/MeshData.h"

namespace {

using render::MeshData;

// Faces turned away are dropped only for shapes that close round their inside: an open one
// would show holes where its far side was seen through the opening.
TEST(ClosedMesh, OnlyShapesWithEveryEdgeMetBothWaysCountAsClosed) {
    MeshData box, twoBoxes, openBox, flipped, sheet;
    render::addBox(box, {0, 0, 0}, {1, 2, 3}, {});
    render::addBox(twoBoxes, {0, 0, 0}, {1, 1, 1}, {});
    render::addBox(twoBoxes, {0.5f, 0.5f, 0}, {1, 1, 1}, {});
    render::addBox(openBox, {0, 0, 0}, {1, 1, 1}, {});
    openBox.vertices.resize(openBox.vertices.size() - 6);
    // A face wound the wrong way round: its edges run the same way as its neighbours'.
    flipped = box;
    std::swap(flipped.vertices[1], flipped.vertices[2]);
    std::swap(flipped.vertices[4], flipped.vertices[5]);
    sheet.addQuad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {});
    const std::pair<const MeshData*, bool> cases[] = {
        {&box, true},      {&twoBoxes, true}, {&openBox, false},
        {&flipped, false}, {&sheet, false},   {nullptr, false},
    };
    const MeshData empty;
    for (const auto& [mesh, closed] : cases)
        EXPECT_EQ(render::isClosed(mesh ? *mesh : empty), closed)
            << (mesh ? mesh->vertices.size() : 0) << " corners";
}

}  // namespace
