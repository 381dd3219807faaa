/*
 * Paints from layouts computed earlier and keeps no state of its own. Item colours follow Enabled
 * and the selection, and disabled text is embossed unless it is selected. Loops stop at the
 * shorter of the layout and the item list. Only items with a non-empty rectangle are painted, so
 * hidden items leave no trace.
 */
#include "platform/ui/menus/menu_painter.h"

#include <string_view>

#include "platform/graphics/text/draw_text.h"
#include "platform/ui/menus/menu.h"
#include "platform/ui/themes/theme_glyphs.h"

namespace vcl {
namespace {

constexpr std::string_view kCheckGlyph[] = {"......#", ".....##", "#...###", "##.###.",
                                            "#####..", ".###...", "..#...."};
constexpr std::string_view kBulletGlyph[] = {".###.", "#####", "#####", "#####", ".###."};
constexpr std::string_view kArrowGlyph[] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};

void Fill(TCanvas& canvas, const TRect& r, TColor color) {
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.FillRect(r);
}

// Text in its colour; a disabled item that is not selected is embossed.
void MenuText(TCanvas& canvas, StringView text, TRect r, unsigned format, TColor color,
              bool embossed) {
  canvas.SetBackgroundMode(bmTransparent);
  // A highlight copy drawn one pixel down and right, then overdrawn by the text in shadow colour,
  // gives the etched look.
  if (embossed) {
    TRect shadow = OffsetRect(r, 1, 1);
    canvas.Font()->SetColor(clBtnHighlight);
    canvas.DrawText(text, shadow, format);
    color = clBtnShadow;
  }
  canvas.Font()->SetColor(color);
  canvas.DrawText(text, r, format);
}

void PaintSeparator(TCanvas& canvas, const TRect& r) {
  // Draws two one-pixel lines around the middle, shadow above highlight. For example, a rectangle
  // 8 high at top 10 gets lines at y 13 and 14.
  const int y = r.Top + r.Height() / 2 - 1;
  Fill(canvas, Rect(r.Left + 1, y, r.Right - 1, y + 1), clBtnShadow);
  Fill(canvas, Rect(r.Left + 1, y + 1, r.Right - 1, y + 2), clBtnHighlight);
}

void PaintMark(TCanvas& canvas, const TMenuItem& item, const TRect& gutter, TColor ink,
               const TCustomImageList* images) {
  // An image is used only for an index inside the list. Otherwise the item falls back to a check
  // or bullet, drawn only when Checked. A checked image gets a sunken frame one pixel wider all
  // round.
  const bool hasImage = images && item.ImageIndex() >= 0 && item.ImageIndex() < images->Count();
  if (hasImage) {
    const int x = gutter.Left + (gutter.Width() - images->Width()) / 2;
    const int y = gutter.Top + (gutter.Height() - images->Height()) / 2;
    if (item.Checked()) {
      TRect frame = InflateRect(Bounds(x, y, images->Width(), images->Height()), 1, 1);
      canvas.DrawEdge(frame, BDR_SUNKENOUTER, BF_RECT);
    }
    images->Draw(canvas, x, y, item.ImageIndex(), item.Enabled());
    return;
  }
  if (!item.Checked()) return;
  if (item.RadioItem())
    themes::DrawGlyph(canvas, gutter, kBulletGlyph, ink);
  else
    themes::DrawGlyph(canvas, gutter, kCheckGlyph, ink);
}

void PaintPopupItem(TCanvas& canvas, const TMenuItem& item, const TRect& r,
                    const TPopupLayout& layout, bool selected, const TCustomImageList* images) {
  // Separators are never filled with the selection colour.
  if (item.IsLine()) return PaintSeparator(canvas, r);
  if (selected) Fill(canvas, r, clHighlight);
  const TColor ink = !item.Enabled() ? clGrayText : selected ? clHighlightText : clMenuText;
  const bool embossed = !item.Enabled() && !selected;
  // A disabled, unselected item draws its mark in shadow colour to match its embossed text.
  PaintMark(canvas, item, Rect(r.Left, r.Top, r.Left + layout.GutterWidth(), r.Bottom),
            embossed ? clBtnShadow : ink, images);

  canvas.Font()->SetStyle(item.Default() ? TFontStyles{fsBold} : TFontStyles{});
  const unsigned format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
  MenuText(canvas, item.Caption(), Rect(r.Left + layout.GutterWidth(), r.Top, r.Right, r.Bottom),
           format, ink, embossed);
  // Bold applies to the caption only. The shortcut is drawn with DT_NOPREFIX, so an '&' in it
  // shows literally.
  canvas.Font()->SetStyle({});
  const String shortCut = ShortCutToText(item.ShortCut());
  if (!shortCut.empty())
    MenuText(canvas, shortCut, Rect(r.Left + layout.ShortCutLeft(), r.Top, r.Right, r.Bottom),
             format | DT_NOPREFIX, ink, embossed);
  // Uses the same test the tracker uses to open a submenu, so the arrow shows exactly where one
  // opens.
  if (item.HasVisibleItems())
    themes::DrawGlyph(canvas, Rect(r.Right - TPopupLayout::kArrowWidth, r.Top, r.Right, r.Bottom),
                      kArrowGlyph, embossed ? clBtnShadow : ink);
}

}  // namespace

void PaintPopupMenu(TCanvas& canvas, const TMenuItem& parent, const TPopupLayout& layout,
                    int selected, const TCustomImageList* images) {
  TRect frame = Rect(0, 0, layout.Size().cx, layout.Size().cy);
  Fill(canvas, frame, clMenu);
  canvas.DrawEdge(frame, EDGE_RAISED, BF_RECT);
  canvas.Font()->Assign(&MenuFont());
  for (int i = 0; i < layout.Count() && i < parent.Count(); ++i) {
    const TRect r = layout.ItemRect(i);
    if (!r.IsEmpty()) PaintPopupItem(canvas, *parent.Items(i), r, layout, i == selected, images);
  }
}

void PaintMenuBar(TCanvas& canvas, const TMenuItem& root, const TMenuBarLayout& layout,
                  const TRect& band, int highlighted, bool open, bool active) {
  Fill(canvas, band, clMenu);
  canvas.Font()->Assign(&MenuFont());
  for (int i = 0; i < layout.Count() && i < root.Count(); ++i) {
    const TMenuItem& item = *root.Items(i);
    const TRect r = OffsetRect(layout.ItemRect(i), band.Left, band.Top);
    if (r.IsEmpty()) continue;
    // The highlighted bar item is drawn raised while hovered and sunken while its menu is open,
    // and its text shifts one pixel to look pressed.
    if (i == highlighted) {
      TRect edge = r;
      canvas.DrawEdge(edge, open ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    // An inactive bar draws every caption gray, and disabled ones are embossed as well.
    const TColor ink = !item.Enabled() || !active ? clGrayText : clMenuText;
    TRect text = open && i == highlighted ? OffsetRect(r, 1, 1) : r;
    canvas.Font()->SetStyle(item.Default() ? TFontStyles{fsBold} : TFontStyles{});
    MenuText(canvas, item.Caption(), text, DT_SINGLELINE | DT_VCENTER | DT_CENTER, ink,
             !item.Enabled());
  }
  // Leaves the canvas font regular for whatever paints next.
  canvas.Font()->SetStyle({});
}

}  // namespace vcl
