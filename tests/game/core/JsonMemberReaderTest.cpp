/*
 * Covers the two steps by which asset files are read: jsonToInt32 accepts a number just when it is
 * whole and fits 32 bits, and JsonMemberReader copies members into variables that already hold
 * defaults. A bad member leaves its variable alone and marks the reader as failed.
 */
#include <gtest/gtest.h>

#include "game/core/JsonMemberReader.h"
#include "game/core/JsonText.h"

TEST(JsonMemberReaderTest, WholeNumbersWithin32BitsOnly) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    // The limits are tried on both sides: 2147483647 passes and 2147483648 does not. The lowest
    // value is written as a subtraction because 2147483648 does not fit a 32-bit int literal.
    // 18446744073709551615 is the largest unsigned 64-bit number and would turn into -1 if simply
    // cast.
    const Case cases[] = {
        {"3", 3},
        {"3.0", 3},
        {"-7", -7},
        {"3e2", 300},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"1e300", std::nullopt},
        {"3.5", std::nullopt},
        {"\"3\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[3]", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto value = parseJsonText(c.text, error);
        // Every text is valid JSON, so a parse failure is reported apart from a refused
        // conversion.
        ASSERT_TRUE(value) << c.text << ": " << error;
        EXPECT_EQ(jsonToInt32(*value), c.expected) << c.text;
    }
}

TEST(JsonMemberReaderTest, WrongMembersKeepTheirDefaultAndAreNamed) {
    std::string error;
    const auto object = parseJsonText(
        R"({"name":"Wood","count":"many","weight":1e300,"size":2.0,"extra":[]})", error);
    ASSERT_TRUE(object);
    JsonMemberReader reader(*object);
    std::string name, missing = "kept";
    std::int32_t count = 4, size = 0;
    float weight = 0.5f;
    // The good reads come first: an absent member is no error, so ok() must still hold until count
    // is read. The weight 1e300 is a valid number in JSON but too large for a float.
    reader.read("name", name);
    reader.read("missing", missing);
    reader.read("size", size);
    EXPECT_TRUE(reader.ok());
    reader.read("count", count);
    reader.read("weight", weight);
    EXPECT_EQ(name, "Wood");
    EXPECT_EQ(missing, "kept");
    EXPECT_EQ(size, 2);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(weight, 0.5f);
    EXPECT_FALSE(reader.ok());
    // The error still names count although weight failed after it.
    EXPECT_NE(reader.error().find("\"count\""), std::string::npos) << reader.error();

    // A value that is not an object has no members at all.
    const auto list = nlohmann::json::array();
    EXPECT_EQ(JsonMemberReader(list).find("name"), nullptr);
}
