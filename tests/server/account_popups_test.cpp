// The nickname and coupon popups as a player uses them: the nickname against the real server on
// loopback (one change in its interval, the current nickname sends nothing), the coupon form
// against a scripted coupon endpoint that records the code it got.
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/session/sub_server.h"
#include "game/core/zr_resource.h"
#include "game/session/director.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/loopback_server.h"
#include "tests/server/harness/test_server.h"
#include "tests/server/session_fixture.h"
#include "tests/ui/popup_fixture.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/change_nick_name_popup.h"
#include "ui/popups/coupon_input_popup.h"
#include "ui/popups/coupon_result_popup.h"

namespace {

using framework::SubServer;

// Each test starts with a signed-in session and the popups of the UI fixture. The overlay list
// holds every loading notice since the last Submit, which is how a test tells whether a request
// went out at all.
class NickNamePopup : public uitest::PopupFixture {
protected:
    // The ASSERT macros return from the function they are in, which a constructor does not allow,
    // so the outcome is kept in signedIn and each test asserts it first.
    NickNamePopup() {
        installed +=
            SubServer::Hooks().loadingNotice.Install([this](bool shown) { overlay.push_back(shown); });
        bool answered = false;
        SubServer::Instance()->SignIn([&](SubServer::ActionResult result) {
            signedIn = result == SubServer::ActionResult::Success;
            answered = true;
        });
        EXPECT_TRUE(testing_support::FramesUntil(runtime, [&] { return answered; }));
    }
    // The hook writes to overlay, which is destroyed before installed because it is declared
    // later. Removing the hook here keeps a late notice from reaching a dead vector.
    ~NickNamePopup() override { installed.RemoveAll(); }

    ui::ChangeNickNamePopup* Open() {
        // The count runs over all popups opened in one test, so a second success would show as 2.
        ui::ChangeNickNamePopup* popup = ui::ChangeNickNamePopup::Show([this] { ++succeeded; });
        Seconds(0.4f);
        return popup;
    }
    // Types the nickname, taps the submit button and waits until the session has no request out.
    void Submit(ui::ChangeNickNamePopup* popup, const std::string& nickname) {
        popup->NickInput->SetValue(nickname);
        // Cleared just before the tap, so the list holds this submission's notices and none of an
        // earlier one.
        overlay.clear();
        Tap(Child(popup->gameObject(), "Window/SubmitButton"));
        // An empty list satisfies the wait, so a submission that sends nothing does not run into
        // the time limit. Otherwise the last notice must be false, meaning hidden again.
        ASSERT_TRUE(
            testing_support::FramesUntil(runtime, [&] { return overlay.empty() || !overlay.back(); }));
        Seconds(0.4f);
    }

    // Members are built in this order: session needs the address of a server that already exists,
    // and it is destroyed before that server.
    testing_support::TestServer server;
    testing_support::SessionFixture session{server.BaseUrl()};
    framework::HookHandles installed;
    std::vector<bool> overlay;
    bool signedIn = false;
    int succeeded = 0;
};

TEST_F(NickNamePopup, ANewNicknameRoundTripsAndASecondChangeWithinTheIntervalIsRefused) {
    ASSERT_TRUE(signedIn);
    ui::ChangeNickNamePopup* popup = Open();
    // Quotes need escaping in JSON and the Korean letter takes several bytes in UTF-8, so an
    // encoding slip in either direction would change the name.
    const std::string nickname = "\"Ada\" [런]";
    Submit(popup, nickname);
    EXPECT_EQ(SubServer::Instance()->NickName(), nickname);
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(Manager().PopupOpenCount(), 0);

    popup = Open();
    // The overlay shows again, so this request does go out and the refusal is its answer. The
    // popup then stays open with the typed text still in it.
    Submit(popup, "Grace");
    EXPECT_EQ(overlay, (std::vector<bool>{true, false})) << "the overlay shows and closes";
    EXPECT_EQ(SubServer::Instance()->NickName(), nickname);
    EXPECT_EQ(succeeded, 1);
    EXPECT_FALSE(popup->IsClosing());
    EXPECT_EQ(popup->NickInput->Value(), "Grace");
}

TEST_F(NickNamePopup, TheCurrentNicknameOrNoTextSendsNothing) {
    ASSERT_TRUE(signedIn);
    // This uses up the one change allowed in the interval. A request sent below could be refused
    // and still leave succeeded at 1, so only the empty overlay proves that nothing was sent.
    Submit(Open(), "Ada");
    ASSERT_EQ(SubServer::Instance()->NickName(), "Ada");
    ui::ChangeNickNamePopup* popup = Open();
    for (const std::string typed : {"Ada", ""}) {
        Submit(popup, typed);
        EXPECT_TRUE(overlay.empty()) << "no request was made";
        EXPECT_FALSE(popup->IsClosing());
    }
    EXPECT_EQ(succeeded, 1);
}

// A coupon endpoint answering a scripted reply and recording the codes it got.
class CouponForm : public uitest::PopupFixture {
protected:
    CouponForm() {
        endpoint.Routes().Post(
            "/sign/coupon", [this](const httplib::Request& request, httplib::Response& response) {
                // The handler runs on a thread of the HTTP server while the test body runs on its
                // own, so both sides take the mutex for reply and codes.
                std::lock_guard lock(mutex);
                codes.push_back(nlohmann::json::parse(request.body, nullptr, false).value("CouponCode", ""));
                response.set_content(reply, "application/json");
            });
        EXPECT_NE(endpoint.Start(), 0);
        // Director::Server is static and outlives the fixture, so the destructor has to put the
        // default back for the tests that follow.
        game::Director::Server = endpoint.Url("");
        engine::GameObject::Create("Director")->AddComponent<game::Director>();
        Frame();
    }
    ~CouponForm() override {
        // The handler uses mutex, reply and codes, which are destroyed before endpoint. Stopping
        // first means that no request can still touch them.
        endpoint.Stop();
        game::Director::Server = game::Director::DefaultServer();
    }

