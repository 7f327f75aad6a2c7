#pragma once
// What the request builders read from the rest of the game: the app's identity (the director's
// name and locale, the build's version and package), the session token, and the player record's
// counters and device id. The layers that own those values implement this and install it at
// start-up; until then the builders see an app with empty names and a device without an id
// ("unknown") whose record is not loaded.

#include <cstdint>
#include <string>

namespace framework {

class ResourceLogSet;

class RequestContext {
public:
    virtual ~RequestContext() = default;

    // The director's application name ("app") and the related application ("related_app").
    virtual std::string AppName() const = 0;
    virtual std::string RelatedApp() const = 0;
    // The director's locale: the country code the native plug-in reported ("" until then).
    virtual std::string Locale() const = 0;
    // The app's version text and package identifier.
    virtual std::string AppVersion() const = 0;
    virtual std::string PackageId() const = 0;
    // The session token kept in the preferences ("" when none is stored).
    virtual std::string SessionToken() const = 0;

    // The player record.
    virtual bool IsPlayerRecordLoaded() const = 0;
    virtual int64_t PurchaseCount() const = 0;
    virtual int64_t ActionCount() const = 0;
    // The device id, "unknown" before the sign-up assigned one.
    virtual std::string UniqueId() const = 0;
    // The ledger of one resource type; none when the record has no such resource.
    virtual const ResourceLogSet* TargetResource(int resourceType) const = 0;

    // The device has an id once it differs from "unknown".
    bool HasUniqueId() const { return UniqueId() != kUnknownId; }

    static constexpr const char* kUnknownId = "unknown";

    // The installed context (the placeholder described above when none is).
    static const RequestContext& Current();
    // Installs a context that outlives its use; nullptr goes back to the placeholder.
    static void Install(const RequestContext* context);
};

}  // namespace framework
