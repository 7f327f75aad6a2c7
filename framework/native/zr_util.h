#pragma once
// The game's side of the native plug-ins: the device code that signs every request (asked once
// from the util plug-in), the country and push token (from the native plug-in), the storage
// permission, quitting, and the request signature GetCode.
//
// Threads: calls are made on the main thread; the plug-ins answer on the UI thread, where the
// callbacks only store values. The device code is replaced as a whole under a lock and written
// before Initialized is published (release/acquire), so any thread that sees Initialized set
// also sees the code.

#include <functional>
#include <memory>
#include <string>

#include "framework/native/native_bridge.h"

namespace framework {

class ZrUtil {
public:
    static constexpr const char* zrutilClassName = "com.herotown.plugin.ZrUtil";
    static constexpr const char* zrnativeClassName = "com.herotown.plugin.ZrNative";

    // Installs the platform's bridge and starts the plug-in state afresh: code "empty",
    // Initialized false. Without a bridge every call fails to set up.
    static void UseBridge(std::shared_ptr<NativeBridge> bridge);

    // Asks the util plug-in for the device code; its answer is stored, then Initialized is set.
    // When the call cannot be set up: "ZrUtil.Init failed" in the log, the code "failed" and
    // Initialized stays false.
    static void Init();
    static bool Initialized();

    // The native plug-in's answers, passed to cb on the UI thread. A call that cannot be set up
    // is logged and never answers.
    static void GetCountry(std::function<void(std::string)> cb);
    static void GetPushToken(std::function<void(std::string)> cb);
    // Makes sure the external-storage write permission is granted (asking the user when it is
    // not), then calls cb on the UI thread; not at all when it stays refused.
    static void CheckTnkPermission(std::function<void()> cb);
    static void Quit();

    // Base64 of the SHA-1 of the action count (decimal), the device id and the device code, as
    // UTF-8: 28 characters ending in "=". "failed" on any error. Computed anew on every call.
    static std::string GetCode();

    // The device code as stored now ("empty" before the plug-in answered).
    static std::string Code();

    static void runOnUIThread(const std::string& className, std::function<void()> act);
    static void runOnUIThread(const std::string& className, const std::string& method,
                              std::function<void(std::string)> cb);
    static void runOnUIThread(const std::string& className, const std::string& method,
                              std::function<void(bool)> cb);
};

}  // namespace framework
