/*
 * Builds a message from the player's status and sends it in one of two ways: Push posts it as JSON
 * to a channel's webhook and ignores the result, while VOC sends it as a form together with the
 * save page and reports back through a callback. Both go through BuildMessage, which turns a
 * failed summary into text instead of giving up the report.
 */
#include "framework/report/slack_reporter.h"

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/json/zr_json.h"
#include "framework/request/zr_request_parameters.h"
#include "framework/util/util.h"

namespace framework {

namespace {

// The flat argument list key, value, key, value, ... as lines.
std::vector<SummaryParams::Line> Pairs(const std::vector<std::string>& args) {
    // An odd count would read past the end in the loop below. From BuildMessage the throw does not
    // lose the report: its text becomes the summary.
    if (args.size() % 2 != 0) {
        throw std::invalid_argument("report arguments must come in key, value pairs");
    }
    std::vector<SummaryParams::Line> lines;
    for (size_t i = 0; i < args.size(); i += 2) {
        lines.emplace_back(args[i], args[i + 1]);
    }
    return lines;
}

// Acceptance takes both an HTTP status of 200 and a JSON answer whose "result" is 0; a body that
// does not parse counts as refused.
bool FeedbackAccepted(const engine::HttpResponse& response) {
    if (response.status != 200) {
        engine::Log::Warning("feedback refused: status {} {}", response.status, response.error);
        return false;
    }
    std::shared_ptr<const ZrJson> answer = ZrJson::ParseJson(response.body);
    if (answer == nullptr || answer->GetInt32("result") != 0) {
        engine::Log::Warning("feedback refused: {}", response.body);
        return false;
    }
    return true;
}

}  // namespace

SlackReporter::SlackReporter(ReportContext& context, ReportAddresses addresses, engine::HttpClient& client)
    : m_context(context), m_addresses(std::move(addresses)), m_client(client) {}

SlackMessage SlackReporter::BuildMessage(const std::string& sender, const std::string& title,
                                         const SummaryParams& params, const std::vector<std::string>& args,
                                         bool withDeviceId) const {
    SlackMessage message;
    message.username = sender;
    message.fallback = m_context.AppName();
    message.title = title;
    try {
        std::vector<SummaryParams::Line> extra = params.Lines();
        for (auto& line : Pairs(args)) {
            extra.push_back(std::move(line));
        }
        message.summary = m_context.StatusSummary(extra);
    } catch (const std::exception& failure) {
        // The failure's text stands in for the summary, and the device id is added even if the
        // caller did not ask for it, so the report can still be matched to a device.
        message.summary = ZrRequestGetParameter::EscapeURL(failure.what());
        withDeviceId = true;
    }
    if (withDeviceId) {
        message.deviceId = Util::GetUniqueID();
    }
    return message;
}

void SlackReporter::Push(SlackChannel channel, const std::string& message,
                         const std::vector<std::string>& args) {
    const std::string path = m_context.WebhookPath(channel);
    // No path means the session has not supplied one yet; the report is dropped, not queued.
    if (path.empty()) {
        return;
    }
    const SlackMessage body = BuildMessage(m_context.AppName(), message, SummaryParams{}, args, true);
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = m_addresses.webhookBase + path;
    request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    request.body = body.ToJson();
    m_client.Send(std::move(request));
}

void SlackReporter::VOC(const std::string& message, const std::string& email, FeedbackDone done) {
    // Fetched once, before the loop, because it forces a save; each attempt reuses the same page.
    const std::optional<std::vector<uint8_t>> page = m_context.SavedPage();
    // Only exceptions while building or handing over the request lead to another attempt. Once
    // Send has returned, the loop ends, and a refusal by the server is passed to done without a
    // retry.
    for (int attempt = 1; attempt <= kFeedbackAttempts; ++attempt) {
        try {
            SummaryParams params;
            params.Add("email", email);
            const SlackMessage body = BuildMessage(m_context.AppName() + " VOC", message, params, {}, false);
            engine::HttpRequest request;
            request.method = engine::HttpMethod::Post;
            request.url = m_addresses.feedbackBase + kFeedbackPath;
            request.form.push_back({"json", body.ToJson(), "", ""});
            // Copied afresh in each attempt, since the request takes the bytes with it. Without a
            // page the "data" part is still sent, but empty.
            std::string bytes = page ? std::string(page->begin(), page->end()) : std::string();
            request.form.push_back({"data", std::move(bytes), "data", "application/octet-stream"});
            std::shared_ptr<engine::HttpOperation> sent = m_client.Send(std::move(request));
            if (done) {
                sent->OnDone(
                    [done](const engine::HttpResponse& response) { done(FeedbackAccepted(response)); });
            }
            return;
        } catch (const std::exception& failure) {
            engine::Log::Warning("feedback attempt {} failed: {}", attempt, failure.what());
        }
    }
    // Reached only when every attempt threw, so the caller still gets an answer.
    if (done) {
        done(false);
    }
}

}  // namespace framework
