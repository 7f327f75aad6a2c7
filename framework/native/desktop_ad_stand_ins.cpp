/*
 * Plays the ad services out on a timer. A call on a service draws a mode, changes a little state
 * and schedules the outcome on one Timeline that the four services share; Update later runs what
 * is due. The two networks keep their load state and events in a common template, while the engine
 * service and the offerwall keep their own. Scheduled actions reach that state through weak
 * pointers, so an outcome can outlast the object that asked for it without keeping it alive. Modes
 * are used up in the order of the calls, so a script has to follow that order.
 */
#include "framework/native/desktop_ad_stand_ins.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/native/ad_stand_in_card.h"

namespace framework {

using Mode = DesktopAdStandIns::Mode;
using Source = DesktopAdStandIns::Source;

// The events waiting for their time, and each source's mode.
struct DesktopAdStandIns::Timeline {
    struct Event {
        double due;
        // Rises by one with each event scheduled. It settles equal due times and tells Update
        // which events are new.
        uint64_t order;
        std::function<void()> action;
    };

    std::function<double()> clock;
    std::array<Mode, kSources> modes{};
    std::array<std::deque<Mode>, kSources> scripted;
    std::vector<Event> events;
    uint64_t nextOrder = 0;

    double Now() const { return clock ? clock() : engine::Time::RealtimeSinceStartup(); }

    // Takes one scripted mode per call; the standing mode answers once the queue is empty and is
    // not used up. With Fill, Skip scripted for Primary, the load takes Fill and succeeds, its
    // show takes Skip, and the next load falls back to the standing mode.
    Mode Next(Source source) {
        std::deque<Mode>& queue = scripted[static_cast<size_t>(source)];
        if (queue.empty()) {
            return modes[static_cast<size_t>(source)];
        }
        const Mode mode = queue.front();
        queue.pop_front();
        return mode;
    }

    // A delay of 0 does not run the action here; it waits for an Update.
    void After(double seconds, std::function<void()> action) {
        events.push_back({Now() + seconds, nextOrder++, std::move(action)});
    }

    // Runs the events due now that were scheduled before this update, in order of time.
    void Update() {
        // Time and limit are read once. An action that schedules another with no delay gets an
        // order at or past the limit, so the new one waits for the next Update; without the limit
        // such a chain could keep this loop running forever.
        const double now = Now();
        const uint64_t limit = nextOrder;
        // The search starts afresh after each action, because an action may add events and so
        // invalidate iterators into the vector.
        for (;;) {
            auto due = events.end();
            for (auto it = events.begin(); it != events.end(); ++it) {
                // At now = 2.0, events of (due, order) (1.0, 4), (1.0, 2) and (3.0, 1) run as
                // order 2, then order 4; the third stays.
                if (it->order < limit && it->due <= now &&
                    (due == events.end() || std::tie(it->due, it->order) < std::tie(due->due, due->order))) {
                    due = it;
                }
            }
            if (due == events.end()) {
                return;
            }
            // Moved out and erased before it runs: the action may schedule more, which can
            // reallocate the vector that held it.
            std::function<void()> action = std::move(due->action);
            events.erase(due);
            action();
        }
    }
};

namespace {

using Timeline = DesktopAdStandIns::Timeline;

// Calling an empty std::function throws, so an event nobody set is passed over.
void Call(const std::function<void()>& event) {
    if (event) {
        event();
    }
}

// A show puts a card up for its run; the stand-in takes it down at the end.
void ShowCard(const std::string& title, double seconds) {
    // No closed callback is given, because the timeline ends the show. The result is ignored: a
    // show takes the same time with or without a card.
    AdStandInCardView::Current().ShowCard(title, seconds, nullptr);
}

void CloseCard() {
    AdStandInCardView::Current().CloseCard();
}

// A show's run: the skip's short one, else the full one.
double RunSeconds(bool skipped, double full) {
    return skipped ? DesktopAdStandIns::kSkipSeconds : full;
}

// What an ad object of the two networks does with its events: a load is ready (or fails, as its
// source says) a while after it was asked, once at a time; a show uses the load up, and the
// object hears of the show's end while it lives, or (Kept) with the events the show began with.
template <typename Events>
class StandInAdObject {
public:
    using Event = std::function<void()> Events::*;
    // Live reads the events when the show ends and reports nothing if the ad object is gone. Kept
    // copies them when the show begins and reports either way.
    enum class EndEvents { Live, Kept };

