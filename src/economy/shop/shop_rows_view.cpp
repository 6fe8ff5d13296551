/*
 * Builds shop rows in code and registers them as templates that ShopScreen instantiates by row
 * type. Bundles are dressed from kBundles, products of a single kind become tiles from kCells, and
 * the two skip-ad rows have builders of their own. RegisterShopRows must run before the shop
 * builds its rows. A builder makes the row's nodes and its ShopItem; ShopScreen then prepares that
 * item with its product.
 */
#include "economy/ads/ad_widgets.h"
#include "economy/shop/shop_booster_object_positioner.h"
#include "economy/shop/shop_helper.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_text_item_positioner.h"
#include "economy/shop/shop_views.h"
#include "economy/shop/shop_widgets.h"
#include "engine/scene/templates.h"
#include "ui_kit/kit.h"

namespace belay::economy {

namespace {

using namespace ui_kit;
using enum ShopItemType;
using enum Hue;

constexpr std::pair<ShopItemType, BundleLook> kBundles[] = {
    {StarterPack, {"Starter Pack", "items/currency_chest_1", Orange}},
    {StarterPack2, {"First Steps Pack", "items/currency_pack_3", Orange}},
    {MasterPack, {"Master Pack", "items/currency_chest_3", Orange, "Popular"}},
    {MegaPack, {"Mega Pack", "items/currency_chest_4", Orange}},
    {EpicPack, {"Epic Pack", "items/currency_chest_6", Purple}},
    {GiantPack, {"Giant Pack", "items/currency_chest_7", Purple}},
    {LegendaryPack, {"Legendary Pack", "items/currency_chest_8", Purple, "Best value"}},
    {SkipAdSpecialOffer1, {"Day Trip", "items/currency_pack_1", Pink}},
    {SkipAdSpecialOffer2, {"Weekend Trip", "items/currency_pack_2", Pink}},
    {SkipAdSpecialOffer3, {"Long Trek", "items/currency_pack_3", Pink}},
    {SkipAdSpecialOffer4, {"Grand Tour", "items/currency_pack_4", Pink}},
    {SkipAdSpecialOffer5, {"World Tour", "items/currency_pack_5", Pink}},
};

// A product of one kind, as a tile that shares its line with others.
struct Cell {
  ShopItemType type;
  // Empty for boosters, which bring their own.
  std::string_view picture;
  Hue hue;
  int perLine;
  // Chooses the label in ProductContents that will show the amount, and with it the kind of tile:
  // null makes BuildCell lay out boosters instead of one picture.
  Handle<views::ShopTextItem> ProductContents::*amount = nullptr;
};

constexpr auto kCoins = &ProductContents::coinText;
constexpr auto kLives = &ProductContents::lifeText;
constexpr auto kTickets = &ProductContents::ticketText;

constexpr Cell kCells[] = {
    {Coin1, "items/currency_pack_1", Yellow, 3, kCoins},
    {Coin2, "items/currency_pack_2", Yellow, 3, kCoins},
    {Coin3, "items/currency_pack_3", Yellow, 3, kCoins},
    {Coin4, "items/currency_pack_4", Yellow, 3, kCoins},
    {Coin5, "items/currency_pack_5", Yellow, 3, kCoins},
    {Coin6, "items/currency_pack_6", Yellow, 3, kCoins},
    {BoosterPack1, "", Green, 3},
    {BoosterPack2, "", Green, 3},
    {BoosterPack3, "", Green, 3},
    {UnlimitedLife1Hr, "items/unlimited_life_timed", Red, 2, kLives},
    {UnlimitedLife24Hrs, "items/unlimited_life_timed", Red, 2, kLives},
    {SkipAdTicket1, "items/skip_ad_ticket", Pink, 4, kTickets},
    {SkipAdTicket2, "items/skip_ad_ticket", Pink, 4, kTickets},
    {SkipAdTicket3, "items/skip_ad_ticket_pack", Pink, 4, kTickets},
    {SkipAdTicket4, "items/skip_ad_ticket_pack", Pink, 4, kTickets},
};

constexpr const char* kTileAmountTemplate = "Shop/TileAmount";

// Along the foot of the tile it is laid over, slightly wider than the tile.
void BuildTileAmount(Node& root) {
  root.Add<Text>(Outlined(60));
  // The anchors reach 5% past each side, and from 3% below the foot to 33% up, so the text is 1.1
  // tiles wide and 0.36 high. With no size added to that, it follows the tile's own.
  root.anchorMin = {-0.05f, -0.03f};
  root.anchorMax = {1.05f, 0.33f};
  root.sizeDelta = Vec2(0);
}

// A booster's picture, whose amount comes as the tile is shown, in a size that suits how many share the row.
void AddPackTile(Node& row, float size) {
  constexpr ShopTextItemPositioner::FontFit kFit{
      .minSize = 30, .minSizeAtHeight = 100, .maxSize = 72, .maxSizeAtHeight = 260};
  Node& tile = row.AddChild("Item").Sized(Vec2(size));
  auto& booster = tile.Add<ShopBoosterItem>();
  booster.image = AddImage(tile, "items/booster_1", Vec2(size * 0.86f));
  booster.image->GetNode().At(0, size * 0.07f);
  auto& amount = tile.Add<views::ShopTextItem>(true);
  auto& positioner = tile.Add<ShopTextItemPositioner>();
  positioner.shopTextItem = amount;
  positioner.textTemplate = kTileAmountTemplate;
  positioner.fontFit = kFit;
}

void AddBoosterTiles(Node& stage, IAPItemType product) {
  constexpr float kWidth = 310;
  auto& tiles = stage.Add<ShopBoosterObjectPositioner>();
  tiles.column = AddColumn(stage);
  // Rows start switched off; Prepare switches on as many as the boosters need.
  for (auto& row : tiles.rows) row = AddRow(*tiles.column).Inactive().Get<StackLayout>();
  tiles.addTile = [](Node& row, int across) {
    // A lone tile is held to 260 instead of 310; two across get 155 each and four get 77.5.
    AddPackTile(row, std::min(kWidth / static_cast<float>(across), 260.0f));
  };
  tiles.Prepare(product);
}

void BuildCell(Node& root, const Cell& cell) {
  // A line of n tiles has n - 1 gaps of 30, so one gap is added before dividing and taken off each
  // share. Were the content 960 wide, three tiles would be 990 / 3 - 30 = 300 each, and 3 * 300 +
  // 2 * 30 is 960 again.
  const float width = (kContentWidth + 30) / static_cast<float>(cell.perLine) - 30;
  const float pictureSize = std::min(width - 50, 270.0f);
  auto& item = root.Sized(width, pictureSize + 210).Add<ShopItem>();
  root.Add<Image>(InHue("kit/tile", cell.hue));
  // Of the 210 beyond the picture's height, 20 lie above the stage and 170 below it. The button is
  // 130 high and stands 32 from the bottom, so it ends at 162, just under the stage.
  Node& stage = root.AddChild("Stage").Stretched({.top = 20, .bottom = 170});
  if (cell.amount) {
    Text& label = AddItem(stage, cell.picture, "", pictureSize);
    // The text starts empty. ShopItem::Prepare fills it through contents, so the label has to be
    // stored there first.
    item.contents.*cell.amount = PlateOf(label).Add<views::ShopTextItem>(label, cell.amount == kTickets);
  } else {
    // The booster packs all have a product in the shop's table, so the result can be dereferenced;
    // a new cell without an amount needs one too.
    AddBoosterTiles(stage, *ShopHelper::TryGetIAPType(cell.type));
  }
  item.button = AddShopItemButton(root, {std::min(width - 44, 340.0f), 130});
  item.button->GetNode().Docked(kBottom, 0, 32);
}

void BuildSkipAdInfo(Node& root) {
  // This item has no button, which works because ShopScreen calls Prepare only on rows with a
  // product. The component is there so that the shop keeps the row in its list.
  root.Sized(kContentWidth, 220).Add<ShopItem>();
  root.Add<Image>("kit/card");
  Node& picture = AddImage(root, "items/skip_ad_ticket", Vec2(190)).GetNode().At(kLeft, 140, 6);
  Animate(picture, Sway(picture));
  AddText(root, "Skip the ad, keep the reward!\nOne ticket stands in for one ad.", Paragraph(48), {760, 160})
      .GetNode()
      .At(110, 8);
}

void RegisterRow(ShopItemType type, Node::Builder builder) {
  Templates::Register("Shop/Contents/" + EnumName(type), std::move(builder));
}

}  // namespace

void RegisterShopRows() {
  Templates::Register(kTileAmountTemplate, BuildTileAmount);
  // The builders hold references into kBundles and kCells, which last as long as the program; a
  // local table would leave them dangling.
  for (const auto& bundle : kBundles) {
    RegisterRow(bundle.first, [&bundle](Node& root) { DressAsBundle(root.Add<ShopItem>(), bundle.second); });
  }
  for (const Cell& cell : kCells) RegisterRow(cell.type, [&cell](Node& root) { BuildCell(root, cell); });
  RegisterRow(SkipAdInfo, BuildSkipAdInfo);
  RegisterRow(FreeSkipAdTicket, BuildFreeSkipAdRow);
}

}  // namespace belay::economy
