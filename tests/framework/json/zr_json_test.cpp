/*
 * Checks how ZrJson turns a text into an object and answers lookups on it. ParseJson returns null
 * for a text it cannot accept, so the tests check the pointer before using it. After that, a
 * getter meets three cases: a value it can convert, an absent key that gets a default, and a
 * present number or text that does not fit and throws JsonConversionError.
 */
#include "framework/json/zr_json.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using framework::JsonConversionError;
using framework::ZrJson;

TEST(ZrJsonTest, BooleansAndNullsAreAbsent) {
    auto json = ZrJson::ParseJson(R"({"a": 0, "b": true, "c": null})");
    ASSERT_NE(json, nullptr);
    // Only "a" is stored. Its 0 is a real value, while "b" and "c" get the answers for absent
    // keys.
    EXPECT_EQ(json->size(), 1u);
    EXPECT_EQ(json->GetInt32("a"), 0);
    EXPECT_FALSE(json->HasKey("b"));
    EXPECT_EQ(json->GetInt32("b"), -1);
    EXPECT_EQ(json->GetInt64("c"), -1);
    EXPECT_EQ(json->GetString("c"), "");
}

TEST(ZrJsonTest, ListKeepsNumbersTextsAndObjectsInOrder) {
    auto json = ZrJson::ParseJson(R"({"l": [1, true, "t", null, {"k": 2}, [3]]})");
    ASSERT_NE(json, nullptr);
    auto list = json->GetList("l");
    ASSERT_NE(list, nullptr);
    // The true and the null are dropped from the six elements, so later ones move up: "t" is at
    // index 1, not 2.
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ(ZrJson::ToInt32((*list)[0]), 1);
    EXPECT_EQ(ZrJson::ToString((*list)[1]), "t");
    // std::get throws if the element holds another type, so this also checks that the object was
    // kept as an object.
    auto nested = std::get<std::shared_ptr<const ZrJson>>((*list)[2].data);
    EXPECT_EQ(nested->GetInt32("k"), 2);
    auto inner = std::get<std::shared_ptr<const ZrJson::List>>((*list)[3].data);
    EXPECT_EQ(ZrJson::ToInt32(inner->at(0)), 3);
    EXPECT_EQ(json->GetList("missing"), nullptr);
    // A key that holds something other than a list gives null, just like a missing key.
    EXPECT_EQ(ZrJson::ParseJson(R"({"n": 1})")->GetList("n"), nullptr);
}

TEST(ZrJsonTest, TextsThatAreNotOneObjectGiveNone) {
    for (const char* text :
         {R"({"a": 1, "a": 2})", "[]", "[{}]", "12", "", "{\"a\": {", "{\"a\" 1}", "\"s\"", "{\"a\": tru}"}) {
        EXPECT_EQ(ZrJson::ParseJson(text), nullptr) << text;
    }
    // Parsing ends at the brace that closes the object; what follows is ignored, even when it is
    // not valid JSON.
    auto json = ZrJson::ParseJson(R"({"a": 1} trailing {)");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->GetInt32("a"), 1);
}

TEST(ZrJsonTest, NestedObjectGetter) {
    auto json = ZrJson::ParseJson(R"({"o": {"x": "y"}, "n": 5})");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->GetJson("o")->GetString("x"), "y");
    auto absent = json->GetJson("missing");
    // Unlike GetList, a missing key gives an empty object here, so lookups can be chained. A key
    // holding another type gives null.
    ASSERT_NE(absent, nullptr);
    EXPECT_EQ(absent->size(), 0u);
    EXPECT_EQ(absent->GetInt32("x"), -1);
    EXPECT_EQ(json->GetJson("n"), nullptr);
}

TEST(ZrJsonTest, NumberConversions) {
    auto json = ZrJson::ParseJson(
        R"({"big": 5000000000, "h1": 2.5, "h2": 3.5, "h3": -2.5, "s": "42", "bad": "4x", "twelve": 12,
            "neg": -1, "d": 1.25})");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->GetInt64("big"), 5000000000);
    // The value is above the int32 maximum of 2147483647 and throws instead of wrapping.
    EXPECT_THROW(json->GetInt32("big"), JsonConversionError);
    // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
    EXPECT_EQ(json->GetInt32("h1"), 2);
    EXPECT_EQ(json->GetInt32("h2"), 4);
    EXPECT_EQ(json->GetInt32("h3"), -2);
    EXPECT_EQ(json->GetInt32("s"), 42);
    // The whole text must be a number; the leading 4 is not taken on its own.
    EXPECT_THROW(json->GetInt32("bad"), JsonConversionError);
    EXPECT_EQ(json->GetString("twelve"), "12");
    EXPECT_EQ(json->GetString("d"), "1.25");
    EXPECT_EQ(json->GetInt32("neg"), -1);
    // A stored -1 looks the same as the default for an absent key, so HasKey is needed to tell
    // them apart.
    EXPECT_TRUE(json->HasKey("neg"));
}

TEST(ZrJsonTest, KeysKeepTextOrder) {
    auto json = ZrJson::ParseJson(R"({"z": 1, "a": 2, "m": 3})");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->Keys(), (std::vector<std::string>{"z", "a", "m"}));
}

// Nested arrays and objects, depth levels below a top-level object.
std::string Nested(size_t depth, const std::string& open, const std::string& close) {
    // For example, depth 2 with square brackets gives {"a":[[1]]}.
    std::string text = "{\"a\":";
    for (size_t i = 0; i < depth; ++i) {
        text += open;
    }
    text += "1";
    for (size_t i = 0; i < depth; ++i) {
        text += close;
    }
    return text + "}";
}

TEST(ZrJsonTest, AnAnswerNestedTooDeepIsAFailedAnswerNotACrash) {
    EXPECT_EQ(ZrJson::ParseJson(Nested(200000, "[", "]")), nullptr);
    EXPECT_EQ(ZrJson::ParseJson(Nested(200000, "{\"a\":", "}")), nullptr);
    // The surrounding object counts as a level too, so MaxDepth - 1 arrays reach the limit exactly
    // and one more exceeds it.
    EXPECT_NE(ZrJson::ParseJson(Nested(ZrJson::MaxDepth - 1, "[", "]")), nullptr) << "as deep as allowed";
    EXPECT_EQ(ZrJson::ParseJson(Nested(ZrJson::MaxDepth, "[", "]")), nullptr);
}

TEST(ZrJsonTest, AHundredThousandKeysParseAndARepeatedOneAmongThemFails) {
    std::string text = "{";
    for (int i = 0; i < 100000; ++i) {
        // The trailing comma leaves the object open, so the same text can be completed in two ways
        // below.
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    }
    auto many = ZrJson::ParseJson(text + "\"last\":0}");
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(many->size(), 100001u);
    EXPECT_EQ(many->GetInt32("k99999"), 99999);
    // The repeated key comes last, after 100000 different ones, so the duplicate check has to
    // cover the earlier keys as well.
    EXPECT_EQ(ZrJson::ParseJson(text + "\"k5\":0}"), nullptr);
}

}  // namespace
