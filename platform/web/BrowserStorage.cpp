/*
 * Reads and writes items of local storage, as plain text or as bytes in base64. The C++ functions
 * call small JavaScript ones that turn exceptions into return values or skipped items. For
 * readAllBytes the page calls tidewild_storage_item once per decoded item, with the map's address
 * as context, and all of these calls happen before storage_each_bytes returns.
 */
#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// JavaScript, kept as written.
// clang-format off
// Every call is guarded: local storage throws when it is full, or turned off by the user.
EM_JS(char*, storage_read, (const char* name), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(name));
        // A missing item is a null pointer, while an empty one is an allocated empty string, so
        // read can tell them apart. The caller has to free the memory.
        return text === null ? 0 : allocateUTF8(text);
    } catch (e) {
        return 0;
    }
});

// 1 written, 2 refused for want of room, 0 refused otherwise (storage turned off).
EM_JS(int, storage_write, (const char* name, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 1;
    } catch (e) {
        // 22 is the older numeric code for the same quota error.
        return e && (e.name === "QuotaExceededError" || e.code === 22) ? 2 : 0;
    }
});

EM_JS(void, storage_remove, (const char* name), {
    try {
        window.localStorage.removeItem(UTF8ToString(name));
    } catch (e) {
    }
});

EM_JS(int, storage_write_bytes, (const char* name, const char* bytes, int size), {
    try {
        let binary = "";
        // Each byte becomes one argument of the call, and engines limit how many a call may have,
        // hence pieces of 32768. 70000 bytes go as 32768, 32768 and 4464.
        for (let i = 0; i < size; i += 0x8000)
            binary += String.fromCharCode.apply(
                null, HEAPU8.subarray(bytes + i, bytes + Math.min(size, i + 0x8000)));
        // btoa takes only characters up to 255, which holds for every byte.
        window.localStorage.setItem(UTF8ToString(name), btoa(binary));
        return 1;
    } catch (e) {
        return 0;
    }
});

// Calls back with each item under the prefix: its name after the prefix and its bytes.
EM_JS(void, storage_each_bytes, (const char* prefix, void* context), {
    const start = UTF8ToString(prefix);
    let names = [];
    try {
        // Names are collected before any item is handed over, because positions can shift when the
        // storage changes.
        for (let i = 0; i < window.localStorage.length; ++i) {
            const name = window.localStorage.key(i);
            if (name.startsWith(start))
                names.push(name);
        }
    } catch (e) {
        return;
    }
    for (const name of names) {
        let binary;
        try {
            binary = atob(window.localStorage.getItem(name));
        } catch (e) {
            // An item that is not valid base64 is skipped and the rest still load.
            continue;
        }
        const bytes = _malloc(binary.length + 1);
        for (let i = 0; i < binary.length; ++i)
            HEAPU8[bytes + i] = binary.charCodeAt(i);
        const shortName = allocateUTF8(name.substring(start.length));
        // The receiver copies both name and bytes, so they are freed right after.
        _tidewild_storage_item(context, shortName, bytes, binary.length);
        _free(shortName);
        _free(bytes);
    }
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tidewild_storage_item(void* context, const char* name,
                                                           const char* bytes, int size) {
    auto& items = *static_cast<std::map<std::string, std::string>*>(context);
    items[name] = std::string(bytes, static_cast<std::size_t>(size));
}

namespace platform::browser_storage {

std::optional<std::string> read(const std::string& name) {
    // Owns the page's allocation, so it is freed on every way out.
    std::unique_ptr<char, decltype(&std::free)> text(storage_read(name.c_str()), &std::free);
    if (!text)
        return std::nullopt;
    return std::string(text.get());
}

bool write(const std::string& name, const std::string& text, bool* full) {
    const int result = storage_write(name.c_str(), text.c_str());
    // False after a success too, so it means something only when the write failed.
    if (full)
        *full = result == 2;
    return result == 1;
}

void remove(const std::string& name) {
    storage_remove(name.c_str());
}

bool writeBytes(const std::string& prefix, const std::string& name, const std::string& bytes) {
    return storage_write_bytes((prefix + name).c_str(), bytes.data(),
                               static_cast<int>(bytes.size())) != 0;
}

std::map<std::string, std::string> readAllBytes(const std::string& prefix) {
    std::map<std::string, std::string> items;
    storage_each_bytes(prefix.c_str(), &items);
    return items;
}

}  // namespace platform::browser_storage
