// Opening web addresses: which addresses the desktop's opener hands over, and the store page.
#include <gtest/gtest.h>

#include "framework/native/web_opener.h"

namespace {

TEST(WebOpener, OnlyWholeWebAddressesAreHandedToTheSystemsOpener) {
    struct Case {
        const char* url;
        bool opened;
    };
    for (const Case& c : {Case{"https://example.com/a?b=c", true}, Case{"http://example.com", true},
                          Case{"file:///etc/passwd", false}, Case{"-h", false}, Case{"", false},
                          Case{"https://example.com/ --help", false}, Case{"https://a\nb", false},
                          Case{"javascript:alert(1)", false}}) {
        EXPECT_EQ(framework::SystemWebOpener::IsWebAddress(c.url), c.opened) << c.url;
    }
}

TEST(WebOpener, TheStorePageNamesThisAppsPackage) {
    const std::string page = framework::WebOpener::StorePageAddress();
    // The built address has to pass the same check, or the opener would refuse the app's own store
    // page.
    EXPECT_TRUE(framework::SystemWebOpener::IsWebAddress(page)) << page;
    EXPECT_NE(page.find("details?id="), std::string::npos) << page;
}

}  // namespace
