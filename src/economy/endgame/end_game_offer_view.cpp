#include "economy/endgame/end_game_offer_screen.h"
#include "economy/endgame/level_fail_end_game_offer_helper.h"
#include "economy/endgame/offer_widgets.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_widgets.h"
#include "engine/scene/templates.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/level_type.h"
#include "ui_kit/kit.h"
#include "views/ad_button.h"
#include "views/banner_safe_area.h"
#include "views/level_looks.h"

namespace belay::economy {

using views::AddAdButton;
using views::AddBannerSafeArea;

using namespace ui_kit;

namespace {

constexpr Vec2 kButtonSize(840, 200);
constexpr float kRowGap = 28;
// From the coin balance down to "No thanks", which must never slip under the ad banner.
constexpr float kFullHeight = 2460;
constexpr Color kNoThanksColor = Color::Hex(0xacffea);

struct ReasonRow {
  LevelFailReason reason;
  const char* picture;
  const char* header;
  const char* pitch;
  const char* coinButton;
  const char* rewardedButton;
  bool hasAmount;
};

constexpr ReasonRow kReasons[] = {
    {LevelFailReason::Move, "icons/retry", "Out of Moves!", "Get more moves and keep climbing", "moves", "moves", true},
    {LevelFailReason::Time, "icons/clock", "Out of Time!", "Get more time and keep climbing", "sec", "seconds", true},
    {LevelFailReason::Pedestrian, "icons/warning", "Blocked!", "Clear the way and keep climbing", "Play on", "Play on",
     false},
};

// Lifts the panel by as much as it takes to keep it and the banner below it in the middle together. A retry view
// without its skip is one button shorter at its foot: the panel rises by half of that at once, so that its top and
// every button above the skip's place stay where they stand when a skip is offered.
class KeepCentered : public Component {
 public:
  KeepCentered(Node& banner, Node& skipPlace) : _banner(banner), _skipPlace(skipPlace) {}

 private:
  float Lift() const { return _banner->Children().empty() ? 0 : 210; }
  float Rise() const {
    const bool lacksSkip = _skipPlace->Parent()->IsActive() && !_skipPlace->IsActive();
    return lacksSkip ? (kButtonSize.y + kRowGap) / 2 : 0;
  }
  void OnUpdate() override {
    _lift += (Lift() - _lift) * 0.25f;
    GetNode().position.y = _lift + Rise();
  }

  Handle<Node> _banner;
  Handle<Node> _skipPlace;
  float _lift = 0;
};

void AddOffer(EndGameOfferScreen& screen, Node& content) {
  Node& offer = AddColumn(content, kRowGap).Named("Offer");
  Node& stage = offer.AddChild("Stage").Sized(kPopupInnerWidth, 660);
  for (const ReasonRow& row : kReasons) {
    Node& container = stage.AddChild(EnumName(row.reason)).Stretched();
    AddHero(container, row.picture, 480).GetNode().Parent()->At(0, 70);
    AddText(container, row.pitch, Plain(54), {kPopupInnerWidth, 90}).GetNode().Docked(kBottom, 0, 20);
    screen.failReasons[row.reason] = {container, row.header, row.coinButton, row.rewardedButton, row.hasAmount};
  }
  const CoinButton coins = AddCoinButton(offer, "PlayOn", kButtonSize);
  Animate(coins.button.GetNode(), Pulse(coins.button.GetNode(), 1.03f));
  screen.EndGameOffer = offer;
  screen.failWarningContainer = stage;
  screen.CoinedEGOButton = coins.button;
  screen.CoinedEndGameOfferButtonText = coins.offer;
  screen.EGOCoinPrice = coins.price;
  // Kept when no ad is offered, so that "No thanks" and the banner stay where they are when it is.
  Node& adPlace = offer.AddChild("AdPlace").Sized(kButtonSize);
  screen.RewardedEGOButton = AddAdButton(adPlace, "WatchAd", "", kButtonSize);
  screen.RewardedEndGameOfferButtonText = LabelOf(*screen.RewardedEGOButton);
}

void AddRetryView(EndGameOfferScreen& screen, Node& content) {
  Node& view = AddColumn(content, kRowGap).Named("RetryView");
  Node& climber = AddImage(view, "board/climber_sad_red", {440, 550}).GetNode();
  Animate(climber, Sway(climber, 2, 3));
  AddText(view, "So close! Give it another go.", Plain(54), {kPopupInnerWidth, 90});
  screen.RetryScreen = view;
  screen.RetryButton = AddButton(view, "Retry", {.text = "Try again", .size = kButtonSize});
  screen.HomeButton = AddButton(view, "Home", {.text = "Home", .hue = Hue::Blue, .size = kButtonSize});
  // Last, so that a player who goes by habit finds each button where it was on other levels, with a skip or without.
  Node& skip = view.AddChild("SkipPlace").Sized(kButtonSize);
  screen.SkipButton = AddAdButton(skip, "Skip", "Skip level", kButtonSize);
  screen.FreeSkipButton = AddButton(skip, "FreeSkip", {.text = "Skip level", .hue = Hue::Blue, .size = kButtonSize});
  Animate(view, PopIn(view));
}

void BuildEndGameOfferScreen(Node& root) {
  auto& screen = root.Add<EndGameOfferScreen>();
  const Popup popup = AddPopup(root, {.title = "Out of Time!"});
  popup.panel.SetParent(AddBannerSafeArea(*popup.panel.Parent(), kFullHeight), false);
  AddCoinBalance(root);
  screen.FailHeaderText = popup.title;
  screen.ExitButton = popup.close;
  AddOffer(screen, popup.content);
  AddRetryView(screen, popup.content);
  // The same class labels as on the map's Play button; a normal level shows none.
  for (const gameplay::LevelType type : {gameplay::LevelType::Medium, gameplay::LevelType::Hard,
                                         gameplay::LevelType::SuperHard, gameplay::LevelType::SurvivorMode}) {
    const views::LevelLook& look = views::kLevelLooks[static_cast<size_t>(type)];
    Node& tag = PlateOf(AddTag(popup.panel, look.label, look.hue, {360, 80}));
    // Just under the title, clear of the level plate behind the screen.
    tag.At(kTop, 0, -130).ignoresLayout = true;
    screen.visuals[EnumName(type)] = tag;
  }

  Node& below = AddColumn(popup.panel, 10).Named("Below").At(kBottom, 0, -40).Pivoted(kTop);
  below.ignoresLayout = true;
  screen.currentBannerContainer = AddColumn(below).Named("Banner");
  screen.NoThanksButton = AddTextButton(below, "NoThanks", "No thanks", Outlined(66, kNoThanksColor));
  popup.panel.Add<KeepCentered>(*screen.currentBannerContainer, *screen.SkipButton->GetNode().Parent());
}

}  // namespace

void RegisterEndGameViews() {
  RegisterScreen(ScreenType::EndGameOfferScreen, BuildEndGameOfferScreen);
  for (const EndGameBanner& row : LevelFailEndGameOfferHelper::kBanners) {
    Templates::Register(EnumName(row.banner), [product = row.product](Node& root) {
      root.Sized(AddEndGameOfferBanner(root, product).GetNode().Size());
    });
  }
}

}  // namespace belay::economy
