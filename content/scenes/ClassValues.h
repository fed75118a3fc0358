#pragma once

// Puts back the class-level values of every behaviour the menu scenes hold (the registered
// sound and localization managers, the delayed-call handler, the daily reward clock, the ad
// glue), as at the start of a run, so each test starts fresh.
void resetMenuClassValues();
