/*
 * Checks that a value stored while the application quits still reaches the preference file, and
 * that saving with no store open succeeds. The shared preferences are static, so each test opens
 * or closes them itself.
 */
#include <gtest/gtest.h>

#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "tests/engine/platform/temp_folder.h"

namespace {

// Stores a value in its quit handler, as the game's save does.
class StoresOnQuit : public engine::Behaviour {
public:
    // Setting a value changes memory only, so a save has to come after this handler has run.
    void OnApplicationQuit() override { engine::Preferences::SetString("LastWords", "goodbye"); }
};

TEST(PreferencesAtQuit, TheRuntimeWritesWhatQuitHandlersStored) {
    enginetest::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    engine::Preferences::Open(file);
    {
        engine::Runtime runtime;
        engine::GameObject::Create("Saver")->AddComponent<StoresOnQuit>();
        runtime.Tick(0.016f);
        runtime.NotifyApplicationQuit();
    }
    engine::Preferences::Close();

    // A store of its own reads the file, independent of the shared one.
    engine::PreferenceStore reread(file);
    EXPECT_EQ(reread.GetString("LastWords"), "goodbye");
}

TEST(PreferencesAtQuit, QuittingWithNoStoreOpenWritesNothing) {
    engine::Preferences::Close();
    EXPECT_TRUE(engine::Preferences::SaveIfOpen());
}

}  // namespace
