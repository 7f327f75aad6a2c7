#pragma once
// The live-ops popups' tests: a fresh game under the UI root (TownPopupFixture) with helpers to
// let a popup's opening run out, find the list cell bound to an item, read labels, stand in for
// the server clock and script the stand-in store.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <deque>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "framework/native/desktop_stand_in_store.h"
#include "framework/time/network_time.h"
#include "framework/time/session_clock.h"
#include "tests/ui/list_cells.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/list/reuse_grid.h"
#include "ui/popup/popup_base.h"

namespace uitest {

// A server clock standing in for the session's while it lives: none, or `second` (now by
// default, moved by the test) plus the engine's real time since the clock was made, so a video's
// watch time passes.
class ScopedServerClock : public framework::SessionClock {
public:
    ScopedServerClock() : m_previous(framework::SessionClock::Current()) {
        framework::SessionClock::Register(this);
    }
    ~ScopedServerClock() override {
        framework::SessionClock::Unregister(this);
        if (m_previous != nullptr) {
            framework::SessionClock::Register(m_previous);
        }
    }
    ScopedServerClock(const ScopedServerClock&) = delete;
    ScopedServerClock& operator=(const ScopedServerClock&) = delete;

    std::optional<int32_t> TodayNumber() const override {
        const std::optional<int64_t> now = CurrentSecond();
        if (!now) {
            return std::nullopt;
        }
        const std::chrono::year_month_day date{
            std::chrono::floor<std::chrono::days>(framework::LocalDateTimeOf(*now))};
        return static_cast<int32_t>(date.year()) * 10000 +
               static_cast<int32_t>(static_cast<unsigned>(date.month())) * 100 +
               static_cast<int32_t>(static_cast<unsigned>(date.day()));
    }
    std::optional<int64_t> CurrentSecond() const override {
        if (!second) {
            return std::nullopt;
        }
        return *second + static_cast<int64_t>(engine::Time::RealtimeSinceStartup() - m_realStart);
    }

    std::optional<int64_t> second = static_cast<int64_t>(std::time(nullptr));

private:
    const framework::SessionClock* m_previous;
    double m_realStart = engine::Time::RealtimeSinceStartup();
};

class LiveOpsFixture : public TownPopupFixture {
protected:
    template <typename Cell>
    static Cell* CellOf(ui::UIReuseGrid* grid, int item) {
        return uitest::CellOf<Cell>(grid, item);
    }
    static std::string Text(const engine::Ref<engine::Label>& label) {
        return label ? label->Text() : std::string("<none>");
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    // Lets the popup's appear animation run out.
    void Settle() { Seconds(0.5f); }
    // Closes what opened over the popup (a purchase's result).
    void CloseAbove(ui::PopupBase* popup) {
        for (auto popups = Manager().Popups(); !popups.empty() && popups.back() != popup->gameObject();
             popups = Manager().Popups()) {
            popups.back()->GetComponent<ui::PopupBase>()->ClosePopup();
            Settle();
        }
    }
    // The stand-in store's next purchases end so.
    void ScriptStore(std::deque<framework::DesktopStandInStore::Outcome> outcomes) {
        auto* store = dynamic_cast<framework::DesktopStandInStore*>(&game->Store());
        ASSERT_NE(store, nullptr);
        store->ScriptOutcomes(std::move(outcomes));
    }
};

}  // namespace uitest
