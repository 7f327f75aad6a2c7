// "hooks/<path>": stands in for the chat service's incoming webhooks that the game's reports are
// posted to. The paths are secrets (log_webhook, abuser_webhook) that the session hands to the
// game; a post to either is stored under its channel's name and shown on the console, a post to
// any other path is refused. Neither the path nor the token in it is ever printed. Every
// signed-in device learns the paths, so each client address has a share of reports per hour and
// a report a size cap (413 beyond it), and its texts are printed with their control characters
// escaped.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#include "server/api/console_text.h"
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

const char* const kPrefix = "/hooks";
const char* const kStore = "INSERT INTO webhook_posts (received_at, channel, body) VALUES (?1, ?2, ?3)";

// Webhook paths are letters, digits and "_/.-", at most 256 of them.
bool IsWebhookPath(std::string_view tail) {
    return !tail.empty() && tail.size() <= 256 && std::all_of(tail.begin(), tail.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/' || c == '.' || c == '-';
    });
}

std::optional<std::string> ChannelOf(const std::string& path, const Secrets& secrets) {
    const std::string tail = path.substr(std::string(kPrefix).size());
    if (!IsWebhookPath(tail.substr(1))) {
        return std::nullopt;
    }
    for (const auto& [secret, channel] :
         {std::pair{"log_webhook", "log"}, std::pair{"abuser_webhook", "abusing"}}) {
        if (auto known = secrets.Get(secret); known && !known->empty() && *known == tail) {
            return channel;
        }
    }
    return std::nullopt;
}

std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return ConsoleText(it != object.end() && it->is_string() ? it->get<std::string>() : std::string());
}

ApiAnswer StorePost(const RawApiRequest& request, ServerServices& services) {
    const std::optional<std::string> channel = ChannelOf(request.path, services.settings.secrets);
    if (!channel) {
        return ApiAnswer::Error(404, "no such webhook");
    }
    if (request.isForm) {
        throw BadRequest("a report must be a JSON object");
    }
    if (request.body.size() > services.settings.reportMaxBytes) {
        return ApiAnswer::Error(413, "the report is too large");
    }
    const nlohmann::json report = nlohmann::json::parse(request.body, nullptr, false);
    if (!report.is_object()) {
        throw BadRequest("a report must be a JSON object");
    }
    const int64_t now = services.now();
    if (!services.peerLimits.reports.Allow(request.peer, now)) {
        return ApiAnswer::Error(429, "too many reports; try again later");
    }
    services.storage.Write([&](Database& db) {
        auto statement = db.Cached(kStore);
        statement->Bind(1, now).Bind(2, *channel).Bind(3, request.body).Run();
    });
    if (services.settings.logRequests) {
        // The channel as the chat service would show it.
        std::string title;
        std::string summary;
        if (auto attachments = report.find("attachments"); attachments != report.end() &&
                                                           attachments->is_array() && !attachments->empty() &&
                                                           attachments->front().is_object()) {
            title = Text(attachments->front(), "title");
            summary = Text(attachments->front(), "text");
        }
        fmt::print("[#{}] {}: {}\n{}\n", *channel, Text(report, "username"), title, summary);
        std::fflush(stdout);
    }
    return ApiAnswer::Result(results::kSuccess);
}

}  // namespace

void AddWebhookSinkEndpoints(Router& router, ServerServices& services) {
    router.AddRawPost(
        std::string(kPrefix) + "/",
        [&services](const RawApiRequest& request) { return StorePost(request, services); },
        Router::PathMatch::Prefix);
}

}  // namespace server
