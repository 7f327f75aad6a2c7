#pragma once
// The popup showcase: the game's UI root over a plain backdrop, for checking the dialogs by eye
// and by hand. Interactive, it opens a confirmation, a toast over it and a yes/no question on
// top, and writes what each answer did on the backdrop; clicked through, it opens them again.
// For pictures, it shows every sample of the registered popups (ui::PopupRegistry) in Korean,
// Japanese and English in turn and saves each as a PNG drawn by the software renderer, then ends
// the run. `herotown --popups [ko|ja|en]`,
// `herotown --popup-shots FOLDER`.

#include <memory>
#include <string>
#include <vector>

#include "battleview/units/unit_view_makers.h"
#include "engine/render/sdl_renderer.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "framework/text/supported_languages.h"

namespace devtools {

class PopupShowcase : public engine::Behaviour {
public:
    // Builds the UI root, the backdrop and the showcase, in the language.
    static PopupShowcase* Build(framework::SupportedLanguages language);

    // Opens the three stacked dialogs (again once all are answered).
    void OpenStack();
    // The same, once the window has had time to show.
    void OpenStackSoon();
    // Saves a picture of every popup sample in the three languages into the folder, then quits.
    void SaveShots(std::string folder);

    const std::vector<std::string>& Heard() const { return m_heard; }

    // Closes every popup, and those a closing popup opens.
    static void CloseEverything();

private:
    engine::Routine OpenAfterStart();
    engine::Routine WatchStack();
    engine::Routine TakeShots(std::string folder);
    void Hear(const std::string& what);

    engine::Ref<engine::Label> m_status;
    std::vector<std::string> m_heard;
    std::unique_ptr<engine::SdlRenderer> m_camera;
    // The popups' live heroes stand on pooled skeletons, as over the main screen.
    std::unique_ptr<battleview::SkeletonUnitViewMakers> m_unitViews;
};

}  // namespace devtools
