/*
 * Drives the menu's Play button from three sides: the menu flow shuts and opens it, the multiplier
 * events light its glow, and a click starts the level. Subscriptions are made in OnCreate, while
 * OnStart wires the pointer and catches up with whatever began earlier. A click passes the play
 * checks first, then goes to the pre-booster screen, the survivor event or the game scene.
 */
#include "meta/map/menu_play_button.h"

#include "config/config_system.h"
#include "framework/events/game_controller_data.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/current_level.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "meta/flow/menu_flow_manager_base.h"
#include "meta/map/enter_gameplay_helper.h"

namespace belay::meta {
namespace {

using gameplay::LevelHelper;
using gameplay::LevelType;

}  // namespace

void MenuPlayButton::OnCreate() {
  live_events::MultiplierManager::onX2MultiplierActivated.Subscribe(
      this, std::bind_front(&MenuPlayButton::OnX2MultiplierActivated, this));
  InventoryHelper::RegisterTracker(this, InventoryItemType::X2Multiplier, [this](int count) {
    // Only puts the glow out. Lighting it is left to OnX2MultiplierActivated, so a raised count
    // alone does not show it before the animation is over.
    if (count == 0) x2VFX->SetActive(false);
  });
  MenuFlowManagerBase::onInputBlocked.Subscribe(this, [this] { OnFlowStarted(); });
  MenuFlowManagerBase::onInputEnabled.Subscribe(this, [this] { OnFlowInputEnable(); });
}

void MenuPlayButton::OnEnable() {
  animator->Play("PlayButtonNormal");
  levelText->SetText(LevelTextPrefix + std::to_string(LevelHelper::GetLevelIndex()));
  UpdateVisuals();
}

void MenuPlayButton::OnStart() {
  button->AddListener(this, [this] { OnButtonClicked(); });
  button->onPointerDown.Subscribe(this, [this] { PlayPressAnim(); });
  button->onPointerUp.Subscribe(this, [this] { animator->Play("PlayButtonNormal"); });
  x2VFX->SetActive(InventoryHelper::GetInventoryItem(InventoryItemType::X2Multiplier) > 0);
  // The block may have begun before this button subscribed, and then onInputBlocked was not heard.
  if (MenuFlowManagerBase::IsInputBlocked()) OnFlowStarted();
}

void MenuPlayButton::UpdateVisuals() {
  const auto type = static_cast<size_t>(gameplay::CurrentLevelType());
  levelNamesParent->SetActive(gameplay::CurrentLevelType() != LevelType::Normal);
  for (size_t i = 0; i < levelTypeVisuals.size(); ++i) levelTypeVisuals[i]->SetActive(i == type);
  // The labels run one behind the types: type 2 lights visual 2 and label 1, and type 0 lights no
  // label.
  for (size_t i = 0; i < levelTypeTexts.size(); ++i) levelTypeTexts[i]->SetActive(i + 1 == type);
}

void MenuPlayButton::PlayPressAnim() { animator->Play("PlayButtonPressed"); }

void MenuPlayButton::PlayProgressAnimation() {
  // This clip calls UpdateVisuals itself at its start and then returns to the normal pulse.
  if (gameplay::CurrentLevelType() != LevelType::Normal) animator->Play("UpdatePlayButtonVisuals");
}

void MenuPlayButton::OnX2MultiplierActivated(bool isAfterAnimation, bool isGoingToPlayButton) {
  if (!isAfterAnimation) return;
  if (isGoingToPlayButton) x2HitAnimation->Play("Hit");
  x2VFX->SetActive(true);
}

void MenuPlayButton::OnButtonClicked() {
  // The flag is tested first, so a click during a load runs no check and no onFail.
  if (_sceneLoadInProgress || !EnterGameplayHelper::TryEnterGameplay()) return;
  if (ConfigSystem::GetBool(ConfigKey::PreBoosterEnabled))
    return ScreenManager::ShowScreen(ScreenType::PreBoosterScreen);

  const bool isSurvivor = gameplay::CurrentLevelType() == LevelType::SurvivorMode;
  // With no subscriber, raising the survivor event starts nothing, so the flag stays false and the
  // button still answers. The pre-booster path above leaves it false too.
  _sceneLoadInProgress = !isSurvivor || SurvivorAdapter::OnPlayButtonClick.HasSubscribers();
  // Both parameters are set before the event or the load, so that whoever takes over finds them
  // ready.
  SceneHandler::SetSceneLoadParameter(SceneLoadParametersKeys::LevelIndex, LevelHelper::GetLevelIndex());
  SceneHandler::SetSceneLoadParameter(SceneLoadParametersKeys::GameStartType,
                                      isSurvivor ? GameType::SurvivorMode : GameType::Normal);
  if (isSurvivor) return SurvivorAdapter::OnPlayButtonClick.Raise();
  SceneHandler::LoadScene(SceneType::Game, "MenuPlayButton");
}

}  // namespace belay::meta
