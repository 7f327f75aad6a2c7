/*
 * Answers the request layer's questions by forwarding each one to the CommonStatus record or to a
 * Director constant, holding no state of its own.
 */
#include "game/session/common_status_request_context.h"

#include "game/core/common_status.h"
#include "game/session/director.h"

namespace game {

std::string CommonStatusRequestContext::RelatedApp() const {
    return Director::RelatedApp;
}

bool CommonStatusRequestContext::IsPlayerRecordLoaded() const {
    return CommonStatus::IsLoaded();
}

int64_t CommonStatusRequestContext::PurchaseCount() const {
    return CommonStatus::Instance().PurchaseCount.Value();
}

int64_t CommonStatusRequestContext::ActionCount() const {
    return CommonStatus::Instance().ActionCount.Value();
}

// The cast does no range check: an int that names no resource type reaches GetTargetResource as it
// is.
const framework::ResourceLogSet* CommonStatusRequestContext::TargetResource(int resourceType) const {
    return CommonStatus::Instance().GetTargetResource(static_cast<ZrResourceTypes>(resourceType));
}

}  // namespace game
