/*
 * Composes small interface pieces out of tinted or nine-sliced sprites and text, and hands back
 * the part a caller may go on to change. The label makers put their text directly under the
 * widget's plate, which PlateOf depends on. Many sizes are fractions of the size passed in, so
 * those widgets scale as a whole. AddHero builds on AddShine, and both start their motion through
 * Animate, so no caller has to drive it.
 */
#include "ui_kit/widgets.h"

#include "ui_kit/clips.h"

namespace belay::ui_kit {
namespace {

Node& AddTinted(Node& parent, std::string_view sprite, Vec2 size, Color color) {
  Image& image = AddImage(parent, sprite, size);
  image.color = color;
  return image.GetNode();
}

// Keeps the ends of a nine-slice round at any height.
Image& AddCapsule(Node& parent, std::string_view sprite, Vec2 size, float drawnHeight) {
  Image& image = AddImage(parent, sprite, size);
  // 1 at the height passed as drawnHeight: an 80-high tag gets 1, a 96-high pill 96 / 100 = 0.96.
  image.borderScale = size.y / drawnHeight;
  return image;
}

Text& AddLabel(Node& plate, std::string text, const TextStyle& style, Vec2 box, Vec2 place = {0, 0}) {
  Text& label = AddText(plate, std::move(text), style, box);
  label.GetNode().At(place);
  return label;
}

}  // namespace

Text& AddPill(Node& parent, std::string text, Vec2 size) {
  Image& plate = AddCapsule(parent, "kit/pill", size, 100);
  plate.color = kInk.WithAlpha(0.92f);
  return AddLabel(plate.GetNode(), std::move(text), Plain(size.y * 0.6f, kWhite), size - Vec2(size.y * 0.4f, 0));
}

Text& AddCounter(Node& parent, std::string_view icon, std::string text, Vec2 size) {
  Text& label = AddPill(parent, std::move(text), size);
  // Replaces the box AddPill gave the label. For 340 by 96 the insets are 91.2 and 24, so the
  // words get 224.8 beside the icon, which at 120 is taller than the pill.
  label.GetNode().Stretched({.left = size.y * 0.95f, .right = size.y * 0.25f});
  AddImage(PlateOf(label), icon, Vec2(size.y * 1.25f)).GetNode().Named("Icon").At(kLeft, size.y * 0.3f, 0);
  return label;
}

Text& AddBadge(Node& parent, std::string text, Hue hue, float size) {
  Node& plate = AddImage(parent, InHue("kit/badge", hue), Vec2(size)).GetNode();
  return AddLabel(plate, std::move(text), Outlined(size * 0.54f), Vec2(size * 0.76f), {0, size * 0.04f});
}

Text& AddTag(Node& parent, std::string text, Hue hue, Vec2 size) {
  Node& plate = AddCapsule(parent, InHue("kit/tag", hue), size, 80).GetNode();
  return AddLabel(plate, std::move(text), Outlined(size.y * 0.54f), size - Vec2(size.y * 0.4f, 0), {0, size.y * 0.06f});
}

Text& AddRibbon(Node& parent, std::string text, Hue hue, float width) {
  Node& plate = AddImage(parent, InHue("kit/ribbon", hue), {width, 220}).GetNode();
  return AddLabel(plate, std::move(text), Outlined(92), {width - 220, 140}, {0, 27});
}

Text& AddItem(Node& parent, std::string_view icon, std::string amount, float size) {
  Node& item = parent.AddChild("Item").Sized(Vec2(size));
  AddImage(item, icon, Vec2(size * 0.86f)).GetNode().Named("Icon").At(0, size * 0.07f);
  return AddLabel(item, std::move(amount), Outlined(size * 0.28f), {size * 1.1f, size * 0.36f}, {0, -size * 0.35f});
}

Text& AddLockNotice(Node& parent) {
  Node& plate = AddWell(parent, {900, 210}, Shade(Hue::Gray));
  AddImage(plate, "icons/lock", Vec2(140)).GetNode().At(kLeft, 110, 0);
  return AddLabel(plate, "", Paragraph(54, kWhite), {660, 170}, {80, 0});
}

Node& AddTile(Node& parent, Hue hue, Vec2 size) { return AddImage(parent, InHue("kit/tile", hue), size).GetNode(); }

Node& AddWell(Node& parent, Vec2 size, Color color) { return AddTinted(parent, "kit/well", size, color); }

Slider& AddProgressBar(Node& parent, Vec2 size, Hue hue) {
  const bool vertical = size.y > size.x;
  const float thickness = std::min(size.x, size.y);
  // Scales with the bar: 8 at a thickness of 70, while a bar 35 thick gets a rim of 4 and a border
  // scale of 0.5.
  const float rim = thickness * 8 / 70;
  Image& back = AddImage(parent, "kit/bar_back", size);
  Image& fill = AddImage(back.GetNode().AddChild("Track").Stretched(Insets::All(rim)), InHue("kit/bar_fill", hue));
  back.borderScale = fill.borderScale = thickness / 70;

  auto& slider = back.GetNode().Add<Slider>(fill.GetNode());
  slider.vertical = vertical;
  // The fill's least length equals its thickness, 70 - 2 * 8 = 54 by default, which leaves room
  // for both round ends.
  slider.minimumLength = thickness - 2 * rim;
  slider.SetValue(0);
  return slider;
}

Node& AddShine(Node& parent, float size, Color color) {
  Node& shine = parent.AddChild("Shine");
  AddTinted(shine, "kit/glow", Vec2(size), color.WithAlpha(0.8f));
  Node& rays = AddTinted(shine, "kit/rays", Vec2(size), color.WithAlpha(0.6f));
  Animate(rays, Spin(rays));
  return shine;
}

Image& AddHero(Node& parent, std::string_view sprite, float size) {
  Node& stage = parent.AddChild("Hero").Sized(Vec2(size));
  // Added before the picture so that it lies behind. At 480 it spans 696, past the stage, whose
  // own size stays 480.
  AddShine(stage, size * 1.45f);
  Image& picture = AddImage(stage, sprite, Vec2(size * 0.92f));
  Animate(picture.GetNode(), Bob(picture.GetNode()));
  return picture;
}

Particles& AddConfetti(Node& parent) {
  ParticleSettings confetti{.sprites = {"kit/confetti"},
                            .burst = 90,
                            .area = {500, 60},
                            .lifetime = {1.6f, 2.6f},
                            .speed = {900, 2600},
                            .spread = 100,
                            .gravity = 1700,
                            .drag = 1.6f,
                            .size = {26, 46},
                            .rotation = {0, 360},
                            .spin = {-260, 260},
                            .tumble = {300, 800}};
  for (Hue hue : EnumValues<Hue>()) {
    if (hue != Hue::Gray) confetti.colors.push_back(Face(hue));
  }
  return AddParticles(parent, std::move(confetti));
}

// Speed and size follow the radius: 200 gives speeds of 500 to 1000 and sparkles of 36 to 76,
// which swell to full size in the first quarter of their life, then shrink to nothing.
Particles& AddSparkleBurst(Node& parent, float radius) {
  return AddParticles(parent, {.sprites = {"kit/sparkle"},
                               .colors = {kWhite, Face(Hue::Yellow)},
                               .burst = 12,
                               .duration = 0.1f,
                               .lifetime = {0.35f, 0.6f},
                               .speed = {radius * 2.5f, radius * 5},
                               .drag = 4,
                               .size = {radius * 0.18f, radius * 0.38f},
                               .sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0}},
                               .spin = {-180, 180}});
}

Tween CountTo(Text& label, int from, int to, float duration) {
  // Ends a count already running on this label, so that two do not write to it in turn.
  KillTweens(label);
  return TweenFloat(label, 0, 1, duration, [&label, from, to](float t) {
    // The last step writes the target itself, so float rounding cannot leave a large number
    // slightly off. Halfway from 10 to 20 shows 15. The difference must fit in an int.
    label.SetText(std::to_string(t < 1 ? from + RoundToInt(static_cast<float>(to - from) * t) : to));
  });
}

}  // namespace belay::ui_kit
