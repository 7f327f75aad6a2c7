#include "framework/request/request_context.h"

#include <atomic>

namespace framework {
namespace {

class NoContext final : public RequestContext {
public:
    std::string AppName() const override { return ""; }
    std::string RelatedApp() const override { return ""; }
    std::string Locale() const override { return ""; }
    std::string AppVersion() const override { return ""; }
    std::string PackageId() const override { return ""; }
    std::string SessionToken() const override { return ""; }
    bool IsPlayerRecordLoaded() const override { return false; }
    int64_t PurchaseCount() const override { return 0; }
    int64_t ActionCount() const override { return 0; }
    std::string UniqueId() const override { return kUnknownId; }
    const ResourceLogSet* TargetResource(int) const override { return nullptr; }
};

const NoContext kNoContext;
// Read by the request code on the main thread and by the device-code check on a pool thread.
std::atomic<const RequestContext*> g_context{nullptr};

}  // namespace

const RequestContext& RequestContext::Current() {
    // Loaded once, so the test and the returned reference use the same pointer even if Install
    // runs in between.
    const RequestContext* context = g_context.load(std::memory_order_acquire);
    return context != nullptr ? *context : kNoContext;
}

void RequestContext::Install(const RequestContext* context) {
    // Release pairs with the acquire in Current: a thread that sees the pointer also sees the
    // context's earlier writes. The pointer is not owned, and null brings the fallback back.
    g_context.store(context, std::memory_order_release);
}

}  // namespace framework
