#pragma once

namespace belay::economy {

// The bid-floor network keeps its place at the head of the load order and its switch, BidFloorEnabled, but no
// provider backs it on this platform: it registers no start and no loaders, so every load and show passes it by.
class BidFloorManager {
 public:
  static void AddSelf() {}
};

}  // namespace belay::economy
