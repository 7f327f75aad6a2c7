#pragma once
// The scenes the engine loads by name, the preferences the start-up scenes read and write, and
// the atlases of their pictures.

namespace screens {

inline constexpr const char* kLogoScene = "LogoScene";
inline constexpr const char* kTitleScene = "TitleScene";
inline constexpr const char* kStoryScene = "StoryScene";
inline constexpr const char* kMainScene = "MainScene";

// 1 (the default) plays music; only the presence of "StoryShown" counts.
inline constexpr const char* kBgmPreference = "BGM";
inline constexpr const char* kStoryShownPreference = "StoryShown";

inline constexpr const char* kLogoAtlas = "Art/Logo";
inline constexpr const char* kTitleAtlas = "Art/Title";
inline constexpr const char* kStoryAtlas = "Art/Story";
inline constexpr const char* kTitleMusic = "Sound/bgm_title";

}  // namespace screens
