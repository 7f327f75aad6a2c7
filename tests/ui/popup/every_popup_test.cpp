// Every popup kind the interface layer registers, through the every-popup check.
#include "tests/ui/popup/every_popup.h"

namespace {

INSTANTIATE_TEST_SUITE_P(Registered, EveryPopup, ::testing::ValuesIn(EveryKindInEveryLanguage()), CaseName);

}  // namespace
