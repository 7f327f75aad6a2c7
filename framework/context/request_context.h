#pragma once
// What the request builders read from the game layer, which the framework cannot reach itself:
// the related application's name and the player record's loaded flag, purchase and action
// counters and resource ledgers. The game implements this over its player record and installs
// it at start-up; until then the builders see a record that is not loaded (counters 0, no
// resources) and an empty related name.
//
// The rest of the defaults come from the framework and the engine: the director's AppName and
// locale() (DirectorBase), the device id (Util), the app version and package (DeviceInfo) and
// the session token (the preference "SubAuthToken").

#include <cstdint>
#include <string>

namespace framework {

class ResourceLogSet;

class RequestContext {
public:
    virtual ~RequestContext() = default;

    virtual std::string RelatedApp() const = 0;
    virtual bool IsPlayerRecordLoaded() const = 0;
    virtual int64_t PurchaseCount() const = 0;
    virtual int64_t ActionCount() const = 0;
    // The ledger of one resource type; none when the record holds no such resource.
    virtual const ResourceLogSet* TargetResource(int resourceType) const = 0;

    // The installed context (the not-loaded stand-in described above when none is).
    static const RequestContext& Current();
    // Installs a context that outlives its use; nullptr goes back to the stand-in.
    static void Install(const RequestContext* context);
};

// The defaults' values as the builders read them.
struct RequestIdentity {
    static std::string AppName();
    static std::string Locale();
    static std::string AppVersion();
    static std::string PackageId();
    static std::string SessionToken();
};

inline constexpr const char* kSessionTokenPreference = "SubAuthToken";

}  // namespace framework
