/*
 * Pins down the text form of item lists in both directions. ToJson is compared with exact text,
 * then its output goes back through FromJson, and hand-written texts stand in for other writers
 * and for damage. Two levels of damage are kept apart: a bad element costs only itself and is
 * counted in Salvage, while a text that cannot be parsed or lacks an Items array gives no list at
 * all. FromJson reports through the log passed to it, so tests that loop over damaged texts clear
 * that log before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/core/JsonText.h"
#include "game/inventory/JsonHelper.h"

namespace {

// The amount is set after construction because the constructor takes none. The limit of 50 and the
// description made from the id differ from what a missing member reads as, so a test can tell a
// value that was read from one filled in.
std::shared_ptr<Item> stack(std::string name, std::int32_t id, std::int32_t amount) {
    auto item = std::make_shared<Item>(std::move(name), id, "Desc of " + std::to_string(id),
                                       nullptr, "", 50, ItemType::None, makeItemAttributes());
    item->itemValue = amount;
    return item;
}

class JsonHelperTest : public ::testing::Test {
protected:
    // Turning the echo off does not stop the recording: later tests still find their messages with
    // contains.
    void SetUp() override { log.setEcho(false); }

    // For texts that must be readable. A failure here is not fatal and yields an empty list, so
    // callers assert the size before they index into it.
    std::vector<std::shared_ptr<Item>> read(const std::string& text) {
        auto items = JsonHelper::FromJson(text, log);
        EXPECT_TRUE(items) << text;
        return items.value_or(std::vector<std::shared_ptr<Item>>{});
    }

    engine::Log log;
};

}  // namespace

TEST_F(JsonHelperTest, CompactTextHasTheMembersInFieldOrder) {
    auto pack = std::make_shared<Item>("Satchel", 2, "A \"leather\" satchel", nullptr,
                                       "Prefabs/World/Satchel", 1, ItemType::Backpack,
                                       makeItemAttributes({{"Slots", 6}}));
    pack->itemIconPath = "Icons/Satchel";
    pack->itemWeight = 0.1f;
    pack->rarity = 30;
    pack->indexItemInList = 4;
    // The text is checked from both ends. The start stops right before the icon's instanceID and
    // the end begins right after the model's, because those two numbers are not fixed by the test.
    const std::string text = JsonHelper::ToJson({pack});
    const std::string expectedStart =
        R"({"Items":[{"itemName":"Satchel","itemID":2,"itemDesc":"A \"leather\" satchel",)"
        R"("itemIcon":{"instanceID":)";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart) << text;
    // The weight must appear as 0.1. The float 0.1f widened to a double would print as
    // 0.10000000149011612, so this also fixes the short float form.
    const std::string expectedEnd =
        R"(},"itemValue":1,"itemType":13,"itemWeight":0.1,"maxStack":1,"indexItemInList":4,)"
        R"("rarity":30,"itemAttributes":[{"attributeName":"Slots","attributeValue":6}]}]})";
    // Without this check a text shorter than the expected end would make the unsigned subtraction
    // below wrap round, and substr would throw instead of reporting a failed comparison.
    ASSERT_GE(text.size(), expectedEnd.size());
    EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd) << text;
    // The only spaces are the two inside the description.
    EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 2);
    EXPECT_EQ(text.find('\n'), std::string::npos);

    // Present references get a number other than 0, the same in every save.
    EXPECT_EQ(text.find(R"("instanceID":0)"), std::string::npos) << text;
    EXPECT_EQ(JsonHelper::ToJson({pack}), text);
    // An item from stack has a null icon and an empty model path, and each of them is written as
    // number 0.
    const std::string plain = JsonHelper::ToJson({stack("Wood", 45, 3)});
    EXPECT_NE(plain.find(R"("itemIcon":{"instanceID":0},"itemModel":{"instanceID":0})"),
              std::string::npos)
        << plain;

    EXPECT_EQ(JsonHelper::ToJson({}), R"({"Items":[]})");
    // A null entry is skipped, not written as a JSON null.
    EXPECT_EQ(JsonHelper::ToJson({nullptr}), R"({"Items":[]})");
}

// Both layouts go through the same checks, so pretty printing may change white space but no value.
TEST_F(JsonHelperTest, ReadsBackWhatItWritesInOrder) {
    auto wood = stack("Wood", 45, 3);
    wood->itemWeight = 0.8f;
    wood->itemAttributes->emplace_back("Burn", 5);
    auto stone = stack("Stone", 43, 12);
    stone->itemType = ItemType::KitAmmo;
    stone->indexItemInList = 1;
    stone->rarity = 80;
    for (const bool pretty : {false, true}) {
        const auto items = read(JsonHelper::ToJson({wood, stone}, pretty));
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0]->itemName, "Wood");
        EXPECT_EQ(items[0]->itemID, 45);
        EXPECT_EQ(items[0]->itemValue, 3);
        EXPECT_EQ(items[0]->itemDesc, "Desc of 45");
        // Exact equality is intended: the decimal text of a float has to lead back to the same
        // float.
        EXPECT_EQ(items[0]->itemWeight, 0.8f);
        ASSERT_EQ(items[0]->itemAttributes->size(), 1u);
        EXPECT_EQ(items[0]->itemAttributes->front().attributeValue, 5);
        // This compares the pointers, not the contents: an item that was read owns its own
        // attribute list and does not share the writer's.
        EXPECT_NE(items[0]->itemAttributes, wood->itemAttributes);
        EXPECT_EQ(items[1]->itemID, 43);
        EXPECT_EQ(items[1]->itemValue, 12);
        EXPECT_EQ(items[1]->itemType, ItemType::KitAmmo);
        EXPECT_EQ(items[1]->indexItemInList, 1);
        EXPECT_EQ(items[1]->rarity, 80);
        EXPECT_EQ(items[1]->maxStack, 50);
    }
    EXPECT_NE(JsonHelper::ToJson({wood}, true).find("\n    "), std::string::npos);
}

TEST_F(JsonHelperTest, ReadsOtherWritersReorderedPrettyPrintedAndSparse) {
    const auto items = read(R"(
        {
          "Version": 2,
          "Items": [
            {
              "itemAttributes": [ { "attributeValue": 24.0, "attributeName": "Slots" }, "odd" ],
              "itemValue": 7.0,
              "itemIcon": { "m_FileID": 12, "m_PathID": 99 },
              "itemModel": null,
              "itemID": 5,
              "unknown": { "deep": [1, 2, {"x": null}] },
              "itemType": 13
            },
            42,
            "skip me",
            null,
            { "itemID": 45 },
            {}
          ]
        }
    )");
    // Six elements give three items. The number, the string and the null are passed over, while
    // the three objects count, even the empty one.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->itemID, 5);
    // 7.0 is accepted for an integer member because it is whole, as is 24.0 below. A fraction such
    // as 45.5 makes the item damaged, as the next test shows.
    EXPECT_EQ(items[0]->itemValue, 7);
    EXPECT_EQ(items[0]->itemType, ItemType::Backpack);
    ASSERT_EQ(items[0]->itemAttributes->size(), 1u);
    EXPECT_EQ(items[0]->itemAttributes->front().attributeName, "Slots");
    EXPECT_EQ(items[0]->itemAttributes->front().attributeValue, 24);
    // A reference in another writer's form and a null one are no damage: the item is kept without
    // icon and model.
    EXPECT_EQ(items[0]->itemIcon, nullptr);
    EXPECT_TRUE(items[0]->itemModel.empty());
    // Missing members take the record's defaults.
    EXPECT_EQ(items[1]->itemID, 45);
    EXPECT_EQ(items[1]->itemValue, 1);
    EXPECT_EQ(items[1]->maxStack, 1);
    EXPECT_EQ(items[1]->indexItemInList, 999);
    EXPECT_TRUE(items[1]->itemName.empty());
    EXPECT_EQ(items[2]->itemID, 0);

    EXPECT_TRUE(read(R"({"Items":[]})").empty());
}

// The cases cover wrong JSON types, a fraction, item types outside the enum's range and numbers
// that do not fit. -2147483649 is one below the smallest 32-bit integer, and 1e39 fits a double
// but not a float, whose largest value is about 3.4e38.
TEST_F(JsonHelperTest, DamagedItemsAreLeftOutAndTheOthersKept) {
    // Each damaged element sits between a good Wood and a good Stone stack.
    const std::string damagedElements[] = {
        R"({"itemID":"45"})",
        R"({"itemID":45.5})",
        R"({"itemID":45,"itemValue":true})",
        R"({"itemName":7})",
        R"({"itemType":18})",
        R"({"itemType":-1})",
        R"({"itemAttributes":{"Slots":3}})",
        R"({"itemAttributes":[{"attributeValue":"3"}]})",
        R"({"itemID":99999999999})",
        R"({"itemID":-2147483649})",
        R"({"itemValue":123456789012345678901234567890})",
        R"({"itemWeight":1e39})",
    };
    for (const auto& element : damagedElements) {
        // The same message is expected in each round, so one left over from the previous element
        // would hide a missing one.
        log.clearRecent();
        const std::string text = R"({"Items":[{"itemID":45,"itemValue":23},)" + element +
                                 R"(,{"itemID":43,"itemValue":9}]})";
        JsonHelper::Salvage salvage;
        const auto items = JsonHelper::FromJson(text, log, 24, &salvage);
        ASSERT_TRUE(items) << element;
        ASSERT_EQ(items->size(), 2u) << element;
        EXPECT_EQ((*items)[0]->itemValue, 23);
        EXPECT_EQ((*items)[1]->itemID, 43);
        EXPECT_EQ(salvage.damaged, 1u) << element;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "1 items left out, 2 kept")) << element;
    }
}

// With IDs 0 to 999 and room for 24, the last item kept has ID 23 and 1000 - 24 = 976 are counted
// as beyond the room, not as damaged.
TEST_F(JsonHelperTest, ItemsPastTheRoomAreNotRead) {
    std::string text = R"({"Items":[)";
    for (int i = 0; i < 1000; ++i)
        text += std::string(i ? "," : "") + R"({"itemID":)" + std::to_string(i) + "}";
    text += "]}";
    JsonHelper::Salvage salvage;
    const auto items = JsonHelper::FromJson(text, log, 24, &salvage);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 24u);
    EXPECT_EQ(items->back()->itemID, 23);
    EXPECT_EQ(salvage.beyondRoom, 976u);
    EXPECT_EQ(salvage.damaged, 0u);
}

TEST_F(JsonHelperTest, DamagedTextsGiveNoListAndSayWhy) {
    const std::string good = JsonHelper::ToJson({stack("Wood", 45, 3), stack("Stone", 43, 12)});
    // Among the less obvious cases, "items" fails because member names are case-sensitive, and
    // 1e999 exceeds even a double, so it spoils the whole text where 1e39 cost one item. The last
    // text is balanced, but its kMaxJsonDepth brackets sit inside the outer object and the Items
    // array, two levels too deep.
    const std::string cases[] = {
        "",
        "   ",
        good.substr(0, good.size() / 2),
        good.substr(0, good.size() - 1),
        good + "}",
        "[]",
        "\"Items\"",
        "{}",
        R"({"items":[]})",
        R"({"Items":{}})",
        R"({"Items":null})",
        R"({"Items":[{"itemWeight":1e999}]})",
        R"({"Items":[{"itemID":45}],})",
        "{\"Items\":[{\"itemName\":\"\xff\xfe\"}]}",
        R"({"Items":[{"itemName":"\ud800"}]})",
        std::string(100000, '['),
        "{\"Items\":[" + std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']') + "]}",
    };
    for (const auto& text : cases) {
        log.clearRecent();
        // No list at all differs from an empty one: {"Items":[]} is a valid save with nothing in
        // it. The message is cut to 80 characters because one text is 100000 long.
        EXPECT_EQ(JsonHelper::FromJson(text, log), std::nullopt) << text.substr(0, 80);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "damaged")) << text.substr(0, 80);
    }
}

TEST_F(JsonHelperTest, WritesTextsOtherReadersAccept) {
    // A weight with no JSON form and a name that is not UTF-8 still give a readable text.
    auto odd = stack("Wood\xff", 45, 3);
    odd->itemWeight = std::numeric_limits<float>::infinity();
    const auto items = read(JsonHelper::ToJson({odd}));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->itemWeight, 0.0f);
    // Only the first four characters are compared, as the test leaves open what takes the place of
    // the bad byte.
    EXPECT_EQ(items[0]->itemName.substr(0, 4), "Wood");

    // Depth that the format itself uses is well within the limit.
    EXPECT_EQ(read(R"({"Items":[{"x":[[[[[[[[[[]]]]]]]]]]}]})").size(), 1u);
}
