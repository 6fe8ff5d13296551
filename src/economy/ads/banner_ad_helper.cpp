/*
 * Loads the bottom banner and shows it over a coloured strip that follows its height. The
 * constructor registers the mediation callbacks and then, if a banner is wanted, offers the load
 * to the external networks, creating the banner itself when they decline. A finished load comes
 * back to ShowBanner, which builds the strip on first use.
 */
#include "economy/ads/banner_ad_helper.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "economy/ads/ad_reports.h"
#include "economy/ads/external_networks_adapter.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "ui_kit/theme.h"

namespace belay::economy {
namespace {

constexpr Color kBannerBackground{0.25f, 0.35f, 0.63f, 1};

bool IsBannerWanted() { return !AdManagerAdapter::IsNoAd() && ConfigSystem::GetBool(ConfigKey::BannerEnabled); }

// Hangs below the bottom edge, moved up by the banner's height, which follows the window's shape.
class NoAdBannerContainer : public Component {
  void OnStart() override {
    AdManagerAdapter::OnNoAdSuccess.Subscribe(this, [this] { GetNode().SetActive(false); });
  }
  void OnLateUpdate() override { GetNode().position.y = AdManagerAdapter::GetBannerAdOffset(); }
};

Node& BuildBannerCanvas() {
  Node& canvas = Scenes::PersistentRoot().AddCanvas("BannerCanvas", SortingLayer::Overlay, -2);
  // Pinned by its top to the screen's bottom edge, the strip is out of sight at offset 0, and
  // raising it shows just as much of it as the banner covers.
  Node& strip = canvas.AddChild("BannerStrip").At(kBottom, 0, 0).Pivoted(kTop).Sized(0, 400).FullWidth();
  AddFill(strip, ui_kit::kInk).GetNode().Stretched({.top = -6});
  strip.Add<NoAdBannerContainer>();
  return strip;
}

}  // namespace

BannerAdHelper::BannerAdHelper() {
  const auto onRevenuePaid = [](const sdk::AdInfo& adInfo) {
    AdReports::CountImpression(AdType::Banner);
    AdReports::OnAdRevenuePaid(AdType::Banner, adInfo);
  };
  // The loaded callback keeps this, so the helper must stay at one address while the service can
  // call back.
  sdk::Mediation::SetCallbacks(sdk::AdFormat::Banner,
                               {.loaded = [this](const sdk::AdInfo&) { ShowBanner(); }, .revenuePaid = onRevenuePaid});
  if (IsBannerWanted() && !AdManagerExternalNetworksAdapter::TryLoadAd(AdType::Banner)) CreateBannerAd();
}

void BannerAdHelper::CreateBannerAd() { sdk::Mediation::CreateBanner(AdUnitOf(AdType::Banner), kBannerBackground); }

void BannerAdHelper::ShowBanner() {
  if (!_noAdBannerContainer) _noAdBannerContainer = BuildBannerCanvas();
  // Checked again here, since the player may have bought no-ads while the banner was loading.
  _noAdBannerContainer->SetActive(IsBannerWanted());
  if (!IsBannerWanted()) return HideBanner();
  sdk::Mediation::ShowBanner(AdUnitOf(AdType::Banner));
}

void BannerAdHelper::HideBanner() { sdk::Mediation::HideBanner(AdUnitOf(AdType::Banner)); }

}  // namespace belay::economy
