#pragma once
// What tower wins count into beyond the player record: the daily mission of tower clears (a
// challenge-tower win) and the ranking's post (a win in either tower). The composition root
// installs the entry of each feature that has landed; an entry not installed counts nothing.

#include "framework/hooks/hook.h"

namespace game {

struct TowerProgressHooks {
    // A challenge-tower win (daily mission TowerClear).
    framework::Hook<void()> towerCleared;
    // After a win in either tower: the ranking posts the player's score, with no callback.
    framework::Hook<void()> postRanking;

    static TowerProgressHooks& Instance() {
        static TowerProgressHooks hooks;
        return hooks;
    }
};

}  // namespace game
