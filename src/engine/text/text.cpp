/*
 * Draws styled text in a node, and measures it and finds links in it. The work is cached in two
 * stages: Shaped holds the parsed characters and their natural size, and LaidOut adds their places
 * for one size of box. Drawing and link lookup go through LaidOut, so they agree on where
 * characters stand. Drawing lays down the shadow, then the outlines, then the letters and
 * pictures.
 */
#include "engine/text/text.h"

#include "engine/core/strings.h"
#include "engine/render/draw_list.h"
#include "engine/scene/view_list.h"
#include "engine/text/glyphs.h"
#include "engine/text/text_layout.h"

namespace belay::inline engine {
namespace {

// In ems, from the baseline.
constexpr float kUnderlineTop = -0.12f;
constexpr float kUnderlineBottom = -0.19f;

Rect Placed(const Rect& ems, const PlacedCharacter& placed, Vec2 corner) {
  return {corner + placed.pen + ems.min * placed.size, corner + placed.pen + ems.max * placed.size};
}

// Draws the letter `grow` ems fatter.
void AddLetter(DrawList& list, const PlacedCharacter& placed, Vec2 corner, Color color, float grow,
               float pixelsPerUnit) {
  const GlyphField& field = FieldOf(*placed.glyph);
  if (!field.sprite.page) return;
  // The field's margin is there for the thickest outline; drawing all of it would triple the pixels to fill.
  const float pixelsPerEm = placed.size * pixelsPerUnit;
  // Keeps the grown letter and one pixel around it. With no growth at 50 pixels per em, 0.25 -
  // 0.02 = 0.23 em is cut from each side.
  const Vec2 trim(std::max(0.0f, kFieldOutside - grow - 1 / pixelsPerEm));
  list.AddQuad(Placed(field.bounds.Grown(-trim), placed, corner),
               {.sprite = &field.sprite, .color = color, .fieldEdge = FieldEdge(grow, pixelsPerEm)},
               Rect{{0, 0}, {1, 1}}.Grown(-trim / field.bounds.Size()));
}

}  // namespace

struct Text::Cache {
  TextStyle style;
  bool richText;
  Markup markup;
  // On unbroken lines.
  Vec2 naturalSize;
  std::optional<Vec2> box;
  // Points into the markup above, so the two must live and be replaced together.
  TextLayout layout;
};

Text::Text(const TextStyle& style) : style(style) {}
// Defined here, where Cache is complete, because the unique_ptr has to delete it.
Text::~Text() = default;

void Text::SetText(std::string text) {
  const bool changed = text != _text;
  if (changed) {
    _text = std::move(text);
    _cache.reset();
  }
  // Runs even for unchanged text, since the style or the limits may have changed. The event comes
  // last, so its listeners see the new width.
  FitWidth();
  if (changed) onTextChanged.Raise();
}

void Text::FitWidth() {
  if (fitsWidth) GetNode().sizeDelta.x = std::min(Shaped().naturalSize.x, maxWidth);
}

Text::Cache& Text::Shaped() const {
  // The style and richText are public and can change without a call, so they are compared at each
  // use. A change of text resets the cache in SetText instead.
  if (!_cache || _cache->style != style || _cache->richText != richText) {
    Markup markup = richText ? ParseMarkup(_text, style) : WithoutMarkup(_text, style);
    const Vec2 naturalSize = MeasureText(markup, style, 0);
    _cache = std::make_unique<Cache>(Cache{style, richText, std::move(markup), naturalSize});
  }
  return *_cache;
}

const TextLayout& Text::LaidOut(Vec2 box) const {
  Cache& cache = Shaped();
  // The box is empty in a new cache, so the first call lays the text out.
  if (cache.box != box) cache.layout = LayOutText(cache.markup, style, box);
  cache.box = box;
  return cache.layout;
}

std::string Text::PlainText() const {
  std::u32string plain;
  for (const Character& character : Shaped().markup.characters) {
    if (!character.picture) plain += character.code;
  }
  return EncodeUtf8(plain);
}

Vec2 Text::PreferredSize() const {
  if (!style.wraps) return Shaped().naturalSize;
  // When the width follows the text, the node's own width is a result and cannot set where lines
  // break; the limit does.
  return MeasureText(Shaped().markup, style, fitsWidth ? maxWidth : GetNode().Size().x);
}

std::optional<std::string> Text::LinkAt(Vec2 pixels) const {
  const Rect rect = GetNode().LocalRect();
  const Vec2 point = GetNode().LocalToScreen().Inverse().Point(pixels);
  for (const PlacedCharacter& placed : LaidOut(rect.Size()).characters) {
    const int link = placed.source->link;
    // Tests the whole cell rather than the letter's shape, so the space around thin letters can be
    // clicked as well.
    if (link >= 0 && Placed(placed.Cell(), placed, rect.min).Contains(point)) return Shaped().markup.links[link];
  }
  return std::nullopt;
}

void Text::Draw(DrawList& list, const NodeView& view) {
  // Text can reach beyond its rectangle when a side of the box is zero, so the test allows for its
  // full size on every side.
  if (color.a <= 0 || !list.IsVisible(view.rect.Grown(Shaped().naturalSize))) return;
  const TextLayout& layout = LaidOut(view.rect.Size());
  const Vec2 corner = view.rect.min;
  const float pixelsPerUnit = list.PixelsPerUnit();

  // All outlines go under all letters. Lower layers fade faster, or they would show through the upper ones as mud.
  const float opacity = color.a * style.color.a;
  // At an opacity of 0.5 with view.alpha 1, a black outline gets 0.5 * 0.5 = 0.25 and the shadow
  // 0.5 * 0.125 = 0.0625.
  const float fade = opacity * view.alpha;
  const auto addOutlines = [&](float drop, float strength) {
    const Color ink = style.outlineColor * kWhite.WithAlpha(opacity * strength);
    for (const PlacedCharacter& placed : layout.characters) {
      if (!placed.glyph) continue;
      AddLetter(list, placed, corner - Vec2(0, drop * placed.size), ink, style.outlineWidth, pixelsPerUnit);
    }
  };
  if (style.shadowDrop != 0) addOutlines(style.shadowDrop, fade * fade * fade);
  if (style.outlineWidth > 0) addOutlines(0, fade);

  for (const PlacedCharacter& placed : layout.characters) {
    const Character& character = *placed.source;
    if (character.picture) {
      // White leaves the picture its own colours, so it shares just the text's opacity.
      list.AddQuad(Placed(placed.PictureRect(), placed, corner),
                   {.sprite = character.picture, .color = kWhite.WithAlpha(opacity)});
      continue;
    }
    const Color face = character.color * color;
    AddLetter(list, placed, corner, face, 0, pixelsPerUnit);
    if (character.underlined) {
      // Each piece spans its character's full advance, so neighbours of the same size join into
      // one line.
      list.AddQuad(Placed({{0, kUnderlineBottom}, {placed.advance, kUnderlineTop}}, placed, corner), {.color = face});
    }
  }
}

Text& AddText(Node& parent, std::string text, const TextStyle& style, Vec2 box) {
  Text& label = parent.AddChild("Text").Sized(box).Add<Text>(style);
  // Has to be set before SetText, which fits the width. The height comes last because wrapped text
  // depends on both the width and the text.
  label.fitsWidth = box.x == 0;
  label.SetText(std::move(text));
  if (box.y == 0) label.GetNode().sizeDelta.y = label.PreferredSize().y;
  return label;
}

}  // namespace belay::inline engine