    StandInAdObject(std::shared_ptr<Timeline> timeline, Source source)
        : m_timeline(std::move(timeline)), m_source(source), m_state(std::make_shared<State>()) {}

    // Handed out by reference so the owner can set the events after construction; a load still
    // pending reports to whatever is set when it ends.
    Events& events() { return m_state->events; }
    bool Loaded() const { return m_state->loaded; }

    // Calls failed or loaded when the load ends; nothing while one is pending or ready.
    void Load(Event failed, Event loaded) {
        if (m_state->loading || m_state->loaded) {
            return;
        }
        m_state->loading = true;
        // Drawn when the load is asked for, so a later SetMode does not change a pending load.
        // Only Fail matters here: Skip loads as Fill does.
        const bool fails = m_timeline->Next(m_source) == Mode::Fail;
        // A strong pointer would keep the state alive until the load ended; with a weak one,
        // destroying the ad object silences its load.
        std::weak_ptr<State> weak = m_state;
        m_timeline->After(DesktopAdStandIns::kLoadSeconds, [weak, fails, failed, loaded] {
            if (const std::shared_ptr<State> state = weak.lock()) {
                // Both flags are settled before the callback, so it can call Load again after a
                // failure or show the ad after a success.
                state->loading = false;
                state->loaded = !fails;
                Call(state->events.*(fails ? failed : loaded));
            }
        });
    }

    // The mode of a show, which uses the load up; none without a load.
    std::optional<Mode> TakeLoad() {
        if (!m_state->loaded) {
            return std::nullopt;
        }
        // The load is spent whatever mode comes next. A call without a load returns earlier and
        // draws no scripted mode.
        m_state->loaded = false;
        return m_timeline->Next(m_source);
    }

    // The card of a show that has gone up comes down seconds later; then end hears of it.
    void EndShowAfter(double seconds, EndEvents which, std::function<void(const Events&)> end) {
        // Copied now, since by the end of the show the state may have been destroyed.
        std::shared_ptr<const Events> kept =
            which == EndEvents::Kept ? std::make_shared<const Events>(m_state->events) : nullptr;
        std::weak_ptr<State> weak = m_state;
        m_timeline->After(seconds, [weak, kept, end = std::move(end)] {
            // Comes before the check on the state, so the card goes down even when the ad object
            // has not lived to the end of its show.
            CloseCard();
            if (kept) {
                end(*kept);
            } else if (const std::shared_ptr<State> state = weak.lock()) {
                end(state->events);
            }
        });
    }

private:
    // Held apart from the ad object so that timed actions can test whether it still lives. loading
    // and loaded are not both true: a load starts only when neither is set, and its end clears
    // loading first.
    struct State {
        Events events;
        bool loading = false;
        bool loaded = false;
    };
    std::shared_ptr<Timeline> m_timeline;
    Source m_source;
    std::shared_ptr<State> m_state;
};

// Show returns true only once the card has been asked for and the end scheduled; after that the
// outcome arrives through the events alone.
class StandInFirstVideo : public FirstNetworkVideo {
public:
    StandInFirstVideo(std::shared_ptr<Timeline> timeline, FirstNetworkVideoEvents events)
        : m_ad(std::move(timeline), Source::Primary) {
        m_ad.events() = std::move(events);
    }

    void Load() override { m_ad.Load(&FirstNetworkVideoEvents::failed, &FirstNetworkVideoEvents::didLoad); }

