#include "economy/rewards/daily_reward_screen.h"
#include "ui_kit/kit.h"

namespace belay::economy {
namespace {

using namespace ui_kit;

constexpr Vec2 kDaySize(284, 340);
constexpr float kGap = 24;

DailyRewardItem& AddDay(Node& parent, int day, Vec2 size, Hue hue, float pictureSize) {
  VanuButton& button = AddBlankButton(parent, fmt::format("Day{}", day), size);
  // The other days are not greyed out.
  button.animated = false;
  Node& face = FaceOf(button);
  auto& item = face.Add<DailyRewardItem>();
  item.claimButton = button;
  AddTile(face, hue, size);
  Node& today = AddTile(face, Hue::Yellow, size);
  AddShine(today, size.y * 1.1f, kWhite).At(0, -20);
  item.dayText = AddTag(face, "", hue, {220, 72});
  PlateOf(*item.dayText).At(kTop, 0, -30);

  Node& contents = face.AddChild("Contents").At(0, -14);
  item.amountText = AddItem(contents, "items/currency_1", "", pictureSize);
  Node& reward = PlateOf(*item.amountText);
  item.rewardImage = reward.Find("Icon")->Get<Image>();
  Node& gift = AddImage(contents, InHue("items/gift", hue == Hue::Blue ? Hue::Red : hue), Vec2(pictureSize)).GetNode();
  Node& check = AddImage(face, "icons/check", Vec2(150)).GetNode().At(0, -6);
  Particles& sparkles = AddSparkleBurst(face, size.y * 0.7f);

  // Everything that a state shows or hides, so that none depends on the one before.
  enum class When { Past, Today, Future };
  const auto pose = [&](const char* name, When when, bool isWrapped) {
    return Clip(name)
        .Active(today, when == When::Today)
        .Active(check, when == When::Past)
        .Active(gift, isWrapped)
        .Active(reward, !isWrapped)
        .Alpha(contents, {{0, when == When::Past ? 0.5f : 1}});
  };
  const Clip claim = Clip("ClaimCoin")
                         .Scale(contents, {{0, 1}, {0.3f, 1.6f, Ease::OutBack}, {0.7f, 1.6f}, {0.9f, 1}})
                         .Rotation(contents, {{0, 0}})
                         .At(0, [&sparkles] { sparkles.Play(); })
                         .Active(check, true, 0.9f)
                         .With(PopIn(check), 0.9f)
                         .At(1.4f, [&item] { item.OnClaimEnd(); });
  constexpr float kUnwrap = 0.4f;
  item.animator = face.Add<Animator>()
                      .Add(pose("ResetClaim", When::Past, false))
                      .Add(pose("ResetOpenCoin", When::Future, false))
                      .Add(pose("ResetOpenGiftBox", When::Future, true))
                      .Add(pose("ReadyIdleCoin", When::Today, false).With(Pulse(contents, 1.12f)).Looping())
                      .Add(pose("ReadyIdleGiftBox", When::Today, true).With(Beckon(contents, 1.2f)).Looping())
                      .Add(claim)
                      .Add(Shake(gift)
                               .Active(gift, false, kUnwrap)
                               .Active(reward, true, kUnwrap)
                               .With(claim, kUnwrap)
                               .Named("ClaimGiftBox"));
  return item;
}

}  // namespace

void BuildDailyRewardScreen(Node& root) {
  auto& screen = root.Add<DailyRewardScreen>();
  const Popup popup = AddPopup(root, {.title = "Daily Reward", .closable = false});
  AddText(popup.content, "Come back every day for more!", Plain(52), {kPopupInnerWidth, 80});
  Node& grid = AddGrid(popup.content, 3, kDaySize, {kGap, kGap + 12});
  constexpr int kLast = DailyRewardHelper::kDays;
  for (int day = 1; day < kLast; ++day) screen.items.emplace_back(AddDay(grid, day, kDaySize, Hue::Blue, 190));
  screen.items.emplace_back(AddDay(popup.content, kLast, {kPopupInnerWidth, 420}, Hue::Purple, 280));
  screen.claimButton = AddButton(popup.content, "Claim", {.text = "Claim"});
}

}  // namespace belay::economy
