/*
 * Answers native plug-in calls on a worker thread that stands for the UI thread. A call checks its
 * class name on the caller's thread, where an unknown class throws, and then queues its work. Loop
 * runs the queue one item at a time in order of posting, so callbacks run on the worker, not on
 * the caller. One mutex guards the queue and the busy and stopping flags.
 */
#include "framework/native/desktop_native_bridge.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

#include "engine/core/log.h"

extern char** environ;

namespace framework {
namespace {

constexpr const char* kDeviceCodeFile = "device_code";

// Four 32-bit values of 8 zero-padded hex digits (42 gives "0000002a") make the 32 characters that
// IsDeviceCode accepts.
std::string NewDeviceCode() {
    std::random_device source;
    std::string code;
    for (int i = 0; i < 4; ++i) {
        code += fmt::format("{:08x}", static_cast<uint32_t>(source()));
    }
    return code;
}

bool IsDeviceCode(const std::string& text) {
    if (text.size() != 32) {
        return false;
    }
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The thread starts in the initializer list and uses the mutex, the queue and the flags at once,
// so those members must be declared before it.
DesktopNativeBridge::DesktopNativeBridge(Options options)
    : m_options(std::move(options)), m_uiThread([this] { Loop(); }) {}

// Work already queued still runs: join returns only when Loop has emptied the queue.
DesktopNativeBridge::~DesktopNativeBridge() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_uiThread.join();
}

void DesktopNativeBridge::Loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_work.empty(); });
        // Tests the queue rather than m_stopping, so a stop takes effect only when no work is
        // left.
        if (m_work.empty()) {
            return;
        }
        std::function<void()> work = std::move(m_work.front());
        m_work.pop_front();
        m_busy = true;
        // Released while the work runs, so that it can Post more without a deadlock; m_busy tells
        // Drain that an item is still running.
        lock.unlock();
        work();
        lock.lock();
        m_busy = false;
        if (m_work.empty()) {
            m_idle.notify_all();
        }
    }
}

void DesktopNativeBridge::Post(std::function<void()> work) {
    {
        std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
    }
    m_wake.notify_one();
}

// Must not be called from posted work: m_busy is true there, so the wait would never end.
void DesktopNativeBridge::Drain() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [&] { return m_work.empty() && !m_busy; });
}

void DesktopNativeBridge::CheckClass(const std::string& className) const {
    if (className != kUtilClass && className != kNativeClass) {
        throw NativeBridgeError("no plug-in class " + className);
    }
}

void DesktopNativeBridge::RunOnUiThread(const std::string& className, std::function<void()> act) {
    CheckClass(className);
    Post(std::move(act));
}

void DesktopNativeBridge::CallText(const std::string& className, const std::string& method,
                                   std::function<void(std::string)> callback) {
    CheckClass(className);
    Post([this, className, method, callback = std::move(callback)] {
        if (className == kUtilClass && method == "GetCode") {
            callback(DeviceCode());
        } else if (className == kNativeClass && method == "GetCountry") {
            callback(Country());
        } else if (className == kNativeClass && method == "GetPushToken") {
            // No push service on a desktop: the answer, at once, is that there is no token.
            callback(std::string());
        } else {
            // An unknown method is only logged; the callback is not run, so a caller must not
            // count on an answer.
            engine::Log::Error("native plug-in {} has no text method {}", className, method);
        }
    });
}

void DesktopNativeBridge::CallBool(const std::string& className, const std::string& method,
                                   std::function<void(bool)> callback) {
    CheckClass(className);
    Post([className, method, callback = std::move(callback)] {
        if (className == kNativeClass && method == "CheckPermission") {
            callback(true);
        } else {
            engine::Log::Error("native plug-in {} has no yes-or-no method {}", className, method);
        }
    });
}

void DesktopNativeBridge::CallVoid(const std::string& className, const std::string& method) {
    CheckClass(className);
    Post([className, method] {
        // There is nothing to ask for, since CheckPermission answers true.
        if (!(className == kNativeClass && method == "RequestPermission")) {
            engine::Log::Error("native plug-in {} has no method {}", className, method);
        }
    });
}

void DesktopNativeBridge::Quit() {
    if (m_options.quit) {
        m_options.quit();
    }
}

std::string DesktopNativeBridge::DeviceCode() {
    std::filesystem::path file = m_options.dataFolder / kDeviceCodeFile;
    std::string code;
    if (std::ifstream in(file); in) {
        std::getline(in, code);
        // A missing, shortened or altered code fails the test and is replaced by a new one.
        if (IsDeviceCode(code)) {
            return code;
        }
    }
    code = NewDeviceCode();
    std::error_code ignored;
    std::filesystem::create_directories(m_options.dataFolder, ignored);
    // Written beside the real file and renamed over it, so a write that breaks off does not leave
    // half a code under the real name.
    std::filesystem::path temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << code << '\n';
        if (!out) {
            engine::Log::Error("cannot keep the device code in {}", file.string());
            // The code still serves this call, but as it was not kept, the next call makes
            // another.
            return code;
        }
    }
    std::filesystem::rename(temporary, file, ignored);
    if (ignored) {
        engine::Log::Error("cannot keep the device code in {}", file.string());
    }
    return code;
}

std::string DesktopNativeBridge::Country() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto it = m_options.environment.find(name);
        // The first variable that is not empty decides, even if it names no country: LC_ALL=C
        // gives kUnknownCountry whatever LANG says.
        if (it != m_options.environment.end() && !it->second.empty()) {
            std::string country = CountryOfLocale(it->second);
            return country.empty() ? kUnknownCountry : country;
        }
    }
    return kUnknownCountry;
}

// "en_US.UTF-8" gives "US", "de_DE@euro" gives "DE", and "C", without an underscore, gives an
// empty text.
std::string DesktopNativeBridge::CountryOfLocale(const std::string& locale) {
    size_t underscore = locale.find('_');
    if (underscore == std::string::npos) {
        return "";
    }
    std::string country;
    for (size_t i = underscore + 1; i < locale.size() && locale[i] != '.' && locale[i] != '@'; ++i) {
        country += locale[i];
    }
    return country;
}

std::map<std::string, std::string> DesktopNativeBridge::ProcessEnvironment() {
    std::map<std::string, std::string> values;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text = *entry;
        size_t equals = text.find('=');
        // Splits at the first equals sign, so "A=b=c" maps A to "b=c"; an entry without one is
        // left out.
        if (equals != std::string::npos) {
            values[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    return values;
}

}  // namespace framework
