/*
 * Keeps a full-size child clear of the banner; the inset is worked out when the component is
 * enabled, so a later change in the offset shows at the next enabling.
 */
#include "economy/ads/banner_safe_area.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"

namespace belay::economy {
namespace {

class BannerSafeArea : public Component {
 protected:
  void OnEnable() override {
    const bool hasBanner = ConfigSystem::GetBool(ConfigKey::BannerEnabled);
    GetNode().Stretched({.bottom = hasBanner ? AdManagerAdapter::GetBannerAdOffset() : 0});
  }
};

}  // namespace

Node& AddBannerSafeArea(Node& parent) {
  return parent.AddChild("AboveBanner").Stretched().Add<BannerSafeArea>().GetNode();
}

}  // namespace belay::economy
