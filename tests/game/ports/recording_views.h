/*
 * Puts one object behind seven ports, so a test can run the models without a user interface and
 * read afterwards what they asked of it. The ports share one log, told, so the order of calls can
 * be checked across ports as well as within one. A test sets the public answer fields before it
 * runs the model. Questions are answered inside the call itself, so the model's callback has
 * already run when the asking call returns.
 */
#pragma once
// Stand-in views for every port: each call the models make is written down as a word (with its
// value where it has one), questions are answered as `answerYes` says, and the screen is
// `screen`. Installed while the object lives.

#include <functional>
#include <string>
#include <vector>

#include "framework/hooks/hook_handle.h"
#include "game/ports/dialog_port.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/main_menu_port.h"
#include "game/ports/popup_port.h"
#include "game/ports/screen_port.h"
#include "game/ports/shop_port.h"
#include "game/ports/village_port.h"

namespace game::testing_views {

// The ports are given a reference to this object, so it has to stay at one address while it is
// installed.
class RecordingViews : public ScreenPort,
                       public DialogPort,
                       public PopupPort,
                       public MainMenuPort,
                       public VillagePort,
                       public DungeonViewPort,
                       public ShopPort {
public:
    RecordingViews() {
        // The members are set up before this body runs, so a port can be called as soon as it is
        // installed.
        m_installed += ScreenPort::Install(*this);
        m_installed += DialogPort::Install(*this);
        m_installed += PopupPort::Install(*this);
        m_installed += MainMenuPort::Install(*this);
        m_installed += VillagePort::Install(*this);
        m_installed += DungeonViewPort::Install(*this);
        m_installed += ShopPort::Install(*this);
    }
    // A copy would not be the object that the ports call, and its log would stay behind.
    RecordingViews(const RecordingViews&) = delete;
    RecordingViews& operator=(const RecordingViews&) = delete;

    // How many times a word was told.
    int Count(const std::string& word) const {
        int count = 0;
        for (const std::string& w : told) {
            // Whole entries are compared, so "toast" does not count "toast hello".
            count += w == word ? 1 : 0;
        }
        return count;
    }

    ScreenStage CurrentScreen() override { return screen; }

    void Toast(const std::string& text) override { told.push_back("toast " + text); }
    void AskYesOrNo(const std::string& text, std::function<void()> yes, std::function<void()> no) override {
        told.push_back("ask " + text);
        // The question is written down first, so words told by the chosen action come after it.
        // Either action may be empty.
        Answer(answerYes ? yes : no);
    }
    void ShowQuitNotice(const std::string& text) override { told.push_back("quit " + text); }
    void LoadingNotice(bool visible) override { told.push_back(visible ? "loading on" : "loading off"); }
    void AskOverwrite(const std::string& text, std::function<void(bool)> answer) override {
        told.push_back("overwrite " + text);
        // Called without a check, unlike the actions of AskYesOrNo, so the caller has to pass a
        // callable; an empty std::function throws here.
        answer(answerYes);
    }
    void ShowCouponResult(const std::string& message) override { told.push_back("coupon " + message); }

    bool CloseTopmostOnBackKey() override {
        told.push_back("back key");
        // The flag stays as the test set it, so a second back key gets the same answer.
        return popupOpen;
    }
    void PrepareStartupViews() override { told.push_back("prepare"); }
    void UpdateLaboratoryNoti() override { told.push_back("laboratory"); }
    void RefreshDecorationShop() override { told.push_back("shop"); }

    void CheckLaboratoryNoti() override { told.push_back("lab notice"); }
    void CheckGotchaTicketAvailable() override { told.push_back("draw notice"); }
    void SetAutoRewardVisible(bool visible) override { told.push_back(visible ? "auto on" : "auto off"); }
    void ShowServerTimeButtons() override { told.push_back("clock buttons"); }
    void SetDailyMissionNoti(bool visible) override { told.push_back(visible ? "daily on" : "daily off"); }

    void SetMacroBlockVisible(bool visible) override { told.push_back(visible ? "block on" : "block off"); }
    void UpdateDecorationPoint() override { told.push_back("deco bar"); }
    void CheckPieceIsEnough() override { told.push_back("pieces"); }
    void UpdateStoreCell(int32_t type) override { told.push_back("store cell " + std::to_string(type)); }

    void CheckDecos() override { told.push_back("decos"); }
    // std::to_string writes a double with six decimals, so 1.5 seconds becomes "stun 1.500000".
    void ShowStunEffect(double seconds) override { told.push_back("stun " + std::to_string(seconds)); }
    void TakeAllSoulDrops() override { told.push_back("souls"); }

    void ShowPurchaseResult(const std::string& title) override { told.push_back("purchased " + title); }
    void ShowCharacterOffer(int32_t heroType, int32_t heroTier) override {
        // Type and tier are separated by a space: type 3 with tier 2 becomes "offer 3 2".
        told.push_back("offer " + std::to_string(heroType) + " " + std::to_string(heroTier));
    }
    // Like CurrentScreen, this answers without writing a word.
    int32_t OpenPopupCount() override { return openPopups; }

    ScreenStage screen = ScreenStage::Dungeon;
    // The popups counted as open (the character offer and the dungeon's touches wait for none).
    int32_t openPopups = 0;
    bool answerYes = false;
    bool popupOpen = false;
    // Nothing in this class empties the log; it grows until the test clears it.
    std::vector<std::string> told;

private:
    static void Answer(const std::function<void()>& action) {
        if (action) {
            action();
        }
    }

    // Declared last and so destroyed first: the ports let go of the object while its other members
    // still exist.
    framework::HookHandles m_installed;
};

}  // namespace game::testing_views
