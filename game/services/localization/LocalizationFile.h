#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Log;
}

// A language's texts by key.
using LocalizationTable = std::map<std::string, std::string, std::less<>>;

// Reads one language file: an object whose member "items" lists objects with the members "key"
// and "value" (other members are ignored). Entries come in file order; of a key given twice the
// first text is kept. An entry without a text key is skipped, one without a value maps to "".
// A file that does not parse or has no "items" list gives an empty table; every fault is logged.
LocalizationTable readLocalizationFile(std::string_view text, engine::Log& log);
