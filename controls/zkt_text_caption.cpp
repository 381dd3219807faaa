/*
 * Turns "&" accelerator marks into underline markup, compares keys with the marked character, and
 * lays out a glyph and a text the way the plain caption does. AcceleratorMarkup reads the caption
 * once from left to right. It copies tags and entities untouched and underlines only the first
 * mark. ArrangeGlyphAndText builds the pair as a block at the origin, then aligns the block in
 * area, then applies the layout's offsets. GlyphTextResultRect then chooses which of those
 * rectangles to report, based on the flags.
 */
#include "controls/zkt_text_caption.h"

#include <algorithm>

#include "core/zkt_graph_fills.h"
#include "platform/base/unicode_text.h"

namespace zkt {

namespace {

// "&name;" or "&#…;" starting at text[at].
bool IsEntityAt(vcl::StringView text, size_t at) {
  // At most ten name characters may follow the "&", so an eleven-letter name is not an entity.
  constexpr size_t kLongestName = 10;
  size_t i = at + 1;
  // "&#" counts as an entity whatever follows it.
  if (i < text.size() && text[i] == u'#') return true;
  while (i < text.size() && i - at <= kLongestName &&
         ((text[i] >= u'a' && text[i] <= u'z') || (text[i] >= u'A' && text[i] <= u'Z') ||
          (text[i] >= u'0' && text[i] <= u'9')))
    ++i;
  // At least one name character must be followed at once by ";": "&amp;" passes, while "&;" and
  // "&amp" do not.
  return i > at + 1 && i < text.size() && text[i] == u';';
}

}  // namespace

vcl::String AcceleratorMarkup(vcl::StringView text, char16_t& accel) {
  // accel is reset first, so a caption without a mark reports 0.
  accel = 0;
  vcl::String out;
  out.reserve(text.size() + 8);
  size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    if (c == u'<') {
      // Tags pass whole; an "&" inside one is no mark.
      const size_t end = text.find(u'>', i);
      // If a "<" is never closed, the rest of the text is copied unchanged.
      const size_t stop = end == vcl::StringView::npos ? text.size() : end + 1;
      out.append(text.substr(i, stop - i));
      i = stop;
      continue;
    }
    // A lone "&" at the end, "& " and the start of an entity are copied as they are, not treated
    // as marks.
    if (c != u'&' || i + 1 >= text.size() || text[i + 1] == u' ' || IsEntityAt(text, i)) {
      out += c;
      ++i;
      continue;
    }
    const char16_t next = text[i + 1];
    i += 2;
    if (next == u'&') {
      // "&&" becomes "&amp;", so the markup shows a single ampersand.
      out += u"&amp;";
    } else if (next == u'<') {
      // A mark before a tag marks nothing; the tag is read next.
      --i;
    } else if (accel == 0) {
      accel = next;
      out += u"<u>";
      out += next;
      out += u"</u>";
    } else {
      out += next;
    }
  }
  return out;
}

bool IsTextAccel(char16_t key, char16_t accelerator) {
  if (accelerator == 0 || key == 0) return false;
  // Both characters are upper-cased as one-character strings, so 'a' matches 'A'.
  return vcl::UnicodeUpperCase(vcl::StringView(&key, 1)) ==
         vcl::UnicodeUpperCase(vcl::StringView(&accelerator, 1));
}

char16_t PlainAccelKey(vcl::StringView caption) {
  // A "&&" pair is skipped as a whole, and a "&" in last place is never read. For example, "A&&B
  // &C" gives 'C'.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1];
    ++i;
  }
  return 0;
}

