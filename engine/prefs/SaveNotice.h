#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Why stored settings could not be written.
enum class SaveFault { Other, DiskFull, ReadOnly, StorageFull, StorageDisabled };

// Something the player must hear about their save. The store only collects these; the game
// says them in the player's language.
struct SaveNotice {
    enum class Kind {
        // Part of a save could not be read: `kept` values or stacks came back, `lost` did not.
        // The damaged original was set aside.
        Damaged,
        // The save had been replaced by an empty file: nothing could come back.
        Emptied,
        // Progress cannot be saved for now (`fault` says why); the changes wait in memory.
        Unsaved,
        // Saving works again after it had failed.
        SavingAgain,
    };
    Kind kind = Kind::Damaged;
    // What was damaged: the settings file, or the key of a saved list.
    std::string what;
    std::size_t kept = 0, lost = 0;
    SaveFault fault = SaveFault::Other;
    friend bool operator==(const SaveNotice&, const SaveNotice&) = default;
};

}  // namespace engine
