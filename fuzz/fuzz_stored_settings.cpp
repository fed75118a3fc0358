// The browser keeps the settings as text in local storage, where anything may have been written
// over them: reading it must never crash, and what was read must store again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "platform/shared/TextPrefBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    log.setEcho(false);
    std::string text(reinterpret_cast<const char*>(data), size);
    platform::TextSlot slot;
    slot.read = [&text] { return text; };
    slot.write = [&text](const std::string& written) {
        text = written;
        return true;
    };
    slot.setAside = [](const std::string&) {};
    engine::PrefStore prefs(platform::makeTextPrefBackend(std::move(slot), log), log);
    prefs.setString("Privcy", "Yes");
    if (!prefs.save())
        __builtin_trap();
    return 0;
}
