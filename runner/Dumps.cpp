/*
 * Turns engine state into text: the settings store as one line in braces, and the two scenes as
 * indented trees. dumpTree gives each scene to dumpScene, which walks its roots through the
 * recursive dumpObject; an object's line is its name plus the fragments that rectOf and widgetsOf
 * return. Scene names, setting keys and label texts pass through quotedText, so a line break
 * inside one cannot split the output line.
 */
#include "runner/Dumps.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ShortestText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// Numbers go out bare and strings quoted, which keeps the integer 1 apart from the text "1".
std::string valueText(const engine::PrefValue& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value))
        return std::to_string(*whole);
    if (const auto* real = std::get_if<float>(&value))
        return engine::shortestText(*real);
    return quotedText(std::get<std::string>(value));
}

// Each fragment brings its own leading space, so an object with several widgets lists them all and
// one with none adds nothing.
std::string widgetsOf(const engine::Object& o, float pointsPerUnit) {
    std::string shown;
    if (const auto* button = o.get<engine::Button>())
        shown += button->interactable() ? " button" : " button(locked)";
    if (const auto* slider = o.get<engine::Slider>())
        shown += " slider=" + engine::shortestText(slider->value());
    if (const auto* list = o.get<engine::Dropdown>())
        shown += " dropdown=" + std::to_string(list->value());
    if (const auto* image = o.get<engine::Image>();
        image && image->type() == engine::ImageType::Filled)
        shown += " fill=" + engine::shortestText(image->fillAmount());
    // The size is rounded to the nearest point: 14 units at 1.25 points per unit are 17.5 and
    // print as 18.
    if (const auto* label = o.get<engine::Text>())
        shown += " size=" + std::to_string(std::lround(label->fontSize() * pointsPerUnit)) +
                 " text=" + quotedText(label->text());
    return shown;
}

std::string rectOf(const engine::Object& o, float pointsPerUnit) {
    const auto* rect = o.get<engine::RectTransform>();
    const auto screen = rect ? rect->screenRect() : std::nullopt;
    if (!screen)
        return "";
    const auto whole = [pointsPerUnit](float v) {
        // The cast cuts towards zero instead of rounding, so 10.9 prints as 10.
        return std::to_string(static_cast<long>(v * pointsPerUnit));
    };
    return " [" + whole(screen->min.x) + "," + whole(screen->min.y) + " " + whole(screen->size.x) +
           "x" + whole(screen->size.y) + "]";
}

// Hidden objects are marked but still descended into, so their children appear as well.
void dumpObject(const engine::Object& o, int depth, float pointsPerUnit, std::ostream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name()
        << (o.activeInHierarchy() ? "" : " (hidden)") << rectOf(o, pointsPerUnit)
        << widgetsOf(o, pointsPerUnit) << '\n';
    for (std::size_t i = 0; i < o.childCount(); ++i)
        dumpObject(*o.child(i), depth + 1, pointsPerUnit, out);
}

void dumpScene(const engine::Scene& scene, const char* heading, float pointsPerUnit,
               std::ostream& out) {
    out << heading << ' ' << quotedText(scene.name()) << '\n';
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        dumpObject(*scene.root(i), 1, pointsPerUnit, out);
}

}  // namespace

void dumpPrefs(const engine::PrefStore& prefs, std::ostream& out) {
    out << '{';
    bool first = true;
    for (const auto& [key, value] : prefs.values()) {
        out << (first ? "" : ",") << quotedText(key) << ':' << valueText(value);
        first = false;
    }
    out << "}\n";
}

void dumpTree(engine::Engine& engine, float pointsPerUnit, std::ostream& out) {
    dumpScene(engine.activeScene(), "scene", pointsPerUnit, out);
    dumpScene(engine.persistentScene(), "kept", pointsPerUnit, out);
}

std::string quotedText(const std::string& text) {
    // An indent of -1 keeps the result on one line, and the replace handler matters because the
    // default one throws on invalid UTF-8.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
