#pragma once
// The advertisement and offer services the game shows through: a first ad network (rewarded
// videos and interstitials, one ad object per placement), a second ad network (one rewarded-video
// object), the engine's ad service (placements "rewardedVideo" and "Interstitial") and an
// offerwall provider (connect, user id, placements with content and a dismiss event). Events
// arrive on the main thread. No banner is ever requested.

#include <functional>
#include <memory>
#include <string>

namespace framework {

// First ad network.
struct FirstNetworkVideoEvents {
    std::function<void()> didLoad;
    // The video was watched to its reward.
    std::function<void()> complete;
    std::function<void()> closed;
    std::function<void()> failed;
};

class FirstNetworkVideo {
public:
    virtual ~FirstNetworkVideo() = default;
    virtual void Load() = 0;
    // Starts a show of a loaded video; false when none could start.
    virtual bool Show() = 0;
};

struct FirstNetworkInterstitialEvents {
    std::function<void()> didLoad;
    std::function<void()> didClose;
    std::function<void()> failed;
};

class FirstNetworkInterstitial {
public:
    virtual ~FirstNetworkInterstitial() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
};

class FirstAdNetwork {
public:
    virtual ~FirstAdNetwork() = default;
    virtual void Initialize() = 0;
    virtual std::unique_ptr<FirstNetworkVideo> MakeVideo(const std::string& placement,
                                                         FirstNetworkVideoEvents events) = 0;
    virtual std::unique_ptr<FirstNetworkInterstitial> MakeInterstitial(
        const std::string& placement, FirstNetworkInterstitialEvents events) = 0;
};

// Second ad network: its one rewarded-video object.
struct SecondNetworkEvents {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> started;
    std::function<void()> rewarded;
    std::function<void()> closed;
};

class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;
    virtual void SetEvents(SecondNetworkEvents events) = 0;
    virtual bool IsLoaded() = 0;
    // A fresh, empty ad request for the ad unit.
    virtual void LoadAd(const std::string& adUnit) = 0;
    virtual void Show() = 0;
};

// The engine's ad service: it loads its placements by itself.
enum class EngineAdResult { Finished, Skipped, Failed };

struct EngineAdEvents {
    std::function<void(const std::string& placement)> ready;
    std::function<void(const std::string& message)> error;
    std::function<void(const std::string& placement)> start;
    std::function<void(const std::string& placement, EngineAdResult result)> finish;
};

class EngineAdService {
public:
    static constexpr const char* kRewardedVideo = "rewardedVideo";
    static constexpr const char* kInterstitial = "Interstitial";

    virtual ~EngineAdService() = default;
    // Later calls add listeners; every listener hears every event.
    virtual void Initialize(const std::string& gameId, bool testMode, EngineAdEvents events) = 0;
    virtual bool IsReady(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
};

// Offerwall provider.
class OfferwallPlacement {
public:
    virtual ~OfferwallPlacement() = default;
    virtual void RequestContent() = 0;
    virtual bool IsContentReady() = 0;
    virtual void ShowContent() = 0;
};

struct OfferwallEvents {
    std::function<void()> connectSuccess;
    // The player closed the placement's content.
    std::function<void(const std::string& placement)> contentDismiss;
};

class OfferwallProvider {
public:
    virtual ~OfferwallProvider() = default;
    // The provider's name; its lower case is the word of the claim path on the game's server.
    virtual std::string Name() const = 0;
    virtual void SetEvents(OfferwallEvents events) = 0;
    virtual void Connect(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual std::shared_ptr<OfferwallPlacement> MakePlacement(const std::string& name) = 0;
};

// The four services together, as the composition root hands them to the game.
class AdServices {
public:
    virtual ~AdServices() = default;
    virtual FirstAdNetwork& First() = 0;
    virtual SecondAdNetwork& Second() = 0;
    virtual EngineAdService& Engine() = 0;
    virtual OfferwallProvider& Offerwall() = 0;
    // Once a frame on the main thread; services that run by themselves do nothing.
    virtual void Update() {}
};

}  // namespace framework
