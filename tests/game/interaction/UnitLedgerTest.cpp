#include <gtest/gtest.h>

#include "tests/game/interaction/PlaySession.h"

namespace play_session {
namespace {

constexpr std::uint32_t kSeeds = 20;
constexpr std::size_t kStepsPerSeed = 500;

// Seeded random sessions: after every action the units of every item change only by what the
// action consumes or produces, each hotbar stack keeps its one twin, and every restart brings
// back what was shown. A failing session is shrunk to the few actions that still fail, written
// so it can be kept below.
TEST(UnitLedger, RandomSessionsNeitherLoseNorMakeUnits) {
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        const auto actions = randomActions(seed, kStepsPerSeed);
        if (auto failure = run(actions)) {
            const auto shrunk = shrink(actions);
            const auto again = run(shrunk);
            FAIL() << "seed " << seed << ", action " << failure->at << ": " << failure->what
                   << "\nshrunk to " << shrunk.size() << " actions ("
                   << (again ? again->what : std::string("passes")) << "):\n"
                   << written(shrunk);
        }
    }
}

// Sequences the random sessions found, shrunk.
TEST(UnitLedger, ShrunkSessionsStayMended) {
    const std::vector<std::vector<Action>> cases = {
        // A secondary press equips the small pouch: the main inventory shrinks to 3 slots and
        // drops the rest into the world, which the saved inventory did not learn of.
        {{Act::Use, 3849549514u, 80522091u}, {Act::Restart, 2904492694u, 2115855170u}},
        // The wood stack released over its own frame: the full-and-rest row set its amount
        // twice, 42 became 34.
        {{Act::Drag, 0u, 2u}},
    };
    for (const auto& actions : cases) {
        const auto failure = run(actions);
        EXPECT_FALSE(failure) << failure->what;
    }
}

}  // namespace
}  // namespace play_session
