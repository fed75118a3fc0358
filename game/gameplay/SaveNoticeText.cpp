/*
 * Turns a save notice into the sentence the player reads. keyFor picks a localization key from the
 * notice's kind and, for an unsaved game, from its fault; saveNoticeText looks the key up and fill
 * puts the two counts into the text.
 */
#include "game/gameplay/SaveNoticeText.h"

#include <string_view>

#include "game/services/localization/LocalizationManager.h"

namespace {

using Kind = engine::SaveNotice::Kind;
using engine::SaveFault;

std::string_view keyFor(const engine::SaveNotice& notice) {
    switch (notice.kind) {
        case Kind::Damaged:
            return notice.what == "settings" ? "save.damaged.settings" : "save.damaged.items";
        case Kind::Emptied:
            return "save.emptied";
        case Kind::SavingAgain:
            return "save.working";
        // The kinds above have returned; this one goes on to choose its key by the fault.
        case Kind::Unsaved:
            break;
    }
    switch (notice.fault) {
        case SaveFault::DiskFull:
            return "save.unsaved.diskfull";
        case SaveFault::ReadOnly:
            return "save.unsaved.readonly";
        case SaveFault::StorageFull:
            return "save.unsaved.storagefull";
        case SaveFault::StorageDisabled:
            return "save.unsaved.storageoff";
        case SaveFault::Other:
            break;
    }
    return "save.unsaved.other";
}

// Replaces every occurrence of the placeholder: with 12, "{kept} of {kept}" becomes "12 of 12".
// The search resumes where the number went in, and digits cannot match a braced name, so the loop
// ends.
void fill(std::string& text, std::string_view name, std::size_t value) {
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at))
        text.replace(at, name.size(), std::to_string(value));
}

}  // namespace

std::string saveNoticeText(const engine::SaveNotice& notice, const LocalizationManager* texts) {
    const std::string_view key = keyFor(notice);
    std::string text = texts ? texts->GetLocalizedValue(key) : std::string(key);
    fill(text, "{kept}", notice.kept);
    fill(text, "{lost}", notice.lost);
    return text;
}
