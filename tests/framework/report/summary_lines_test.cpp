// The summary's line form, its number and list texts, and the message body around it.
#include "framework/report/summary_lines.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "framework/report/slack_message.h"
#include "framework/save/resource_log_set.h"

namespace framework {
namespace {

TEST(SummaryLinesTest, LinesTimesListsAndMasks) {
    SummaryLines lines;
    lines.Add("PlayTime", SummaryLines::PlayTime(3725));
    lines.AddRaw("raw\n");
    EXPECT_EQ(lines.Text(), "`[PlayTime]` : 62:5\nraw\n");

    const std::vector<int32_t> counts = {12, 3, 0, 1};
    EXPECT_EQ(SummaryLines::CountList(counts), "12, 3, 0, 1");
    EXPECT_EQ(SummaryLines::CountList({}), "");
    EXPECT_EQ(SummaryLines::Decimal2(1234.5), "1,234.50");

    EXPECT_EQ(SummaryLines::Mask("short"), "*****");
    const std::string masked = SummaryLines::Mask("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(masked, "abc***(26)");
    EXPECT_EQ(masked.find("defghij"), std::string::npos);
}

TEST(SummaryLinesTest, ResourceLineShowsTheAdsPartOnlyWhenThereIsOne) {
    ResourceLogSet gems(false);
    gems.Earn(12000);
    gems.Buy(500);  // bought amounts count as earned too
    gems.Consume(1500);
    EXPECT_EQ(SummaryLines::Resource(gems, 0), "11,000 `[Earn]`12,500 `[Buy]`500 `[Consume]`1,500");
    EXPECT_EQ(SummaryLines::Resource(gems, 2500),
              "11,000 `[Earn]`12,500 `[Buy]`500 `[Consume]`1,500 `[Ads]`2,500");
}

TEST(SummaryLinesTest, ParamsKeepTheirOrderAndRefuseAKeyTwice) {
    SummaryParams params;
    params.Add("email", "a@b.c");
    params.Add("z", "1");
    EXPECT_THROW(params.Add("email", "x"), std::invalid_argument);
    ASSERT_EQ(params.Lines().size(), 2u);
    EXPECT_EQ(params.Lines()[1].first, "z");
}

TEST(SlackMessageTest, MembersInOrderAndAnyTextStaysValidJson) {
    SlackMessage message{"vuvezazidiz", "vuvezazidiz", "`[Nick]` : say \"hi\" \\o/\n", "Tower 5F Clear!",
                         "device-1"};
    const std::string text = message.ToJson();
    EXPECT_EQ(text.rfind("{\"username\":\"vuvezazidiz\",\"attachments\":[{\"fallback\":", 0), 0u);
    const auto json = nlohmann::json::parse(text);  // throws when the quotes broke the body
    EXPECT_EQ(json["attachments"][0]["text"], "`[Nick]` : say \"hi\" \\o/\n");
    EXPECT_EQ(json["attachments"][0]["mrkdwn_in"], nlohmann::json::array({"text"}));
    EXPECT_EQ(json["text"], "device-1");

    message.deviceId.reset();
    EXPECT_FALSE(nlohmann::json::parse(message.ToJson()).contains("text"));
}

}  // namespace
}  // namespace framework
