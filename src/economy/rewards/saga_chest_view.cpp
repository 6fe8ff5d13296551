#include "economy/ads/ad_widgets.h"
#include "economy/rewards/saga_chest_screen.h"
#include "framework/audio/audio_manager.h"
#include "ui_kit/kit.h"

namespace belay::economy {
namespace {

using namespace ui_kit;

constexpr float kOpensAt = SagaChestScreen::kAppearWaitDuration;
constexpr float kRowY = 440;

// It rattles, bursts open, and the rewards rise out of it.
SagaChest2& AddContainer(Node& step, std::string title, const char* closedSprite, const char* openSprite,
                         Action onCollected = {}) {
  auto& container = step.Add<SagaChest2>();
  PlateOf(AddRibbon(step, std::move(title), Hue::Orange)).At(0, 820);
  AddShine(step, 1100).At(0, -40);
  Node& box = step.AddChild("Box").At(0, -40);
  Node& closed = AddImage(box, closedSprite, Vec2(560)).GetNode();
  Node& open = AddImage(box, openSprite, Vec2(560)).GetNode().Inactive();
  Node& row = AddRow(step, 50).At(0, kRowY);
  container.rewardRow = row;
  Particles& confetti = AddConfetti(step);

  const Clip rise = PopIn(row, 0.45f).MoveY(row, {{0, -kRowY}, {0.45f, 0, Ease::OutBack}});
  Clip collect = Clip("Collect")
                     .Active(closed, true)
                     .Active(open, false)
                     .Rotation(box, {{0.3f, 0}, {0.42f, 8}, {0.54f, -8}, {0.66f, 8}, {0.78f, -8}, {kOpensAt, 0}})
                     .Scale(box, {{0.3f, 1}, {kOpensAt - 0.05f, 0.88f}, {kOpensAt + 0.1f, 1.2f}, {kOpensAt + 0.3f, 1}})
                     .Active(closed, false, kOpensAt)
                     .Active(open, true, kOpensAt)
                     .Alpha(row, {{kOpensAt, 0}, {kOpensAt + 0.1f, 1}})
                     .With(rise, kOpensAt)
                     .At(kOpensAt, [&confetti] {
                       confetti.Play();
                       AudioManager::PlayAudio(AudioType::SagaChestClaim);
                     });
  if (onCollected) collect.At(kOpensAt + SagaChestScreen::kCollectWaitDuration, std::move(onCollected));
  container.chestAnimator =
      step.Add<Animator>().Add(collect).Add(Beckon(box, 1.6f).Active(closed, true).Active(open, false).Named("Idle"));
  return container;
}

}  // namespace

void BuildSagaChestScreen(Node& root) {
  auto& screen = root.Add<SagaChestScreen>();
  Node& area = AddOverlay(root);
  screen.freeStep = area.AddChild("FreeStep").Stretched();
  screen.chest = AddContainer(*screen.freeStep, "Trail Chest", "items/chest_medium", "items/chest_medium_open");

  Node& adStep = area.AddChild("AdStep").Stretched().Inactive();
  screen.adStep = adStep;
  screen.giftBox = AddContainer(adStep, "Bonus Gift!", "items/gift_purple", "items/gift_open_purple",
                                [&screen] { screen.OnClaimEnd(); });
  screen.adClaimButton = AddAdButton(adStep, "WatchAd", "Claim");
  screen.adClaimButton->GetNode().At(0, -560);
  screen.noThanksButton = AddTextButton(adStep, "NoThanks", "No thanks", Outlined(60));
  screen.noThanksButton->GetNode().At(0, -770);
  Animate(adStep, PopIn(adStep));
}

}  // namespace belay::economy