    bool Show() override {
        const std::optional<Mode> mode = m_ad.TakeLoad();
        // A Fail drawn here refuses the show with no card and no event, though the load is spent.
        // It takes a mode that changes between load and show, such as Fill, Fail scripted.
        if (!mode || *mode == Mode::Fail) {
            return false;
        }
        const bool skipped = *mode == Mode::Skip;
        const double seconds = RunSeconds(skipped, DesktopAdStandIns::kVideoSeconds);
        ShowCard("Video (first network)", seconds);
        // The events are kept: closing disposes the ad object.
        m_ad.EndShowAfter(seconds, Ad::EndEvents::Kept, [skipped](const FirstNetworkVideoEvents& events) {
            // A full run reports complete and then closed; a skipped one reports closed alone.
            if (!skipped) {
                Call(events.complete);
            }
            Call(events.closed);
        });
        return true;
    }

private:
    using Ad = StandInAdObject<FirstNetworkVideoEvents>;
    Ad m_ad;
};

// Draws from the Primary source as the video does, so loads and shows of both kinds take their
// modes from one queue, in the order they are called.
class StandInFirstInterstitial : public FirstNetworkInterstitial {
public:
    StandInFirstInterstitial(std::shared_ptr<Timeline> timeline, FirstNetworkInterstitialEvents events)
        : m_ad(std::move(timeline), Source::Primary) {
        m_ad.events() = std::move(events);
    }

    void Load() override {
        m_ad.Load(&FirstNetworkInterstitialEvents::failed, &FirstNetworkInterstitialEvents::didLoad);
    }

    void Show() override {
        const std::optional<Mode> mode = m_ad.TakeLoad();
        if (!mode) {
            return;
        }
        // Skip gives 2 s; any other mode gives the full 3 s.
        const double seconds = RunSeconds(*mode == Mode::Skip, DesktopAdStandIns::kInterstitialSeconds);
        ShowCard("Interstitial (first network)", seconds);
        // With Live, an ad object destroyed during its show gets no didClose.
        m_ad.EndShowAfter(seconds, Ad::EndEvents::Live,
                          [](const FirstNetworkInterstitialEvents& events) { Call(events.didClose); });
    }

private:
    using Ad = StandInAdObject<FirstNetworkInterstitialEvents>;
    Ad m_ad;
};

// Each ad object made here shares the Timeline but has its own load state, so several can load
// side by side. The text argument is ignored, and nothing needs setting up in Initialize.
class StandInFirstNetwork : public FirstAdNetwork {
public:
    explicit StandInFirstNetwork(std::shared_ptr<Timeline> timeline) : m_timeline(std::move(timeline)) {}
    void Initialize() override {}
    std::unique_ptr<FirstNetworkVideo> MakeVideo(const std::string&,
                                                 FirstNetworkVideoEvents events) override {
        return std::make_unique<StandInFirstVideo>(m_timeline, std::move(events));
    }
    std::unique_ptr<FirstNetworkInterstitial> MakeInterstitial(
        const std::string&, FirstNetworkInterstitialEvents events) override {
        return std::make_unique<StandInFirstInterstitial>(m_timeline, std::move(events));
    }

private:
    std::shared_ptr<Timeline> m_timeline;
};

// One ad object serves the whole network: whatever text LoadAd is given, there is one load at a
// time, and a second request while one is pending or ready does nothing.
class StandInSecondNetwork : public SecondAdNetwork {
public:
    explicit StandInSecondNetwork(std::shared_ptr<Timeline> timeline)
        : m_ad(std::move(timeline), Source::Secondary) {}

    // Replaces the whole set. A load or show under way reports its end to the new events.
    void SetEvents(SecondNetworkEvents events) override { m_ad.events() = std::move(events); }
    bool IsLoaded() override { return m_ad.Loaded(); }

    void LoadAd(const std::string&) override {
        m_ad.Load(&SecondNetworkEvents::failedToLoad, &SecondNetworkEvents::loaded);
    }

