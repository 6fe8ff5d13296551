#include "live_events/win_streak_prebooster/win_streak_pre_booster_views.h"

#include "economy/endgame/fail_warning_helper.h"
#include "engine/scene/templates.h"
#include "framework/screens/base_screen.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_helper.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_in_game.h"
#include "ui_kit/kit.h"
#include "views/tooltip_view.h"

namespace belay::live_events {

using namespace ui_kit;

namespace {

using economy::PreBoosterHelper;
using economy::PreBoosterType;
using Track = WinStreakPreBoosterHelper;

std::string GiftOfStage(int stage, bool isOpen = false) {
  constexpr Hue kHues[] = {Hue::Gray, Hue::Green, Hue::Blue, Hue::Purple};
  return InHue(isOpen ? "items/gift_open" : "items/gift", kHues[std::clamp(stage, 0, 3)]);
}

class WinStreakPreBoosterPopupVisual : public Component {
 public:
  // The pre-boosters that the gift of a stage holds.
  struct GiftRewardRef {
    int stage = 0;
    Handle<Node> node;
    std::vector<Handle<Image>> images;
  };

  Handle<views::CustomTooltipBase> tooltip;
  Handle<Image> gift;
  std::vector<GiftRewardRef> giftRewardRefs;
  Handle<Slider> progressBar;
  Handle<Text> progressText;
  Handle<VanuButton> infoButton;
  Handle<Text> lockedText;

 private:
  void OnEnable() override { tooltip->Reset(); }

  void OnStart() override {
    const bool isOpen = Track::IsOpen();
    const int progress = isOpen ? Track::GetProgressCount() : 0, last = Track::GetMaxProgressCount();
    lockedText->SetText(fmt::format("unlocks at level {}", Track::OPEN_LEVEL()));
    lockedText->GetNode().SetActive(!isOpen);
    progressBar->GetNode().SetActive(isOpen);
    infoButton->GetNode().SetActive(isOpen);
    progressBar->SetValue(last > 0 ? static_cast<float>(progress) / static_cast<float>(last) : 0);
    progressText->SetText(fmt::format("{}/{}", progress, last));
    gift->SetSprite(GiftOfStage(progress));
    UpdateRewardImages(progress, Track::GetProgressRewards());
    infoButton->AddListener(this, [this] {
      tooltip->Init();
      tooltip->PlayOpenAnimation();
    });
  }

  // Only the gift of the stage reached shows what it holds.
  void UpdateRewardImages(int progress, const std::vector<PreBoosterType>& rewards) {
    for (GiftRewardRef& ref : giftRewardRefs) {
      ref.node->SetActive(ref.stage == progress);
      if (ref.stage != progress) continue;
      for (size_t i = 0; i < std::min(ref.images.size(), rewards.size()); ++i)
        ref.images[i]->SetSprite(PreBoosterHelper::SpriteOf(rewards[i]));
    }
  }
};

class WinStreakPreBoosterScreenTooltip : public views::CustomTooltipBase {
 public:
  std::vector<Handle<Image>> stageNumberImages;

