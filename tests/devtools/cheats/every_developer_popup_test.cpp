// The developer tools' popups through the every-popup check, in each of the five languages.
#include "tests/ui/popup/every_popup.h"

namespace {

INSTANTIATE_TEST_SUITE_P(Developer, EveryPopup,
                         ::testing::ValuesIn(EveryKindInEveryLanguage({ui::ZrPopupType::CheatPopup})),
                         CaseName);

}  // namespace
