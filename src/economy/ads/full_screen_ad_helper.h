#pragma once

#include "economy/ads/ad_manager_adapter.h"
#include "economy/ads/ad_types.h"
#include "engine/core/parameters.h"
#include "sdk/mediation.h"

namespace belay::economy {

// What rewarded and interstitial ads have in common: keeping one loaded, showing it, and reporting both.
// A helper lasts for the rest of the run.
class FullScreenAdHelper {
 public:
  FullScreenAdHelper(const FullScreenAdHelper&) = delete;
  FullScreenAdHelper& operator=(const FullScreenAdHelper&) = delete;

  virtual void ShowAd(const AdCallerInfo& callerInfo, const AdCompletion& onComplete) = 0;
  bool IsAdReady() const;
  bool LoadAd() const;
  // Starts the analytics of a new load; a retry goes on with those of the load that failed.
  void OnLoadAdTrigger();

 protected:
  explicit FullScreenAdHelper(AdType type);
  ~FullScreenAdHelper() = default;

  virtual void OnRewardReceived() {}
  virtual void OnHidden() = 0;

  // Blocks every button until the returned completion is called.
  AdCompletion BlockButtonsUntil(AdCompletion onComplete) const;
  // False, after completing with Failed, when no ad is ready.
  bool TryStart(const AdCallerInfo& callerInfo, AdCompletion onComplete);
  void ReportWatched() const;
  void LoadNext() const;

  AdCompletion _currentOnCompleteAction;

 private:
  void OnLoaded(const sdk::AdInfo& adInfo);
  void OnLoadFailed(const std::string& adUnitId, const sdk::AdError& error);
  void OnDisplayFailed();
  void SendAdEvent(const char* name, const std::string& triggerId) const;

  const AdType _type;
  const sdk::AdFormat _format;
  // As analytics calls the format.
  const std::string _name;
  Parameters _lastRequestParameters;
  std::optional<sdk::AdInfo> _adInfo;
  std::string _lastAdGuid;
  AdCallerInfo _lastAdCallerInfo;
  int _retryAttempt = 0;
  int _requestCountInSession = 0;
};

}  // namespace belay::economy
