#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/device_info.h"
#include "engine/platform/preferences.h"
#include "framework/native/zr_util.h"
#include "framework/request/post_parameter.h"
#include "framework/request/zr_request_parameters.h"
#include "framework/util/util.h"
#include "tests/framework/request/test_request_context.h"

namespace {

using framework::PostParameter;
using framework::ZrRequestGetParameter;
using framework::ZrRequestPostParameter;
using Keys = std::vector<std::string>;

// The top-level names of a body in text order, repeats included.
Keys NamesInOrder(const std::string& json) {
    Keys names;
    int depth = 0;
    for (size_t i = 0; i < json.size(); ++i) {
        char c = json[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            std::string text;
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\') {
                    ++i;
                }
                text += json[i];
            }
            if (depth == 1 && i + 1 < json.size() && json[i + 1] == ':') {
                names.push_back(text);
            }
        }
    }
    return names;
}

Keys KeysOf(const ZrRequestGetParameter& param) {
    Keys keys;
    for (const auto& [key, value] : param.Pairs()) {
        keys.push_back(key);
    }
    return keys;
}

class RequestParameters : public ::testing::Test {
protected:
    void SetUp() override {
        framework::ZrUtil::UseBridge(nullptr);
        framework::Util::SetUUID("unknown");
        engine::Preferences::SetString(framework::kSessionTokenPreference, "session-secret");
    }
    void TearDown() override {
        framework::Util::SetUUID("unknown");
        engine::Preferences::DeleteKey(framework::kSessionTokenPreference);
    }

    void GiveDeviceAnId() {
        context.loaded = true;
        context.purchaseCount = 4;
        context.actionCount = 12;
        framework::Util::SetUUID("0dddfd36-05f2-4a66-af25-d6f1dde8c354");
    }

    engine::Runtime runtime;
    testing_support::TestRequestContext context;
};

TEST_F(RequestParameters, QueryDefaultsComeInOrderAndNeverHoldTheToken) {
    EXPECT_EQ(KeysOf(ZrRequestGetParameter()), (Keys{"app", "os", "locale", "AppVersion", "package"}));
    context.loaded = true;
    EXPECT_EQ(KeysOf(ZrRequestGetParameter()),
              (Keys{"app", "os", "locale", "AppVersion", "package", "purchase_count"}));

    GiveDeviceAnId();
    ZrRequestGetParameter param(std::vector<ZrRequestGetParameter::Pair>{{"nick", "a b"}});
    EXPECT_EQ(KeysOf(param), (Keys{"nick", "app", "os", "locale", "AppVersion", "package", "purchase_count",
                                   "uuid", "action_count", "code"}));
    EXPECT_EQ(param["app"], "vuvezazidiz");
    EXPECT_EQ(param["os"], "and");
    EXPECT_EQ(param["locale"], "KR");
    EXPECT_EQ(param["AppVersion"], engine::DeviceInfo::AppVersion());
    EXPECT_EQ(param["package"], engine::DeviceInfo::PackageId());
    EXPECT_EQ(param["action_count"], "12");
    EXPECT_EQ(param["code"], framework::ZrUtil::GetCode());
    EXPECT_EQ(param.SessionToken(), "session-secret");
    EXPECT_EQ(param.Finish(true).find("session-secret"), std::string::npos);
    EXPECT_THROW(ZrRequestGetParameter(std::vector<ZrRequestGetParameter::Pair>{{"app", "x"}}),
                 std::invalid_argument);
}

TEST_F(RequestParameters, QueryTextEscapesValuesAndPicksItsFirstSeparator) {
    ZrRequestGetParameter param;
    EXPECT_THROW(param.Add("app", "again"), std::invalid_argument);
    param["app"] = "x";
    param["locale"] = "a b&c=d/한";
    param["os"] = "o";
    param["AppVersion"] = "v";
    param["package"] = "p";
    EXPECT_EQ(param.Finish(true), "?app=x&os=o&locale=a%20b%26c%3Dd%2F%ED%95%9C&AppVersion=v&package=p");
    EXPECT_EQ(param.Finish(false).substr(0, 7), "&app=x&");
}

