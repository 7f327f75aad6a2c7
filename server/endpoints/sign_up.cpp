// "sign/sign": the primary server's sign-up. A device without an id gets a new one; a device
// that already has one registers it again (the server may have lost it) and the server learns
// its current push token and country. The answer carries the device's "uuid".

#include <optional>
#include <string>

#include "server/device_ids.h"
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

const char* const kRegister =
    "INSERT INTO devices (uuid, push_token, country, app, package, app_version, created_at, updated_at)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7)"
    " ON CONFLICT (uuid) DO UPDATE SET push_token = excluded.push_token, country = excluded.country,"
    " app = excluded.app, package = excluded.package, app_version = excluded.app_version,"
    " updated_at = excluded.updated_at";

ApiAnswer SignUp(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    std::string pushToken = fields.Text("token", {TextRule::Chars::VisibleAscii, 4096, true});
    std::string country = fields.Text("country", {TextRule::Chars::Name, 16, true});
    std::optional<std::string> known = fields.OptionalText("uuid", {TextRule::Chars::DeviceId, 36, false});
    std::string app = fields.OptionalText("app", {TextRule::Chars::Name, 64, true}).value_or("");
    std::string package = fields.OptionalText("package", {TextRule::Chars::Name, 128, true}).value_or("");
    std::string version = fields.OptionalText("AppVersion", {TextRule::Chars::Name, 32, true}).value_or("");

    std::string uuid = known ? *known : NewDeviceId();
    int64_t now = services.now();
    services.storage.Write([&](Database& db) {
        auto statement = db.Cached(kRegister);
        statement->Bind(1, uuid).Bind(2, pushToken).Bind(3, country).Bind(4, app).Bind(5, package);
        statement->Bind(6, version).Bind(7, now).Run();
    });
    return ApiAnswer::Result(results::kSuccess, {{"uuid", uuid}});
}

}  // namespace

void AddSignUpEndpoints(Router& router, ServerServices& services) {
    router.Add(ApiMethod::Post, "/sign/sign",
               [&services](const ApiRequest& request) { return SignUp(request, services); });
}

}  // namespace server