    void Show() override {
        const std::optional<Mode> mode = m_ad.TakeLoad();
        if (!mode) {
            return;
        }
        const bool skipped = *mode == Mode::Skip;
        const double seconds = RunSeconds(skipped, DesktopAdStandIns::kVideoSeconds);
        ShowCard("Video (second network)", seconds);
        // Runs inside Show itself, once the card has been asked for; rewarded and closed come
        // later from Update.
        Call(m_ad.events().started);
        m_ad.EndShowAfter(seconds, Ad::EndEvents::Live, [skipped](const SecondNetworkEvents& events) {
            if (!skipped) {
                Call(events.rewarded);
            }
            Call(events.closed);
        });
    }

private:
    using Ad = StandInAdObject<SecondNetworkEvents>;
    Ad m_ad;
};

// Loads without being asked: the first Initialize prepares both placements, and the end of each
// show prepares its placement again. Callers only test IsReady and call Show; every listener hears
// of every placement.
class StandInEngineService : public EngineAdService {
public:
    explicit StandInEngineService(std::shared_ptr<Timeline> timeline)
        : m_timeline(std::move(timeline)), m_state(std::make_shared<State>()) {}

    void Initialize(const std::string&, bool, EngineAdEvents events) override {
        // A later Initialize only adds its listener. That listener is not told of a placement that
        // became ready before it joined, but IsReady answers for it.
        m_state->listeners.push_back(std::move(events));
        if (m_state->initialized) {
            return;
        }
        m_state->initialized = true;
        // The order decides who gets which scripted mode: with Fail, Fill scripted before the
        // first Initialize, the rewarded video fails and the interstitial loads.
        Prepare(m_timeline, m_state, EngineAdService::kRewardedVideo);
        Prepare(m_timeline, m_state, EngineAdService::kInterstitial);
    }

    // A name not seen before reads as false; the lookup adds it to the map.
    bool IsReady(const std::string& placement) override { return m_state->ready[placement]; }

    void Show(const std::string& placement) override {
        if (!m_state->ready[placement]) {
            // The refusal is reported at once, inside Show, and draws no mode.
            for (const EngineAdEvents& listener : m_state->listeners) {
                if (listener.error) {
                    listener.error("placement " + placement + " is not ready");
                }
            }
            return;
        }
        // Cleared before the listeners hear of the start, so a second Show of this placement is
        // refused until it has been prepared again.
        m_state->ready[placement] = false;
        // After the two first loads, a show takes the third mode: Fill, Fill, Skip scripted before
        // Initialize skips the first show.
        const bool skipped = m_timeline->Next(Source::Engine) == Mode::Skip;
        // A placement of any other name runs for the interstitial's time.
        const bool video = placement == EngineAdService::kRewardedVideo;
        const double seconds = RunSeconds(
            skipped, video ? DesktopAdStandIns::kVideoSeconds : DesktopAdStandIns::kInterstitialSeconds);
        ShowCard("Engine ad: " + placement, seconds);
        for (const EngineAdEvents& listener : m_state->listeners) {
            if (listener.start) {
                listener.start(placement);
            }
        }
        std::weak_ptr<State> weak = m_state;
        // The timeline owns this action; a strong pointer back to it would be a cycle that keeps
        // it alive while the action waits.
        std::weak_ptr<Timeline> timeline = m_timeline;
        m_timeline->After(seconds, [weak, timeline, placement, skipped] {
            CloseCard();
            const std::shared_ptr<State> state = weak.lock();
            if (!state) {
                return;
            }
            // Iterates over a copy, because a listener may call Initialize, which appends to the
            // vector.
            const std::vector<EngineAdEvents> listeners = state->listeners;
            for (const EngineAdEvents& listener : listeners) {
                if (listener.finish) {
                    listener.finish(placement, skipped ? EngineAdResult::Skipped : EngineAdResult::Finished);
                }
            }
            // Prepared after the listeners have heard the result. A full video shown at 10 s ends
            // at 16 s and can be ready again at about 17 s.
            if (const std::shared_ptr<Timeline> live = timeline.lock()) {
                Prepare(live, state, placement);
            }
        });
    }

private:
    struct State {
        bool initialized = false;
        std::vector<EngineAdEvents> listeners;
        std::map<std::string, bool> ready;
    };

