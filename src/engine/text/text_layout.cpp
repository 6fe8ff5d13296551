/*
 * Breaks styled characters into lines, finds the scale at which they fit a box and places each on
 * its baseline. BreakLines works at full size and calls TakeLine until the text is used up.
 * ScaleToFit compares the resulting block with the room, and WrapToFit repeats both to search for
 * the best wrapping. LayOutText then turns the chosen block into positions, with y growing upwards
 * from the box's bottom left corner.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/render/sprite.h"
#include "engine/text/glyphs.h"

namespace belay::inline engine {
namespace {

// In ems. Capitals stand in the middle of their line, and so do pictures.
constexpr float kLineHeight = 1.25f;
constexpr float kCapHeight = 0.73f;
constexpr float kPictureHeight = 1.2f;
constexpr float kPictureGap = 0.05f;
// The air above the first line and below the last, which a tight box may take away.
constexpr float kLeading = kLineHeight - 1;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A box that was sized from the text must still fit it after rounding.
constexpr float kSlack = 1.0001f;

struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
  // Of its largest character.
  float size = 0;
};

struct Block {
  std::vector<TextLine> lines;
  Vec2 size{0};
};

float AdvanceOf(const Character& character) {
  if (!character.picture) return GlyphOf(character.font, character.code).advance;
  // Pictures are scaled to one height and keep their proportions: one of 100 by 50 takes 1.2 * 2 +
  // 0.1 = 2.5 ems.
  return kPictureHeight * character.picture->size.x / character.picture->size.y + 2 * kPictureGap;
}

// Runs from Hiragana to the CJK ideographs, which are written without spaces, so a line may break
// before any of them.
bool IsIdeograph(char32_t code) { return code >= 0x3040 && code <= 0x9fff; }

// Takes as many words as fit, and at least one. `next` moves to the start of the following line.
TextLine TakeLine(const std::vector<Character>& text, size_t& next, float width) {
  TextLine line{next, next};
  std::optional<TextLine> lastWord;
  for (; line.end < text.size() && text[line.end].code != '\n'; ++line.end) {
    const Character& character = text[line.end];
    const bool isSpace = character.code == ' ';
    // A line may end before this character, unless it is the line's first or follows a space. In a
    // run of spaces the break thus falls before the first one.
    if ((isSpace || IsIdeograph(character.code)) && line.end > line.begin && text[line.end - 1].code != ' ') {
      lastWord = line;
    }
    line.width += AdvanceOf(character) * character.size;
    line.size = std::max(line.size, character.size);
    // Spaces may hang over the edge. A word with no break before it also runs over, and is left
    // for the scale to fit.
    if (!isSpace && lastWord && line.width > width * kSlack) {
      // Skips the spaces at the break. The loop ends at the latest at the current character, which
      // is not a space.
      for (next = lastWord->end; text[next].code == ' ';) ++next;
      return *lastWord;
    }
  }
  // Steps over the line break. At the end of the text it passes the size, which ends the loop in
  // BreakLines.
  next = line.end + 1;
  return line;
}

float OutlineRoom(const TextStyle& style) { return 2 * style.outlineWidth * style.size; }

Block BreakLines(const Markup& markup, const TextStyle& style, float width) {
  Block block;
  // The "<=" gives empty text one line and a final line break an empty line after it, so a block
  // has at least one line.
  for (size_t next = 0; next <= markup.characters.size();) {
    TextLine& line = block.lines.emplace_back(TakeLine(markup.characters, next, width - OutlineRoom(style)));
    // An empty line has no characters to take its height from.
    if (line.size == 0) line.size = style.size;
    if (line.width > 0) line.width += OutlineRoom(style);
    block.size = {std::max(block.size.x, line.width), block.size.y + line.size * kLineHeight};
  }
  return block;
}

float TightHeight(const Block& block) {
  // One line of size 60 is 75 high, less 0.25 * 60 = 15 of air, which leaves 60.
  return block.size.y - kLeading * (block.lines.front().size + block.lines.back().size) / 2;
}

float ScaleToFit(const Block& block, Vec2 room) {
  const float scale = std::min(room.x / block.size.x, room.y / TightHeight(block));
  return scale * kSlack >= 1 ? 1 : scale;
}

// Smaller text wraps into fewer lines, so the largest size that fits has to be searched for.
Block WrapToFit(const Markup& markup, const TextStyle& style, Vec2 room) {
  Block best = BreakLines(markup, style, room.x);
  float fits = ScaleToFit(best, room);
  // Halves the range between a scale known to fit and one that is too large. Each round moves at
  // least one end, and best is the block that gave fits.
  for (float tooLarge = 1; tooLarge - fits > 0.01f;) {
    const float trial = (fits + tooLarge) / 2;
    // Lines that will be drawn at the trial scale may be longer at full size: room for 300 at a
    // scale of 0.5 wraps at 600.
    Block block = BreakLines(markup, style, room.x / trial);
    const float scale = ScaleToFit(block, room);
    if (scale < trial) tooLarge = trial;
    if (scale > fits) {
      fits = scale;
      best = std::move(block);
    }
  }
  return best;
}

}  // namespace

Rect PlacedCharacter::Cell() const {
  return {{0, (kCapHeight - kLineHeight) / 2}, {advance, (kCapHeight + kLineHeight) / 2}};
}

Rect PlacedCharacter::PictureRect() const {
  return {{kPictureGap, (kCapHeight - kPictureHeight) / 2}, {advance - kPictureGap, (kCapHeight + kPictureHeight) / 2}};
}

Vec2 MeasureText(const Markup& markup, const TextStyle& style, float wrapWidth) {
  return BreakLines(markup, style, wrapWidth > 0 ? wrapWidth : kUnlimited).size;
}

TextLayout LayOutText(const Markup& markup, const TextStyle& style, Vec2 box) {
  const Vec2 room(box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited);
  const Block block = style.wraps ? WrapToFit(markup, style, room) : BreakLines(markup, style, kUnlimited);
  const float scale = ScaleToFit(block, room);

  TextLayout layout{.scale = scale};
  layout.characters.reserve(markup.characters.size());
  // Aligns the tight block, then adds back the air above the first line. A line of size 60 centred
  // in a height of 100 gives 80 + 7.5 = 87.5. Its baseline is then at 28.1 and its capitals end at
  // 71.9, equally far from both edges.
  float top = Lerp(TightHeight(block) * scale, box.y, style.alignment.y) + kLeading / 2 * block.lines[0].size * scale;
  for (const TextLine& line : block.lines) {
    Vec2 pen((box.x - line.width * scale) * style.alignment.x + OutlineRoom(style) / 2 * scale,
             top - (kLineHeight + kCapHeight) / 2 * line.size * scale);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Character& character = markup.characters[i];
      const Glyph* glyph = character.picture ? nullptr : &GlyphOf(character.font, character.code);
      // Keeps a pointer into the markup, which must outlive the layout and stay unchanged.
      layout.characters.push_back({&character, glyph, pen, character.size * scale, AdvanceOf(character)});
      pen.x += layout.characters.back().advance * character.size * scale;
    }
    top -= kLineHeight * line.size * scale;
  }
  return layout;
}

}  // namespace belay::inline engine
