/*
 * Finds characters in the fonts, traces their outlines and packs the resulting distance fields
 * into pages. GlyphOf caches measurements by font and character. FieldOf then does the costly part
 * once per glyph: it traces the outline into edges, makes a field of them, adds that to a page and
 * stores the result in the glyph itself. The typefaces and pages are function statics, made on
 * first use and shared by all callers.
 */
#include "engine/text/glyphs.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <deque>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/page.h"

namespace belay::inline engine {
namespace {

class Typefaces {
 public:
  Typefaces() {
    FT_Init_FreeType(&_library);
    _black = Open("Mplus2-Black.otf");
    _bold = Open("Mplus2-Bold.otf");
    _fallback = Open("DejaVuSans-Bold.ttf");
  }
  // Closing the library also frees the faces opened from it.
  ~Typefaces() { FT_Done_FreeType(_library); }

  Glyph Measure(Font font, char32_t code) const {
    for (FT_Face face : {font == Font::Black ? _black : _bold, _fallback}) {
      const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0;
      // FreeType gives index 0 for a character that the face lacks. Without scaling, the advance
      // is in font units, hence the division by units_per_EM.
      if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) continue;
      return {static_cast<float>(face->glyph->advance.x) / face->units_per_EM, face, index};
    }
    // The recursion ends at the question mark: if no face has that either, the glyph stays empty,
    // with a null face.
    return code == '?' ? Glyph{} : Measure(font, '?');
  }

 private:
  FT_Face Open(const char* name) const {
    const std::filesystem::path path = Resources::Folder() / "fonts" / name;
    FT_Face face = nullptr;
    if (FT_New_Face(_library, path.c_str(), 0, &face) != 0) Log::Error("Missing font: {}", path.string());
    return face;
  }

  FT_Library _library = nullptr;
  FT_Face _black, _bold, _fallback;
};

// Follows a glyph's curves in short straight edges, measured in ems.
class Tracer {
 public:
  static std::vector<Edge> Trace(const Glyph& glyph) {
    // A face has one glyph slot, which each load overwrites, so the outline has to be loaded again
    // after measuring.
    if (!glyph.face || FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_SCALE) != 0) return {};
    using P = const FT_Vector*;
    // FreeType calls these for each part of the outline, and a result other than 0 would stop it.
    const FT_Outline_Funcs steps{
        .move_to = [](P to, void* self) { return Of(self)._pen = Of(self).InEms(to), 0; },
        .line_to = [](P to, void* self) { return Of(self).CurveThrough({to}); },
        .conic_to =
            [](P a, P to, void* self) {
              return Of(self).CurveThrough({a, to});
            },
        .cubic_to =
            [](P a, P b, P to, void* self) {
              return Of(self).CurveThrough({a, b, to});
            },
    };
    Tracer tracer;
    tracer._unitsPerEm = glyph.face->units_per_EM;
    FT_Outline_Decompose(&glyph.face->glyph->outline, &steps, &tracer);
    return std::move(tracer._edges);
  }

 private:
  static Tracer& Of(void* self) { return *static_cast<Tracer*>(self); }
  Vec2 InEms(const FT_Vector* point) const { return Vec2(point->x, point->y) / _unitsPerEm; }

  int CurveThrough(std::initializer_list<const FT_Vector*> controls) {
    std::array<Vec2, 4> hull{_pen};
    int degree = 0;
    for (const FT_Vector* control : controls) hull[++degree] = InEms(control);
    // Longer curves get more pieces: ends 0.25 em apart give 2 + 10 * 0.5 = 7. A straight line
    // needs one.
    const int pieces = degree == 1 ? 1 : 2 + CeilToInt(10 * std::sqrt(glm::distance(_pen, hull[degree])));
    for (int piece = 1; piece <= pieces; ++piece) {
      std::array<Vec2, 4> points = hull;
      // De Casteljau's construction: each level blends neighbouring points until points[0] lies on
      // the curve. It overwrites them, so each piece starts from a fresh copy of the hull.
      for (int level = degree; level > 0; --level) {
        for (int i = 0; i < level; ++i) points[i] = Lerp(points[i], points[i + 1], static_cast<float>(piece) / pieces);
      }
      // Ending on the exact control point keeps rounding from opening a gap in the contour, which
      // would upset the winding count.
      const Vec2 to = piece == pieces ? hull[degree] : points[0];
      _edges.push_back({std::exchange(_pen, to), to});
    }
    return 0;
  }

  float _unitsPerEm = 1;
  Vec2 _pen{0};
  std::vector<Edge> _edges;
};

// Fills pages in rows, in the order in which glyphs are first drawn.
class GlyphPages {
 public:
  Sprite Add(const DistanceField& field) {
    if (_x + field.width > kPageSize) {
      _x = 0;
      // The next row starts above the tallest field of the one just filled.
      _y += std::exchange(_rowHeight, 0);
    }
    if (_pages.empty() || _y + field.height > kPageSize) {
      _pages.emplace_back().pixels.resize(kPageBytes);
      _x = _y = _rowHeight = 0;
    }
    Page& page = _pages.back();
    for (int y = 0; y < field.height; ++y) {
      for (int x = 0; x < field.width; ++x) {
        // The field goes into the fourth byte of each four-byte pixel.
        page.pixels[((_y + y) * kPageSize + _x + x) * 4 + 3] = field.values[y * field.width + x];
      }
    }
    ++page.revision;

    const Rect uv{Vec2(_x, _y) / Vec2(kPageSize), Vec2(_x + field.width, _y + field.height) / Vec2(kPageSize)};
    _x += field.width;
    _rowHeight = std::max(_rowHeight, field.height);
    return {.page = &page, .uv = uv};
  }

 private:
  // Sprites point to these pages, and a deque does not move its elements when it grows at the end.
  std::deque<Page> _pages;
  int _x = 0;
  int _y = 0;
  int _rowHeight = 0;
};

}  // namespace

const Glyph& GlyphOf(Font font, char32_t code) {
  static const Typefaces typefaces;
  static std::unordered_map<char32_t, Glyph> glyphs[2];
  // References to elements of an unordered_map survive rehashing, so callers may keep the returned
  // glyph while others are added.
  const auto [entry, isNew] = glyphs[static_cast<int>(font)].try_emplace(code);
  if (isNew) entry->second = typefaces.Measure(font, code);
  return entry->second;
}

const GlyphField& FieldOf(const Glyph& glyph) {
  if (glyph.field) return *glyph.field;
  static GlyphPages pages;
  const std::vector<Edge> edges = Tracer::Trace(glyph);
  // Blank glyphs such as the space are stored too, with no page, so they are not traced again.
  if (edges.empty()) return glyph.field.emplace();
  const DistanceField field = MakeDistanceField(edges);
  return glyph.field.emplace(GlyphField{pages.Add(field), field.bounds});
}

void PaintCommonGlyphs() {
  for (Font font : {Font::Black, Font::Bold}) {
    for (char32_t code = ' '; code <= '~'; ++code) FieldOf(GlyphOf(font, code));
  }
}

}  // namespace belay::inline engine