    // The service loads a placement by itself.
    static void Prepare(const std::shared_ptr<Timeline>& timeline, const std::shared_ptr<State>& state,
                        const std::string& placement) {
        // Drawn when the load begins; Skip counts as a load that succeeds.
        const bool fails = timeline->Next(Source::Engine) == Mode::Fail;
        std::weak_ptr<State> weak = state;
        timeline->After(DesktopAdStandIns::kLoadSeconds, [weak, placement, fails] {
            const std::shared_ptr<State> live = weak.lock();
            if (!live) {
                return;
            }
            // Set before the listeners are told, so one of them can call Show from within ready.
            live->ready[placement] = !fails;
            const std::vector<EngineAdEvents> listeners = live->listeners;
            for (const EngineAdEvents& listener : listeners) {
                if (fails && listener.error) {
                    listener.error("placement " + placement + " failed to load");
                } else if (!fails && listener.ready) {
                    listener.ready(placement);
                }
            }
        });
    }

    std::shared_ptr<Timeline> m_timeline;
    std::shared_ptr<State> m_state;
};

// Placements share the connection state made here: content becomes ready only if the offerwall is
// connected by the time the request is answered. Each placement holds that state strongly, so it
// lasts as long as any of them.
class StandInOfferwall : public OfferwallProvider {
public:
    explicit StandInOfferwall(std::shared_ptr<Timeline> timeline)
        : m_timeline(std::move(timeline)), m_state(std::make_shared<State>()) {}

    std::string Name() const override { return "StandIn"; }
    void SetEvents(OfferwallEvents events) override { m_state->events = std::move(events); }
    void SetUserId(const std::string& id) override { m_state->userId = id; }

    void Connect(const std::string&) override {
        // Each Connect draws one mode, and only Fail matters. A failure is logged and reported
        // through no event.
        if (m_timeline->Next(Source::Offerwall) == Mode::Fail) {
            engine::Log::Warning("The stand-in offerwall does not connect (its setting says fail)");
            return;
        }
        std::weak_ptr<State> weak = m_state;
        m_timeline->After(0.0, [weak] {
            if (const std::shared_ptr<State> state = weak.lock()) {
                // Set before connectSuccess, so content requested from that callback finds the
                // offerwall connected.
                state->connected = true;
                Call(state->events.connectSuccess);
            }
        });
    }

    // Two calls with the same name give two placements, each with its own flags.
    std::shared_ptr<OfferwallPlacement> MakePlacement(const std::string& name) override {
        return std::make_shared<Placement>(m_timeline, m_state, name);
    }

private:
    struct State {
        OfferwallEvents events;
        std::string userId;
        bool connected = false;
    };

    class Placement : public OfferwallPlacement {
    public:
        Placement(std::shared_ptr<Timeline> timeline, std::shared_ptr<State> state, std::string name)
            : m_timeline(std::move(timeline)), m_state(std::move(state)), m_self(std::make_shared<Self>()) {
            m_self->name = std::move(name);
        }

        void RequestContent() override {
            // Repeated requests do nothing while one is pending or its content is still unused.
            if (m_self->ready || m_self->requested) {
                return;
            }
            m_self->requested = true;
            std::weak_ptr<Self> weak = m_self;
            std::weak_ptr<State> state = m_state;
            m_timeline->After(0.0, [weak, state] {
                const std::shared_ptr<Self> self = weak.lock();
                const std::shared_ptr<State> live = state.lock();
                if (self && live) {
                    self->requested = false;
                    // Read when the answer comes, not when it was asked. A request made right
                    // after Connect in the same frame still succeeds, as the connection was
                    // scheduled first and so runs first.
                    self->ready = live->connected;
                }
            });
        }
        bool IsContentReady() override { return m_self->ready; }

        void ShowContent() override {
            // Content may be requested again and become ready while the card is up, but it cannot
            // be shown until that card is dismissed.
            if (!m_self->ready || m_self->showing) {
                return;
            }
            m_self->ready = false;
            m_self->showing = true;
            std::weak_ptr<Self> weak = m_self;
            std::weak_ptr<State> state = m_state;
            // The card may hold this callback longer than the placement lives, hence the weak
            // pointers. The showing flag lets one show report its dismissal once, even if the
            // callback runs twice.
            auto dismiss = [weak, state] {
                const std::shared_ptr<Self> self = weak.lock();
                const std::shared_ptr<State> live = state.lock();
                if (!self || !live || !self->showing) {
                    return;
                }
                // Cleared before the event, so its handler can show content that is already ready.
                self->showing = false;
                if (live->events.contentDismiss) {
                    live->events.contentDismiss(self->name);
                }
            };
            // With a card, the player's closing runs dismiss; a false result means no card, so the
            // timeline runs it instead.
            if (!AdStandInCardView::Current().ShowCard("Offerwall: " + m_self->name, 0.0, dismiss)) {
                m_timeline->After(DesktopAdStandIns::kHeadlessOfferwallSeconds, dismiss);
            }
        }

