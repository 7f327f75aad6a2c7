// The feedback form against the real server on loopback: it shows its result only once the
// server has answered, thanks the player for feedback the server took, and tells a refusal as a
// failure, keeping the form and its text.
#include <gtest/gtest.h>

#include <string>

#include "engine/http/http_client.h"
#include "framework/report/slack_reporter.h"
#include "framework/session/sub_server.h"
#include "server/storage/database.h"
#include "tests/server/harness/pump.h"
#include "tests/server/harness/test_server.h"
#include "tests/ui/popup_fixture.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/voc_popup.h"
#include "ui/widgets/loading_notification.h"

namespace {

class PlayerContext : public framework::ReportContext {
public:
    std::string AppName() const override { return "herotown"; }
    std::string WebhookPath(framework::SlackChannel) const override { return {}; }
    std::string StatusSummary(const std::vector<framework::SummaryParams::Line>& extra) const override {
        framework::SummaryLines lines;
        for (const auto& [key, value] : extra) {
            lines.Add(key, value);
        }
        return lines.Text();
    }
    std::optional<std::vector<uint8_t>> SavedPage() override { return std::vector<uint8_t>{1, 2, 3}; }
};

// Installs the reporter and the sign-in flag for each test. Both are static state that outlives a
// test, so the destructor puts them back. The constructor's body runs once the members are built
// and the destructor's before they are destroyed, so the installed pointer never refers to a dead
// reporter.
class FeedbackForm : public uitest::PopupFixture {
protected:
    FeedbackForm() {
        framework::Slack::Install(&reporter);
        framework::SubServer::ValidSign = true;
    }
    ~FeedbackForm() override {
        framework::Slack::Install(nullptr);
        framework::SubServer::ValidSign = false;
    }

    ui::VOCPopup* Open(const std::string& message) {
        ui::VOCPopup* form = ui::VOCPopup::Show(false);
        Seconds(0.4f);
        form->EmailInput->SetValue("player@example.com");
        form->MessageInput->SetValue(message);
        return form;
    }
    // Frames and pumps until the form has its answer.
    void Answer(ui::VOCPopup* form) {
        // Each check of the condition also runs a frame, so the interface moves on while the
        // client is pumped. A timeout fails the test but returns only from this helper, and the
        // caller's later checks still run.
        ASSERT_TRUE(testing_support::PumpUntil(client, [&] {
            Frame();
            return !form->IsSending();
        }));
        Frame();
    }
    // Counts the rows through a connection of its own to the server's database file. It gives -1
    // when the query yields no row, so a failed query can't pass for an empty table.
    int Stored() {
        server::Database db(server.DatabasePath());
        server::Statement query = db.Prepare("SELECT count(*) FROM feedback");
        return query.Step() ? static_cast<int>(query.Integer(0)) : -1;
    }

    // The order of these members matters: the reporter's initializer calls server.BaseUrl() and
    // takes the context and the client, so all three must be declared before it. Destruction runs
    // in reverse, and the reporter goes first.
    testing_support::TestServer server;
    PlayerContext context;
    engine::HttpClient client;
    framework::SlackReporter reporter{context, {server.BaseUrl() + "/hooks", server.BaseUrl()}, client};
};

TEST_F(FeedbackForm, ThanksThePlayerOnlyOnceTheServerHasTakenTheFeedback) {
    ui::VOCPopup* form = Open("  The tower froze after floor 30.  ");
    // Goes through the button itself, which covers its wiring to the form; the other tests call
    // Submit() directly.
    Tap(Child(form->gameObject(), "Window/SendButton"));
    EXPECT_TRUE(form->IsSending());
    EXPECT_TRUE(ui::LoadingNotification::IsShown());
    EXPECT_EQ(ui::ToastPopup::LastToast(), nullptr);  // nothing is told before the answer
    EXPECT_FALSE(form->IsClosing());

    Answer(form);
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(form->IsClosing());
    EXPECT_FALSE(ui::LoadingNotification::IsShown());
    EXPECT_EQ(ui::ToastPopup::LastMessage(), "Thank you! Your message has been sent.");
    EXPECT_EQ(engine::Preferences::GetString(ui::VOCPopup::kEmailPreference), "player@example.com");
}

TEST_F(FeedbackForm, ARefusalIsToldAsAFailureAndTheFormStaysWithItsText) {
    const std::string tooLong(70000, 'a');  // more than the endpoint takes
    ui::VOCPopup* form = Open(tooLong);
    form->Submit();
    Answer(form);
    EXPECT_EQ(Stored(), 0);
    EXPECT_FALSE(form->IsClosing());
    EXPECT_EQ(ui::ToastPopup::LastMessage(), "Your message could not be sent. Please try again later.");
    EXPECT_EQ(form->MessageInput->Value(), tooLong);

    // Sends again from the same form, which shows that a refusal leaves it usable. The stored
    // count goes from 0 to 1, so only the second text was kept.
    form->MessageInput->SetValue("Shorter now.");
    form->Submit();
    Answer(form);
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(form->IsClosing());
}

TEST_F(FeedbackForm, TheUntouchedMessageOrNoSignInSendsNothing) {
    ui::VOCPopup* form = ui::VOCPopup::Show(false);
    Seconds(0.4f);
    form->Submit();  // "Message", the template's text
    EXPECT_FALSE(form->IsSending());
    // Spaces around the template's text must not make it count as a message.
    form->MessageInput->SetValue("  Message ");
    form->Submit();
    EXPECT_FALSE(form->IsSending());
    // The text is now a real one, so the missing sign-in is the only reason left for the form not
    // to send.
    framework::SubServer::ValidSign = false;
    form->MessageInput->SetValue("Hello");
    form->Submit();
    EXPECT_FALSE(form->IsSending());
    EXPECT_EQ(client.Running(), 0u);
    // The fallback "none" comes back only if no address was stored: an attempt that sends nothing
    // must not save one either.
    EXPECT_EQ(engine::Preferences::GetString(ui::VOCPopup::kEmailPreference, "none"), "none");
}

}  // namespace
