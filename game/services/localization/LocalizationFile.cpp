/*
 * Turns a language file's JSON into a key-to-text table. Faults of the whole file end in an empty
 * table, which the manager's load treats as failure, while a faulty entry costs only itself.
 */
#include "game/services/localization/LocalizationFile.h"

#include "engine/core/Log.h"
#include "game/core/JsonMemberReader.h"
#include "game/core/JsonText.h"

namespace {

constexpr std::string_view kLog = "LOCALIZATION";

}  // namespace

LocalizationTable readLocalizationFile(std::string_view text, engine::Log& log) {
    LocalizationTable table;
    std::string error;
    const auto file = parseJsonText(text, error);
    if (!file) {
        log.error(kLog, "language file does not parse: " + error);
        return table;
    }
    // A root that is no object has no members to search, so it takes the end iterator and fails
    // the next check like a missing list.
    const auto items = file->is_object() ? file->find("items") : file->end();
    if (items == file->end() || !items->is_array()) {
        log.error(kLog, "language file has no \"items\" list");
        return table;
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
        JsonMemberReader reader((*items)[i]);
        std::string key, value;
        reader.read("key", key);
        reader.read("value", value);
        // An absent key leaves the reader ok, so presence is tested separately; a key that is
        // present but empty is accepted.
        if (!reader.ok() || !reader.find("key")) {
            log.warning(kLog, "entry " + std::to_string(i) + " is skipped: " +
                                  (reader.ok() ? "it has no key" : reader.error()));
            continue;
        }
        if (table.contains(key)) {
            log.warning(kLog, "key \"" + key + "\" appears twice; the first text is kept");
            continue;
        }
        table.emplace(std::move(key), std::move(value));
    }
    return table;
}
