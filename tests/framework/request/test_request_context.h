#pragma once
// The game's side of the request defaults for tests: a director with a name and a locale, and a
// player record's counters and ledgers in plain fields. Needs a live engine::Runtime; installed
// while it lives.

#include <map>
#include <string>

#include "engine/engine.h"
#include "framework/context/request_context.h"
#include "framework/save/resource_log_set.h"
#include "framework/singleton/director_base.h"

namespace testing_support {

class TestDirector : public framework::DirectorBase {
public:
    std::string AppName() const override { return "vuvezazidiz"; }
    std::string locale() override { return "KR"; }
    void Coupon(std::string, CouponCallback) override {}
};

class TestRequestContext : public framework::RequestContext {
public:
    TestRequestContext() {
        engine::GameObject::Create("Director")->AddComponent<TestDirector>();
        Install(this);
    }
    ~TestRequestContext() override { Install(nullptr); }

    std::string RelatedApp() const override { return "reroduvuzadezad"; }
    bool IsPlayerRecordLoaded() const override { return loaded; }
    int64_t PurchaseCount() const override { return purchaseCount; }
    int64_t ActionCount() const override { return actionCount; }
    const framework::ResourceLogSet* TargetResource(int type) const override {
        auto it = resources.find(type);
        return it == resources.end() ? nullptr : &it->second;
    }

    bool loaded = false;
    int64_t purchaseCount = 0;
    int64_t actionCount = 0;
    std::map<int, framework::ResourceLogSet> resources;
};

}  // namespace testing_support
