#pragma once
// Opening a web address outside the game: the game's page in the app store (the review
// question, a forced update). The desktop program installs SystemWebOpener, which hands the
// address to the system's opener; headless, and until one is installed, the address is only
// logged.

#include <string>

#include "framework/hooks/port.h"

namespace framework {

class WebOpener : public Port<WebOpener> {
public:
    // Headless: logs the address and opens nothing.
    virtual void Open(const std::string& url);

    // The current opener opens the address.
    static void OpenURL(const std::string& url) { Current().Open(url); }
    // The app store's details page of this app's own package.
    static std::string StorePageAddress();
};

// The desktop's opener: "xdg-open" with the address as its one argument, started without a
// shell. Only "http://" and "https://" addresses are opened; any other is refused and logged.
class SystemWebOpener : public WebOpener {
public:
    void Open(const std::string& url) override;
    // Whether an address is one this opener hands over.
    static bool IsWebAddress(const std::string& url);
};

}  // namespace framework
