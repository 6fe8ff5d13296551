/*
 * Keeps a node clear of the ad banner by refitting it to its parent on enable and at every late
 * update, so a new size or setting needs no call from outside.
 */
#include "views/banner_safe_area.h"

#include "config/config_system.h"
#include "framework/game_hooks.h"

namespace belay::views {

namespace {

class BannerSafeArea : public Component {
 public:
  explicit BannerSafeArea(Vec2 leastSize) : _leastSize(leastSize) {}

 protected:
  void OnEnable() override { Fit(); }
  // The parent's size follows the notch, and a purchase can take the banner away.
  void OnLateUpdate() override { Fit(); }

 private:
  void Fit() {
    const float banner = ConfigSystem::GetBool(ConfigKey::BannerEnabled) ? Hooks().bannerAdOffset() : 0;
    const Vec2 room = GetNode().Parent()->Size() - Vec2(0, banner);
    const auto share = [](float has, float needs) { return has > 0 && has < needs ? has / needs : 1.0f; };
    // With 800 of height where 1000 is needed, the scale is 0.8 and the node is sized 1000 high,
    // which covers 800 again. A least size of 0 never shrinks it.
    const float scale = std::min(share(room.x, _leastSize.x), share(room.y, _leastSize.y));
    GetNode().At(0, banner / 2).Sized(room / scale).Scaled(scale);
  }

  Vec2 _leastSize;
};

}  // namespace

Node& AddBannerSafeArea(Node& parent, float leastHeight, float leastWidth) {
  return parent.AddChild("AboveBanner").Add<BannerSafeArea>(Vec2(leastWidth, leastHeight)).GetNode();
}

}  // namespace belay::views
