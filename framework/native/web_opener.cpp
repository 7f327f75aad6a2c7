/*
 * The base opener only logs an address; the system one checks it, starts a separate process with
 * it and leaves the waiting to a detached thread. Open returns once the process is started,
 * without learning whether a page was shown.
 */
#include "framework/native/web_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/device_info.h"

extern char** environ;

namespace framework {

void WebOpener::Open(const std::string& url) {
    engine::Log::Info("Open URL (headless, not opened): {}", url);
}

std::string WebOpener::StorePageAddress() {
    return "https://play.google.com/store/apps/details?id=" + engine::DeviceInfo::PackageId();
}

bool SystemWebOpener::IsWebAddress(const std::string& url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web) {
        return false;
    }
    for (const char c : url) {
        // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be
        // negative there and be refused as if they were control characters. Spaces are refused
        // too, being 0x20.
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

void SystemWebOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Warning("Open URL refused, not a web address: {}", url);
        return;
    }
    // The argument list needs writable char pointers, so both texts are local copies that live
    // until the spawn call returns.
    std::string program = "xdg-open";
    std::string address = url;
    std::vector<char*> argv{program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        engine::Log::Warning("Open URL failed ({}): {}", std::strerror(error), url);
        return;
    }
    engine::Log::Info("Open URL: {}", url);
    // The opener hands the address on and ends; a thread of its own waits for it, so the frame
    // goes on and no ended process is left behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace framework
