/*
 * Builds the daily reward popup: six equal tiles in a grid, a wide seventh below them and a claim
 * button. Each tile is made with all its pictures in place, and the clips added here decide which
 * of them show. DailyRewardItem plays those clips by name, so the names must agree on both sides.
 * Each claim clip ends by calling OnClaimEnd, which lets the screen close.
 */
#include "economy/rewards/daily_reward_screen.h"
#include "ui_kit/kit.h"

namespace belay::economy {
namespace {

using namespace ui_kit;

constexpr Vec2 kDaySize(284, 340);
constexpr float kGap = 24;

// Hearts rather than sparkles, for a day that gives lives.
Particles& AddHeartBurst(Node& parent, float radius) {
  // Speed and size follow the radius. A tile 340 high passes 0.7 * 340 = 238, which gives speeds
  // from 476 to 952 and hearts from about 48 to 76 across.
  return AddParticles(parent, {.sprites = {"items/life"},
                               .burst = 9,
                               .duration = 0.1f,
                               .lifetime = {0.5f, 0.8f},
                               .speed = {radius * 2, radius * 4},
                               .direction = 90,
                               .spread = 160,
                               .gravity = 900,
                               .drag = 3,
                               .size = {radius * 0.2f, radius * 0.32f},
                               .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0.2f}},
                               .spin = {-40, 40}});
}

// Rays behind the last day while it waits to be claimed; its two motions are layers of their own.
Node& AddStarburst(Node& face, DailyRewardItem& item, float size) {
  // Starts inactive. Every pose of the last day sets it, and only ReadyIdleGiftBox7 turns it on.
  Node& burst = face.AddChild("Starburst").Inactive();
  Image& glow = AddImage(burst, "kit/glow", Vec2(size));
  glow.color = kWhite.WithAlpha(0.9f);
  Image& rays = AddImage(burst, "kit/rays", Vec2(size));
  rays.color = Face(Hue::Orange).WithAlpha(0.55f);
  // The swelling sits on the burst and the turning on the rays inside it, each with its own
  // animator, so the two can run together. DailyRewardItem::Play looks for them in `layers` by
  // clip name.
  item.layers.emplace_back(
      burst.Add<Animator>().Add(Clip("DailyRewardStarbrust")
                                    .Scale(burst, {{0, 0.2f}, {0.35f, 1.1f, Ease::OutBack}, {1.2f, 0.95f}, {2, 1.1f}})
                                    .Alpha(glow.GetNode(), {{0, 0}, {0.35f, 1}})));
  item.layers.emplace_back(
      rays.GetNode().Add<Animator>().Add(Spin(rays.GetNode(), 9).Named("DailyRewardStarbrustTurn")));
  return burst;
}

