/*
 * Connects the offerwall provider and turns what the player earned there into gems. Init connects
 * and prepares the placement; a claim is posted to the server once the save data has loaded and
 * again each time the wall is dismissed. The answer goes through Grant to takeReward, which
 * applies it as a coupon reward. Placement, claim address and the running-claim mark are static
 * state shared by these steps, and Forget clears them.
 */
#include "game/progression/ads/zr_offerwall.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/http/http_client.h"
#include "engine/routines/waits.h"
#include "framework/json/zr_json.h"
#include "framework/request/post_parameter.h"
#include "framework/savepage/data_manager_core.h"
#include "framework/session/session_post.h"
#include "framework/singleton/director_base.h"
#include "framework/util/util.h"
#include "game/ports/dialog_port.h"
#include "game/progression/economy/coupon_manager.h"

namespace game {
namespace {

framework::OfferwallProvider* LiveProvider() {
    // Asks the hook on each call and keeps nothing, so a provider exchanged there is used from the
    // next call on.
    return ZrOfferwall::Provider()();
}

void StartOnDirector(engine::Routine routine) {
    // Without a director the routine is dropped and never runs.
    if (framework::DirectorBase* director = framework::DirectorBase::Instance()) {
        director->StartRoutine(std::move(routine));
    }
}

// Grants what a claim answer hands over; a text that is not a JSON object, a result other than 0
// or no rewards grant nothing.
void Grant(const engine::HttpResponse& response) {
    if (response.networkError || response.status < 200 || response.status >= 400) {
        return;
    }
    const std::shared_ptr<const framework::ZrJson> json = framework::ZrJson::ParseJson(response.body);
    if (!json || !json->HasKey("result")) {
        return;
    }
    try {
        const int64_t rewards = json->GetInt64("rewards");
        // Both conditions must hold: result 0 with 0 rewards grants nothing, and so does a
        // positive amount with another result.
        if (json->GetInt64("result") == 0 && rewards > 0) {
            ZrOfferwall::takeReward(rewards);
        }
    } catch (const framework::JsonConversionError& error) {
        engine::Log::Warning("The offerwall claim answer is unreadable: {}", error.what());
    }
}

}  // namespace

framework::Hook<framework::OfferwallProvider*()>& ZrOfferwall::Provider() {
    static framework::Hook<framework::OfferwallProvider*()> provider{nullptr};
    return provider;
}

void ZrOfferwall::Init(const std::string& serverBase, const std::string& key) {
    framework::OfferwallProvider* provider = LiveProvider();
    if (provider == nullptr || Instance() == nullptr) {
        return;
    }
    std::string name = provider->Name();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The address must be set before the events are, because a dismissal claims with it. A
    // provider named "Wall" gives a path ending in /offerwall/wall.
    s_claimUrl = serverBase + "/offerwall/" + name;
    provider->SetEvents({[] { OnConnected(); }, [](const std::string&) { OnDismissed(); }});
    // The provider may report the connection during this call, before the placement exists;
    // OnConnected tests for that, and ShowOfferwallContent requests the content later.
    provider->Connect(key);
    s_placement = provider->MakePlacement(kPlacement);
    Instance()->StartRoutine(startUpRequest(s_claimUrl));
}

void ZrOfferwall::OnConnected() {
    if (framework::OfferwallProvider* provider = LiveProvider()) {
        provider->SetUserId(framework::Util::GetUniqueID());
    }
    if (s_placement) {
        s_placement->RequestContent();
    }
}

void ZrOfferwall::OnDismissed() {
    if (s_placement) {
        // The shown content is used up, so the next is requested now and can be ready when the
        // wall is opened again.
        s_placement->RequestContent();
    }
    StartOnDirector(requestRewards(s_claimUrl));
}

void ZrOfferwall::ShowOfferwallContent() {
    if (!s_placement) {
        return;
    }
    if (s_placement->IsContentReady()) {
        s_placement->ShowContent();
    } else {
        // Content that is not ready is requested and nothing is shown; the player has to open the
        // wall again.
        s_placement->RequestContent();
    }
}

engine::Routine ZrOfferwall::startUpRequest(std::string url) {
    // A claim changes the player's gems, so it waits for the save data to be loaded.
    co_await engine::WaitUntil{[] {
        framework::DataManagerCore* data = framework::DataManagerCore::Current();
        return data != nullptr && data->IsLoadCompleted();
    }};
    // The claim runs on the director instead of the object that ran this wait, so it does not
    // depend on that object.
    StartOnDirector(requestRewards(url));
}

engine::Routine ZrOfferwall::requestRewards(std::string url) {
    if (m_bIsRequesting) {
        // The running claim hands over everything waiting; its mark stays until it ends.
        co_return;
    }
    m_bIsRequesting = true;
    framework::PostParameter param;
    // The server hands the gems of this device over only in its session.
    std::shared_ptr<engine::HttpOperation> request = framework::MakeSessionPost(url, param);
    // The answer is granted whenever it comes, once.
    request->OnDone([](const engine::HttpResponse& response) { Grant(response); });
    const double start = engine::Time::RealtimeSinceStartup();
    // The limit just bounds how long the mark blocks further claims; passing it does not cancel
    // the request. Real time is used, so a changed game speed does not alter the wait.
    while (!request->IsDone() && engine::Time::RealtimeSinceStartup() - start < kClaimWaitSeconds) {
        co_await engine::NextFrame{};
    }
    m_bIsRequesting = false;
}

void ZrOfferwall::takeReward(int64_t amount) {
    const std::shared_ptr<const framework::ZrJson> reward =
        framework::ZrJson::ParseJson("{\"gem_add\":" + std::to_string(amount) + "}");
    if (!reward) {
        return;
    }
    const std::optional<std::string> message = CouponManager::Apply(*reward);
    // No message or an empty one shows no toast.
    if (message && !message->empty()) {
        DialogPort::Current().Toast(*message);
    }
}

void ZrOfferwall::Forget() {
    // Init has to run again before the wall can show. A start-up wait still running holds its own
    // copy of the address and is not stopped by this.
    s_placement.reset();
    m_bIsRequesting = false;
    s_claimUrl.clear();
}

}  // namespace game
