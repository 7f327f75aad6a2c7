#include "framework/context/request_context.h"

#include <atomic>

#include "engine/platform/device_info.h"
#include "engine/platform/preferences.h"
#include "framework/singleton/director_base.h"

namespace framework {
namespace {

class NotLoaded final : public RequestContext {
public:
    std::string RelatedApp() const override { return ""; }
    bool IsPlayerRecordLoaded() const override { return false; }
    int64_t PurchaseCount() const override { return 0; }
    int64_t ActionCount() const override { return 0; }
    const ResourceLogSet* TargetResource(int) const override { return nullptr; }
};

const NotLoaded kNotLoaded;
// Read on the main thread by the builders and on a pool thread by the device-code check.
std::atomic<const RequestContext*> g_context{nullptr};

}  // namespace

const RequestContext& RequestContext::Current() {
    const RequestContext* context = g_context.load(std::memory_order_acquire);
    return context != nullptr ? *context : kNotLoaded;
}

void RequestContext::Install(const RequestContext* context) {
    // Pairs with the acquire load in Current: a thread that sees the new pointer also sees what
    // was written to the context before this call, but not later changes to it.
    g_context.store(context, std::memory_order_release);
}

std::string RequestIdentity::AppName() {
    DirectorBase* director = DirectorBase::Instance();
    // Without a director the name is empty rather than an error.
    return director != nullptr ? director->AppName() : std::string();
}

std::string RequestIdentity::Locale() {
    DirectorBase* director = DirectorBase::Instance();
    return director != nullptr ? director->locale() : std::string();
}

std::string RequestIdentity::AppVersion() {
    return engine::DeviceInfo::AppVersion();
}

std::string RequestIdentity::PackageId() {
    return engine::DeviceInfo::PackageId();
}

std::string RequestIdentity::SessionToken() {
    return engine::Preferences::GetString(kSessionTokenPreference, "");
}

}  // namespace framework
