#pragma once

#include "engine/scene/node.h"

namespace belay::economy {

// The bottom banner, and the strip of colour behind it.
class BannerAdHelper {
 public:
  BannerAdHelper();
  BannerAdHelper(const BannerAdHelper&) = delete;
  BannerAdHelper& operator=(const BannerAdHelper&) = delete;

  static void CreateBannerAd();
  void ShowBanner();
  void HideBanner();

 private:
  Handle<Node> _noAdBannerContainer;
};

}  // namespace belay::economy
