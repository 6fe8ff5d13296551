#include "economy/shop/shop_button.h"

#include "economy/shop/shop_screen_parameters.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "framework/screens/screen_manager.h"
#include "meta/flow/menu_flow_manager_base.h"

namespace belay::economy {
namespace {

void OpenShop(std::string source) {
  ShopScreenParameters parameters;
  parameters.source = std::move(source);
  ScreenManager::ShowScreen(ScreenType::ShopScreen, parameters);
}

// The last pop-up may still be on its way out; one that stays leaves the shop unopened.
Routine OpenShopOnceClear() {
  for (int frame = 0; frame < kFramesPerSecond && ScreenManager::isAnyPanelOpen(); ++frame) co_await NextFrame();
  if (!ScreenManager::isAnyPanelOpen()) OpenShop("shop");
}

}  // namespace

void ShopButton::OnStart() {
  if (!ShopHelper::IsEnabled()) return GetNode().SetActive(false);
  button->AddListener(this, [] { OpenShop("shop"); });
  // A press that the menu's pop-ups held back still leads to the shop, after them.
  meta::MenuFlowManagerBase::onInputEnabled.Subscribe(this, [this] {
    const std::optional<Vec2> press = meta::MenuFlowManagerBase::HeldPress();
    const Node& node = button->GetNode();
    if (press && node.LocalToScreen().Bounds(node.LocalRect()).Contains(*press))
      StartRoutine(this, OpenShopOnceClear());
  });
  // However the shop was opened or left, the chest may have been claimed in it.
  ScreenManager::OnScreenClosed.Subscribe(this, [this](ScreenType type) {
    if (type == ScreenType::ShopScreen) RefreshBadge();
  });
}

void ShopButton::RefreshBadge() {
  const bool introduced = PersistenceManager::Get(ShopHelper::PersistedTypes::FreeChestIntroScreenShown);
  introduced&& ShopHelper::IsNotificationAvailable() ? PlayCollectAnim() : notification->SetActive(false);
}

void ShopButton::PlayCollectAnim() {
  notification->SetActive(true);
  animator->Play(kBadgeState);
}

void ShopButtonHUD::OnCreate() {
  button->ClearListeners();
  button->AddListener(this, [this] { OpenShop("menu_" + source + "_hud"); });
}

}  // namespace belay::economy
