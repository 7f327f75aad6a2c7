#pragma once
// The desktop stand-in of the native plug-ins, with a thread of its own in the role of the
// platform's UI thread (calls and their callbacks run there, in order):
// - the util plug-in's "GetCode" gives this install's device code: a random id made on first
//   use and kept in the file "device_code" of the data folder;
// - the native plug-in's "GetCountry" gives the country of the system locale (the region part
//   of LC_ALL, LC_MESSAGES or LANG, e.g. "KR" for ko_KR.UTF-8), or "ZZ", the code of an unknown
//   region, for a locale that names none (C.UTF-8, say): an answer always comes, so the sign-up
//   never waits for one;
//   "GetPushToken" answers at once with no token (""), as a desktop has no push service, so the
//   sign-up need not wait for one; "CheckPermission" is true;
//   "RequestPermission" does nothing;
// - Quit runs the quit handler given.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "framework/native/native_bridge.h"
#include "framework/native/zr_util.h"

namespace framework {

class DesktopNativeBridge : public NativeBridge {
public:
    static constexpr const char* kUtilClass = ZrUtil::zrutilClassName;
    static constexpr const char* kNativeClass = ZrUtil::zrnativeClassName;
    // The country of a locale that names no region.
    static constexpr const char* kUnknownCountry = "ZZ";

    struct Options {
        std::filesystem::path dataFolder;
        // The environment the locale is read from (NAME -> value).
        std::map<std::string, std::string> environment;
        std::function<void()> quit;
    };

    explicit DesktopNativeBridge(Options options);
    ~DesktopNativeBridge() override;
    DesktopNativeBridge(const DesktopNativeBridge&) = delete;
    DesktopNativeBridge& operator=(const DesktopNativeBridge&) = delete;

    void RunOnUiThread(const std::string& className, std::function<void()> act) override;
    void CallText(const std::string& className, const std::string& method,
                  std::function<void(std::string)> callback) override;
    void CallBool(const std::string& className, const std::string& method,
                  std::function<void(bool)> callback) override;
    void CallVoid(const std::string& className, const std::string& method) override;
    void Quit() override;

    // Waits until everything posted to the UI thread so far has run (for tests and shut-down).
    void Drain();

    // The country part of a POSIX locale name ("ko_KR.UTF-8" -> "KR"); "" without one.
    static std::string CountryOfLocale(const std::string& locale);
    // The process environment, for Options::environment.
    static std::map<std::string, std::string> ProcessEnvironment();

private:
    void Post(std::function<void()> work);
    void CheckClass(const std::string& className) const;
    std::string DeviceCode();
    std::string Country() const;
    void Loop();

    Options m_options;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_work;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_uiThread;
};

}  // namespace framework