DailyRewardItem& AddDay(Node& parent, int day, Vec2 size, Hue hue, float pictureSize) {
  VanuButton& button = AddBlankButton(parent, fmt::format("Day{}", day), size);
  // The other days are not greyed out.
  button.animated = false;
  Node& face = FaceOf(button);
  auto& item = face.Add<DailyRewardItem>();
  // The whole tile is a claim button, beside the one at the foot of the popup. Prepare leaves it
  // tappable only on the day that is due.
  item.claimButton = button;
  AddTile(face, hue, size);
  // A second tile of the same size, laid over the first. The poses switch it on only for the day
  // that can be claimed.
  Node& today = AddTile(face, Hue::Yellow, size);
  AddShine(today, size.y * 1.1f, kWhite).At(0, -20);
  Node* starburst = day == DailyRewardHelper::kDays ? &AddStarburst(face, item, size.y * 1.3f) : nullptr;
  if (starburst) starburst->At(0, -14);
  item.dayText = AddTag(face, "", hue, {220, 72});
  PlateOf(*item.dayText).At(kTop, 0, -30);

  Node& contents = face.AddChild("Contents").At(0, -14);
  // Picture and amount are placeholders until DailyRewardItem::Prepare fills in the day's reward.
  item.amountText = AddItem(contents, "items/currency_1", "", pictureSize);
  // The icon lies under the amount's plate, so switching `reward` on or off takes the picture with
  // it.
  Node& reward = PlateOf(*item.amountText);
  item.rewardImage = reward.Find("Icon")->Get<Image>();
  // The gift takes the tile's hue except on a blue tile: the six small days get a red one and the
  // purple last day a purple one.
  Node& gift = AddImage(contents, InHue("items/gift", hue == Hue::Blue ? Hue::Red : hue), Vec2(pictureSize)).GetNode();
  Node& check = AddImage(face, "icons/check", Vec2(150)).GetNode().At(0, -6);
  Particles& sparkles = AddSparkleBurst(face, size.y * 0.7f);
  Particles& hearts = AddHeartBurst(face, size.y * 0.7f);

  // Everything that a state shows or hides, so that none depends on the one before.
  enum class When { Past, Today, Future };
  // Gift and reward go back to full size because other clips change them: the life claim beats the
  // reward, and the last day's idle pulses the gift.
  const auto pose = [&](const char* name, When when, bool isWrapped, bool hasStarburst = false) {
    Clip clip = Clip(name)
                    .Active(today, when == When::Today)
                    .Active(check, when == When::Past)
                    .Active(gift, isWrapped)
                    .Active(reward, !isWrapped)
                    .Alpha(contents, {{0, when == When::Past ? 0.5f : 1}})
                    .Scale(gift, {{0, 1}})
                    .Scale(reward, {{0, 1}});
    if (starburst) clip.Active(*starburst, hasStarburst);
    return clip;
  };
  // The reward comes out of its wrapping, if it has any, swells and settles, and the day is ticked off.
  // As far as the tile leaves room for.
  const float swell = std::min(1.6f, 0.8f * size.y / pictureSize);
  // A tile 340 high with a 190 picture swells to 0.8 * 340 / 190, about 1.43, and the last day to
  // 0.8 * 420 / 280 = 1.2, both under the cap of 1.6. The contents are back at full size at 0.9,
  // just as the tick pops in, and OnClaimEnd follows at 1.4. The stored callbacks outlive this
  // function, but they refer to the particles and the item in the scene, not to locals.
  const auto claim = [&](const char* name, Particles& burst) {
    return Clip(name)
        .Active(gift, false)
        .Active(reward, true)
        .Scale(contents, {{0, 1}, {0.3f, swell, Ease::OutBack}, {0.7f, swell}, {0.9f, 1}})
        .Rotation(contents, {{0, 0}})
        .At(0, [&burst] { burst.Play(); })
        .Active(check, true, 0.9f)
        .With(PopIn(check), 0.9f)
        .At(1.4f, [&item] { item.OnClaimEnd(); });
  };
  // Shakes the gift first and starts `then` 0.4 later, which moves everything in it: the tick
  // comes at 1.3 and OnClaimEnd at 1.8. The swap from gift to reward is the first thing `then`
  // does, so it marks the opening.
  const auto unwrap = [&](const Clip& then) {
    constexpr float kUnwrap = 0.4f;
    return Shake(gift).Active(gift, true).Active(reward, false).With(then, kUnwrap);
  };
  // A life's day beats like a heart before it opens.
  const Clip lifeClaim =
      claim("ClaimGiftbox_Life", hearts).Scale(reward, {{0, 1}, {0.12f, 1.25f}, {0.24f, 1}, {0.36f, 1.25f}, {0.5f, 1}});
  // Resets hold a still picture, while the ready poses loop until a claim clip takes over. The two
  // unwrapping clips begin as Shake's clip, not as the claim inside it, so they are given their
  // names here.
  item.animator = face.Add<Animator>()
                      .Add(pose("ResetClaim", When::Past, false))
                      .Add(pose("ResetOpenCoin", When::Future, false))
                      .Add(pose("ResetOpenGiftBox", When::Future, true))
                      .Add(pose("ReadyIdleCoin", When::Today, false).With(Pulse(contents, 1.12f)).Looping())
                      .Add(pose("ReadyIdleGiftBox", When::Today, true).With(Beckon(contents, 1.2f)).Looping())
                      .Add(pose("ReadyIdleGiftBox7", When::Today, true, true)
                               .With(Beckon(contents, 1.6f))
                               .With(Pulse(gift, 1.08f, 0.8f))
                               .Looping())
                      .Add(claim("ClaimCoin", sparkles))
                      .Add(unwrap(claim("ClaimGiftBox", sparkles)).Named("ClaimGiftBox"))
                      .Add(unwrap(lifeClaim).Named("ClaimGiftbox_Life"));
  return item;
}

}  // namespace

void BuildDailyRewardScreen(Node& root) {
  auto& screen = root.Add<DailyRewardScreen>();
  // The popup cannot be closed by hand, so the player leaves it by claiming.
  const Popup popup = AddPopup(root, {.title = "Daily Reward", .closable = false});
  AddText(popup.content, "Come back every day for more!", Plain(52), {kPopupInnerWidth, 80});
  Node& grid = AddGrid(popup.content, 3, kDaySize, {kGap, kGap + 12});
  constexpr int kLast = DailyRewardHelper::kDays;
  // Tiles must be added in day order, as DailyRewardScreen takes items[i] for day i + 1. Days 1 to
  // 6 fill two rows of three.
  for (int day = 1; day < kLast; ++day) screen.items.emplace_back(AddDay(grid, day, kDaySize, Hue::Blue, 190));
  // Outside the grid, whose cells share one size, because this tile spans the popup's width.
  screen.items.emplace_back(AddDay(popup.content, kLast, {kPopupInnerWidth, 420}, Hue::Purple, 280));
  screen.claimButton = AddButton(popup.content, "Claim", {.text = "Claim"});
}

}  // namespace belay::economy
