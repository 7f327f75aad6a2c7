#pragma once
// What the tutorial's play asks of the dungeon, installed by the composition root: the captain's
// introduction started (the captain walking into the dungeon with its balloon), and the
// dungeon's tutorial fight ended (the captain goes and the floor's monster comes again). The
// captain's state tells the end of its lines through captainMessagesFinished, which the root
// points at the tutorial's play. Entries not installed do nothing.

#include "framework/hooks/hook.h"

namespace game {

struct TutorialLinks {
    framework::Hook<void()> startCaptainIntroduction;
    framework::Hook<void()> exitTutorialFight;
    framework::Hook<void()> captainMessagesFinished;

    static TutorialLinks& Instance() {
        static TutorialLinks links;
        return links;
    }
};

}  // namespace game
