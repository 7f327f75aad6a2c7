#pragma once
// The store-upgrade battle's screen as the main scene holds it, built in code on a 1280 x 720
// screen: the arena behind, the heroes' and the enemy's gauges along the top with the enemy's HP
// left under its gauge, the heroes' five tier places on the left and the enemy's on the right,
// the give-up button at the top right and the result panel in the middle. It starts hidden.

namespace engine {
class GameObject;
}

namespace battleview {

class StoreUpgradeBattleViewController;

// The screen under parent, with its views behind the model's port while parent lives.
StoreUpgradeBattleViewController* BuildStoreUpgradeBattleScreen(engine::GameObject* parent);

}  // namespace battleview
