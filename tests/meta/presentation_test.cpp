/*
 * Checks the helpers that dress the interface: clip lengths, sprite lookup, reward pictures,
 * tooltips, copied text and small looping components. The tests build nodes under the scene's
 * root, let time pass with StepSeconds where something moves, and read the result from the nodes.
 * Where errors are expected, the whole log is compared, so an additional error fails the test too.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "meta/presentation/reward_tooltip.h"
#include "meta/presentation/sprite_library_helper.h"
#include "meta/presentation/sprite_updater.h"
#include "meta/widgets/small_components.h"
#include "support/frames.h"
#include "ui_kit/buttons.h"

namespace belay {
namespace {

using namespace meta;

TEST(AnimHelper, FindsAClipsLengthByItsAnimatorsNameAndStateFromTheClipsThemselves) {
  Node& chest = Scenes::Root().AddChild("Chest");
  Animator& lid = chest.Add<Animator>().Add(Clip("Open").Lasting(1.5f));
  chest.Add<Animator>().Add(Clip("Shake").Lasting(0.8f));
  Scenes::Root().AddChild("Crate").Add<Animator>().Add(Clip("Open").Lasting(3));
  // Chest has two animators on one node, and Shake is on the second, so a search that stops at the
  // first would give 0. Crate has an Open of its own, so the name must count as well as the state.
  // An unknown state or animator gives 0.
  const struct {
    const char* animator;
    const char* state;
    float seconds;
  } cases[] = {{"Chest", "Open", 1.5f},
               {"Chest(Clone)", "Shake", 0.8f},
               {"Crate", "Open", 3},
               {"Chest", "Missing", 0},
               {"Barrel", "Open", 0}};
  for (const auto& row : cases)
    EXPECT_EQ(AnimHelper::GetAnimDuration(row.animator, row.state), row.seconds) << row.animator;

  lid.Add(Clip("Open").Lasting(2));
  // The same question gave 1.5 before, so a length remembered from the first lookup would fail
  // here.
  EXPECT_EQ(AnimHelper::GetAnimDuration("Chest", "Open"), 2);
}

TEST(SpriteLibraries, HaveAPictureForEveryIdentifierAndKind) {
  // The loops run over the enums themselves, so a newly added identifier, kind or style needs its
  // picture before this passes.
  for (SpriteType type : EnumValues<SpriteType>())
    EXPECT_TRUE(FindSprite(SpriteLibraryHelper::GetSprite(type))) << EnumName(type);
  for (SpriteStyle style : EnumValues<SpriteStyle>()) {
    for (InventoryItemType kind : EnumValues<InventoryItemType>()) {
      EXPECT_TRUE(FindSprite(SpriteLibraryHelper::GetSprite(kind, style))) << EnumName(kind);
    }
  }
}

TEST(SpriteLibraries, AMissingOneIsLoggedAndNotRemembered) {
  Resources::Override("SpriteLibrary/Shine", std::nullopt);
  EXPECT_EQ(SpriteLibraryHelper::GetSprite(SpriteType::Life, SpriteStyle::Shine), "");
  EXPECT_EQ(Log::Errors(), (std::vector<std::string>{"SpriteLibrary Shine not found",
                                                     "Sprite Life not found in Shine SpriteLibrary"}));
  // The library now exists, and the lookup that failed must succeed. Its second entry repeats 9
  // without a Sprite and must not displace the "a" of the first.
  Resources::Override("SpriteLibrary/Shine",
                      R"({"SpriteData": [{"SpriteType": 9, "Sprite": "a"}, {"SpriteType": 9}]})");
  EXPECT_EQ(SpriteLibraryHelper::GetSprite(SpriteType::Life, SpriteStyle::Shine), "a");
}

TEST(SpriteLibraries, GiveKindsTheirIdentifiersAndBoosterRewardsTheirUpdatersInTurn) {
  using enum InventoryItemType;
  // A timed kind may share the identifier of its untimed one, as PreBooster2Timed does, or have
  // its own, as Booster4Timed does.
  for (const auto& [kind, type] :
       std::vector<std::pair<InventoryItemType, SpriteType>>{{Life, SpriteType::Life},
                                                             {SkipAdTicket, SpriteType::SkipAdTicketPack},
                                                             {PreBooster2, SpriteType::PreBooster2},
                                                             {PreBooster2Timed, SpriteType::PreBooster2},
                                                             {WheelSpinTicket, SpriteType::WheelSpinTicket},
                                                             {Booster4Timed, SpriteType::Booster4Timed}}) {
    EXPECT_EQ(SpriteLibraryHelper::GetSpriteType(kind), type) << EnumName(kind);
    EXPECT_EQ(SpriteLibraryHelper::GetSprite(kind, SpriteStyle::Default), SpriteLibraryHelper::GetSprite(type));
  }
  EXPECT_THROW(SpriteLibraryHelper::GetSpriteType(static_cast<InventoryItemType>(99)), std::out_of_range);

  Node& row = Scenes::Root().AddChild("Row");
  // The return type is spelled out because a deduced one would drop the reference and return a
  // copy of the updater.
  const auto updater = [&row](SpriteType type) -> SpriteUpdater& {
    return AddImage(row, {}, Vec2(10)).GetNode().Add<SpriteUpdater>(type, SpriteStyle::Ribbon);
  };
  SpriteUpdater& coins = updater(SpriteType::Currency1);
  SpriteUpdater& first = updater(SpriteType::Booster1);
  SpriteUpdater& second = updater(SpriteType::PreBooster1);
  SpriteUpdater& spare = updater(SpriteType::Booster3);
  auto& container = row.Add<SpriteUpdaterContainer>();
  // The updaters are collected after all four are in the row and before any rewards are handed
  // out.
  container.CollectSpriteUpdaterItems();
  // Only the two booster rewards take updaters, in order: PreBooster3Timed goes to first and
  // Booster2 to second, whatever booster each showed before. Currency1 and Life take none, so
  // coins keeps its ribbon, and spare is left over unchanged.
  container.UpdateSprites({{Currency1, 50}, {PreBooster3Timed, 1}, {Life, 1}, {Booster2, 2}});
  EXPECT_EQ(coins.spriteType, SpriteType::Currency1);
  EXPECT_EQ(coins.spriteStyle, SpriteStyle::Ribbon);
  EXPECT_EQ(first.spriteType, SpriteType::PreBooster3);
  EXPECT_EQ(second.spriteType, SpriteType::Booster2);
  EXPECT_EQ(second.spriteStyle, SpriteStyle::Default);
  EXPECT_EQ(second.GetNode().Get<Image>()->SpriteName(), SpriteLibraryHelper::GetSprite(SpriteType::Booster2));
  EXPECT_EQ(spare.spriteType, SpriteType::Booster3);
}

TEST(Tooltips, StayOnTheScreenAndCloseOnTheNextPress) {
  Node& canvas = Scenes::Root().AddCanvas("Canvas", SortingLayer::Default);
  VanuButton& chest = ui_kit::AddBlankButton(canvas, "Chest", Vec2(150));
  const Vec2 place = chest.GetNode().At(kRight, -100, 300).CanvasPosition();
  chest.audioType = AudioType::None;
  chest.AddListener(chest, [&] {
    RewardTooltip::ShowTooltip(chest.GetNode(), {{InventoryItemType::Currency1, 5}, {InventoryItemType::Booster1, 1}},
                               {.vertical = views::VerticalViewType::Dynamic});
  });
  const auto isOpenAfterClickAt = [](Vec2 point) {
    test::ClickAt(point);
    test::StepSeconds(0.5f);
    // The node is looked up when closed as well, so closing must leave it in the scene, merely
    // inactive.
    return Scenes::Root().Find("Tooltip")->IsActive();
  };
  // The lines below read the open bubble, so the test stops here if it did not open.
  ASSERT_TRUE(isOpenAfterClickAt(place));
  const Rect bubble = Scenes::Root().Find("Tooltip")->Children()[0]->CanvasBounds();
  EXPECT_LE(bubble.max.x, canvas.CanvasBounds().max.x + 0.1f);
  EXPECT_LT(bubble.max.y, place.y);
  // The press that closes the tooltip lands on the chest itself, and must not open it again
  // through the chest's listener.
  EXPECT_FALSE(isOpenAfterClickAt(place));
  EXPECT_TRUE(isOpenAfterClickAt(place));
  EXPECT_FALSE(isOpenAfterClickAt({0, 0}));
  EXPECT_TRUE(isOpenAfterClickAt(place));
}

TEST(TextCloner, FollowsItsSourceOnlyWhileEnabled) {
  Text& source = AddText(Scenes::Root(), "a", {});
  Text& copy = AddText(Scenes::Root(), "", {});
  auto& cloner = copy.GetNode().Add<TextCloner>(source);
  source.SetText("b");
  cloner.SetEnabled(false);
  source.SetText("c");
  // No frame is stepped in this test, so the copy must change within SetText, and below within
  // SetEnabled, which catches up with the c it missed.
  EXPECT_EQ(copy.GetText(), "b");
  cloner.SetEnabled(true);
  EXPECT_EQ(copy.GetText(), "c");
}

TEST(ClipHelpers, LoopTurnAndRefuseAnUnknownEvent) {
  Node& node = Scenes::Root().AddChild("Glow");
  auto& fade = node.Add<FadeCanvasMain>();
  // With a linear curve alpha equals the share of the one-second loop that has passed: 0.5
  // halfway, and about 0.05 after 1.05 seconds.
  fade.alphaCurve = Curve::Eased(Ease::Linear);
  test::StepSeconds(0.5f);
  EXPECT_NEAR(node.alpha, 0.5f, 0.05f);
  test::StepSeconds(0.55f);
  EXPECT_LT(node.alpha, 0.2f) << "it starts again from transparent";

  node.Add<TurnerMain>();
  const float before = node.rotation;
  test::StepSeconds(1);
  EXPECT_NEAR(node.rotation - before, -50, 2) << "clockwise at fifty degrees a second";

  auto& triggers = node.Add<AnimMultipleTriggerHelper>();
  int raised = 0;
  // Indices count from zero: 1 reaches the counter, 2 an empty action that must pass without an
  // error, and 3, equal to the size, is logged and raises nothing.
  triggers.onAnimTriggers = {[] {}, [&raised] { ++raised; }, {}};
  triggers.Trigger(1);
  triggers.Trigger(2);
  triggers.Trigger(3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Log::Errors(), (std::vector<std::string>{"Anim trigger index 3 is out of range"}));
}

}  // namespace
}  // namespace belay
