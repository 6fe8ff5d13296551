/*
 * Assembles the pieces of the shop that other screens reuse: booster tiles, the row of a product's
 * contents, bundle cards and the menu's shop button. The functions build nodes and connect
 * components to them through handles, but bind no product. AddProductContents is the core, and
 * DressAsBundle wraps a card around it.
 */
#include "economy/shop/shop_widgets.h"

#include "economy/shop/shop_button.h"
#include "economy/shop/shop_item.h"
#include "meta/presentation/reward_target.h"
#include "ui_kit/kit.h"

namespace belay::economy {

namespace {

using namespace ui_kit;

constexpr int kBoostersPerLine = 2;
constexpr int kBoosterLines = 2;

// The component goes on the plate and not on the label, so its node holds the picture and the text
// together. Code that moves just one of them has to reach for "Icon" or the text's node.
views::ShopTextItem& AddAmount(Node& parent, std::string_view picture, float size, bool isStartingWithX = false) {
  Text& label = AddItem(parent, picture, "", size);
  return PlateOf(label).Add<views::ShopTextItem>(label, isStartingWithX);
}

// The node must already have a StackLayout, as those from AddRow and AddColumn do.
StackLayout& StackOf(Node& node, bool fitsContents = true) {
  auto& stack = *node.Get<StackLayout>();
  stack.fitWidth = stack.fitHeight = fitsContents;
  return stack;
}

// Up to two boosters stand in a line; more make a square.
ShopBoosterLayout& AddBoosterLayout(Node& parent, float size) {
  Node& column = AddColumn(parent);
  auto& layout = column.Add<ShopBoosterLayout>();
  layout.verticalLayoutGroup = StackOf(column, false);
  for (int line = 0; line < kBoosterLines; ++line) {
    Node& row = AddRow(column);
    layout.horizontalLayoutGroups.push_back(StackOf(row));
    for (int i = 0; i < kBoostersPerLine; ++i) {
      layout.items.push_back({AddBoosterTile(row, size), line});

      // Entries are pushed in step with the tiles, so the nth is for n boosters. At size 100 the
      // gap is 12: one tile is 100 wide, two are 212, and three or four stay at 212 because the
      // second line is no wider.
      const float across = line == 0 ? static_cast<float>(i + 1) : kBoostersPerLine;
      const float gap = size * 0.12f;
      const ShopBoosterLayout::Size entry{{across * (size + gap) - gap, size}, -size * 0.3f, gap};
      layout.sizes.push_back(entry);
      layout.sizesWithLife.push_back({entry, Vec2(size), 0});
    }
  }
  return layout;
}

}  // namespace

ShopBoosterItem& AddBoosterTile(Node& parent, float size) {
  Text& amount = AddItem(parent, "items/booster_1", "", size);
  auto& tile = PlateOf(amount).Add<ShopBoosterItem>();
  tile.image = PlateOf(amount).GetInChildren<Image>();
  tile.amountText = amount;
  return tile;
}

ProductContents AddProductContents(Node& parent, std::string_view coinPicture, float itemSize) {
  // Coins get the full size and the other rewards less: 250 for the coins makes 180 here.
  const float small = itemSize * 0.72f;
  Node& row = AddRow(parent, small * 0.14f).Named("Contents");
  ProductContents contents;
  contents.line = row;
  contents.noAds = AddImage(row, "items/no_ads", Vec2(small)).GetNode();
  contents.coinText = AddAmount(row, coinPicture, itemSize);
  contents.shopBoosterLayout = AddBoosterLayout(row, small);

  // The timed life has a box of its own, so that the booster layout can be given both the box and
  // its stack.
  Node& life = AddRow(row).Sized(Vec2(small));
  contents.lifeText = AddAmount(life, "items/unlimited_life_timed", small);
  contents.shopBoosterLayout->lifeLayoutGroup = StackOf(life, false);
  contents.shopBoosterLayout->unlimitedLifeContainer = life;

  contents.ticketText = AddAmount(row, "items/skip_ad_ticket_pack", small);
  contents.ticketText->isSkipAdSpecialOffer = true;
  // Its amount takes two lines, so the picture makes room.
  contents.ticketText->GetNode().Find("Icon")->At(0, small * 0.32f).Scaled(0.88f);
  contents.ticketText->text->GetNode().Sized(small * 1.1f, small * 0.6f).At(0, -small * 0.38f);
  return contents;
}

void DressAsBundle(ShopItem& item, const BundleLook& look, float width) {
  Node& card = item.GetNode().Sized(width, 500);
  card.Add<Image>(InHue("kit/panel", look.hue)).borderScale = 0.6f;
  Image& paper = AddImage(card, "kit/paper");
  paper.borderScale = 0.6f;
  // The deep inset keeps a strip free for the name and the price. Of the card's 500 in height, 500
  // - 24 - 192 = 284 is left for contents of 250.
  item.contents = AddProductContents(paper.GetNode().Stretched({24, 24, 24, 192}), look.coinPicture, 250);

  TextStyle title = Outlined(68);
  title.alignment = kLeft;
  // Stopping 470 short of the card's width leaves room for the button in the other corner.
  AddText(card, std::string(look.title), title, {width - 470, 110}).GetNode().Docked(kBottomLeft, 52, 58);
  item.button = AddShopItemButton(card);
  item.button->GetNode().Docked(kBottomRight, -32, 40);
  if (look.boast.empty()) return;
  Node& tag = PlateOf(AddTag(card, std::string(look.boast), Hue::Red, {250, 70})).At(kTopLeft, 120, -14).Rotated(6);
  Animate(tag, Pulse(tag));
}

EndGameSpecialOfferItem& AddEndGameOfferBanner(Node& parent, IAPItemType product) {
  using enum IAPItemType;
  // A product other than the first two gets the third look, so a wrong one yields a mislabelled
  // card and no error.
  const BundleLook look =
      product == end_game_special_offer_1   ? BundleLook{"Rescue Pack", "items/currency_pack_4", Hue::Purple}
      : product == end_game_special_offer_2 ? BundleLook{"Safety Net", "items/currency_pack_3", Hue::Orange}
                                            : BundleLook{"Big Rescue Pack", "items/currency_pack_5", Hue::Pink};
  auto& item = parent.AddChild("EndGameOffer").Add<EndGameSpecialOfferItem>();
  DressAsBundle(item, look);
  return item;
}

Node& AddShopButton(Node& parent) {
  return parent.Build("ShopButton", [](Node& root) {
    const MenuButton look = AddMenuButton(root, "Shop", "icons/shop", Hue::Orange);
    look.caption.SetText("Shop");
    // The root takes the button's size because it also serves as the rectangle of the reward
    // target below.
    root.Sized(look.button.GetNode().sizeDelta);
    Node& badge = PlateOf(AddTag(FaceOf(look.button), "FREE", Hue::Green, {150, 62})).At(kTop, 0, 4).Rotated(8);

    auto& animator = root.Add<Animator>();
    // ShopButton's constant names this state, so both sides must keep using it. Once the badge has
    // popped in, the clip called "Pulse" takes over.
    animator.Add(PopIn(badge).With(Punch(look.icon.GetNode())).Named(ShopButton::kBadgeState).Then("Pulse"));
    animator.Add(Pulse(badge, 1.12f));
    root.Add<meta::GenericRewardTarget>(meta::RewardTargetType::Shop).AddRect(root);
    auto& shop = root.Add<ShopButton>();
    shop.button = look.button;
    shop.notification = badge;
    shop.animator = animator;
  });
}

}  // namespace belay::economy
