/*
 * Turns item lists into JSON text and back. Writing builds an ordered tree item by item and prints
 * it compact or indented. Reading runs in stages: the parse drops objects beyond the room, each
 * remaining object is converted on its own, and FromJson logs the counts gathered in a Salvage.
 * The stages share one error string, which holds either the reason the whole text was refused or
 * that of the first damaged item.
 */
#include "game/inventory/JsonHelper.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/ShortestText.h"
#include "game/core/ItemFieldsJson.h"
#include "game/core/JsonText.h"

namespace {

constexpr std::string_view kLog = "JSON";
constexpr int kPrettyIndent = 4;

// Stands in for the reference in the saved text: stable for a path across runs, 0 for none.
// FNV-1a, kept to 31 bits so every reader takes it as a plain positive integer.
std::int32_t referenceNumber(std::string_view path) {
    if (path.empty())
        return 0;
    std::uint32_t hash = 2166136261u;
    for (const char c : path) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits, so the
        // number is the same whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    const auto number = static_cast<std::int32_t>(hash & 0x7fffffffu);
    // 0 is reserved for an empty path, so a path whose hash comes out as 0 gets 1 instead.
    return number == 0 ? 1 : number;
}

nlohmann::ordered_json reference(std::string_view path) {
    // The doubled braces make an object with one member; a single pair would become a two-element
    // array.
    return {{"instanceID", referenceNumber(path)}};
}

// The weight as the shortest decimal that reads back as the same float (0.1, not
// 0.10000000149011612). A weight that is not finite has no JSON form and is written as 0.
double weightForText(float weight) {
    if (!std::isfinite(weight))
        return 0.0;
    return std::strtod(engine::shortestText(weight).c_str(), nullptr);
}

nlohmann::ordered_json itemToJson(const Item& item) {
    auto attributes = nlohmann::ordered_json::array();
    for (const auto& attribute : *item.itemAttributes) {
        attributes.push_back({{"attributeName", attribute.attributeName},
                              {"attributeValue", attribute.attributeValue}});
    }
    // The ordered type keeps members in the order they are assigned, so the sequence below is the
    // field order of the saved text.
    nlohmann::ordered_json json;
    json["itemName"] = item.itemName;
    json["itemID"] = item.itemID;
    json["itemDesc"] = item.itemDesc;
    json["itemIcon"] = reference(item.itemIconPath);
    json["itemModel"] = reference(item.itemModel);
    json["itemValue"] = item.itemValue;
    // Saved as the enum's number, which itemFromJson maps back through itemTypeFromValue.
    // Renumbering the kinds would change what existing saves mean.
    json["itemType"] = static_cast<std::int32_t>(item.itemType);
    json["itemWeight"] = weightForText(item.itemWeight);
    json["maxStack"] = item.maxStack;
    json["indexItemInList"] = item.indexItemInList;
    json["rarity"] = item.rarity;
    json["itemAttributes"] = std::move(attributes);
    return json;
}

// One element of "Items"; nothing when a member is damaged (`error` says which).
std::shared_ptr<Item> itemFromJson(const nlohmann::json& element, std::string& error) {
    auto item = std::make_shared<Item>();
    JsonMemberReader reader(element);
    readItemFields(reader, *item);
    // Stays 0 when the member is missing, and that 0 passes through the same check as a value that
    // was read.
    std::int32_t kind = 0;
    reader.read("itemType", kind);
    if (const auto type = itemTypeFromValue(kind))
        item->itemType = *type;
    else
        reader.fail("itemType", "is no item kind");
    // One test after all the reads covers the shared fields and the kind, so a partly filled item
    // is never returned.
    if (!reader.ok()) {
        error = reader.error();
        return nullptr;
    }
    return item;
}

// The saved text parsed with every element of "Items" past the first `room` objects dropped as
// soon as it is complete, so the parse holds at most `room` of them.
std::optional<nlohmann::json> parseBounded(std::string_view text, std::size_t room,
                                           std::size_t& beyondRoom, std::string& error) {
    std::size_t objects = 0;
    const nlohmann::json::parser_callback_t keep =
        [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
            // Depth 2 is an element of the top object's member list.
            if (depth != 2 || event != nlohmann::json::parse_event_t::object_end)
                return true;
            // Room is counted before an object is checked, so damaged ones use it up too. With
            // room 2 and five objects, the last three are dropped and beyondRoom ends at 3, even
            // if the first turns out damaged.
            if (++objects <= room)
                return true;
            ++beyondRoom;
            return false;
        };
    return parseJsonText(text, error, keep);
}

std::optional<std::vector<std::shared_ptr<Item>>> readItems(std::string_view text, std::size_t room,
                                                            JsonHelper::Salvage& salvage,
                                                            std::string& error) {
    const auto parsed = parseBounded(text, room, salvage.beyondRoom, error);
    if (!parsed)
        return std::nullopt;
    // For a top value that is not an object, end() stands for "not found", so one test below
    // covers both cases.
    const auto items = parsed->is_object() ? parsed->find("Items") : parsed->end();
    if (items == parsed->end() || !items->is_array()) {
        error = "it has no \"Items\" list";
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Item>> list;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const auto& element = (*items)[i];
        // Skipped without counting as damage, so the log does not mention it.
        if (!element.is_object())
            continue;
        std::string why;
        if (auto item = itemFromJson(element, why)) {
            list.push_back(std::move(item));
        } else if (salvage.damaged++ == 0) {
            // Only the first reason is kept. The position counts skipped elements as well: in a
            // list of a number followed by a damaged object, the message names item 1.
            error = "item " + std::to_string(i) + ": " + why;
        }
    }
    return list;
}

}  // namespace

std::string JsonHelper::ToJson(const std::vector<std::shared_ptr<Item>>& array) {
    return ToJson(array, false);
}

std::string JsonHelper::ToJson(const std::vector<std::shared_ptr<Item>>& array, bool prettyPrint) {
    auto items = nlohmann::ordered_json::array();
    for (const auto& item : array) {
        if (item)
            items.push_back(itemToJson(*item));
    }
    const nlohmann::ordered_json wrapper = {{"Items", std::move(items)}};
    return writeJsonText(wrapper, prettyPrint ? kPrettyIndent : -1);
}

std::optional<std::vector<std::shared_ptr<Item>>> JsonHelper::FromJson(std::string_view text,
                                                                       engine::Log& log,
                                                                       std::size_t room,
                                                                       Salvage* salvage) {
    Salvage found;
    std::string error;
    auto items = readItems(text, room, found, error);
    if (!items) {
        log.error(kLog, "saved item list is damaged and not read: " + error);
    } else if (found.damaged > 0) {
        log.error(kLog, "saved item list is damaged: " + std::to_string(found.damaged) +
                            " items left out, " + std::to_string(items->size()) +
                            " kept; first: " + error);
    }
    // A test of its own, since a list can be both damaged and too long.
    if (found.beyondRoom > 0) {
        log.warning(kLog, "saved item list holds " + std::to_string(found.beyondRoom) +
                              " items more than its " + std::to_string(room) +
                              " slots; they are not read");
    }
    // Filled in even when the read failed, so the caller must look at the result itself to tell
    // whether there is a list.
    if (salvage)
        *salvage = found;
    return items;
}
