/*
 * Asks for a star rating at set levels and leads high ratings on to the store's review. The flow
 * item either completes at once or gives its completion to the screen. From there Close runs it
 * after a cancel or a low rating, while a high rating hands it to RateUsManager. The manager then
 * runs it when the request fails, times out or the launched review reports back.
 */
#include "meta/settings/rate_us.h"

#include "analytics/analytics_manager.h"
#include "engine/core/routine.h"
#include "engine/scene/scenes.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/level_helper.h"
#include "sdk/store_review.h"

namespace belay::meta {
namespace {

// Set once the store grants the request, before the review is launched, so it counts requests
// granted and not reviews written.
constexpr PersistedItem<bool> kIsRated{"IsRated", false};
constexpr int kStartLevel = 6;
constexpr int kFrequency = 30;
constexpr float kDelayBeforeHide = 1.5f;
// The menu is blocked while the store is being asked.
constexpr float kStorePatience = 5;

bool Succeeded(sdk::ReviewErrorCode code) {
  if (code != sdk::ReviewErrorCode::NoError) Log::Error("{}", code);
  return code == sdk::ReviewErrorCode::NoError;
}

// Empty until Init has run, which is what Init and RequestStoreReview test for.
Handle<RateUsManager>& TheInstance() {
  static Handle<RateUsManager> instance;
  return instance;
}

}  // namespace

void RateUsManager::Init() {
  if (TheInstance()) return;
  TheInstance() = Scenes::PersistentRoot().AddChild("RateUsManager").Add<RateUsManager>();
}

Handle<RateUsManager> RateUsManager::Instance() { return TheInstance(); }

bool RateUsManager::ShouldShowRateUs() {
  // Index 7 gives 0 and 37 gives 30, both divisible by 30. Index 3 gives -4, whose remainder is
  // -4, so early levels don't match.
  return (gameplay::LevelHelper::GetLevelIndex() - kStartLevel - 1) % kFrequency == 0 &&
         !PersistenceManager::Get(kIsRated);
}

void RateUsManager::RequestStoreReview(Action onComplete) {
  if (!Instance()) {
    Log::Error("The rate-us manager was never made; the review is skipped");
    return Invoke(onComplete);
  }
  // Races the store's answer: whichever comes first decides, and onComplete runs for one of them.
  const RoutineHandle waiting = CallAfter(
      Instance(), kStorePatience, [onComplete] { Invoke(onComplete); }, TimeBase::Real);
  sdk::StoreReview::RequestReviewFlow([waiting, onComplete](sdk::ReviewErrorCode requested) {
    // The time ran out and the flow has gone on, so a late answer must neither complete again nor
    // open the review over the game.
    if (!waiting.IsRunning()) return;
    waiting.Stop();
    if (!Succeeded(requested)) return Invoke(onComplete);
    PersistenceManager::Set(kIsRated, true);
    sdk::StoreReview::LaunchReviewFlow([onComplete](sdk::ReviewErrorCode launched) {
      // Called for its logging; the flow goes on whatever the result.
      Succeeded(launched);
      Invoke(onComplete);
    });
  });
}

void RateUsFlowItem::Process(Action onComplete) {
  if (!RateUsManager::ShouldShowRateUs()) return Invoke(onComplete);
  ScreenManager::ShowScreen(ScreenType::RateUsScreen, std::move(onComplete));
}

void RateUsScreen::PrepareOnce() {
  cancelButton->AddListener(this, [this] { Close(); });
  // Captures i by value; the first star has index 0 and reports 1.
  for (size_t i = 0; i < activeStars.size(); ++i)
    activeStars[i].button->AddListener(this, [this, i] { OnStarTapped(i + 1); });
}

void RateUsScreen::Prepare(const BaseScreenParameters& parameters) {
  OnCompleteScreen::Prepare(parameters);
  for (const Star& star : activeStars) star.filled->SetActive(false);
  question->blocksPointer = true;
  question->SetActive(true);
  thankYouText->SetActive(false);
}

void RateUsScreen::OnStarTapped(size_t count) {
  AnalyticsManager::SendEvent("store_review", {{"star", std::to_string(count)}});
  // Blocks further taps during the second before Decide, which would otherwise send more events
  // and decide again. Prepare lifts the block.
  question->blocksPointer = false;
  for (size_t i = 0; i < count; ++i) activeStars[i].filled->SetActive(true);
  CallAfter(WhileEnabled(), 1, [this, count] { Decide(count > 3); });
}

void RateUsScreen::Decide(bool isOkForStoreReview) {
  if (isOkForStoreReview) {
    HideScreen();
    // Moves the completion out of the screen and leaves null behind, so the screen can't run it as
    // well as the manager.
    return RateUsManager::RequestStoreReview(std::exchange(OnComplete, nullptr));
  }
  question->SetActive(false);
  thankYouText->SetActive(true);
  CallAfter(WhileEnabled(), kDelayBeforeHide, [this] { Close(); });
}

// Hides first, so whatever the completion opens comes after this screen has been told to go.
void RateUsScreen::Close() {
  HideScreen();
  TriggerOnComplete();
}

}  // namespace belay::meta
