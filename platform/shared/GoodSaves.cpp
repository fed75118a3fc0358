/*
 * Keeps a short history of sound saves as save-file texts in numbered slots. keepGoodSave() checks
 * the store, compares it with slot 1, shifts the older copies and writes the new one. It reaches
 * storage only through the two functions of GoodSaveSlots, which goodSaveFilesBeside() builds over
 * files.
 */
#include "platform/shared/GoodSaves.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/DurableFile.h"
#include "engine/core/OutsideFile.h"
#include "platform/shared/SaveFile.h"

namespace platform {

namespace {

// Whether a kept copy holds exactly the store's values (the time it was kept aside).
bool holdsTheStore(const std::optional<std::string>& copy, const engine::PrefStore& prefs) {
    // read() drops the kept time, so that alone makes no difference. The sizes are compared first
    // because this std::equal() takes its length from the first range only.
    std::string error;
    const auto values = copy ? save_file::read(*copy, error) : std::nullopt;
    return values && values->size() == prefs.values().size() &&
           std::equal(values->begin(), values->end(), prefs.values().begin());
}

}  // namespace

std::string keptAtText(const engine::LocalDateTime& moment) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", moment.year, moment.month,
                  moment.day, moment.hour, moment.minute);
    return text;
}

bool loadedDamaged(const engine::PrefStore& prefs) {
    using Kind = engine::SaveNotice::Kind;
    const auto& told = prefs.notices();
    return std::any_of(told.begin(), told.end(), [](const engine::SaveNotice& n) {
        return n.kind == Kind::Damaged || n.kind == Kind::Emptied;
    });
}

bool keepGoodSave(const engine::PrefStore& prefs, const GoodSaveSlots& slots,
                  std::string_view keptAt, engine::Log& log) {
    // A damaged or empty store, or one already in slot 1, would push an older good copy out of the
    // last slot for nothing.
    if (loadedDamaged(prefs) || prefs.values().empty() || holdsTheStore(slots.read(1), prefs))
        return false;
    const std::string text = save_file::write(prefs, keptAt);
    // Oldest first: slot 2 goes to 3, then 1 to 2. The other way round, slot 1 would end up in
    // both.
    for (int slot = kGoodSaves; slot > 1; --slot) {
        if (auto older = slots.read(slot - 1))
            slots.write(slot, *older);
    }
    if (!slots.write(1, text)) {
        log.warning("PREFS", "cannot keep a copy of the good save");
        return false;
    }
    return true;
}

GoodSaveSlots goodSaveFilesBeside(const std::filesystem::path& database) {
    // The path is captured by value because the returned functions may outlive the argument.
    const auto file = [database](int slot) {
        auto path = database;
        path += ".good-" + std::to_string(slot);
        return path;
    };
    GoodSaveSlots slots;
    slots.read = [file](int slot) -> std::optional<std::string> {
        std::string text, error;
        if (!engine::readOutsideFile(file(slot), save_file::kMostBytes, text, error))
            return std::nullopt;
        return text;
    };
    slots.write = [file](int slot, const std::string& text) {
        std::string error;
        return engine::writeFileDurably(file(slot), text, error);
    };
    return slots;
}

}  // namespace platform
