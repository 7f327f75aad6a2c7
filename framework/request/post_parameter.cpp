/*
 * Fills the common fields of a JSON request body and posts it. The JsonBody constructor has
 * already opened the object, so identity fields come first, then whatever the caller adds, and
 * MakeRequest closes the body and sends it. Values must therefore be added before MakeRequest.
 */
#include "framework/request/post_parameter.h"

#include "engine/http/http_client.h"
#include "framework/context/request_context.h"
#include "framework/native/zr_util.h"
#include "framework/save/resource_log_set.h"
#include "framework/util/util.h"

namespace framework {

PostParameter::PostParameter() {
    const RequestContext& context = RequestContext::Current();
    AddValue("app", RequestIdentity::AppName());
    AddValue("related_app", context.RelatedApp());
    AddValue("os", "and");
    AddValue("locale", RequestIdentity::Locale());
    AddValue("AppVersion", RequestIdentity::AppVersion());
    AddValue("package", RequestIdentity::PackageId());
    AddValue("purchase_count", context.IsPlayerRecordLoaded() ? context.PurchaseCount() : int64_t{0});
    // These three fields appear together or not at all, so the receiver cannot count on them
    // before the device has an id.
    if (Util::HasUniqueID()) {
        AddValue("uuid", Util::GetUniqueID());
        AddValue("action_count", context.ActionCount());
        AddValue("code", ZrUtil::GetCode());
    }
}

void PostParameter::addValue(std::string_view key, const std::vector<std::string>& values) {
    // Capturing by reference is enough because AddValue runs the writer before it returns. An
    // empty list gives [].
    AddValue(key, [&values](JsonWriter& writer) {
        writer.WriteStartArray();
        for (const std::string& value : values) {
            writer.WriteValue(value);
        }
        writer.WriteEndArray();
    });
}

void PostParameter::AddResourceInfo() {
    struct Summed {
        const char* name;
        int type;
    };
    // The order here is the order of the fields in the body. For "gem" they are "ngem", "cgem",
    // "ggem" and "bgem".
    static constexpr Summed kResources[] = {
        {"gem", 1}, {"gold", 0}, {"soul", 2}, {"rstone", 95}, {"blgold", 93}};
    const RequestContext& context = RequestContext::Current();
    for (const Summed& resource : kResources) {
        const ResourceLogSet* set = context.TargetResource(resource.type);
        std::string name = resource.name;
        AddValue("n" + name, set != nullptr ? set->Value() : int64_t{0});
        AddValue("c" + name, set != nullptr ? set->Consumed() : int64_t{0});
        AddValue("g" + name, set != nullptr ? set->Earned() : int64_t{0});
        AddValue("b" + name, set != nullptr ? set->Bought() : int64_t{0});
    }
}

std::shared_ptr<engine::HttpOperation> PostParameter::MakeRequest(const std::string& url) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    // Finish freezes the body, so a second call posts the same text again.
    request.body = Finish();
    return engine::HttpClient::Shared().Send(std::move(request));
}

}  // namespace framework
