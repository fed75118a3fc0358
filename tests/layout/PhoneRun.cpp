/*
 * Runs a script headless for at most 30 seconds; its fatal assertion ends only this function, so
 * the caller must stop itself.
 */
#include "tests/layout/PhoneRun.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Engine.h"
#include "runner/HeadlessRun.h"
#include "tests/support/ShippedAssets.h"

void playOnThePhone(engine::Engine& engine, const std::string& script) {
    useShippedAssets(engine);
    HeadlessRun run;
    run.maxSeconds = 30;
    run.screen = {{844, 390}, 3};
    std::ostringstream out, err;
    ASSERT_EQ(playScript(engine, script, run, out, err), kRunPassed) << err.str();
}
