// The unit information popup's name editor and its unit view's return.
#include "ui/units/cat_info_popup.h"

#include <gtest/gtest.h>

#include "tests/ui/popup_fixture.h"
#include "ui/text/label_text.h"

namespace {

// Stands in for the unit view that the popup gives back. It counts the returns and keeps the last
// tint, and it has no scene object or transform to offer.
class RecordedView : public ui::ITintedView {
public:
    void Return() override { ++returns; }
    engine::Transform* GetTransform() override { return nullptr; }
    engine::GameObject* GetSceneObject() override { return nullptr; }
    void SetTint(const engine::Color& color) override { tint = color; }
    int returns = 0;
    // Starts black so that finding white later proves that SetTint was called.
    engine::Color tint = engine::Color::Black();
};

class CatInfoPopupTest : public uitest::PopupFixture {
protected:
    // Builds by hand the parts that the name editor uses. NameShow is switched off while
    // NameChange stays on, which is the state of an open editor.
    CatInfoPopupTest() {
        object = engine::GameObject::Create("CatInfoPopup", root);
        popup = object->AddComponent<ui::CatInfoPopup>();
        popup->NameShow = engine::GameObject::Create("NameShow", object);
        popup->NameChange = engine::GameObject::Create("NameChange", object);
        popup->NewName = ui::MakeLabel(popup->NameChange.Get(), {});
        popup->NameShow->SetActive(false);
    }
    engine::GameObject* object = nullptr;
    ui::CatInfoPopup* popup = nullptr;
};

// The limit counts neither bytes nor whole characters. Nine Hangul syllables pass although they
// take 27 bytes in UTF-8, while a four-byte character counts as two: four of them and a letter
// make 9 and pass, five make 10 and fail. Spaces at the ends are cut before counting.
TEST(CatInfoPopupName, TakesOneToNineCharactersAfterTrimming) {
    struct Case {
        const char* text;
        bool taken;
    };
    const Case cases[] = {
        {"Ninechars", true},
        {"Tencharact", false},
        {"  Whiskers  ", true},
        {"   ", false},
        {"", false},
        {"가나다라마바사아자", true},
        {"가나다라마바사아자차", false},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
         "a",
         true},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::CatInfoPopup::IsAcceptableName(c.text), c.taken) << c.text;
    }
}

TEST_F(CatInfoPopupTest, ATooLongNameKeepsTheEditorOpenAndAFittingOneClosesIt) {
    popup->Name = ui::MakeLabel(object, {});
    popup->Name->SetText("Tabby");
    popup->NewName->SetText("Tencharact");
    popup->OnTouchConfirmChangeName();
    EXPECT_TRUE(popup->NameChange->ActiveSelf());
    EXPECT_FALSE(popup->NameShow->ActiveSelf());

    popup->NewName->SetText("Ninechars");
    popup->OnTouchConfirmChangeName();
    EXPECT_FALSE(popup->NameChange->ActiveSelf());
    EXPECT_TRUE(popup->NameShow->ActiveSelf());
    // Confirming closes the editor but does not write the new name into the shown label here.
    EXPECT_EQ(popup->Name->Text(), "Tabby");
}

TEST_F(CatInfoPopupTest, AfterClosingItReturnsItsViewTintedWhiteAndWithoutOneDoesNothing) {
    popup->afterClose();  // no view: nothing to return
    EXPECT_FALSE(ui::CatInfoPopup::IsShowing());

    RecordedView view;
    // The view lives on the test's stack and the popup holds only a pointer to it.
    popup->m_view = &view;
    popup->afterClose();
    EXPECT_EQ(view.returns, 1);
    EXPECT_EQ(view.tint, engine::Color::White());
    // The count stays at 1 because the popup let go of the view at the first close, so a repeated
    // close cannot return it twice.
    popup->afterClose();
    EXPECT_EQ(view.returns, 1);
}

}  // namespace
