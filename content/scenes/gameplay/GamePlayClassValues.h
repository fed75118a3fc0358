#pragma once

// Puts back the class-level values of every behaviour the gameplay scene holds (tool counters,
// tallies, station flags, the kit's hooks, the drag state, the loot lists), as at the start of a
// run, so each test starts fresh.
void resetGamePlayClassValues();
