/*
 * Holds one plug-in state for the whole process: the installed bridge, the device code and the
 * flag that the code has arrived. Calls fetch the bridge from it and pass their work on, and
 * Init's answer comes back through a callback that fills in the code. UseBridge has to come before
 * the other calls, since without a bridge Bridge throws; most wrappers catch that and log it,
 * while Quit and the runOnUIThread overloads let it through.
 */
#include "framework/native/zr_util.h"

#include <atomic>
#include <mutex>

#include "engine/core/log.h"
#include "engine/digest/digest.h"
#include "framework/context/request_context.h"
#include "framework/util/util.h"

namespace framework {
namespace {

struct PluginState {
    std::mutex mutex;
    std::shared_ptr<NativeBridge> bridge;
    std::string code = "empty";
    std::atomic<bool> initialized{false};
};

// Built on first use, which the language makes safe when several threads arrive at once.
PluginState& State() {
    static PluginState state;
    return state;
}

// Returns a shared copy, so the lock is released before the bridge is called. The bridge then
// stays alive through the call even if UseBridge replaces it, and a callback that stores the code
// can take the same mutex.
std::shared_ptr<NativeBridge> Bridge() {
    PluginState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.bridge) {
        throw NativeBridgeError("no native bridge is installed");
    }
    return state.bridge;
}

void StoreCode(std::string code) {
    PluginState& state = State();
    std::lock_guard lock(state.mutex);
    state.code = std::move(code);
}

}  // namespace

void ZrUtil::UseBridge(std::shared_ptr<NativeBridge> bridge) {
    PluginState& state = State();
    std::lock_guard lock(state.mutex);
    state.bridge = std::move(bridge);
    state.code = "empty";
    state.initialized.store(false, std::memory_order_release);
}

void ZrUtil::Init() {
    try {
        // The lambda's string parameter selects the overload that goes through CallText. The code
        // is stored before the flag is set, so a reader who sees the flag does not get "empty"
        // from before the answer.
        runOnUIThread(zrutilClassName, "GetCode", [](std::string code) {
            StoreCode(std::move(code));
            State().initialized.store(true, std::memory_order_release);
        });
    } catch (const std::exception&) {
        engine::Log::Info("ZrUtil.Init failed");
        StoreCode("failed");
    }
}

bool ZrUtil::Initialized() {
    return State().initialized.load(std::memory_order_acquire);
}

std::string ZrUtil::Code() {
    PluginState& state = State();
    std::lock_guard lock(state.mutex);
    return state.code;
}

void ZrUtil::GetCountry(std::function<void(std::string)> cb) {
    try {
        // An empty answer and no answer differ for the caller: when this throws, cb is never
        // called.
        runOnUIThread(zrnativeClassName, "GetCountry", std::move(cb));
    } catch (const std::exception& error) {
        engine::Log::Warning("ZrUtil.GetCountry: {}", error.what());
    }
}

void ZrUtil::GetPushToken(std::function<void(std::string)> cb) {
    try {
        runOnUIThread(zrnativeClassName, "GetPushToken", std::move(cb));
    } catch (const std::exception& error) {
        engine::Log::Warning("ZrUtil.GetPushToken: {}", error.what());
    }
}

void ZrUtil::CheckTnkPermission(std::function<void()> cb) {
    try {
        std::shared_ptr<NativeBridge> bridge = Bridge();
        // The answers arrive on the UI thread one after the other; the chain keeps their order.
        bridge->CallBool(zrnativeClassName, "CheckPermission", [bridge, cb](bool granted) {
            engine::Log::Info("ZrUtil.CheckPermission : WRITE_EXTERNAL_STORAGE = {}",
                              granted ? "True" : "False");
            if (!granted) {
                bridge->CallVoid(zrnativeClassName, "RequestPermission");
            }
            bridge->CallBool(zrnativeClassName, "CheckPermission", [cb](bool grantedNow) {
                if (grantedNow && cb) {
                    cb();
                }
            });
        });
    } catch (const std::exception& error) {
        engine::Log::Warning("ZrUtil.CheckTnkPermission: {}", error.what());
    }
}

void ZrUtil::Quit() {
    Bridge()->Quit();
}

std::string ZrUtil::GetCode() {
    try {
        const RequestContext& context = RequestContext::Current();
        // The parts are joined without separators: count 12, id "ab" and code "empty" are hashed
        // as "12abempty". Because the count is included, the result changes as it does.
        std::string joined = std::to_string(context.ActionCount()) + Util::GetUniqueID() + Code();
        return engine::Digest::Base64Encode(engine::Digest::SHA1(engine::AsBytes(joined)));
    } catch (const std::exception&) {
        return "failed";
    }
}

void ZrUtil::runOnUIThread(const std::string& className, std::function<void()> act) {
    Bridge()->RunOnUiThread(className, std::move(act));
}

void ZrUtil::runOnUIThread(const std::string& className, const std::string& method,
                           std::function<void(std::string)> cb) {
    Bridge()->CallText(className, method, std::move(cb));
}

void ZrUtil::runOnUIThread(const std::string& className, const std::string& method,
                           std::function<void(bool)> cb) {
    Bridge()->CallBool(className, method, std::move(cb));
}

}  // namespace framework
