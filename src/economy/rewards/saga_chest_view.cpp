/*
 * Builds a screen of two steps over one overlay: the chest step, active from the start, and the
 * gift step, which starts switched off. Both steps get the same kind of container and the same
 * opening clip, timed from the screen's own wait constants so that the rewards move at the moment
 * the lid opens. The builders leave handles to the nodes, texts and animators on the screen and
 * its chest component, and the clips are told apart by name. The gift step's two claim clips
 * report back through OnClaimEnd.
 */
#include "economy/rewards/saga_chest_screen.h"
#include "framework/audio/audio_manager.h"
#include "ui_kit/kit.h"
#include "views/ad_button.h"

namespace belay::economy {

using views::AddAdButton;
namespace {

using namespace ui_kit;

constexpr float kOpensAt = SagaChestScreen::kAppearWaitDuration;
// 0.9 + 1.7 = 2.6 seconds from the start of a claim clip, which is when the gift step calls
// OnClaimEnd. Animation added to a claim clip has to finish before this to be seen in full.
constexpr float kClaimEndsAt = kOpensAt + SagaChestScreen::kCollectWaitDuration;
// Height of the reward row above the middle of its step. Rise uses it again, negated, to start a
// reward down at the container, so the row and the rise stay in agreement when it changes.
constexpr float kRowY = 440;
constexpr float kPairX = 190;

// A container before a shine, shut and open, and the confetti for its opening.
struct Container {
  // The closed and open images are both children of the box, so turning or scaling the box carries
  // whichever of them is showing.
  Node& box;
  Node& closed;
  Node& open;
  Particles& confetti;
};

// The order of the calls is the drawing order: shine, then box, then confetti in front. Both
// images have the same size and place, so swapping them does not shift the container.
Container AddContainer(Node& step, std::string title, const char* closedSprite, const char* openSprite) {
  PlateOf(AddRibbon(step, std::move(title), Hue::Orange)).At(0, 820);
  AddShine(step, 1100).At(0, -40);
  Node& box = step.AddChild("Box").At(0, -40);
  Node& closed = AddImage(box, closedSprite, Vec2(560)).GetNode();
  Node& open = AddImage(box, openSprite, Vec2(560)).GetNode().Inactive();
  return {box, closed, open, AddConfetti(step)};
}

// It rattles and bursts open.
Clip Opening(std::string name, const Container& container) {
  // The first two tracks shut the container again, so the clip starts correctly even after an
  // earlier one left it open. The box rattles from 0.3 to 0.78 seconds, is squeezed to 0.88 at
  // 0.85, swells to 1.2 at 1.0 and settles at 1.2 seconds. The images swap at 0.9, in the middle
  // of that jump, which covers the change.
  return Clip(std::move(name))
      .Active(container.closed, true)
      .Active(container.open, false)
      .Rotation(container.box, {{0.3f, 0}, {0.42f, 8}, {0.54f, -8}, {0.66f, 8}, {0.78f, -8}, {kOpensAt, 0}})
      .Scale(container.box, {{0.3f, 1}, {kOpensAt - 0.05f, 0.88f}, {kOpensAt + 0.1f, 1.2f}, {kOpensAt + 0.3f, 1}})
      .Active(container.closed, false, kOpensAt)
      .Active(container.open, true, kOpensAt)
      .At(kOpensAt, [&confetti = container.confetti] {
        // The capture binds to the particles themselves and not to the Container, which is a local
        // of the builder and is gone by the time the clip plays.
        confetti.Play();
        AudioManager::PlayAudio(AudioType::SagaChestClaim);
      });
}

// A reward out of the chest: from inside it up to its place above, at x.
Clip Rise(Node& plate, float x) {
  // Times count from where the clip is placed in another, and the moves are offsets from the
  // plate's resting place. The row is at 440, so an offset of -440 starts the plate at height 0 in
  // the step, close to the box at -40.
  return PopIn(plate, 0.45f)
      .MoveX(plate, {{0, 0}, {0.45f, x, Ease::OutBack}})
      .MoveY(plate, {{0, -kRowY}, {0.45f, 0, Ease::OutBack}})
      .Alpha(plate, {{0, 0}, {0.1f, 1}});
}

void AddChest(SagaChestScreen& screen, Node& step) {
  const Container container = AddContainer(step, "Trail Chest", "items/chest_medium", "items/chest_medium_open");
  auto& chest = step.Add<SagaChest2>();
  screen.chest = chest;
  Node& row = step.AddChild("Rewards").At(0, kRowY);
  chest.rewardText = AddItem(row, "items/currency_1", "", 290);
  chest.rewardImage = PlateOf(*chest.rewardText).Find("Icon")->Get<Image>();
  chest.reward2Text = AddItem(row, "items/currency_1", "", 290);
  chest.reward2Image = PlateOf(*chest.reward2Text).Find("Icon")->Get<Image>();
  Node& first = PlateOf(*chest.rewardText);
  Node& second = PlateOf(*chest.reward2Text).Inactive();

  // Both plates are made transparent at time 0, because Rise does not touch them until 0.9 seconds
  // and they would otherwise hang above a shut chest. "Collect" switches the second plate off
  // again, so either clip can follow the other. In "Collect2" the plates part to -190 and 190, the
  // second leaving at 1.02 seconds.
  chest.chestAnimator =
      step.Add<Animator>()
          .Add(
              Opening("Collect", container).Active(second, false).Alpha(first, {{0, 0}}).With(Rise(first, 0), kOpensAt))
          .Add(Opening("Collect2", container)
                   .Active(second, true)
                   .Alpha(first, {{0, 0}})
                   .Alpha(second, {{0, 0}})
                   .With(Rise(first, -kPairX), kOpensAt)
                   .With(Rise(second, kPairX), kOpensAt + 0.12f));
}

// Hearts rather than confetti, for a gift of lives.
Particles& AddHeartFountain(Node& parent) {
  return AddParticles(parent, {.sprites = {"items/life"},
                               .burst = 24,
                               .duration = 0.1f,
                               .area = {300, 60},
                               .lifetime = {0.9f, 1.4f},
                               .speed = {900, 1800},
                               .spread = 70,
                               .gravity = 1600,
                               .drag = 1.2f,
                               .size = {60, 110},
                               .sizeOverLife = {{0, 0.5f}, {0.15f, 1}, {1, 0.6f}},
                               .spin = {-60, 60}});
}

void AddGiftBox(SagaChestScreen& screen, Node& step) {
  const Container container = AddContainer(step, "Bonus Gift!", "items/gift_purple", "items/gift_open_purple");
  // Behind what the box holds, so that its amounts stay legible.
  Particles& hearts = AddHeartFountain(step);
  // Two nested nodes, because two animations scale the contents: the punch works on the row and
  // the swells for lives work on the holder, so neither overwrites the other.
  Node& holder = step.AddChild("Gifts").At(0, kRowY);
  Node& row = AddRow(holder, 50);
  screen.adRewardRow = row;

  // What it holds is on show from the start, and jumps as it comes out.
  const auto claim = [&](std::string name) {
    // The outer lambda captures the builder's locals and is used only while building. The callback
    // stored in the clip holds just the screen.
    return Opening(std::move(name), container).With(Punch(row, 1.25f), kOpensAt).At(kClaimEndsAt, [&screen] {
      screen.OnClaimEnd();
    });
  };
  // The idle clip shuts the box too, so the gift looks unopened when it is offered again. For
  // lives the holder swells twice, at 1.45 and 1.75 seconds, and is at rest by 1.9, well before
  // the clip reports its end.
  screen.chestAnimator2 = step.Add<Animator>()
                              .Add(Beckon(container.box, 1.6f)
                                       .Active(container.closed, true)
                                       .Active(container.open, false)
                                       .Named("ClaimGiftBoxScreenIdle"))
                              .Add(claim("ClaimGiftBoxScreen"))
                              .Add(claim("ClaimLifeGiftBoxScreen")
                                       .Scale(holder, {{kOpensAt + 0.4f, 1},
                                                       {kOpensAt + 0.55f, 1.12f},
                                                       {kOpensAt + 0.7f, 1},
                                                       {kOpensAt + 0.85f, 1.12f},
                                                       {kOpensAt + 1, 1}})
                                       .At(kOpensAt, [&hearts] { hearts.Play(); }));
}

}  // namespace

void BuildSagaChestScreen(Node& root) {
  auto& screen = root.Add<SagaChestScreen>();
  Node& area = AddOverlay(root);
  screen.freeStep = area.AddChild("FreeStep").Stretched();
  AddChest(screen, *screen.freeStep);

  Node& adStep = area.AddChild("AdStep").Stretched().Inactive();
  screen.adStep = adStep;
  // The gift has a node of its own so that its pop-in scales the box and its contents but not the
  // buttons, which are children of the step.
  Node& gift = adStep.AddChild("Gift").Stretched();
  AddGiftBox(screen, gift);
  Animate(gift, PopIn(gift));
  // The buttons fade in where they rest: growing with the gift, the ad's would sweep over "No thanks".
  screen.adClaimButton = AddAdButton(adStep, "WatchAd", "Claim");
  // High enough that "No thanks" stays clear of the map's Play button beneath.
  screen.adClaimButton->GetNode().At(0, -430);
  screen.noThanksButton = AddTextButton(adStep, "NoThanks", "No thanks", Outlined(60));
  screen.noThanksButton->GetNode().At(0, -590);
  for (Node* button : {&screen.adClaimButton->GetNode(), &screen.noThanksButton->GetNode()}) {
    Animate(*button, FadeIn(*button));
  }
}

}  // namespace belay::economy
