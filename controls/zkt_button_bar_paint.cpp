// Painting of the button bar: background, section buttons, the open section's items with the
// hover mark, the drop marker and scroll arrows, and the soft section change.

#include <algorithm>

#include "controls/zkt_button_bar.h"
#include "controls/zkt_list_drawing.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "core/zkt_glyph_layout.h"
#include "core/zkt_graph_bevels.h"
#include "core/zkt_graph_glyphs.h"
#include "core/zkt_graph_text3d.h"
#include "core/zkt_helpers.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

using vcl::TRect;

namespace {

// The caption as shown: "&&" stands for "&", a single "&" marks the accelerator.
vcl::String ShownCaption(vcl::StringView caption) {
  vcl::String shown;
  for (size_t i = 0; i < caption.size(); ++i) {
    // A '&' followed by any character is dropped and that character kept, so "&&Save" gives
    // "&Save" and "S&ave" gives "Save"; a lone '&' at the very end stays.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

}  // namespace

// Builds the frames of a slide: each frame pairs a strip at the band's start with an equally long
// strip at its end, the length growing from distance + 1 towards the band's full extent; downwards
// decides which strip comes first in the pair.
std::vector<TZKTSoftStep> SoftChangeSteps(const TRect& band, int distance, bool downwards,
                                          bool vertical) {
  std::vector<TZKTSoftStep> steps;
  // A vertical bar lays its buttons side by side, so its slide runs along x; a horizontal one
  // slides along y.
  const int start = vertical ? band.Left : band.Top;
  const int end = vertical ? band.Right : band.Bottom;
  const int height = end - start;
  // No frames when the band is no longer than the distance or the distance is negative;
  // RunSoftChange then only does its final repaint.
  if (height <= distance || distance < 0) return steps;
  const auto strip = [&](int a, int b) {
    return vertical ? TRect{a, band.Top, b, band.Bottom} : TRect{band.Left, a, band.Right, b};
  };
  // Keeps the frame count at about 300 or fewer: 600 pixels of travel give step 3 and k = 1, 4,
  // ..., 598, which is 200 frames; the last frame may stop short of the full length.
  const int step = (height - distance) / 300 + 1;
  for (int k = 1; k < height - distance + 1; k += step) {
    const int length = k + distance;
    if (downwards)
      steps.push_back({strip(start, start + length), strip(end - length, end)});
    else
      steps.push_back({strip(end - length, end), strip(start, start + length)});
  }
  return steps;
}

// Three cases: nothing while loading or already painting; one stored strip while a soft change
// runs; otherwise the whole bar painted off screen and drawn in one call, so the screen never
// shows a half-built picture.
void TZKTButtonBar::Paint() {
  if (ComponentState().Contains(vcl::csLoading) || in_paint_) return;
  vcl::TCanvas& canvas = *Canvas();
  if (soft_step_ != nullptr && soft_image_ != nullptr) {
    PaintSoftStep(canvas, *soft_image_, *soft_step_);
    return;
  }
  // in_paint_ makes a Paint reached from within PaintTo return at once.
  in_paint_ = true;
  vcl::TBitmap image(Width(), Height());
  PaintTo(*image.Canvas());
  canvas.Draw(0, 0, image);
  in_paint_ = false;
}

void TZKTButtonBar::PaintSoftStep(vcl::TCanvas& canvas, vcl::TBitmap& image,
                                  const TZKTSoftStep& step) {
  canvas.CopyRect(step.Dest, *image.Canvas(), step.Source);
}

void TZKTButtonBar::PaintTo(vcl::TCanvas& canvas) {
  // Layout first, so the button and section rectangles read below are current.
  UpdateLayout();
  if (IsThemed()) {
    canvas.Brush()->SetColor(vcl::clWindow);
    canvas.FillRect(ClientRect());
  } else {
    PaintBackground(canvas);
  }
  EffectiveBevel().PaintBevel(canvas, ClientRect(), false);
  // With no open section only the background and bevel are painted, no buttons.
  if (EffectiveOpen() < 0) return;
  // Single-section mode shows no section buttons; the items are painted without their own
  // background, since it was painted above.
  if (!single_section_mode_)
    for (int i = 0; i < sections_->Count(); ++i) DrawButton(i, canvas);
  PaintSectionItems(false, canvas, false);
}

void TZKTButtonBar::DrawButton(int index, vcl::TCanvas& canvas) {
  // Out-of-range indexes and buttons with an empty display rectangle are skipped.
  if (index < 0 || index >= sections_->Count()) return;
  TZKTButtonBarSection& section = *sections_->Items(index);
  TRect r = section.DisplayRect();
  if (r.IsEmpty()) return;
  const bool pressed = index == pressed_section_;
  const bool hot = index == hot_section_;
  if (IsThemed()) {
    vcl::TThemedElementDetails details;
    details.Part = vcl::TThemedPart::PushButton;
    // Disabled wins over pressed, pressed over hot.
    details.State = !section.Enabled() ? vcl::TThemedState::Disabled
                    : pressed          ? vcl::TThemedState::Pressed
                    : hot              ? vcl::TThemedState::Hot
                                       : vcl::TThemedState::Normal;
    vcl::ThemeServices().DrawElement(canvas, details, r);
    r = vcl::ThemeServices().ContentRect(details, r);
  } else {
    if (!transparent_buttons_) {
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Brush()->SetColor(vcl::clBtnFace);
      canvas.FillRect(r);
    }
    DrawStandardBorder(canvas, r, pressed ? lsLowered : hot ? lsRaised : lsSingleRaised, 0);
  }
  canvas.Font()->Assign(section.ParentFont() ? Font() : section.Font());
  canvas.Brush()->SetStyle(vcl::bsClear);
  // Only TrueType fonts take the turned path; others fall through to the level layout below.
  if (orientation_ == bbVertical && IsTrueTypeFont(*canvas.Font())) {
    // Full-height buttons carry their caption turned to run upwards, centred.
    const vcl::String caption = ShownCaption(section.Caption());
    const int width = canvas.TextWidth(caption);
    const int height = canvas.TextHeight(caption);
    // Orientation is in tenths of a degree, so 900 is a quarter turn; it is set back to 0 below so
    // later text on this canvas is level.
    canvas.Font()->SetOrientation(900);
    canvas.Font()->SetColor(section.Enabled() ? canvas.Font()->Color() : vcl::clGrayText);
    canvas.IntersectClipRect(r);
    // Turned text runs upwards from its start point, so y lies below the centre by half the text
    // width: in a 24 by 200 button, text 80 wide and 14 high starts at x = Left + 5, y = Top + 140
    // and ends at Top + 60.
    canvas.TextOut(r.Left + (r.Width() - height) / 2, r.Top + (r.Height() + width) / 2, caption);
    canvas.SelectClipRegion(nullptr);
    canvas.Font()->SetOrientation(0);
    return;
  }
  TZKTDrawTextStyles flags{dtClip};
  if (section.Enabled()) flags << dtEnabled;
  const TZKTGlyphTransparency transparency = TransparencyOf(*section.Glyph());
  // The section's 3D caption settings come from the bar when ParentFont is set, and an empty glyph
  // is passed as nullptr so only text is laid out.
  DrawGlyphAndTextBitmap(canvas, ShownCaption(section.Caption()),
                         section.ParentFont() ? font3d_.get() : section.Font3D(),
                         vcl::DT_SINGLELINE | vcl::DT_NOPREFIX, flags, transparency, false, false,
                         *section.Layout(), section.Glyph()->Empty() ? nullptr : section.Glyph(),
                         r);
}

void TZKTButtonBar::PaintSectionItems(bool paintBackground, vcl::TCanvas& canvas, bool buffered) {
  TZKTButtonBarSection* section = OpenSection();
  if (section == nullptr) return;
  const TRect area = section->ClientRect();
  // The whole bar is painted off screen and only the open section's area copied, so the area
  // matches a full paint.
  if (buffered) {
    vcl::TBitmap image(Width(), Height());
    PaintTo(*image.Canvas());
    canvas.CopyRect(area, *image.Canvas(), area);
    return;
  }
  // The background is painted at the whole bar's size and cut to the area, so it lines up with the
  // rest of the bar.
  if (paintBackground) {
    vcl::TBitmap image(Width(), Height());
    PaintBackground(*image.Canvas());
    canvas.CopyRect(area, *image.Canvas(), area);
  }
  if (area.IsEmpty()) return;
  // A clip the caller set stays narrowed to the area; the arrows lie inside it anyway.
  const bool hadClip = canvas.HasClipRegion();
  canvas.IntersectClipRect(area);
  const std::vector<TRect> rects = ItemRects(*section);
  // Items whose rectangle is empty or lies wholly above or below the area are not drawn; their
  // glyph and text rectangles are recorded as empty.
  for (int i = 0; i < section->Items()->Count(); ++i) {
    TZKTButtonBarItem* item = section->Items()->Items(i);
    const TRect& r = rects[static_cast<size_t>(i)];
    if (r.IsEmpty() || r.Bottom <= area.Top || r.Top >= area.Bottom) {
      item->SetPaintedRects({}, {}, r);
      continue;
    }
    PaintItem(canvas, *section, i, r);
  }
  if (old_bar_pos_ >= 0 && dragging_) PaintDropMarker(canvas, *section);
  if (!hadClip) canvas.SelectClipRegion(nullptr);
  PaintScrollArrows(canvas, *section);
}

// Picks the small glyph (small mode only), then the large glyph, then the small list (small mode
// only), then the large list, so in small mode a large glyph beats the small list. The result is
// buffer or nullptr, valid only while the caller's buffer lives.
const vcl::TBitmap* TZKTButtonBar::ItemPicture(const TZKTButtonBarSection& section,
                                               const TZKTButtonBarItem& item,
                                               vcl::TBitmap& buffer) const {
  const bool small = section.UseSmallImages();
  const auto own = [&buffer, &section](const vcl::TBitmap& glyph) {
    buffer.Assign(&glyph);
    // Own glyphs follow TransparentGlyphs; list images are always transparent.
    buffer.SetTransparent(section.TransparentGlyphs());
    return &buffer;
  };
  if (small && !item.SmallGlyph()->Empty()) return own(*item.SmallGlyph());
  if (!item.LargeGlyph()->Empty()) return own(*item.LargeGlyph());
  const auto fromList = [&](const vcl::TCustomImageList* list) -> const vcl::TBitmap* {
    if (!IsValidListImage(list, section.ListIndex(), item.ImageIndex())) return nullptr;
    if (!LoadListBitmap(list, section.ListIndex(), item.ImageIndex(), vcl::clNone, &buffer))
      return nullptr;
    buffer.SetTransparent(true);
    return &buffer;
  };
  if (small)
    if (const vcl::TBitmap* picture = fromList(small_images_)) return picture;
  return fromList(large_images_);
}

void TZKTButtonBar::PaintItem(vcl::TCanvas& canvas, const TZKTButtonBarSection& section, int index,
                              const TRect& itemRect) {
  TZKTButtonBarItem& item = *section.Items()->Items(index);
  // Font, effect and caption are copies, so OnGetItemSettings can change them for this one item
  // without touching the section.
  vcl::TFont font;
  font.Assign(ItemFontOf(section));
  TZKT3DCaption effect(nullptr);
  effect.Assign(ItemEffectOf(section));
  vcl::String caption = item.Caption();
  FireEvent(OnGetItemSettings, this, EffectiveOpen(), index, &font, &effect, caption);

  const bool small = section.UseSmallImages();
  vcl::TBitmap buffer;
  const vcl::TBitmap* picture = ItemPicture(section, item, buffer);
  const int pw = picture != nullptr ? picture->Width() : 0;
  const int ph = picture != nullptr ? picture->Height() : 0;

  const bool multiLine = section.MultiLine();
  TRect glyph, text;
  if (small) {
    // Small layout: glyph at the left 4 pixels below the top, text 2 pixels after the glyph or
    // after the item's left edge, its width cut at the item's right edge.
    glyph = picture != nullptr ? vcl::Bounds(itemRect.Left, itemRect.Top + 4, pw, ph) : TRect{};
    const int left = picture != nullptr ? glyph.Right + 2 : itemRect.Left + 2;
    const vcl::TSize size =
        MeasureItemCaption(caption, &effect, std::max(0, itemRect.Right - left), multiLine, font);
    text = vcl::Bounds(left, itemRect.Top + 4, std::min(size.cx, itemRect.Right - left), size.cy);
  } else {
    // Large layout centres the glyph in the width less 12 on each side: an 80-wide item with a
    // 32-wide glyph gives inner 56 and left = Left + 24; the text sits 3 pixels above the bottom,
    // centred and no wider than the item.
    const int inner = itemRect.Width() - 24;
    glyph = picture != nullptr
                ? vcl::Bounds(itemRect.Left + 12 + (inner - pw) / 2, itemRect.Top + 7, pw, ph)
                : TRect{};
    const vcl::TSize size = MeasureItemCaption(caption, &effect, itemRect.Width(), multiLine, font);
    const int width = std::min(size.cx, itemRect.Width());
    const int left = itemRect.Left + (itemRect.Width() - width) / 2;
    text = {left, itemRect.Bottom - 3 - size.cy, left + width, itemRect.Bottom - 3};
  }
  item.SetPaintedRects(glyph, text, itemRect);

  // An item is also marked while held under the pressed mouse, then drawn pressed.
  const bool held = index == selected_item_ && mouse_down_;
  if (index == highlighted_item_ || held) {
    // bfGlyph and bfText mark one part; any other style marks the glyph grown by 1 pixel joined
    // with the text, or the text alone when there is no picture.
    TRect mark = focus_style_ == bfGlyph  ? glyph
                 : focus_style_ == bfText ? text
                 : glyph.IsEmpty()        ? text
                                          : vcl::UnionRect(vcl::InflateRect(glyph, 1, 1), text);
    if (small && small_item_height_ > 0)
      mark.Bottom = std::min(mark.Bottom, itemRect.Top + small_item_height_);
    // The mark is drawn before the picture and caption so both stay on top of it.
    if (!mark.IsEmpty()) PaintFocusMark(canvas, mark, held);
  }
  if (picture != nullptr) canvas.Draw(glyph.Left, glyph.Top, *picture);
  canvas.Font()->Assign(&font);
  canvas.Brush()->SetStyle(vcl::bsClear);
  // Multi-line captions wrap; single-line ones end in an ellipsis when too long. Small items drop
  // DT_CENTER below, so their text is left-aligned beside the glyph.
  const unsigned format =
      vcl::DT_NOPREFIX | vcl::DT_CENTER |
      (multiLine ? vcl::DT_WORDBREAK : vcl::DT_SINGLELINE | vcl::DT_END_ELLIPSIS);
  Draw3DText(canvas, caption, &effect, &text, (item.Enabled() ? k3DTextEnabled : 0) | k3DTextClip,
             small ? format & ~vcl::DT_CENTER : format, text);
}

void TZKTButtonBar::PaintFocusMark(vcl::TCanvas& canvas, const TRect& area, bool held) {
  // Themed bars draw a list item in hot or pressed state instead of the edges below.
  if (IsThemed()) {
    vcl::TThemedElementDetails details;
    details.Part = vcl::TThemedPart::ListItem;
    details.State = held ? vcl::TThemedState::Pressed : vcl::TThemedState::Hot;
    vcl::ThemeServices().DrawElement(canvas, details, area);
    return;
  }
  if (fill_selected_item_) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(fill_selected_color_);
    canvas.FillRect(area);
  }
  const vcl::TColor background = FillObject()->Brush()->Color();
  // When the background is the shadow colour itself, black is used so the edge stays visible.
  const vcl::TColor shadow = vcl::ColorToRGB(background) == vcl::ColorToRGB(vcl::clBtnShadow)
                                 ? vcl::clBlack
                                 : vcl::clBtnShadow;
  // White above and left with shadow below and right looks raised; held swaps them to look
  // pressed.
  const vcl::TColor topLeft = held ? shadow : vcl::clWhite;
  const vcl::TColor bottomRight = held ? vcl::clWhite : shadow;
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetColor(topLeft);
  canvas.MoveTo(area.Left, area.Bottom - 1);
  canvas.LineTo(area.Left, area.Top);
  canvas.LineTo(area.Right - 1, area.Top);
  canvas.Pen()->SetColor(bottomRight);
  canvas.LineTo(area.Right - 1, area.Bottom - 1);
  // LineTo leaves out its end point, so the bottom line runs to Left - 1 to reach column Left.
  canvas.LineTo(area.Left - 1, area.Bottom - 1);
}

void TZKTButtonBar::PaintDropMarker(vcl::TCanvas& canvas, const TZKTButtonBarSection& section) {
  // A position at or past the item count puts the marker at ItemsBottom, below the items.
  const int y = old_bar_pos_ < section.Items()->Count() ? ItemRectOf(section, old_bar_pos_).Top
                                                        : ItemsBottom(section);
  const TRect area = section.ClientRect();
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Pen()->SetColor(vcl::clBlack);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(vcl::clBlack);
  canvas.FillRect({area.Left + 4, y - 1, area.Right - 4, y + 1});
  // Columns d = 0 to 4 are 10, 8, 6, 4 and 2 pixels tall around y.
  for (int d = 0; d < 5; ++d) {
    // Triangles at both ends point into the gap.
    canvas.FillRect({area.Left + d, y - 5 + d, area.Left + d + 1, y + 5 - d});
    canvas.FillRect({area.Right - d - 1, y - 5 + d, area.Right - d, y + 5 - d});
  }
}

void TZKTButtonBar::PaintScrollArrows(vcl::TCanvas& canvas, TZKTButtonBarSection& section) {
  for (const auto& [rect, kind] : {std::pair{section.ScrollUpRect(), vcl::DFCS_SCROLLUP},
                                   std::pair{section.ScrollDownRect(), vcl::DFCS_SCROLLDOWN}}) {
    if (rect.IsEmpty()) continue;
    TRect r = rect;
    // scroll_direction_ -1 shows the up arrow pushed, 1 the down arrow.
    const bool pushed = scroll_direction_ == (kind == vcl::DFCS_SCROLLUP ? -1 : 1);
    canvas.DrawFrameControl(r, vcl::DFC_SCROLL, kind | (pushed ? vcl::DFCS_PUSHED : 0));
  }
}

void TZKTButtonBar::RunSoftChange(int previous) {
  UpdateLayout();
  const TZKTButtonBarSection* section = OpenSection();
  // The slide starts at the button with the lower index of the two sections.
  const int lower = std::min(open_, previous);
  // Without an open section or a valid, shown lower button there is no slide, only a repaint.
  if (section == nullptr || lower < 0 || lower >= sections_->Count() ||
      sections_->Items(lower)->DisplayRect().IsEmpty())
    return RepaintNow();
  const bool vertical = orientation_ == bbVertical;
  // The travel is the buttons that move, counting visible sections only, times the button size:
  // from section 0 to 2 with all visible, 3 - 1 = 2 buttons, 48 pixels at size 24.
  const int distance = std::abs(sections_->VisibleUpTo(open_) - sections_->VisibleUpTo(previous)) *
                       section_btn_size_;
  const bool downwards = open_ > previous;
  const TRect button = sections_->Items(lower)->DisplayRect();
  const TRect area = section->ClientRect();
  TRect band = vertical ? TRect{button.Right, area.Top, area.Right, area.Bottom}
                        : TRect{area.Left, button.Bottom, area.Right, area.Bottom};
  // The band spans the whole width (height) of the inner rectangle, buttons included.
  const TRect inner = EffectiveBevel().ClientRect(ClientRect());
  if (vertical) {
    band.Top = inner.Top;
    band.Bottom = inner.Bottom;
    // Opening an earlier section lengthens the band by the travel past the area's end.
    if (!downwards) band.Right += distance;
  } else {
    band.Left = inner.Left;
    band.Right = inner.Right;
    if (!downwards) band.Bottom += distance;
  }
  // The finished picture is painted once; each frame then only copies one strip of it in Paint.
  soft_image_ = std::make_unique<vcl::TBitmap>(Width(), Height());
  PaintTo(*soft_image_->Canvas());
  const std::vector<TZKTSoftStep> steps = SoftChangeSteps(band, distance, downwards, vertical);
  for (const TZKTSoftStep& step : steps) {
    soft_step_ = &step;
    RepaintNow();
  }
  // Cleared before steps goes out of scope, since soft_step_ points into it; the last repaint
  // draws the full bar.
  soft_step_ = nullptr;
  soft_image_.reset();
  RepaintNow();
}

}  // namespace zkt
