// "dev/voc/": customer feedback. The game posts a form with the text field "json" (the report
// message: sender, status summary with the player's e-mail address, title) and the binary field
// "data" (the player's whole save page, possibly empty). Each feedback is stored with its page.
// Anyone may send feedback, so each client address has a share per hour and the page a size cap.

#include <nlohmann/json.hpp>

#include <string>

#include "server/endpoints/endpoints.h"

namespace server {
namespace {

// The message is a short report.
constexpr size_t kMaxMessageBytes = 64 * 1024;

const char* const kStore = "INSERT INTO feedback (received_at, message, page) VALUES (?1, ?2, ?3)";

const RawApiRequest::Part& OnePart(const RawApiRequest& request, const std::string& name) {
    const RawApiRequest::Part* found = nullptr;
    for (const auto& part : request.parts) {
        if (part.name == name) {
            if (found != nullptr) {
                throw BadRequest("\"" + name + "\" is given more than once");
            }
            found = &part;
        }
    }
    if (found == nullptr) {
        throw BadRequest("\"" + name + "\" is missing");
    }
    return *found;
}

ApiAnswer StoreFeedback(const RawApiRequest& request, ServerServices& services) {
    if (!request.isForm) {
        throw BadRequest("feedback must be a multipart form");
    }
    const std::string& message = OnePart(request, "json").content;
    if (message.size() > kMaxMessageBytes) {
        throw BadRequest("\"json\" is too long");
    }
    const nlohmann::json parsed = nlohmann::json::parse(message, nullptr, false);
    if (!parsed.is_object()) {
        throw BadRequest("\"json\" must be a JSON object");
    }
    const std::string& page = OnePart(request, "data").content;
    if (page.size() > services.settings.feedbackMaxPageBytes) {
        throw BadRequest("\"data\" is too long");
    }
    const int64_t now = services.now();
    if (!services.peerLimits.feedback.Allow(request.peer, now)) {
        return ApiAnswer::Error(429, "too much feedback; try again later");
    }
    services.storage.Write([&](Database& db) {
        auto statement = db.Cached(kStore);
        statement->Bind(1, now).Bind(2, message).BindBlob(3, page).Run();
    });
    return ApiAnswer::Result(results::kSuccess);
}

}  // namespace

void AddFeedbackEndpoints(Router& router, ServerServices& services) {
    router.AddRawPost("/dev/voc/",
                      [&services](const RawApiRequest& request) { return StoreFeedback(request, services); });
}

}  // namespace server
