/*
 * Draws a caption bar with an optional glyph at its right end and, when it is linked to a header
 * panel, turns the caption into a clickable hot spot. Linking registers a free notification, so
 * Notification drops the pointer when the panel is freed. It also registers a mode-change hook
 * that calls PanelModeChanged, which enables the bar only while the panel is unpinned.
 * PaintCaption stores the hot rectangle in text_rect_. MouseMove and MouseExit test the mouse
 * against that rectangle to keep over_text_, and Click opens a hidden panel when the mouse was
 * over it.
 */
#include "controls/zkt_header.h"

#include "controls/zkt_custom_header_panel.h"
#include "controls/zkt_list_drawing.h"
#include "controls/zkt_panel_caption.h"
#include "core/zkt_bevel.h"
#include "core/zkt_bitmap_list.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "core/zkt_graph_bevels.h"
#include "core/zkt_graph_glyphs.h"
#include "core/zkt_graph_text3d.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

using vcl::TRect;
using P = TZKTHeader;

VCL_IMPLEMENT_CLASS(TZKTHeader, TZKTCustomPanelFill)

VCL_PUBLISH(TZKTHeader, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(agCenter);
  p.Bool(u"AutoSize", &P::AutoSize, &P::SetAutoSize).Default(false);
  p.Object(u"BackFX", &P::BackFX);
  p.Object(u"Bevel", &P::Bevel);
  // Color is written only when IsColorStored says so.
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Object(u"FillObject", &P::FillObject);
  p.Bool(u"Flat", &P::Flat, &P::SetFlat).Default(false);
  p.Object(u"FontFX", &P::FontFX);
  p.Reference(u"HeaderPanel", &P::HeaderPanel, &P::SetHeaderPanel);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

TZKTHeader::TZKTHeader(vcl::TComponent* owner)
    : TZKTCustomPanelFill(owner), glyph_(std::make_unique<vcl::TBitmap>()) {
  SetThemeMode(ttmPlatform);
  // The bar is opaque and does not show its parent's background, so it paints its whole face
  // itself.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground});
}

TZKTHeader::~TZKTHeader() {
  // The panel's mode-change hook captures this bar, so the hook is cleared before the bar goes.
  if (header_panel_ != nullptr) header_panel_->ClearModeChangeHook(this);
}

// ---- The link ----

void TZKTHeader::SetHeaderPanel(TZKTCustomHeaderPanel* value) {
  if (header_panel_ == value) return;
  // The old panel is unhooked and stops notifying this bar before the pointer changes.
  if (header_panel_ != nullptr) {
    header_panel_->ClearModeChangeHook(this);
    header_panel_->RemoveFreeNotification(this);
  }
  header_panel_ = value;
  if (value == nullptr) return;
  value->FreeNotification(this);
  // The hook calls PanelModeChanged each time the panel's mode changes; the direct call after it
  // takes the current mode at once.
  value->SetModeChangeHook(this, [this](vcl::TObject*) { PanelModeChanged(); });
  PanelModeChanged();
}

void TZKTHeader::PanelModeChanged() {
  if (header_panel_ == nullptr) return;
  // The bar is enabled only while the panel is unpinned; a pinned panel leaves it a plain,
  // disabled caption.
  SetEnabled(header_panel_->UnPinned());
  Invalidate();
}

void TZKTHeader::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomPanelFill::Notification(component, operation);
  // Drops the link when the panel is freed, so no later paint or click reaches it.
  if (operation == vcl::opRemove && component == header_panel_) header_panel_ = nullptr;
}

// ---- Captions and glyphs ----

void TZKTHeader::SetCaption(const String& caption) {
  TZKTCustomPanelFill::SetCaption(caption);
}

void TZKTHeader::SetCaption(const String& caption, const vcl::TBitmap* glyph) {
  TZKTCustomPanelFill::SetCaption(caption);
  if (glyph != nullptr) {
    glyph_->Assign(glyph);
  } else {
    // A 0×0 glyph means none: PaintCaption skips it because its width is 0.
    glyph_->SetSize(0, 0);
  }
  Invalidate();
}

void TZKTHeader::TakeListGlyph(const vcl::TCustomImageList* list, int listIndex, int imageIndex) {
  // A missing list or a failed load both leave the glyph empty rather than keeping the old
  // picture.
  if (list == nullptr || !LoadListBitmap(list, listIndex, imageIndex, vcl::clNone, glyph_.get()))
    glyph_->SetSize(0, 0);
  Invalidate();
}

void TZKTHeader::SetCaption(const String& caption, const vcl::TCustomImageList* imageList,
                            int imageIndex) {
  // A plain image list is passed with list index 0.
  TakeListGlyph(imageList, 0, imageIndex);
  TZKTCustomPanelFill::SetCaption(caption);
}

