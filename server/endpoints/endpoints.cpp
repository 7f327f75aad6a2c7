/*
 * Registers the handlers of each endpoint group on one router. Handlers keep a reference to the
 * services, so the services must outlive the router's use of them.
 */
#include "server/endpoints/endpoints.h"

namespace server {

void AddAllEndpoints(Router& router, ServerServices& services) {
    AddSignUpEndpoints(router, services);
    AddSessionEndpoints(router, services);
    AddCloudSaveEndpoints(router, services);
    AddCouponEndpoints(router, services);
    AddFeedbackEndpoints(router, services);
    AddWebhookSinkEndpoints(router, services);
    AddGameAccountEndpoints(router, services);
    AddRankingEndpoints(router, services);
    AddRaidEndpoints(router, services);
    AddOfferwallEndpoints(router, services);
}

}  // namespace server