    ui::CouponInputPopup* Open() {
        ui::CouponInputPopup* form = ui::CouponInputPopup::Show();
        Seconds(0.4f);
        return form;
    }
    // Types the code, taps confirm and waits for the endpoint's answer.
    void Redeem(ui::CouponInputPopup* form, const std::string& code, const std::string& answer) {
        {
            // The lock must end before the tap: the handler needs the same mutex to answer, and
            // Codes() below locks it again on this thread.
            std::lock_guard lock(mutex);
            reply = answer;
        }
        form->CouponInput->SetValue(code);
        const size_t before = Codes().size();
        Tap(Child(form->gameObject(), "Window/ConfirmButton"));
        // A code is recorded before its reply has been sent, so the wait also asks that the client
        // has no request running. With one code already there, before is 1 and the second must
        // arrive.
        EXPECT_TRUE(testing_support::FramesUntil(
            runtime, [&] { return Codes().size() > before && engine::HttpClient::Shared().Running() == 0; }));
        Seconds(0.4f);
    }
    std::vector<std::string> Codes() {
        std::lock_guard lock(mutex);
        return codes;
    }
    static int64_t Gems() { return game::ZrResource::Value(game::ZrResourceTypes::Gem); }
    // Looks through the popups in the manager for one that carries the result component, so it
    // does not depend on their order.
    static bool ResultShown() {
        for (engine::GameObject* popup : Manager().Popups()) {
            if (popup->GetComponent<ui::CouponResultPopup>() != nullptr) {
                return true;
            }
        }
        return false;
    }

    testing_support::LoopbackServer endpoint;
    std::mutex mutex;
    std::string reply;
    std::vector<std::string> codes;
};

TEST_F(CouponForm, ARefusedCodeToastsNoCouponGrantsNothingAndKeepsTheForm) {
    ui::CouponInputPopup* form = Open();
    // Both answers offer 100 gems, so a grant that looked at the amount and not at the result
    // would fail here.
    for (const char* answer : {R"({"result": 0, "gem_add": 100})", R"({"result": 2, "gem_add": 100})"}) {
        SCOPED_TRACE(answer);
        Redeem(form, "spring-7", answer);
        EXPECT_EQ(ui::ToastPopup::LastMessage(), "This coupon cannot be used.");
        EXPECT_EQ(Gems(), 0);
        EXPECT_FALSE(form->IsClosing());
        EXPECT_FALSE(ResultShown());
    }
    EXPECT_EQ(Codes(), (std::vector<std::string>{"SPRING-7", "SPRING-7"})) << "sent in upper case";
}

TEST_F(CouponForm, AnAcceptedCodeIsGrantedShownAndClosesTheForm) {
    // A Ref and not a plain pointer, because the form may already be destroyed when it is checked.
    // An empty Ref and a closing form both count as closed.
    engine::Ref<ui::CouponInputPopup> form = Open();
    Redeem(form.Get(), "Gems-1", R"({"result": 1, "gem_add": 100})");
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(!form || form->IsClosing());
    EXPECT_TRUE(ResultShown());
}

TEST_F(CouponForm, AnAcceptedCodeWithoutLinesOpensNoResultButClosesTheForm) {
    engine::Ref<ui::CouponInputPopup> form = Open();
    // Accepted, but with no gem_add: there is nothing to list, so the result popup is left out
    // while the form still closes.
    Redeem(form.Get(), "empty-1", R"({"result": 1})");
    EXPECT_TRUE(!form || form->IsClosing());
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(Manager().PopupOpenCount(), 0);
}

}  // namespace
