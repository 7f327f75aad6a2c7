#pragma once
// The progression counters' place in the game: item combinations, paid upgrades, hero-piece
// draws and decorations built move the achievement counters and the guide missions; the
// dungeon's kills and clears move the daily and guide missions and post the ranking; the balance
// constants read the guide missions taken; the director's fixed step counts the daily missions'
// play minutes; and the server session hands the rankings their scores and answers, starts
// their periodic post and, with the server clock, the daily missions. Part of the composition
// root (GameRoot). When it goes, the rankings and daily missions forget what they held for the
// run (entries, requests, routines).

#include "framework/hooks/hook_handle.h"

namespace game {

class ProgressionLinks {
public:
    ProgressionLinks();
    ~ProgressionLinks();
    ProgressionLinks(const ProgressionLinks&) = delete;
    ProgressionLinks& operator=(const ProgressionLinks&) = delete;

private:
    framework::HookHandles m_installed;
};

}  // namespace game
