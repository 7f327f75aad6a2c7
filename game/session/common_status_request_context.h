#pragma once
// The request defaults' view of the player record: the loaded flag, the purchase and action
// counters and the resource ledgers of CommonStatus, and the director's related application.

#include "framework/context/request_context.h"

namespace game {

class CommonStatusRequestContext : public framework::RequestContext {
public:
    std::string RelatedApp() const override;
    bool IsPlayerRecordLoaded() const override;
    int64_t PurchaseCount() const override;
    int64_t ActionCount() const override;
    const framework::ResourceLogSet* TargetResource(int resourceType) const override;
};

}  // namespace game
