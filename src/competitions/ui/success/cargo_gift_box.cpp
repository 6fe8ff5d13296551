/*
 * Shows a closed gift, swaps it for an open one after a fixed wait, and sends trophies from it to
 * a target node. AddCargoGiftBox builds the image and three clips, whose names must match the
 * triggers that the component sets.
 */
#include "competitions/ui/success/cargo_gift_box.h"

#include "competitions/ui/success/success_flights.h"
#include "framework/audio/audio_manager.h"
#include "ui_kit/kit.h"

namespace belay::competitions {
namespace {

using namespace ui_kit;

constexpr float kOpeningTime = 0.65f;
// It has no name, and sounds only if the catalogue is given an item with this number.
constexpr auto kOpeningSound = static_cast<AudioType>(157);

}  // namespace

void LeagueLeaderboardCargoGiftBox::PlayTrophyFlyAnimation(Node& target, Action onCompleted) {
  // An earlier run leaves the open sprite in place, so the closed one is put back first.
  box->SetSprite("items/gift_purple");
  SetCargoGiftBoxEnabled(true);
  animator->SetTrigger("TransitionToOpened");
  CallAfter(WhileEnabled(), kOpeningTime, [this, target = Handle<Node>(target), onCompleted] {
    box->SetSprite("items/gift_open_purple");
    // onCompleted hangs on the end of this flight, not on the clip started below, so the caller
    // goes on once the trophies have finished flying.
    meta::CurvedCollect2Manager::Play(GiftFlight(box->GetNode(), *target))
        ->OnSequenceComplete.Subscribe(this, onCompleted);
    AudioManager::PlayAudio(kOpeningSound);
    animator->SetTrigger("TransitionToTrophy");
  });
}

LeagueLeaderboardCargoGiftBox& AddCargoGiftBox(Node& parent) {
  Node& root = parent.AddChild("GiftBox");
  auto& gift = root.Add<LeagueLeaderboardCargoGiftBox>();
  gift.box = AddImage(root, "items/gift_purple", {420, 420});
  Node& box = gift.box->GetNode();
  gift.animator = root.Add<Animator>()
                      .Add(PopIn(box).With(Shake(box), 0.3f).Named("TransitionToOpened"))
                      .Add(Punch(box).Named("TransitionToTrophy"))
                      .Add(PopOut(box).Named("TransitionToDisappear"));
  return gift;
}

}  // namespace belay::competitions