  void Init() override {
    for (int i = 0; i < std::ssize(stageNumberImages); ++i) {
      stageNumberImages[i]->color = Face(Track::GetProgressCount() == i + 1 ? Hue::Green : Hue::Gray);
    }
  }
};

WinStreakPreBoosterScreenTooltip& AddTooltip(Node& panel) {
  Node& bubble = AddColumn(panel, 16).Named("Tooltip").At(kTop, 0, 10).Pivoted(kBottom);
  bubble.Add<Image>("kit/bubble");
  bubble.GetLayoutGroup()->padding = Insets::All(50);
  bubble.Add<ScreenSortingFixer>(1);
  auto& tooltip = bubble.Add<WinStreakPreBoosterScreenTooltip>();
  AddText(bubble, "Each win in a row is one stage.\nA loss starts you over.", Paragraph(48), {720, 130});
  for (int stage = 1; stage <= Track::GetMaxProgressCount(); ++stage) {
    Node& row = AddRow(bubble, 20);
    Image& disc = AddImage(row, "kit/circle", Vec2(96));
    AddText(disc.GetNode(), std::to_string(stage), Outlined(56), Vec2(80));
    tooltip.stageNumberImages.push_back(disc);
    for (const PreBoosterType type : Track::GetRewardsUpTo(stage))
      AddImage(row, PreBoosterHelper::SpriteOf(type), Vec2(110));
  }
  tooltip.animation =
      bubble.Add<Animator>()
          .Add(PopIn(bubble).Named("CustomTooltipOpen"))
          .Add(PopOut(bubble).Named("CustomTooltipClose").At(0.2f, [&tooltip] { tooltip.OnCloseAnimationComplete(); }));
  return tooltip;
}

class RisingPreBooster : public PreBoosterInGameVisualBase {
  void PlayAnimation() override {
    Node& node = GetNode();
    Sequence(this)
        .Append(TweenOffset(node, {0, 420}, 0.6f))
        .Insert(0.4f, TweenAlpha(node, 0, 0.3f))
        .AppendCallback([&node] { node.Destroy(); });
  }
};

void BuildInGameGift(Node& root) {
  auto& gift = root.Add<WinStreakPreBoosterInGame>();
  // Sets it apart from the ropes behind it.
  Image& disc = AddImage(root, "kit/circle", Vec2(900));
  disc.color = kInk.WithAlpha(0.8f);
  disc.GetNode().At(0, 60);
  AddShine(root, 900).At(0, 60);
  for (int stage = 0; stage <= Track::GetMaxProgressCount(); ++stage) {
    Node& box = AddImage(root, GiftOfStage(stage, true), Vec2(460)).GetNode();
    Node& row = AddRow(box, 10).At(kTop, 0, 0);
    gift.stages.push_back({box});
    for (size_t i = Track::GetRewardsUpTo(stage).size(); i > 0; --i)
      gift.stages.back().itemParents.push_back(row.AddChild("Item").Sized(Vec2(200)));
  }
  gift.animation =
      root.Add<Animator>()
          .Add(PopIn(root, 0.4f).Named(gift.kOpenClip).At(0.5f, [&gift] { gift.OnOpenAnimationComplete(); }))
          .Add(PopOut(root).Named(gift.kCloseClip));
}

}  // namespace

TrackPanel AddWinStreakPreBoosterTrack(Node& parent) {
  Node& panel = AddTile(parent, Hue::Purple, {kPopupInnerWidth, 240}).Named("Track");
  auto& visual = panel.Add<WinStreakPreBoosterPopupVisual>();
  visual.gift = AddImage(panel, GiftOfStage(0), Vec2(180));
  visual.gift->GetNode().At(kLeft, 120, 8);
  for (int stage = 1; stage <= Track::GetMaxProgressCount(); ++stage) {
    Node& row = AddRow(visual.gift->GetNode(), -14).At(kBottom, 0, 0);
    auto& ref = visual.giftRewardRefs.emplace_back(stage, row);
    for (const PreBoosterType type : Track::GetRewardsUpTo(stage)) {
      Image& badge = AddImage(row, "kit/circle", Vec2(96));
      badge.color = kPaper;
      ref.images.push_back(AddImage(badge.GetNode(), PreBoosterHelper::SpriteOf(type), Vec2(78)));
    }
  }
  AddText(panel, Track::kName, Plain(48), {500, 70}).GetNode().At(20, 56);
  visual.progressBar = AddProgressBar(panel, {480, 70}, Hue::Purple);
  visual.progressText = AddText(visual.progressBar->GetNode().At(20, -26), "", Outlined(46), {200, 60});
  visual.lockedText = AddText(panel, "", Plain(44), {500, 60});
  visual.lockedText->GetNode().At(20, -26);
  visual.infoButton =
      AddRoundButton(panel.AddChild("InfoPlace").Sized(Vec2(130)).At(kRight, -100, 6), "Info", "icons/info", Hue::Blue);
  visual.tooltip = AddTooltip(panel);
  return {panel, *visual.infoButton};
}

void RegisterWinStreakPreBoosterViews() {
  economy::RegisterWarningViews(Track::kWarningType,
                                {GiftOfStage(3), fmt::format("You will lose your progress in {}!", Track::kName), [] {
                                   return fmt::format("{}/{}", Track::GetProgressCount(), Track::GetMaxProgressCount());
                                 }});
  Templates::Register(WinStreakPreBoosterInGame::kTemplate, BuildInGameGift);
  for (const PreBoosterType type : EnumValues<PreBoosterType>()) {
    Templates::Register("PreBoosterVisuals/" + EnumName(type), [type](Node& root) {
      root.Sized(Vec2(200)).Add<Image>(PreBoosterHelper::SpriteOf(type));
      root.Add<RisingPreBooster>();
    });
  }
}

}  // namespace belay::live_events
