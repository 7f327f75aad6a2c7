/*
 * Keeps the popup kinds in one list sorted by kind, filled by registrations before main, and from
 * it registers templates and makes popups by the right route.
 */
#include "ui/popup/popup_registry.h"

#include <algorithm>

#include "ui/popup/popup_manager.h"

namespace ui {

namespace {

// Filled while the program starts (each popup's registration), read-only afterwards.
std::vector<PopupEntry>& Entries() {
    // Local to the function so that it exists at the first registration, whichever .cpp is
    // initialized first.
    static std::vector<PopupEntry> entries;
    return entries;
}

}  // namespace

void PopupRegistry::Add(PopupEntry entry) {
    std::vector<PopupEntry>& entries = Entries();
    // Registrations arrive in no fixed order; inserting at the upper bound keeps the list sorted:
    // 3 added to 2, 5 gives 2, 3, 5. If a kind came twice, Find would return the earlier entry.
    auto at = std::upper_bound(entries.begin(), entries.end(), entry.kind,
                               [](ZrPopupType kind, const PopupEntry& other) { return kind < other.kind; });
    entries.insert(at, std::move(entry));
}

const std::vector<PopupEntry>& PopupRegistry::All() {
    return Entries();
}

const PopupEntry* PopupRegistry::Find(ZrPopupType kind) {
    const std::vector<PopupEntry>& entries = Entries();
    auto found = std::find_if(entries.begin(), entries.end(),
                              [kind](const PopupEntry& entry) { return entry.kind == kind; });
    return found != entries.end() ? &*found : nullptr;
}

void PopupRegistry::RegisterTemplates() {
    for (const PopupEntry& entry : Entries()) {
        if (entry.parts != nullptr) {
            entry.parts();
        }
        engine::Templates::Register(PopupPath(entry.kind), entry.build);
    }
}

engine::GameObject* PopupRegistry::Make(ZrPopupType kind) {
    const PopupEntry* entry = Find(kind);
    // An unregistered kind takes the stacked route, where Create refuses it if it has no template.
    if (entry != nullptr && entry->making == PopupMaking::Independent) {
        return PopupManager::CreatePopupIndependently(kind);
    }
    return PopupManager::CreatePopup(kind);
}

}  // namespace ui
