/*
 * Keeps docs/scenarios.md and the gameplay scene in step. The fixture plays a script until the
 * GamePlay scene is up, leaves the engine alive for inspection and collects the document's lines
 * on that scene. The tests then compare in both directions: what the tables name must exist in the
 * scene, the child ranges given for Env groups must match the real children, and every selectable
 * control must be named somewhere in those lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"
#include "engine/ui/Selectable.h"
#include "runner/HeadlessRun.h"
#include "tests/support/ShippedAssets.h"

namespace {

// The sections of docs/scenarios.md on the gameplay scene: those whose heading names it.
std::vector<std::string> gamePlaySectionLines() {
    // If the file cannot be opened, the loop reads nothing and the result is empty, which SetUp
    // turns into a failure.
    std::ifstream file(std::string(TIDEWILD_ASSET_DIR) + "/../docs/scenarios.md");
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(file, line);) {
        // Only second-level headings switch sections. A "### " line does not match this prefix, so
        // it stays part of the section it is in.
        if (line.starts_with("## "))
            inside = line.find("\"GamePlay\"") != std::string::npos;
        else if (inside)
            lines.push_back(line);
    }
    return lines;
}

// The row must start with its pipe: substr(1) drops it so that the first cell is the first column.
// "| `A` | b |" gives " `A` " and " b ", spaces included, with no empty cell after the last pipe.
std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');)
        cells.push_back(cell);
    return cells;
}

// The names in backticks of a text, a quoted path without its quotes.
std::vector<std::string> namesIn(const std::string& text) {
    std::vector<std::string> names;
    static const std::regex ticked("`([^`]+)`");
    for (std::sregex_iterator it(text.begin(), text.end(), ticked), end; it != end; ++it) {
        std::string name = (*it)[1];
        // The size check keeps a lone quote character from counting as both the opening and the
        // closing one.
        if (name.size() > 1 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        names.push_back(name);
    }
    return names;
}

class GamePlayDoc : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests can rely on a loaded
    // scene and on non-empty lines.
    void SetUp() override {
        useShippedAssets(engine);
        HeadlessRun run;
        run.screen = *engine::parseScreenShape("844x390@3");
        std::ostringstream out, err;
        ASSERT_EQ(playScript(engine,
                             "pref set Privcy string Yes\nscene MainMenu\ntap NewGameButton\n"
                             "scene GamePlay\n",
                             run, out, err),
                  kRunPassed)
            << err.str();
        lines = gamePlaySectionLines();
        ASSERT_FALSE(lines.empty()) << "no GamePlay section in docs/scenarios.md";
    }

    engine::Engine engine;
    std::vector<std::string> lines;
};

TEST_F(GamePlayDoc, EveryObjectOfTheTablesIsInTheScene) {
    int checked = 0;
    for (const std::string& line : lines) {
        // Rows whose first cell opens with a backtick hold names; this passes over prose, table
        // headings and separator rows.
        if (!line.starts_with("| `"))
            continue;
        for (const std::string& name : namesIn(cellsOf(line).front())) {
            std::string error;
            EXPECT_NE(engine::findObjectByPath(engine, name, error), nullptr)
                << line << ": " << error;
            ++checked;
        }
    }
    // Guards against passing without checking anything, for instance if the table layout changed
    // and no row matched any more.
    EXPECT_GT(checked, 40);
}

TEST_F(GamePlayDoc, EnvRangesNameEveryChild) {
    static const std::regex range("(\\d+)–(\\d+) `([^`]+)`");
    for (const std::string& line : lines) {
        if (!line.starts_with("| `Env/") || line.find("–") == std::string::npos)
            continue;
        // The cells need a named variable because the regex iterator below keeps pointing into
        // cells[1] while it runs.
        const auto cells = cellsOf(line);
        std::string error;
        const engine::Object* group =
            engine::findObjectByPath(engine, namesIn(cells[0]).front(), error);
        ASSERT_NE(group, nullptr) << error;
        // The index at which the next range has to start. With "0–4 `A`, 5–9 `B`" it goes 0, 5,
        // 10, so a gap or an overlap fails at the range that causes it, and the group must have
        // exactly 10 children.
        std::size_t next = 0;
        for (std::sregex_iterator it(cells[1].begin(), cells[1].end(), range), end; it != end;
             ++it) {
            const std::size_t first = std::stoul((*it)[1]), last = std::stoul((*it)[2]);
            EXPECT_EQ(first, next) << line;
            // The second bound keeps a range that is too long from reaching past the last child;
            // the comparison after the loop reports it instead.
            for (std::size_t i = first; i <= last && i < group->childCount(); ++i)
                EXPECT_EQ(group->child(i)->name(), (*it)[3]) << line << " at " << i;
            next = last + 1;
        }
        EXPECT_EQ(next, group->childCount()) << line << ": the ranges end before the children";
    }
}

TEST_F(GamePlayDoc, EveryControlOfTheSceneIsNamed) {
    // Names are taken from all lines, prose included. Since paths are split into segments, a
    // control passes if its name appears anywhere, whatever parent it is listed under.
    std::set<std::string> named;
    for (const std::string& line : lines) {
        for (const std::string& name : namesIn(line)) {
            // Each segment of a path names an object.
            std::stringstream in(name);
            for (std::string segment; std::getline(in, segment, '/');)
                named.insert(segment);
        }
    }
    engine.activeScene().visit([&](engine::Object& o) {
        if (o.get<engine::Selectable>()) {
            EXPECT_TRUE(named.contains(o.name())) << o.path() << " is not in the docs";
        }
        return false;
    });
}

}  // namespace
