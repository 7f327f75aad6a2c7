#pragma once
// The desktop stand-ins of the ad services: no advertisement is fetched, but every path of the
// game runs. Each source fills, fails or skips, as the setting HEROTOWN_ADS_PRIMARY,
// HEROTOWN_ADS_SECONDARY, HEROTOWN_ADS_ENGINE or HEROTOWN_ADS_OFFERWALL says ("fill", the
// default, "fail" or "skip"); scripted modes come first, one per load or show (tests).
//
//   fill  a load is ready 1 s later; a video runs 6 s, then reports as its network does (first
//         network: complete, then closed; second: rewarded, then closed; engine: finished); an
//         interstitial runs 3 s, then closes
//   skip  a show closes after 2 s with the close alone (engine: skipped)
//   fail  loads fail
//
// The offerwall connects and readies its placements a frame after it is asked, and its content
// is dismissed when its card is closed (without a card view: 1 s after it was shown). Times are
// the clock's seconds (the engine's real time unless the options give another); events fire in
// Update, once a frame, never inside the call that scheduled them.

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/native/ad_services.h"

namespace framework {

class DesktopAdStandIns : public AdServices {
public:
    enum class Mode { Fill, Fail, Skip };
    enum class Source { Primary = 0, Secondary = 1, Engine = 2, Offerwall = 3 };
    static constexpr size_t kSources = 4;

    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kVideoSeconds = 6.0;
    static constexpr double kInterstitialSeconds = 3.0;
    static constexpr double kSkipSeconds = 2.0;
    static constexpr double kHeadlessOfferwallSeconds = 1.0;

    struct Options {
        std::array<Mode, kSources> modes{Mode::Fill, Mode::Fill, Mode::Fill, Mode::Fill};
        // Seconds; empty: the engine's real time since start-up.
        std::function<double()> clock;
    };

    // The mode a setting names; none for a text that names none.
    static std::optional<Mode> ModeNamed(const std::string& text);
    // The modes of the HEROTOWN_ADS_<SOURCE> settings (Fill when unset; an unknown value is logged).
    static Options FromSettings();

    // Every source fills, on the engine's real time.
    DesktopAdStandIns();
    explicit DesktopAdStandIns(Options options);
    ~DesktopAdStandIns() override;
    DesktopAdStandIns(const DesktopAdStandIns&) = delete;
    DesktopAdStandIns& operator=(const DesktopAdStandIns&) = delete;

    // The source's next loads and shows go this way, in order, before its setting applies again.
    void Script(Source source, std::deque<Mode> modes);
    void SetMode(Source source, Mode mode);

    FirstAdNetwork& First() override;
    SecondAdNetwork& Second() override;
    EngineAdService& Engine() override;
    OfferwallProvider& Offerwall() override;
    void Update() override;

    struct Timeline;

private:
    std::shared_ptr<Timeline> m_timeline;
    std::unique_ptr<FirstAdNetwork> m_first;
    std::unique_ptr<SecondAdNetwork> m_second;
    std::unique_ptr<EngineAdService> m_engine;
    std::unique_ptr<OfferwallProvider> m_offerwall;
};

}  // namespace framework