TZKTGlyphTextRects ArrangeGlyphAndText(const TZKTGlyphTextLayout& layout, vcl::TSize glyph,
                                       vcl::TSize text, const vcl::TRect& area, bool aligned) {
  const bool hasGlyph = glyph.cx > 0 && glyph.cy > 0;
  const bool hasText = text.cx > 0 && text.cy > 0;
  // The spacing counts only when both a glyph and a text are present.
  const int spacing = hasGlyph && hasText ? layout.Spacing() : 0;
  vcl::TRect t = hasText ? vcl::Rect(0, 0, text.cx, text.cy) : vcl::TRect{};
  vcl::TRect g = hasGlyph ? vcl::Rect(0, 0, glyph.cx, glyph.cy) : vcl::TRect{};
  const int tw = t.Width(), th = t.Height(), gw = g.Width(), gh = g.Height();
  const TZKTTextArrange arrange = layout.AlignText2Glyph();
  vcl::TSize block;
  switch (arrange) {
    case taLeft:
    case taLeftTop:
    case taRight:
    case taRightTop: {
      const int h = std::max(th, gh);
      if (arrange == taLeft || arrange == taLeftTop) {
        // Text 40x12, glyph 16x16 and spacing 4 give h = 16: the text sits at (0,2), the glyph at
        // (44,0), and the block is 60x16.
        g = vcl::OffsetRect(g, tw + spacing, arrange == taLeft ? (h - gh) / 2 : 0);
        t = vcl::OffsetRect(t, 0, (h - th) / 2);
      } else {
        t = vcl::OffsetRect(t, gw + spacing, (h - th) / 2);
        g = vcl::OffsetRect(g, 0, arrange == taRight ? (h - gh) / 2 : 1);
      }
      block = {tw + spacing + gw, h};
      break;
    }
    case taTop:
    case taTopLeft:
    case taBottom:
    case taBottomLeft: {
      const int w = std::max(tw, gw);
      if (arrange == taTop || arrange == taTopLeft) {
        g = vcl::OffsetRect(g, arrange == taTop ? (w - gw) / 2 : 0, th + spacing);
        t = vcl::OffsetRect(t, (w - tw) / 2, 0);
      } else {
        t = vcl::OffsetRect(t, (w - tw) / 2, gh + spacing);
        // For taBottomLeft the glyph stays at the block's left edge, and the text goes below it.
        if (arrange == taBottom) g = vcl::OffsetRect(g, (w - gw) / 2, 0);
      }
      block = {w, th + spacing + gh};
      break;
    }
  }
  if (aligned) {
    // The block is aligned in area; the text then sits one pixel further right and down than the
    // glyph.
    const vcl::TRect p = AlignBitmapRect(layout.Alignment(), {0, 0, block.cx, block.cy}, area);
    t = vcl::OffsetRect(t, p.Left + 1, p.Top + 1);
    g = vcl::OffsetRect(g, p.Left, p.Top);
  }
  // The offsets apply whether or not the block was aligned.
  t = vcl::OffsetRect(t, layout.OffsetX(), layout.OffsetY());
  g = vcl::OffsetRect(g, layout.OffsetX(), layout.OffsetY());
  return {vcl::UnionRect(t, g), t, g};
}

vcl::TRect GlyphTextResultRect(const TZKTGlyphTextRects& rects, TZKTDrawTextStyles extFlags,
                               const vcl::TRect& area, bool hasGlyph) {
  const bool measuring = extFlags.Contains(dtCalculate);
  // Later flags override earlier ones: a measuring call always gets the union grown by 2 pixels in
  // total. For example, a union of (10,10,50,30) gives (8,8,52,32).
  vcl::TRect result = vcl::InflateRect(area, -1, -1);
  if (extFlags.Contains(dtRectText)) result = vcl::InflateRect(rects.Text, 1, 1);
  if (extFlags.Contains(dtRectGlyph) && hasGlyph) result = rects.Glyph;
  if (measuring || extFlags.Contains(dtRectGlyphText)) result = vcl::InflateRect(rects.Union, 1, 1);
  if (measuring) result = vcl::InflateRect(result, 1, 1);
  return result;
}

}  // namespace zkt
