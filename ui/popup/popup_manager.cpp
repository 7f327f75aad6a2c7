/*
 * Makes popups and keeps the stack of open ones. A request goes through Create, which instantiates
 * the kind's template, and ends in AddPopupObject, which parents the popup, numbers its panel and
 * puts it on PopupList; with Push or PrevDelete a routine first waits for the popup below to step
 * aside. PopupUseTouchImpossible stays set along that path, so a request arriving in between is
 * refused. DeletePopup is the counterpart for stacked popups and lowers the counters by the steps
 * placing raised them. The lists hold weak references, so an entry may outlive its popup.
 */
#include "ui/popup/popup_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/routines/waits.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/templates.h"
#include "ui/popup/popup_base.h"

namespace ui {

namespace {

constexpr float kPopupZ = 800.0f;
constexpr const char* kIngameLayer = "ScreenChanger";

// Accepts null, so the Get() of a reference whose popup is gone can be passed in unchecked.
PopupBase* BaseOf(engine::GameObject* popup) {
    return popup != nullptr ? popup->GetComponent<PopupBase>() : nullptr;
}

}  // namespace

void PopupManager::Awake() {
    s_instance = this;
    m_touchBlockStack = 0;
    // The count is static and outlives a manager, so a new one has to start it from zero.
    m_currentPopups = 0;
    PopupList.clear();
    PopupObjects.clear();
    m_touchBlockIgnorePopups.clear();
    StartRoutine(preloadAllPopups());
}

void PopupManager::OnDestroy() {
    // When a newer manager has already taken over the instance, the end of the old one must not
    // clear it.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

engine::Routine PopupManager::preloadAllPopups() {
    for (int32_t kind = 0; kind < kNumberOfPopups; ++kind) {
        // The wait comes before each lookup, so nothing is looked up inside Awake itself. A popup
        // requested before its turn is looked up by Create, and this loop then finds it kept.
        co_await engine::NextFrame{};
        getObject(static_cast<ZrPopupType>(kind));
    }
}

// The pointer leads into PopupObjects, and a later call that grows the vector may move the
// strings, so use it at once and don't store it. A kind without a template is not remembered as
// such: each request for it looks again.
const std::string* PopupManager::getObject(ZrPopupType type) {
    if (PopupTypeName(type).empty()) {
        return nullptr;  // not a kind: no template
    }
    const auto index = static_cast<size_t>(type);
    if (index < PopupObjects.size() && PopupObjects[index]) {
        return &*PopupObjects[index];
    }
    // Kinds are used as indexes, so the list grows to the highest kind asked for: kind 7 on an
    // empty list makes 8 slots, 0 to 6 still unset.
    if (PopupObjects.size() < index + 1) {
        PopupObjects.resize(index + 1);
    }
    const std::string path = ui::PopupPath(type);
    if (!path.empty() && engine::Templates::Has(path)) {
        PopupObjects[index] = path;
        return &*PopupObjects[index];
    }
    return nullptr;
}

engine::GameObject* PopupManager::CreatePopup(ZrPopupType type, bool showTouchBlock, PopupAddType addType) {
    PopupManager* manager = Instance();
    if (manager == nullptr) {
        engine::Log::Error("popup {}: there is no popup manager", PopupTypeName(type));
        return nullptr;
    }
    return manager->Create(type, showTouchBlock, addType, false);
}

engine::GameObject* PopupManager::CreatePopupIndependently(ZrPopupType type, bool showTouchBlock,
                                                           PopupAddType addType) {
    PopupManager* manager = Instance();
    if (manager == nullptr) {
        engine::Log::Error("popup {}: there is no popup manager", PopupTypeName(type));
        return nullptr;
    }
    return manager->Create(type, showTouchBlock, addType, true);
}

engine::GameObject* PopupManager::Create(ZrPopupType type, bool showTouchBlock, PopupAddType addType,
                                         bool independent) {
    if (PopupUseTouchImpossible) {
        engine::Log::Warning("popup {}: dropped while another popup is being placed", PopupTypeName(type));
        return nullptr;
    }
    const std::string* path = getObject(type);
    if (path == nullptr) {
        engine::Log::Error("popup {}: no template \"{}\"", PopupTypeName(type), ui::PopupPath(type));
        return nullptr;
    }
    // Set before instantiating, so a popup requested while the template is being built is refused.
    // From here on, a path that places nothing has to clear it again, as the failure branch below
    // does, or later requests would be refused too.
    PopupUseTouchImpossible = true;
    if (PopupList.empty()) {
        StartRoutine(BackgroundAction(true));
    }
    engine::GameObject* popup = engine::Templates::Instantiate(*path);
    if (popup == nullptr || BaseOf(popup) == nullptr) {
        engine::Log::Error("popup {}: the template \"{}\" makes no popup", PopupTypeName(type), *path);
        if (popup != nullptr) {
            engine::Destroy(popup);
        }
        PopupUseTouchImpossible = false;
        return nullptr;
    }
    engine::Vector3 at = PopupParent ? PopupParent->transform()->Position() : engine::Vector3{};
    popup->transform()->SetPosition({at.x, at.y, kPopupZ});
    // Counted here, before placement, so with Push or PrevDelete CurrentPopups() already includes
    // a popup that is not yet on PopupList.
    if (!independent) {
        ++m_currentPopups;
    }
    engine::GameObject* previous = PopupList.empty() ? nullptr : PopupList.back().Get();
    // An independent popup ignores addType, and without a popup below there is nothing to wait
    // for, so both are placed at once. In the other two cases the caller gets the popup back
    // before it is placed.
    if (independent || addType == PopupAddType::Overlap || previous == nullptr) {
        AddPopupObject(popup, independent);
    } else if (addType == PopupAddType::Push) {
        StartRoutine(KeepAfterCreatePopup(previous, popup));
    } else {
        StartRoutine(DeleteAfterCreatePopup(previous, popup));
    }
    if (showTouchBlock) {
        if (TouchBlockingObject && !TouchBlockingObject->ActiveSelf()) {
            TouchBlockingObject->SetActive(true);
        }
        ++m_touchBlockStack;
    } else {
        // Independent popups never pass the erase in DeletePopup, so entries of destroyed ones are
        // swept out here before the new one joins.
        std::erase_if(m_touchBlockIgnorePopups, [](const auto& ignored) { return !ignored; });
        m_touchBlockIgnorePopups.emplace_back(popup);
    }
    return popup;
}

// The popup below stays on PopupList and is only asked to step aside; the new one goes on top when
// that is complete. Both are held by weak references because either may be destroyed during the
// wait.
engine::Routine PopupManager::KeepAfterCreatePopup(engine::Ref<engine::GameObject> previous,
                                                   engine::Ref<engine::GameObject> popup) {
    if (PopupBase* below = BaseOf(previous.Get())) {
        below->KeepAndDeletePopup(false);
    }
    // By reference: the routine's parameter outlives the wait (see engine::WaitUntil).
    co_await engine::WaitUntil{[&previous] {
        PopupBase* below = BaseOf(previous.Get());
        // A popup below that is gone also ends the wait, since it could no longer report
        // completion.
        return below == nullptr || below->IsKeepComplete();
    }};
    if (popup) {
        AddPopupObject(popup.Get(), false);
    }
}

engine::Routine PopupManager::DeleteAfterCreatePopup(engine::Ref<engine::GameObject> previous,
                                                     engine::Ref<engine::GameObject> popup) {
    if (PopupBase* below = BaseOf(previous.Get())) {
        below->KeepAndDeletePopup(true);
    }
    // By reference: the routine's parameter outlives the wait (see engine::WaitUntil).
    co_await engine::WaitUntil{[&previous] {
        PopupBase* below = BaseOf(previous.Get());
        return below == nullptr || below->IsDeletePossible();
    }};
    if (engine::GameObject* old = previous.Get()) {
        std::erase(PopupList, previous);
        engine::Destroy(old);
    }
    if (popup) {
        AddPopupObject(popup.Get(), false);
    }
}

void PopupManager::AddPopupObject(engine::GameObject* popupObject, bool independent) {
    PopupBase* popup = BaseOf(popupObject);
    if (popup == nullptr) {
        PopupUseTouchImpossible = false;
        return;
    }
    popupObject->SetActive(true);
    // Moving under another parent may alter the local scale, so the template's own is saved here
    // and put back afterwards.
    const engine::Vector3 scale = popupObject->transform()->LocalScale();
    if (PopupParent) {
        popupObject->transform()->SetParent(PopupParent->transform(), true);
    }
    // Last among its siblings: on equal render queue and depth, the later popup draws and takes
    // touches above the earlier ones.
    popupObject->transform()->SetAsLastSibling();
    popupObject->transform()->SetLocalScale(scale);
    popup->PopupAnimationTypeSetting();
    popup->PopupCreateNumber = PopupCreateTotalNumber;
    // The first stacked popup gets queue 3501 and depth 10, the second 3551 and 30. An independent
    // popup reads the current values without raising them: opened above one stacked popup it gets
    // 3551 and 30, and so does the next stacked popup. Sibling order decides between those two.
    if (engine::Panel* panel = popup->GetPanel()) {
        panel->renderQueue = engine::RenderQueue::StartAt;
        panel->startingRenderQueue = PanelDepth;
        panel->SetDepth(PopupCreateTotalPanelDepthNumber);
    }
    ++PopupCreateTotalNumber;
    if (!independent) {
        PanelDepth += kRenderQueueStep;
        PopupCreateTotalPanelDepthNumber += kPanelDepthStep;
        PopupList.emplace_back(popupObject);
    }
    // Both flags change before CreateInitialize, so a popup's CreateInit finds itself placed and
    // may request another popup without being refused.
    popup->m_bSettingComplete = true;
    PopupUseTouchImpossible = false;
    popup->CreateInitialize();
    if (popup->BackgroundObject) {
        popup->BackgroundObject->SetActive(true);
    }
}

bool PopupManager::Ignored(const engine::GameObject* popup) const {
    return std::any_of(m_touchBlockIgnorePopups.begin(), m_touchBlockIgnorePopups.end(),
                       [popup](const auto& ignored) { return ignored.Get() == popup; });
}

void PopupManager::DeletePopup(engine::GameObject* popupObject) {
    auto found = std::find_if(PopupList.begin(), PopupList.end(),
                              [popupObject](const auto& entry) { return entry.Get() == popupObject; });
    // The null test matters even after the search: an entry whose popup is gone also yields null
    // and would match a null argument.
    if (popupObject == nullptr || found == PopupList.end()) {
        return;
    }
    --m_currentPopups;
    PopupList.erase(found);
    if (Ignored(popupObject)) {
        std::erase_if(m_touchBlockIgnorePopups,
                      [popupObject](const auto& ignored) { return ignored.Get() == popupObject; });
    } else {
        // The shared blocker goes off only with the last popup that needs it. With two blocking
        // popups the stack is 2: the first close leaves the blocker on and lowers it to 1, the
        // second switches it off and lowers it to 0.
        if (m_touchBlockStack == 1 && TouchBlockingObject) {
            TouchBlockingObject->SetActive(false);
        }
        --m_touchBlockStack;
    }
    if (!PopupList.empty()) {
        if (PopupBase* top = BaseOf(PopupList.back().Get()); top != nullptr && top->IsKeepComplete()) {
            top->m_bShowInit = false;
        }
    }
    PopupUseTouchImpossible = false;
    PanelDepth -= kRenderQueueStep;
    PopupCreateTotalPanelDepthNumber -= kPanelDepthStep;
}

// Popups that don't block touches are passed over, so with one of them on top the blocking popup
// beneath is closed. The loop must end right after ClosePopup, which can erase from PopupList and
// invalidate the iterator. True means a popup was asked to close, even if its own ClosePopup
// declined.
bool PopupManager::AndroidBackKeyPopupCheck() {
    for (auto it = PopupList.rbegin(); it != PopupList.rend(); ++it) {
        engine::GameObject* popup = it->Get();
        if (popup == nullptr || Ignored(popup)) {
            continue;
        }
        if (PopupBase* base = BaseOf(popup)) {
            base->ClosePopup();
            return true;
        }
    }
    return false;
}

// Counts entries as they stand, including one whose popup is gone, which Popups() leaves out.
int32_t PopupManager::PopupOpenCount() const {
    return static_cast<int32_t>(PopupList.size());
}

std::vector<engine::GameObject*> PopupManager::Popups() const {
    std::vector<engine::GameObject*> popups;
    for (const auto& entry : PopupList) {
        if (entry) {
            popups.push_back(entry.Get());
        }
    }
    return popups;
}

bool PopupManager::TouchBlocked() const {
    return TouchBlockingObject && TouchBlockingObject->ActiveSelf();
}

void PopupManager::DeleteBackgroundAnimation() {
    if (PopupList.size() == 1) {
        StartRoutine(BackgroundAction(false));
    }
}

engine::Routine PopupManager::BackgroundAction(bool isActive) {
    (void)isActive;
    co_return;
}

void PopupManager::CloseAllPopup() {
    // Runs over the copy Popups() returns, because closing a popup takes it off PopupList during
    // the loop.
    for (engine::GameObject* popup : Popups()) {
        if (PopupBase* base = BaseOf(popup)) {
            base->ClosePopup();
        }
    }
    DeleteBackgroundAnimation();
    if (Bakcground) {
        Bakcground->SetAlpha(0.0f);
    }
}

// Forgets the stacked popups without closing or destroying them. Emptying the list belongs with
// restarting the numbers: DeletePopup ignores a popup it doesn't find, so a late close of a
// forgotten one can't push the counters below 3501 and 10.
void PopupManager::PopupReset() {
    PopupCreateTotalNumber = 0;
    PanelDepth = kFirstRenderQueue;
    PopupCreateTotalPanelDepthNumber = kFirstPanelDepth;
    PopupList.clear();
    if (Bakcground) {
        Bakcground->SetAlpha(0.0f);
    }
}

void PopupManager::Visible(bool visible) {
    if (PopupParent) {
        PopupParent->SetActive(visible);
    }
    if (TouchBlockingObject) {
        TouchBlockingObject->SetActive(visible);
    }
}

// Call it once the popup is placed, since AddPopupObject would move it back under PopupParent.
void PopupManager::SetIngamePopup(PopupBase* popup) {
    PopupManager* manager = Instance();
    if (popup == nullptr || manager == nullptr || !manager->IngamePopupParent) {
        return;
    }
    engine::Transform* t = popup->transform();
    t->SetParent(manager->IngamePopupParent->transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    if (engine::Panel* panel = popup->GetPanel()) {
        panel->sortingLayerName = kIngameLayer;
    }
}

// The action may close popups, as the loop runs over a copy of the list.
void PopupManager::DoAction(const std::function<void(engine::GameObject*)>& action) {
    for (engine::GameObject* popup : Popups()) {
        action(popup);
    }
}

}  // namespace ui
