#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Math.h"

// Where things are on the island. The ground is a square of kIslandSize units whose corner is the
// world origin, sampled once per unit; the sea is at height 0. The island is a low plain around
// kIslandCentre with a beach ring and a hill in the north (the mountain wall where metal lies).
namespace island {

inline constexpr float kIslandSize = 200;
inline constexpr int kSamplesPerSide = 201;
inline constexpr engine::Vec3 kIslandCentre{100, 0, 100};
inline constexpr float kSeaLevel = 0;
// Shallow enough to wade out for loot lying on the water.
inline constexpr float kSeaFloor = -1.5f;
inline constexpr float kPlainHeight = 1;
inline constexpr float kBeachHeight = 0.2f;
// Radii from the centre: the plain ends, the beach ends at the waterline, the shelf ends.
inline constexpr float kPlainRadius = 60;
inline constexpr float kBeachRadius = 72;
inline constexpr float kShelfRadius = 80;
inline constexpr engine::Vec3 kHillCentre{100, 0, 145};
inline constexpr float kHillRadius = 18;
inline constexpr float kHillHeight = 8;

// The camp in the middle, where every mission starts and the buildings stand.
inline constexpr engine::Vec3 kCamp{100, 0, 100};
inline constexpr float kStartRing = 3;
inline constexpr engine::Vec3 kCampfireAt{105, 0, 96};
inline constexpr engine::Vec3 kTanningRackAt{95, 0, 96};
inline constexpr engine::Vec3 kStorageBoxAt{100, 0, 93};
inline constexpr engine::Vec3 kShelterAt{100, 0, 108};
inline constexpr engine::Vec3 kBoatAt{100, 0, 31};
// The hint rock lies in sight of the camp.
inline constexpr engine::Vec3 kHintRockAt{110, 0, 110};

// A kind of thing scattered by the seeded random over a ring around a centre.
struct Scatter {
    std::string_view kind;
    std::size_t count;
    engine::Vec3 centre;
    float minRadius, maxRadius;
};

// Trees, coconut trees, rocks (the hint rock comes on top) and apple bushes. The camp stays clear
// (radius 12 and more); coconut trees stand along the seashore.
struct Growing {
    // The group under "Env" that holds them.
    std::string_view group;
    Scatter ring;
};
inline constexpr std::array<Growing, 4> kGrowing = {{
    {"Trees", {"Tree", 40, kIslandCentre, 14, 56}},
    {"CoconutTrees", {"CoconutTree", 16, kIslandCentre, 60, 66}},
    {"Rocks", {"Rock", 23, kIslandCentre, 14, 56}},
    {"Bushes", {"Bush", 10, kIslandCentre, 14, 50}},
}};
// Resources lying about, by item name: metal at the foot of the hill, screws on the seashore.
inline constexpr std::array<Scatter, 5> kLyingAbout = {{
    {"Fiber", 30, kIslandCentre, 12, 56},
    {"Wood", 15, kIslandCentre, 12, 56},
    {"Stone", 15, kIslandCentre, 12, 56},
    {"Metal", 12, kHillCentre, 19, 23},
    {"Screw", 12, kIslandCentre, 64, 70},
}};
inline constexpr std::size_t kApplesPerBush = 3;
// Apples hang around their bush at this distance.
inline constexpr float kAppleSpread = 0.8f;

// A herd of one animal kind around a place.
struct Herd {
    std::string_view kind;
    std::size_t count;
    engine::Vec3 centre;
};

// The animals that always roam (meat and rawhide between the hunting missions).
inline constexpr std::array<Herd, 3> kRoamingHerds = {{
    {"Stag", 8, {150, 0, 100}},
    {"Rabbit", 6, {62, 0, 118}},
    {"Bear", 3, {60, 0, 62}},
}};
inline constexpr float kHerdRadius = 8;

// Mission groups 0 to 27; play uses those of the mission table, which says what each holds.
inline constexpr std::size_t kMissionGroups = 28;

// Seconds until a thing that is gone comes back.
struct Regrowth {
    std::string_view kind;
    double seconds;
};
inline constexpr std::array<Regrowth, 4> kRegrowth = {{
    {"Gatherable", 120},
    {"Resource", 60},
    {"Apple", 90},
    {"Animal", 90},
}};

constexpr double regrowthSeconds(std::string_view kind) {
    for (const Regrowth& r : kRegrowth) {
        if (r.kind == kind)
            return r.seconds;
    }
    return 0;
}

}  // namespace island
