/*
 * Runs the static RegisterTemplate of nine popup classes in turn. Another dialog joins them only
 * with its own include and its own call in RegisterDialogTemplates, since nothing here looks popup
 * classes up by itself.
 */
#include "ui/popup/dialog_templates.h"

#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/loading_notification_popup.h"
#include "ui/popup/notice_popup.h"
#include "ui/popup/overwrite_ask_popup.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/voc_popup.h"
#include "ui/popup/world2_battle_ask_popup.h"
#include "ui/popup/yes_or_no_popup.h"

namespace ui {

void RegisterDialogTemplates() {
    ToastPopup::RegisterTemplate();
    YesOrNoPopup::RegisterTemplate();
    ConfirmPopup::RegisterTemplate();
    AskWithPricePopup::RegisterTemplate();
    LoadingNotificationPopup::RegisterTemplate();
    OverwriteAskPopup::RegisterTemplate();
    VOCPopup::RegisterTemplate();
    NoticePopup::RegisterTemplate();
    World2BattleAskPopup::RegisterTemplate();
}

}  // namespace ui
