#pragma once
// DirectorBase: the scene-object singleton base of the application's director. Its start sets the
// time scale to 1 and runs InitializeDirector(); the game supplies the application name, the
// locale and the coupon request.

#include <functional>
#include <string>

#include "framework/json/zr_json.h"
#include "framework/singleton/mono_singleton.h"

namespace framework {

class DirectorBase : public MonoSingleton<DirectorBase> {
public:
    using CouponCallback = std::function<void(ZrJson)>;

    // The application's short name.
    virtual std::string AppName() const = 0;
    // The locale: a country code.
    virtual std::string locale() = 0;
    // Redeems the coupon code with the primary server; the callback later gets the answer.
    virtual void Coupon(std::string number, CouponCallback callback) = 0;

    // Keeps the director across scene changes, stops running in the background and keeps the
    // screen awake. An override calls this base version.
    virtual void InitializeDirector();

protected:
    void Start() override;
};

}  // namespace framework
