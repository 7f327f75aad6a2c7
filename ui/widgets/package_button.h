#pragma once
// Holder of the cat package button. Several popups show it when they start and hide it when they
// close; both ask nothing of the button in this game.

#include "engine/scene/behaviour.h"

namespace ui {

class PackageButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> CatPackage;

    static PackageButton* Instance() { return m_instance.Get(); }
    static void Show() {}
    static void Hide() {}

protected:
    void Start() override { m_instance = this; }

private:
    static inline engine::Ref<PackageButton> m_instance;
};

}  // namespace ui
