/*
 * Detects taps that repeat earlier positions and turns a long run of them into block time in the
 * player record. CheckMacro compares each tap with the remembered ones, and a fresh tap restarts
 * the time window. SpendTime is the other half: it runs the block down and keeps the view in step.
 */
#include "game/core/macro_monitor.h"

#include "framework/report/webhook_reporter.h"
#include "framework/util/util.h"
#include "game/core/common_status.h"
#include "game/ports/village_port.h"

namespace game {

namespace {

// Two taps count as the same spot only when they are practically identical: a finger never
// lands twice within this squared distance, a tapping program always does.
constexpr float kSameSpotSquared = 1e-10f;

std::function<int64_t()>& Clock() {
    static std::function<int64_t()> clock;
    return clock;
}

int64_t Now() {
    return Clock() ? Clock()() : framework::Util::GetTickCount();
}

}  // namespace

framework::SecValueInt32 MacroMonitor::BlockDuration = framework::SecValueInt32::Single(30);
framework::Queue<engine::Vector3> MacroMonitor::m_touchPointQueue(MacroMonitor::kQueueCapacity, true);

bool MacroMonitor::IsBlocked() {
    return CommonStatus::Instance().MacroBlockedDuration.Value() > 0.0f;
}

bool MacroMonitor::IsSuspect(const engine::Vector3& touch) {
    int32_t same = 0;
    // Two earlier matches are needed, so with taps A, A, A the third is the first suspect one.
    // Counting stops there.
    for (int32_t i = 0; i < m_touchPointQueue.Size() && same < 2; ++i) {
        if ((m_touchPointQueue.Item(i) - touch).SqrMagnitude() < kSameSpotSquared) {
            ++same;
        }
    }
    return same >= 2;
}

void MacroMonitor::CheckMacro(const engine::Vector3& touch) {
    // Tested before the tap is queued, otherwise it would match itself.
    const bool suspect = IsSuspect(touch);
    m_touchPointQueue.PutBack(touch);
    const int64_t now = Now();
    if (!suspect) {
        // After ResetSession or a block the queue is empty, so the next tap lands here and sets a
        // real window start.
        ContinuousDoubtPeriod = now;
        return;
    }
    if (now - ContinuousDoubtPeriod < ThroushouldForMacro) {
        return;
    }
    CommonStatus& record = CommonStatus::Instance();
    record.MacroBlockOverlaped.SetValue(record.MacroBlockOverlaped.Value() + 1);
    // In seconds: with 30 minutes per step, the second block adds 2 * 30 * 60 = 3600 to what is
    // left.
    const float added = static_cast<float>(record.MacroBlockOverlaped.Value() * BlockDuration.Value() * 60);
    record.MacroBlockedDuration.SetValue(record.MacroBlockedDuration.Value() + added);
    ShowBlock(true);
    m_touchPointQueue.Clear();
    framework::Slack::Push(framework::SlackChannel::Abusing, "Macro Detected");
}

void MacroMonitor::SpendTime(float deltaTime) {
    framework::SecValueFloat& left = CommonStatus::Instance().MacroBlockedDuration;
    if (left.Value() <= 0.0f) {
        return;
    }
    left.SetValue(left.Value() - deltaTime);
    if (left.Value() <= 0.0f) {
        left.SetValue(0.0f);
        ShowBlock(false);
    } else {
        // Shown again on each call, so a block loaded from the record appears too.
        ShowBlock(true);
    }
}

void MacroMonitor::SetClock(std::function<int64_t()> clock) {
    Clock() = std::move(clock);
}

void MacroMonitor::ResetSession() {
    m_touchPointQueue.Clear();
    ContinuousDoubtPeriod = 0;
}

void MacroMonitor::ShowBlock(bool visible) {
    VillagePort::Current().SetMacroBlockVisible(visible);
}

}  // namespace game
