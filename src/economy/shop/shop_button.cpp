#include "economy/shop/shop_button.h"

#include "economy/shop/shop_screen_parameters.h"
#include "engine/scene/node.h"
#include "framework/screens/screen_manager.h"

namespace belay::economy {
namespace {

void OpenShop(std::string source) {
  ShopScreenParameters parameters;
  parameters.source = std::move(source);
  ScreenManager::ShowScreen(ScreenType::ShopScreen, parameters);
}

}  // namespace

void ShopButton::OnStart() {
  if (!ShopHelper::IsEnabled()) return GetNode().SetActive(false);
  button->AddListener(this, [] { OpenShop("shop"); });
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
