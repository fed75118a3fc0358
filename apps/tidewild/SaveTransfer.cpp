/*
 * Carries the engine's preference store to and from a single file in the save_file text form. Each
 * direction chains steps that share one error string, and the first to fail supplies the message.
 */
#include "apps/tidewild/SaveTransfer.h"

#include <cstdio>
#include <string>

#include "engine/core/DurableFile.h"
#include "engine/core/Engine.h"
#include "engine/core/OutsideFile.h"
#include "platform/shared/SaveFile.h"

int exportSave(engine::Engine& engine, const std::filesystem::path& file) {
    std::string error;
    if (!engine::writeFileDurably(file, platform::save_file::write(engine.prefs()), error)) {
        std::fprintf(stderr, "tidewild: cannot export the save: %s\n", error.c_str());
        return 2;
    }
    std::printf("tidewild: exported %zu saved values to %s\n", engine.prefs().values().size(),
                file.string().c_str());
    return 0;
}

int importSave(engine::Engine& engine, const std::filesystem::path& file) {
    std::string text, error;
    // The text is imported only if reading succeeded, with kMostBytes as the limit given to the
    // reader.
    if (!engine::readOutsideFile(file, platform::save_file::kMostBytes, text, error) ||
        !platform::save_file::import(engine.prefs(), text, error)) {
        std::fprintf(stderr, "tidewild: cannot import %s: %s; the current save is untouched\n",
                     file.string().c_str(), error.c_str());
        return 2;
    }
    // Counted after the import, so this is the size of the store as it now stands.
    std::printf("tidewild: imported %zu saved values from %s\n", engine.prefs().values().size(),
                file.string().c_str());
    return 0;
}
