/*
 * Builds the win streak panel and fills it from a TrackSource. The panel holds a gift, a row of
 * reward badges for each stage, a bar and an info button that opens a tooltip listing the stages.
 * The number of stages is fixed when the panel is built, from stageRewards. Progress is read
 * later: by the panel in OnStart, and by the tooltip at each press of the info button.
 */
#include "views/win_streak_track.h"

#include "framework/screens/base_screen.h"
#include "ui_kit/kit.h"
#include "views/tooltip_view.h"

namespace belay::views {

using namespace ui_kit;

namespace {

// Holds the panel's parts and writes the source's state into them once, in OnStart, so the panel
// shows the progress as it stood then.
class WinStreakPreBoosterPopupVisual : public Component {
 public:
  // The pre-boosters that the gift of a stage holds.
  struct GiftRewardRef {
    // Counted from 1, so at progress 0 no row matches and all stay hidden.
    int stage = 0;
    Handle<Node> node;
    std::vector<Handle<Image>> images;
  };

  Handle<CustomTooltipBase> tooltip;
  Handle<Image> gift;
  std::vector<GiftRewardRef> giftRewardRefs;
  Handle<Slider> progressBar;
  Handle<Text> progressText;
  Handle<VanuButton> infoButton;
  Handle<Text> lockedText;
  TrackSource source;

 private:
  // Puts away a tooltip left open from before, without its closing animation.
  void OnEnable() override { tooltip->Reset(); }

  void OnStart() override {
    const bool isOpen = source.isOpen();
    // A locked track counts as progress 0, whatever the source would say, which gives the gray
    // gift and no rewards.
    const int progress = isOpen ? source.progress() : 0, last = static_cast<int>(source.stageRewards.size());
    lockedText->SetText(fmt::format("unlocks at level {}", source.openLevel()));
    lockedText->GetNode().SetActive(!isOpen);
    progressBar->GetNode().SetActive(isOpen);
    infoButton->GetNode().SetActive(isOpen);
    // A track without stages shows an empty bar instead of dividing by zero; 1 of 4 stages fills
    // 0.25.
    progressBar->SetValue(last > 0 ? static_cast<float>(progress) / static_cast<float>(last) : 0);
    progressText->SetText(fmt::format("{}/{}", progress, last));
    gift->SetSprite(GiftOfStage(progress));
    UpdateRewardImages(progress, source.progressRewards());
    infoButton->AddListener(this, [this] {
      tooltip->Init();
      tooltip->PlayOpenAnimation();
    });
  }

  // Only the gift of the stage reached shows what it holds.
  void UpdateRewardImages(int progress, const std::vector<std::string>& rewards) {
    for (GiftRewardRef& ref : giftRewardRefs) {
      ref.node->SetActive(ref.stage == progress);
      if (ref.stage != progress) continue;
      // Replaces the sprites set at build time, for as many as both lists hold; further images
      // keep theirs.
      for (size_t i = 0; i < std::min(ref.images.size(), rewards.size()); ++i) ref.images[i]->SetSprite(rewards[i]);
    }
  }
};

class WinStreakPreBoosterScreenTooltip : public CustomTooltipBase {
 public:
  std::vector<Handle<Image>> stageNumberImages;
  std::function<int()> progress;

