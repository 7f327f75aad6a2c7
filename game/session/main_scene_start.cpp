/*
 * Forwards the start-up port's calls to the character offers, the tutorial's play and the first
 * world's rewards.
 */
#include "game/session/main_scene_start.h"

#include "game/battle/first_world_battle_status.h"
#include "game/progression/economy/character_offer_model.h"
#include "game/progression/tutorial/tutorial_play.h"

namespace game {

MainSceneStart::MainSceneStart(std::weak_ptr<TutorialPlay> tutorial)
    : m_tutorial(std::move(tutorial)), m_installed(StartupPort::Install(*this)) {}

void MainSceneStart::InitCharacterOffer() {
    CharacterOfferModel::Init();
}

// The play is held weakly: if it has already gone, the call does nothing, and this object does not
// prolong its life.
void MainSceneStart::TutorialLoadFinished() {
    if (const std::shared_ptr<TutorialPlay> play = m_tutorial.lock()) {
        play->LoadFinished();
    }
}

void MainSceneStart::TestAndStartFirstWorldRewarding() {
    FirstWorldBattleStatus::Instance().TestAndStartRewarding();
}

}  // namespace game
