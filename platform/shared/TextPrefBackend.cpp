/*
 * Keeps the settings as one JSON object in a text slot. loadAll parses the slot into values_;
 * commit applies its changes to a copy, writes the whole text and adopts the copy only once the
 * write has succeeded. As every commit writes everything from values_, loadAll has to run first,
 * or entries already in the slot would be overwritten.
 */
#include "platform/shared/TextPrefBackend.h"

#include <nlohmann/json.hpp>

#include "platform/shared/PrefValueJson.h"

namespace platform {

namespace {

using engine::PrefValue;
using Values = std::map<std::string, PrefValue>;

std::string textOf(const Values& values) {
    // Starting from an object makes an empty store "{}"; a plain null would load as damaged.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values)
        json[key] = prefValueJson(value);
    // A text that is not UTF-8 is stored with replacement characters, not refused for ever.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

class TextPrefBackend : public engine::PrefBackend {
public:
    TextPrefBackend(TextSlot slot, engine::Log& log) : slot_(std::move(slot)), log_(log) {}

    Values loadAll() override {
        values_.clear();
        const auto text = slot_.read();
        if (!text || text->empty())
            return values_;
        // Parsing without exceptions turns broken text into a discarded value, which is no object
        // and so counts as damaged.
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        bool damaged = !json.is_object();
        if (!damaged) {
            for (const auto& [key, entry] : json.items()) {
                const auto value = prefValueFrom(entry);
                damaged = damaged || !value;
                if (value)
                    values_[key] = *value;
            }
        }
        if (damaged) {
            // The text is kept aside as found; every entry that still reads back stays.
            log_.error("PREFS", "stored settings are damaged; set aside, " +
                                    std::to_string(values_.size()) + " readable entries kept");
            // Done at load, before a later commit can overwrite the slot.
            slot_.setAside(*text);
            // Kept and lost counts: five entries with two unreadable give 3 and 2. Text that is no
            // object gives 0 and 0.
            notice({engine::SaveNotice::Kind::Damaged, "settings", values_.size(),
                    json.is_object() ? json.size() - values_.size() : 0});
        }
        return values_;
    }

    bool commit(const std::vector<engine::PrefChange>& changes) override {
        // Changes apply in order, so the last one for a key wins.
        Values next = values_;
        for (const auto& change : changes) {
            if (change.value)
                next[change.key] = *change.value;
            else
                next.erase(change.key);
        }
        if (!slot_.write(textOf(next))) {
            log_.error("PREFS", "cannot store the settings (storage full or refused)");
            return false;
        }
        values_ = std::move(next);
        return true;
    }

    engine::SaveFault lastFault() const override {
        return slot_.writeFault ? slot_.writeFault() : engine::SaveFault::Other;
    }

private:
    TextSlot slot_;
    engine::Log& log_;
    Values values_;  // what the slot holds
};

}  // namespace

std::unique_ptr<engine::PrefBackend> makeTextPrefBackend(TextSlot slot, engine::Log& log) {
    return std::make_unique<TextPrefBackend>(std::move(slot), log);
}

}  // namespace platform