TEST_F(RequestParameters, SessionBodyDefaultsAndFreezingAtFinish) {
    ZrRequestPostParameter before;
    EXPECT_EQ(NamesInOrder(before.Finish()), (Keys{"app", "os", "locale", "AppVersion", "package"}));

    GiveDeviceAnId();
    ZrRequestPostParameter after;
    after.AddValue("uuid", "again");
    after.Set("n32", int32_t{7});
    after.Set("n64", int64_t{1} << 40);
    after.Set("f", 1.5);
    const std::string text = after.Finish();
    EXPECT_EQ(NamesInOrder(text), (Keys{"app", "os", "locale", "AppVersion", "package", "purchase_count",
                                        "uuid", "action_count", "code", "token", "uuid", "n32", "n64", "f"}));
    EXPECT_NE(text.find("\"purchase_count\":4,"), std::string::npos);
    EXPECT_NE(text.find("\"action_count\":12,"), std::string::npos);
    EXPECT_NE(text.find("\"n64\":1099511627776"), std::string::npos);
    EXPECT_EQ(after.SessionToken(), "session-secret");
    after.AddValue("late", 1);
    EXPECT_EQ(after.Finish(), text);
}

TEST_F(RequestParameters, RetryingBodyDefaultsCarryTheRelatedAppAndNoToken) {
    EXPECT_EQ(NamesInOrder(PostParameter().Finish()),
              (Keys{"app", "related_app", "os", "locale", "AppVersion", "package", "purchase_count"}));
    context.purchaseCount = 9;  // not loaded yet: 0 goes out
    EXPECT_NE(PostParameter().Finish().find("\"purchase_count\":0}"), std::string::npos);

    GiveDeviceAnId();
    PostParameter body;
    body.addValue("list", std::vector<std::string>{"a", "b\"c"});
    body.addValue("object", [](framework::JsonWriter& writer) {
        writer.WriteStartObject();
        writer.WritePropertyName("k");
        writer.WriteValue(int32_t{1});
        writer.WriteEndObject();
    });
    const std::string text = body.Finish();
    EXPECT_EQ(NamesInOrder(text), (Keys{"app", "related_app", "os", "locale", "AppVersion", "package",
                                        "purchase_count", "uuid", "action_count", "code", "list", "object"}));
    EXPECT_EQ(text.find("session-secret"), std::string::npos);
    nlohmann::json parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed["list"], nlohmann::json({"a", "b\"c"}));
    EXPECT_EQ(parsed["object"]["k"], 1);
    EXPECT_EQ(parsed["related_app"], "reroduvuzadezad");
}

TEST_F(RequestParameters, ResourceSummaryHasTwentyNumbersInOrder) {
    framework::ResourceLogSet gem(false);
    gem.Buy(10);
    gem.Earn(5);
    gem.Consume(3);
    context.resources.emplace(1, gem);
    PostParameter body;
    body.AddResourceInfo();
    const std::string text = body.Finish();
    Keys names = NamesInOrder(text);
    Keys summary(names.end() - 20, names.end());
    Keys expected;
    for (const char* name : {"gem", "gold", "soul", "rstone", "blgold"}) {
        for (const char* prefix : {"n", "c", "g", "b"}) {
            expected.push_back(std::string(prefix) + name);
        }
    }
    EXPECT_EQ(summary, expected);
    nlohmann::json parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed["ngem"], gem.Value());
    EXPECT_EQ(parsed["cgem"], 3);
    EXPECT_EQ(parsed["ggem"], gem.Earned());
    EXPECT_EQ(parsed["bgem"], gem.Bought());
    EXPECT_EQ(parsed["ngold"], 0);
}

}  // namespace
