// The player record's ledger callbacks, play-time clocks and milestone reports.
#include <fmt/format.h>

#include "engine/text/format.h"
#include "framework/report/webhook_reporter.h"
#include "game/core/common_status.h"
#include "game/ports/main_menu_port.h"
#include "game/ports/village_port.h"

namespace game {

namespace {
constexpr int64_t kMilestoneStep = 5000;
constexpr int64_t kPlayTimeMilestone = 30000;
constexpr int32_t kGotchaMilestone = 20;
}  // namespace

void CommonStatus::PostMilestone(const char* message, const Int64& total, int64_t amount) {
    // The total already contains the change, so subtracting the amount gives the value before it.
    // A change of 700 that ends at 10200 started at 9500; 9500 / 5000 is 1 and 10200 / 5000 is 2,
    // so it is reported.
    const int64_t now = total.Value();
    const int64_t before = now - amount;
    // One report per change, even when the change passes several multiples at once.
    if (before / kMilestoneStep < now / kMilestoneStep) {
        framework::Slack::PushLog(engine::Format(message, now));
    }
}

void CommonStatus::AttachLedgerCallbacks() {
    auto milestone = [this](const char* message) {
        // Captures the message as a bare pointer, which must outlive the callback; the string
        // literals below do. The captured this ties the callbacks to this very object.
        return [this, message](Int64& total, int64_t amount) { PostMilestone(message, total, amount); };
    };
    Gem.EarnCallback(milestone("Earn {0:#,##0} Gem"));
    Gem.ConsumeCallback(milestone("Consume {0:#,##0} Gem"));
    SoulStone.EarnCallback(milestone("Earn {0:#,##0} SoulStone"));
    SoulStone.ConsumeCallback(milestone("Consume {0:#,##0} SoulStone"));
    RedStone.ConsumeCallback(milestone("Consume {0:#,##0} RedStone"));

    // Pieces notify on earning only, while the ticket ledgers below notify in both directions.
    for (Ledger& piece : HeroPieces) {
        piece.EarnCallback([](Int64&, int64_t) { VillagePort::Current().CheckPieceIsEnough(); });
    }
    auto ticketChanged = [](Int64&, int64_t) { MainMenuPort::Current().CheckGotchaTicketAvailable(); };
    for (std::vector<Ledger>* tickets :
         {&GotchaTickets, &RuneTickets, &EquipmentTickets, &PetTickets, &SkillBookTickets}) {
        for (Ledger& ticket : *tickets) {
            ticket.EarnCallback(ticketChanged);
            ticket.ConsumeCallback(ticketChanged);
        }
    }
    // Reads m_hooks when called, so subscribers added after Initialize are reached too.
    auto fameCoinChanged = [this](Int64&, int64_t) { m_hooks.FameCoinChanged(); };
    FameCoin.EarnCallback(fameCoinChanged);
    FameCoin.ConsumeCallback(fameCoinChanged);
}

void CommonStatus::AddPlayTime(float seconds) {
    m_tempPlayTime += seconds;
    if (m_tempPlayTime < 1.0f) {
        return;
    }
    // Only whole seconds reach the saved clock and the fraction waits for later frames: 0.7 + 0.6
    // gives 1.3, which adds 1 and keeps 0.3. The fraction itself is not saved.
    const auto whole = static_cast<int64_t>(m_tempPlayTime);
    TotalPlayTime.Add(whole);
    m_tempPlayTime -= static_cast<float>(whole);
    const int64_t total = TotalPlayTime.Value();
    // Reached only after a second was added, so frames in between do not repeat the report. A
    // total of 30000 is posted as minutes and seconds, 500:0.
    if (total % kPlayTimeMilestone == 0) {
        framework::Slack::PushLog(fmt::format("PlayTime {}:{}", total / 60, total % 60));
    }
}

void CommonStatus::AddScaledPlayTime(float seconds) {
    m_tempScaledPlayTime += seconds;
    if (m_tempScaledPlayTime < 1.0f) {
        return;
    }
    const auto whole = static_cast<int64_t>(m_tempScaledPlayTime);
    ScaledPlayTime.Add(whole);
    m_tempScaledPlayTime -= static_cast<float>(whole);
}

void CommonStatus::CheckGotchaCount() {
    int64_t sum = 0;
    for (const auto* counts : {&RuneGotchaCounts, &EquipGotchaCounts, &PetGotchaCounts, &SkillGotchaCounts}) {
        for (const Int32& count : *counts) {
            sum += count.Value();
        }
    }
    // Needs its own loop: this array has three elements and the others four, so its pointer type
    // cannot join the list above.
    for (const Int32& count : PieceGotchaCounts) {
        sum += count.Value();
    }
    if (sum % kGotchaMilestone == 0) {
        framework::Slack::PushLog(fmt::format("Total Gotcha {} Times", sum));
    }
}

}  // namespace game
