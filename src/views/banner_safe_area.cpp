#include "views/banner_safe_area.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"

namespace belay::views {

using economy::AdManagerAdapter;

namespace {

class BannerSafeArea : public Component {
 public:
  explicit BannerSafeArea(float leastHeight) : _leastHeight(leastHeight) {}

 protected:
  void OnEnable() override { Fit(); }
  // The parent's size follows the notch, and a purchase can take the banner away.
  void OnLateUpdate() override { Fit(); }

 private:
  void Fit() {
    const float banner = ConfigSystem::GetBool(ConfigKey::BannerEnabled) ? AdManagerAdapter::GetBannerAdOffset() : 0;
    const Vec2 room = GetNode().Parent()->Size() - Vec2(0, banner);
    const float scale = room.y > 0 && room.y < _leastHeight ? room.y / _leastHeight : 1;
    GetNode().At(0, banner / 2).Sized(room / scale).Scaled(scale);
  }

  float _leastHeight;
};

}  // namespace

Node& AddBannerSafeArea(Node& parent, float leastHeight) {
  return parent.AddChild("AboveBanner").Add<BannerSafeArea>(leastHeight).GetNode();
}

}  // namespace belay::views
