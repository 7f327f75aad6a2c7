/*
 * Starts from the default addresses and replaces each one independently when its variable holds
 * text; an empty variable counts as unset.
 */
#include <cstdlib>

#include "framework/report/report_context.h"

namespace framework {

ReportAddresses ReportAddresses::FromEnvironment() {
    ReportAddresses addresses;
    if (const char* base = std::getenv("HEROTOWN_WEBHOOK_BASE"); base != nullptr && *base != '\0') {
        addresses.webhookBase = base;
    }
    if (const char* base = std::getenv("HEROTOWN_FEEDBACK_BASE"); base != nullptr && *base != '\0') {
        addresses.feedbackBase = base;
    }
    return addresses;
}

}  // namespace framework