  void Init() override {
    for (int i = 0; i < std::ssize(stageNumberImages); ++i) {
      // Disc i stands for stage i + 1: at progress 2 the second disc is green and the others gray,
      // and at 0 all are gray.
      stageNumberImages[i]->color = Face(progress() == i + 1 ? Hue::Green : Hue::Gray);
    }
  }
};

WinStreakPreBoosterScreenTooltip& AddTooltip(Node& panel, const TrackSource& source) {
  Node& bubble = AddColumn(panel, 16).Named("Tooltip").At(kTop, 0, 10).Pivoted(kBottom);
  bubble.Add<Image>("kit/bubble");
  bubble.GetLayoutGroup()->padding = Insets::All(50);
  bubble.Add<ScreenSortingFixer>(1);
  auto& tooltip = bubble.Add<WinStreakPreBoosterScreenTooltip>();
  tooltip.progress = source.progress;
  AddText(bubble, "Each win in a row is one stage.\nA loss starts you over.", Paragraph(48), {720, 130});
  for (int stage = 1; stage <= std::ssize(source.stageRewards); ++stage) {
    Node& row = AddRow(bubble, 20);
    Image& disc = AddImage(row, "kit/circle", Vec2(96));
    AddText(disc.GetNode(), std::to_string(stage), Outlined(56), Vec2(80));
    tooltip.stageNumberImages.push_back(disc);
    for (const std::string& sprite : source.stageRewards[stage - 1]) AddImage(row, sprite, Vec2(110));
  }
  // The closing clip calls back at 0.2, which resets the tooltip so that it can open again. The
  // callback may refer to the tooltip because both it and the animator sit on the bubble.
  tooltip.animation =
      bubble.Add<Animator>()
          .Add(PopIn(bubble).Named("CustomTooltipOpen"))
          .Add(PopOut(bubble).Named("CustomTooltipClose").At(0.2f, [&tooltip] { tooltip.OnCloseAnimationComplete(); }));
  return tooltip;
}

}  // namespace

std::string GiftOfStage(int stage, bool isOpen) {
  constexpr Hue kHues[] = {Hue::Gray, Hue::Green, Hue::Blue, Hue::Purple};
  // Stages outside 0 to 3 take the nearest hue, so stage 5 is purple like stage 3.
  return InHue(isOpen ? "items/gift_open" : "items/gift", kHues[std::clamp(stage, 0, 3)]);
}

TrackPanel AddWinStreakPreBoosterTrack(Node& parent, TrackSource source) {
  Node& panel = AddTile(parent, Hue::Purple, {kPopupInnerWidth, 240}).Named("Track");
  auto& visual = panel.Add<WinStreakPreBoosterPopupVisual>();
  visual.gift = AddImage(panel, GiftOfStage(0), Vec2(180));
  visual.gift->GetNode().At(kLeft, 120, 8);
  for (int stage = 1; stage <= std::ssize(source.stageRewards); ++stage) {
    // The rows of all stages share one place at the gift's foot, as no more than one shows at a
    // time.
    Node& row = AddRow(visual.gift->GetNode(), -14).At(kBottom, 0, 0);
    // The reference holds only within this pass, since the next emplace_back can move the
    // elements.
    auto& ref =
        visual.giftRewardRefs.emplace_back(WinStreakPreBoosterPopupVisual::GiftRewardRef{.stage = stage, .node = row});
    for (const std::string& sprite : source.stageRewards[stage - 1]) {
      Image& badge = AddImage(row, "kit/circle", Vec2(96));
      badge.color = kPaper;
      ref.images.push_back(AddImage(badge.GetNode(), sprite, Vec2(78)));
    }
  }
  AddText(panel, source.name, Plain(48), {500, 70}).GetNode().At(20, 56);
  visual.progressBar = AddProgressBar(panel, {480, 70}, Hue::Purple);
  visual.progressText = AddText(visual.progressBar->GetNode().At(20, -26), "", Outlined(46), {200, 60});
  // Takes the same place as the progress bar; OnStart shows one and hides the other.
  visual.lockedText = AddText(panel, "", Plain(44), {500, 60});
  visual.lockedText->GetNode().At(20, -26);
  visual.infoButton =
      AddRoundButton(panel.AddChild("InfoPlace").Sized(Vec2(130)).At(kRight, -100, 6), "Info", "icons/info", Hue::Blue);
  visual.tooltip = AddTooltip(panel, source);
  // Moved only here, because the loop and AddTooltip above still read the source.
  visual.source = std::move(source);
  return {panel, *visual.infoButton};
}

}  // namespace belay::views
