#pragma once

#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/ui/slider.h"
#include "ui_kit/theme.h"

namespace belay::ui_kit {

// Each of these returns the label. The widget, for placing or hiding, is its parent node: PlateOf(label).
// White words on a dark capsule.
Text& AddPill(Node& parent, std::string text, Vec2 size);
// A pill with a picture over its left end, for an amount or a countdown. The picture's node is named "Icon".
Text& AddCounter(Node& parent, std::string_view icon, std::string text, Vec2 size = {340, 96});
Text& AddBadge(Node& parent, std::string text, Hue hue = Hue::Red, float size = 90);
// A small coloured label: "HARD", "Best value".
Text& AddTag(Node& parent, std::string text, Hue hue, Vec2 size = {260, 80});
Text& AddRibbon(Node& parent, std::string text, Hue hue = Hue::Red, float width = 900);
// A picture with its amount across its foot. The picture's node is named "Icon".
Text& AddItem(Node& parent, std::string_view icon, std::string amount, float size = 220);
// A padlock and a sentence, as large as the button whose place it takes.
Text& AddLockNotice(Node& parent);
inline Node& PlateOf(Text& label) { return *label.GetNode().Parent(); }

// Grounds for rows and cells: raised in a pale hue, and sunk into the paper.
Node& AddTile(Node& parent, Hue hue, Vec2 size);
Node& AddWell(Node& parent, Vec2 size, Color color = kPaperShade);

Slider& AddProgressBar(Node& parent, Vec2 size = {760, 70}, Hue hue = Hue::Green);

// A glow with slowly turning rays.
Node& AddShine(Node& parent, float size, Color color = Face(Hue::Yellow));
// A pop-up's main picture, bobbing before a shine. It takes up `size` both ways; that node is the picture's parent.
Image& AddHero(Node& parent, std::string_view sprite, float size = 480);

// One burst for each Play.
Particles& AddConfetti(Node& parent);
Particles& AddSparkleBurst(Node& parent, float radius = 200);

// Counts the label up or down to a new number.
Tween CountTo(Text& label, int from, int to, float duration = 0.4f);

}  // namespace belay::ui_kit