void TZKTHeader::SetCaption(const String& caption, const TZKTCustomImageList* imageList,
                            int imageIndex, int listIndex) {
  TakeListGlyph(imageList, listIndex, imageIndex);
  TZKTCustomPanelFill::SetCaption(caption);
}

void TZKTHeader::SetCaption(const String& caption, const TZKTBitmapList* bitmapList,
                            int imageIndex) {
  // A bitmap list goes through the image-list overload with list index 0.
  SetCaption(caption, static_cast<const TZKTCustomImageList*>(bitmapList), imageIndex, 0);
}

// ---- Painting ----

bool TZKTHeader::IsHotSpot() const {
  return Enabled() && header_panel_ != nullptr && header_panel_->UnPinned();
}

void TZKTHeader::PaintCaption(const TRect& rect, TZKTAlignment alignment) {
  vcl::TCanvas& canvas = *Canvas();
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Brush()->SetColor(Color());
  canvas.Font()->Assign(Font());
  // Everything is drawn one pixel inside the given rectangle.
  const TRect r = vcl::InflateRect(rect, -1, -1);
  // The glyph sits at the right end, with its right edge one pixel inside r.
  if (glyph_->Width() > 0) canvas.Draw(r.Right - glyph_->Width() - 1, r.Top, *glyph_);

  TRect text{r.Left, r.Top, r.Right, r.Bottom};
  // text starts as r and is shrunk to the caption's measured size.
  Calc3DTextRect(Caption(), FontFX(), text, vcl::DT_SINGLELINE, 1, false, false, *Font());
  unsigned format = 0;
  // A rotated caption in any alignment but top-left gets its rectangle placed by Align3DTextRect,
  // which also receives format.
  if (FontFX()->Angle() != 0 && alignment != agTopLeft)
    text = Align3DTextRect(alignment, Caption(), FontFX(), format, false, false, *Font(), r);
  format |=
      AlignmentTextFormat(alignment) | vcl::DT_EXPANDTABS | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
  // Always drawn as enabled: a disabled bar is a plain caption, not a greyed one.
  Draw3DText(canvas, Caption(), FontFX(), &r, k3DTextEnabled | k3DTextClip, format, text);

  // With no hot spot the hot rectangle is emptied, so MouseMove never finds the mouse over it.
  if (!IsHotSpot()) {
    text_rect_ = TRect{};
    return;
  }
  // The arrow sits just right of the text, 6 pixels above its bottom, and the hot rectangle then
  // widens by 12 to take it in, so text from 10 to 60 becomes 10 to 72.
  DrawDropDownArrow(canvas, text.Right, text.Bottom - 6, true, true, Font()->Color(), 3);
  text.Right += 12;
  text_rect_ = text;
  // An open panel shows the caption pressed in; a hidden one shows a border only while the mouse
  // is over it.
  if (header_panel_->Visible()) {
    // Pressed in: dark along the top and left, light along the right and bottom.
    canvas.Pen()->SetStyle(vcl::psSolid);
    canvas.Pen()->SetColor(vcl::clBlack);
    canvas.MoveTo(text.Left, text.Bottom - 1);
    canvas.LineTo(text.Left, text.Top);
    canvas.LineTo(text.Right - 1, text.Top);
    canvas.Pen()->SetColor(vcl::clWhite);
    canvas.LineTo(text.Right - 1, text.Bottom - 1);
    canvas.LineTo(text.Left, text.Bottom - 1);
  } else if (over_text_) {
    TRect frame = text;
    DrawStandardBorder(canvas, frame, lsWindowBorder, 0);
  }
}

// ---- Mouse ----

void TZKTHeader::MouseMove(vcl::TShiftState shift, int x, int y) {
  // Leaves at once when Survives reports false, so no member is touched after the base handler.
  if (!Survives([&] { TZKTCustomPanelFill::MouseMove(shift, x, y); })) return;
  // text_rect_ comes from the last paint.
  const bool over = text_rect_.Contains({x, y});
  if (over == over_text_) return;
  over_text_ = over;
  // Leaving always repaints; entering repaints unless the panel is both unpinned and showing,
  // because the pressed frame then drawn does not depend on the mouse.
  if (!over || header_panel_ == nullptr || !(header_panel_->UnPinned() && header_panel_->Visible()))
    Invalidate();
}

void TZKTHeader::MouseExit() {
  if (!Survives([this] { TZKTCustomPanelFill::MouseExit(); })) return;
  if (!over_text_) return;
  over_text_ = false;
  Invalidate();
}

void TZKTHeader::Click() {
  // The watch is taken before the base Click, whose handler may free the bar.
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanelFill::Click();
  // Opens only a hidden panel, and only when the mouse was over the hot rectangle.
  if (!alive || !over_text_ || header_panel_ == nullptr || header_panel_->Visible()) return;
  header_panel_->Open();  // its OnOpen may free this bar
  if (alive) Invalidate();
}

}  // namespace zkt
