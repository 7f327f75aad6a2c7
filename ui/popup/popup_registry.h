#pragma once
// Every popup kind the game has, each with the builder of its object template. A popup registers
// itself beside its class, in its own .cpp:
//
//     const PopupRegistration kRegistration{{.kind = ZrPopupType::ConfirmPopup,
//                                            .build = &ConfirmPopup::BuildTemplate}};
//
// The UI root hands every builder to the object templates as it is built (RegisterTemplates); the
// main menu (which buttons open), the popup showcase and its pictures, and the tests walk the
// kinds from here. Registrations run before main and the list stays as it is from then on. The
// layers holding popups are linked whole (cmake/Layers.cmake), so a popup no other code names
// still registers.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/templates.h"
#include "ui/popup/zr_popup_type.h"

namespace ui {

// How a popup is made: on the manager's stack (it blocks touches, the back key closes it), or
// on its own (the toast: not stacked, closes by itself).
enum class PopupMaking { Stacked, Independent };

// A filled popup for the pictures: a name ("confirm") and how to open it so.
struct PopupSample {
    std::string name;
    std::function<void()> open;
};

// A registration names what it needs, in this order.
struct PopupEntry {
    ZrPopupType kind = ZrPopupType::PopupStart;
    PopupMaking making = PopupMaking::Stacked;
    // Templates of the popup's parts (list cells), registered before the popup's own.
    void (*parts)() = nullptr;
    std::vector<PopupSample> samples = {};
    engine::Templates::Builder build = nullptr;
};

class PopupRegistry {
public:
    // Every registered kind, in kind order.
    static const std::vector<PopupEntry>& All();
    // The kind's entry, or none.
    static const PopupEntry* Find(ZrPopupType kind);
    static bool Has(ZrPopupType kind) { return Find(kind) != nullptr; }
    // Registers every kind's template (and its parts') with the live engine's templates.
    static void RegisterTemplates();
    // Makes a popup of the kind as its entry says (none when refused or not registered).
    static engine::GameObject* Make(ZrPopupType kind);

private:
    friend class PopupRegistration;
    static void Add(PopupEntry entry);
};

// One popup's registration: a namespace-scope constant in the popup's .cpp.
class PopupRegistration {
public:
    explicit PopupRegistration(PopupEntry entry) { PopupRegistry::Add(std::move(entry)); }
};

}  // namespace ui
