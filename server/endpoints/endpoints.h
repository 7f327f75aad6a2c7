#pragma once
// Every request the server answers. Each group of requests lives in its own file with an
// Add...Endpoints(Router&, ServerServices&) function; AddAllEndpoints calls them all.

#include "server/api/router.h"
#include "server/endpoints/services.h"

namespace server {

void AddSignUpEndpoints(Router& router, ServerServices& services);
void AddSessionEndpoints(Router& router, ServerServices& services);
void AddCloudSaveEndpoints(Router& router, ServerServices& services);
void AddCouponEndpoints(Router& router, ServerServices& services);
void AddFeedbackEndpoints(Router& router, ServerServices& services);
void AddWebhookSinkEndpoints(Router& router, ServerServices& services);
void AddGameAccountEndpoints(Router& router, ServerServices& services);
void AddRankingEndpoints(Router& router, ServerServices& services);
void AddRaidEndpoints(Router& router, ServerServices& services);
void AddOfferwallEndpoints(Router& router, ServerServices& services);

void AddAllEndpoints(Router& router, ServerServices& services);

}  // namespace server
