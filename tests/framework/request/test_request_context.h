#pragma once
// A request context for tests: plain fields standing where the director, the build and the
// player record stand in the game. Installed while it lives.

#include <map>
#include <string>

#include "framework/request/request_context.h"
#include "framework/save/resource_log_set.h"

namespace testing_support {

class TestRequestContext : public framework::RequestContext {
public:
    TestRequestContext() { Install(this); }
    ~TestRequestContext() override { Install(nullptr); }

    std::string AppName() const override { return appName; }
    std::string RelatedApp() const override { return relatedApp; }
    std::string Locale() const override { return locale; }
    std::string AppVersion() const override { return appVersion; }
    std::string PackageId() const override { return packageId; }
    std::string SessionToken() const override { return sessionToken; }
    bool IsPlayerRecordLoaded() const override { return loaded; }
    int64_t PurchaseCount() const override { return purchaseCount; }
    int64_t ActionCount() const override { return actionCount; }
    std::string UniqueId() const override { return uniqueId; }
    const framework::ResourceLogSet* TargetResource(int type) const override {
        auto it = resources.find(type);
        return it == resources.end() ? nullptr : &it->second;
    }

    std::string appName = "vuvezazidiz";
    std::string relatedApp = "reroduvuzadezad";
    std::string locale = "KR";
    std::string appVersion = "1.2.3";
    std::string packageId = "com.example.herotown";
    std::string sessionToken = "session-secret";
    bool loaded = false;
    int64_t purchaseCount = 0;
    int64_t actionCount = 0;
    std::string uniqueId = kUnknownId;
    std::map<int, framework::ResourceLogSet> resources;
};

}  // namespace testing_support
