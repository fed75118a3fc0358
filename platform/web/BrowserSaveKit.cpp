/*
 * Carries saves between the store and the browser. exportSave hands the page a download, while
 * pickFile opens the picker and returns without a result. The answer arrives later in
 * tidewild_import_text, which finds the kit through `picking` and calls importPicked; that runs
 * the shared import and keeps the result.
 */
#include "platform/web/BrowserSaveKit.h"

#include <emscripten.h>

#include <string>

#include "engine/core/Engine.h"
#include "platform/shared/SaveFile.h"
#include "platform/web/WebPlatform.h"

namespace {

using engine::SaveKitOutcome;

// The engine whose kit opened the picker, for the page's answer.
engine::Engine* picking = nullptr;

// JavaScript, kept as written.
// clang-format off
EM_JS(int, page_download, (const char* name, const char* bytes, int size), {
    try {
        // slice copies the bytes out of the program's memory, so the blob outlives the C++ string.
        const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type : "application/json"});
        const link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The click only starts the download, so the address stays valid for another minute.
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
        // Says that the click raised no error, not that the player kept the file.
        return 1;
    } catch (e) {
        return 0;
    }
});

// Opens the browser's file picker; the chosen file's bytes go to tidewild_import_text, a size of
// -1 when it is larger than `most` or cannot be read. Browsers open it only from a player's
// gesture: the tap that asked is one, a frame ago.
EM_JS(void, page_pick_file, (int most), {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".json,application/json";
    input.style.display = "none";
    const answer = function(bytes) {
        input.remove();
        // Only null means failure; an empty file is an empty array, which passes this test and
        // goes on with size 0.
        if (!bytes) {
            _tidewild_import_text(0, -1);
            return;
        }
        // The extra byte keeps the request above zero for an empty file, as a null pointer would
        // be taken for a failed read.
        const at = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, at);
        _tidewild_import_text(at, bytes.length);
        // Can be freed at once because tidewild_import_text copies the bytes into its own string.
        _free(at);
    };
    input.addEventListener("change", function() {
        const file = input.files && input.files[0];
        // No file chosen: the input goes away and the game gets no answer.
        if (!file) {
            input.remove();
            return;
        }
        // Checked before the contents are loaded; a file of exactly `most` bytes still passes.
        if (file.size > most) {
            answer(null);
            return;
        }
        file.arrayBuffer().then(function(buffer) { answer(new Uint8Array(buffer)); },
                                function() { answer(null); });
    });
    document.body.appendChild(input);
    input.click();
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tidewild_import_text(const char* bytes, int size) {
    // A kit of another type gives null here, and the answer is dropped.
    auto* kit =
        picking ? dynamic_cast<platform::BrowserSaveKit*>(engine::SaveKit::of(*picking)) : nullptr;
    if (!kit)
        return;
    if (size < 0 || !bytes) {
        kit->importPicked(nullptr);
        return;
    }
    // Built with its size, so zero bytes inside the file do not cut the text short.
    const std::string text(bytes, static_cast<std::size_t>(size));
    kit->importPicked(&text);
}

namespace platform {

BrowserSaveKit::BrowserSaveKit(bool damagedAtLoad)
    : StoredSaveKit(localStorageGoodSaves(), damagedAtLoad) {}

engine::SaveKitResult BrowserSaveKit::exportSave() {
    const std::string name = save_file::fileName(engine().app().clock().now());
    const std::string text = save_file::write(engine().prefs());
    if (!page_download(name.c_str(), text.data(), static_cast<int>(text.size()))) {
        engine().log().warning("PREFS", "the browser refused the download of the save");
        return {SaveKitOutcome::NotExported, {}};
    }
    return {SaveKitOutcome::Exported, name};
}

void BrowserSaveKit::pickFile() {
    picking = &engine();
    page_pick_file(static_cast<int>(save_file::kMostBytes));
}

engine::SaveKitResult BrowserSaveKit::importCopy(const std::string& id) {
    engine().log().warning("PREFS", "the browser imports picked files only, not \"" + id + "\"");
    return {SaveKitOutcome::Unreadable, {}};
}

void BrowserSaveKit::importPicked(const std::string* text) {
    keepResult(text ? importText(*text) : engine::SaveKitResult{SaveKitOutcome::Unreadable, {}});
}

void installBrowserSaveKit(engine::Engine& engine) {
    engine.persistentScene()
        .createObject(engine::SaveKit::kObjectName)
        .add<BrowserSaveKit>(loadedDamaged(engine.prefs()));
}

}  // namespace platform