    private:
        struct Self {
            std::string name;
            bool requested = false;
            bool ready = false;
            bool showing = false;
        };
        std::shared_ptr<Timeline> m_timeline;
        std::shared_ptr<State> m_state;
        std::shared_ptr<Self> m_self;
    };

    std::shared_ptr<Timeline> m_timeline;
    std::shared_ptr<State> m_state;
};

// Indexed by the value of Source, so the order must match the enumerators: entry 2 is Engine.
constexpr std::array<const char*, DesktopAdStandIns::kSources> kSettings{
    "HEROTOWN_ADS_PRIMARY", "HEROTOWN_ADS_SECONDARY", "HEROTOWN_ADS_ENGINE", "HEROTOWN_ADS_OFFERWALL"};

}  // namespace

// The match is exact and case-sensitive: "Fail" names no mode.
std::optional<Mode> DesktopAdStandIns::ModeNamed(const std::string& text) {
    if (text == "fill") {
        return Mode::Fill;
    }
    if (text == "fail") {
        return Mode::Fail;
    }
    if (text == "skip") {
        return Mode::Skip;
    }
    return std::nullopt;
}

DesktopAdStandIns::Options DesktopAdStandIns::FromSettings() {
    Options options;
    for (size_t source = 0; source < kSources; ++source) {
        const char* value = std::getenv(kSettings[source]);
        // A setting that is present but empty counts as unset and brings no warning.
        if (value == nullptr || *value == '\0') {
            continue;
        }
        if (std::optional<Mode> mode = ModeNamed(value)) {
            options.modes[source] = *mode;
        } else {
            engine::Log::Warning("{}={} is not fill, fail or skip; the stand-in fills", kSettings[source],
                                 value);
        }
    }
    return options;
}

DesktopAdStandIns::DesktopAdStandIns() : DesktopAdStandIns(Options{}) {}

DesktopAdStandIns::DesktopAdStandIns(Options options) : m_timeline(std::make_shared<Timeline>()) {
    // An empty clock is passed on as it is; Now then falls back to the engine's time.
    m_timeline->clock = std::move(options.clock);
    m_timeline->modes = options.modes;
    m_first = std::make_unique<StandInFirstNetwork>(m_timeline);
    m_second = std::make_unique<StandInSecondNetwork>(m_timeline);
    m_engine = std::make_unique<StandInEngineService>(m_timeline);
    m_offerwall = std::make_unique<StandInOfferwall>(m_timeline);
}

// Events still waiting are never run after this, even if an ad object held elsewhere keeps the
// timeline alive, because only Update runs them.
DesktopAdStandIns::~DesktopAdStandIns() = default;

// Appends to what is still queued: scripting Fail and then Skip in two calls gives Fail, Skip.
void DesktopAdStandIns::Script(Source source, std::deque<Mode> modes) {
    std::deque<Mode>& queue = m_timeline->scripted[static_cast<size_t>(source)];
    queue.insert(queue.end(), modes.begin(), modes.end());
}

// Takes effect once the scripted modes are used up; outcomes already scheduled keep the mode they
// drew.
void DesktopAdStandIns::SetMode(Source source, Mode mode) {
    m_timeline->modes[static_cast<size_t>(source)] = mode;
}

FirstAdNetwork& DesktopAdStandIns::First() {
    return *m_first;
}
SecondAdNetwork& DesktopAdStandIns::Second() {
    return *m_second;
}
EngineAdService& DesktopAdStandIns::Engine() {
    return *m_engine;
}
OfferwallProvider& DesktopAdStandIns::Offerwall() {
    return *m_offerwall;
}

void DesktopAdStandIns::Update() {
    m_timeline->Update();
}

}  // namespace framework
