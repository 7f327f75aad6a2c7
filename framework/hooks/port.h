#pragma once
// Port<Interface>: where a model finds the views of one subsystem without including them. The
// interface derives from Port<Interface> and its virtual functions, as written there, are the
// headless default: each does nothing or answers a neutral value its comment names. A view
// derives from the interface and installs itself for as long as it lives; the latest installed
// one is current, and removing it (through its handle) brings back the one before, or the
// headless default.
//
//   class ScreenPort : public framework::Port<ScreenPort> {
//   public:
//       virtual ScreenStage CurrentScreen() { return ScreenStage::Dungeon; }  // headless
//   };
//   ScreenPort::Current().CurrentScreen();     // a model asks
//   handles += ScreenPort::Install(*this);     // the screen changer fills it

#include "framework/hooks/hook.h"

namespace framework {

template <typename Interface>
class Port {
public:
    virtual ~Port() = default;

    static Interface& Current() { return *Slot()(); }

    // The implementation outlives its handle.
    [[nodiscard]] static HookHandle Install(Interface& implementation) {
        Interface* installed = &implementation;
        return Slot().Install([installed] { return installed; });
    }

    static bool IsInstalled() { return Slot().IsInstalled(); }

private:
    static Hook<Interface*()>& Slot() {
        static Interface headless;
        static Hook<Interface*()> slot{&headless};
        return slot;
    }
};

}  // namespace framework
