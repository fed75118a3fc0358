#include "platform/shared/GoodSaves.h"

#include <algorithm>

#include "engine/core/DurableFile.h"
#include "engine/core/OutsideFile.h"
#include "platform/shared/SaveFile.h"

namespace platform {

bool keepGoodSave(const engine::PrefStore& prefs, const GoodSaveSlots& slots, engine::Log& log) {
    using Kind = engine::SaveNotice::Kind;
    const auto& told = prefs.notices();
    const bool damaged = std::any_of(told.begin(), told.end(), [](const engine::SaveNotice& n) {
        return n.kind == Kind::Damaged || n.kind == Kind::Emptied;
    });
    if (damaged || prefs.values().empty())
        return false;
    const std::string text = save_file::write(prefs);
    if (slots.read(1) == text)
        return false;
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
