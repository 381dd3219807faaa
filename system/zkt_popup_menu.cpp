#include "system/zkt_popup_menu.h"

#include <algorithm>
#include <string_view>

#include "controls/zkt_face_controller.h"
#include "controls/zkt_list_drawing.h"
#include "core/zkt_custom_image_list.h"
#include "core/zkt_fill.h"
#include "platform/base/published.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/control.h"
#include "platform/ui/menus/menu.h"
#include "platform/ui/themes/theme_glyphs.h"

namespace zkt {

using vcl::TCanvas;
using vcl::TMenuItem;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTPopupMenu, vcl::TPopupMenu)
VCL_PUBLISH(TZKTPopupMenu, p) {
  using P = TZKTPopupMenu;
  p.Str(u"BannerCaption", &P::BannerCaption, &P::SetBannerCaption);
  p.Object(u"BannerFill", &P::BannerFill);
  p.Object(u"BannerFont", &P::BannerFont);
  p.Int(u"BannerWidth", &P::BannerWidth, &P::SetBannerWidth).Default(24);
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Object(u"ItemFill", &P::ItemFill);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Object(u"SelectedFill", &P::SelectedFill);
  p.Bool(u"ShowBanner", &P::ShowBanner, &P::SetShowBanner).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Event(u"OnDrawItem", &P::OnDrawItem);
}

namespace {

constexpr std::string_view kCheckGlyph[] = {"......#", ".....##", "#...###", "##.###.",
                                            "#####..", ".###...", "..#...."};
constexpr std::string_view kBulletGlyph[] = {".###.", "#####", "#####", "#####", ".###."};
constexpr std::string_view kArrowGlyph[] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};
constexpr int kBannerTextMargin = 6;
constexpr TColor kBannerColor = 0x800000;  // navy

void Solid(TCanvas& canvas, const TRect& r, TColor color) {
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.FillRect(r);
}

// The fill, or the plain colour where it paints nothing (a fill of no style, as made).
void FillOrSolid(TCanvas& canvas, const TZKTFillObject* fill, const TRect& r, TColor color) {
  if (fill == nullptr || !fill->FillCanvas(canvas, r, color)) Solid(canvas, r, color);
}

}  // namespace

TZKTPopupMenu::TZKTPopupMenu(vcl::TComponent* owner)
    : vcl::TPopupMenu(owner),
      banner_font_(std::make_unique<vcl::TFont>()),
      banner_fill_(std::make_unique<TZKTFillObject>()),
      item_fill_(std::make_unique<TZKTFillObject>()),
      selected_fill_(std::make_unique<TZKTFillObject>()) {
  banner_font_->Assign(&vcl::MenuFont());
  banner_font_->SetColor(vcl::clWhite);
  banner_font_->SetStyle({vcl::fsBold});
}

TZKTPopupMenu::~TZKTPopupMenu() {
  SetFaceController(nullptr);
}

void TZKTPopupMenu::SetListIndex(int value) {
  list_index_ = std::max(0, value);
}

void TZKTPopupMenu::SetShowBanner(bool value) {
  show_banner_ = value;
}

void TZKTPopupMenu::SetBannerWidth(int value) {
  banner_width_ = std::max(0, value);
}

void TZKTPopupMenu::SetBannerCaption(const vcl::String& value) {
  banner_caption_ = value;
}

void TZKTPopupMenu::SetFaceController(TZKTFaceController* value) {
  if (value == face_controller_) return;
  if (face_controller_) face_controller_->RemoveFreeNotification(this);
  face_controller_ = value;
  if (value) value->FreeNotification(this);
}

void TZKTPopupMenu::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  vcl::TPopupMenu::Notification(component, operation);
  if (operation == vcl::opRemove && component == face_controller_) face_controller_ = nullptr;
}

int TZKTPopupMenu::LeftMargin(int level) const {
  return level == 0 && show_banner_ ? banner_width_ : 0;
}

vcl::TFont* TZKTPopupMenu::ControllerFont() const {
  const auto* control = dynamic_cast<const vcl::TControl*>(PopupComponent());
  return face_controller_ && control ? face_controller_->GetFont(control) : nullptr;
}

TZKTFillObject* TZKTPopupMenu::ControllerFill() const {
  const auto* control = dynamic_cast<const vcl::TControl*>(PopupComponent());
  return face_controller_ && control ? face_controller_->GetFillObject(control) : nullptr;
}

void TZKTPopupMenu::PaintPopup(TCanvas& canvas, const TMenuItem& parent,
                               const vcl::TPopupLayout& layout, int selected, int level) const {
  const TRect frame = vcl::Rect(0, 0, layout.Size().cx, layout.Size().cy);
  const TZKTFillObject* back = ControllerFill() ? ControllerFill() : item_fill_.get();
  FillOrSolid(canvas, back, frame, vcl::clMenu);
  if (theme_mode_ == ttmNone) {
    TRect edge = frame;
    canvas.DrawEdge(edge, vcl::EDGE_RAISED, vcl::BF_RECT);
  } else {
    canvas.Brush()->SetColor(vcl::clBtnShadow);
    canvas.FrameRect(frame);
  }
  if (const int margin = layout.LeftMargin(); margin > 0 && level == 0) {
    const int border = vcl::TPopupLayout::kBorder;
    PaintBanner(canvas, vcl::Rect(border, border, border + margin, frame.Bottom - border));
  }
  const vcl::TFont* font = ControllerFont();
  for (int i = 0; i < layout.Count() && i < parent.Count(); ++i) {
    const TRect r = layout.ItemRect(i);
    if (r.IsEmpty()) continue;
    canvas.Font()->Assign(font ? font : &vcl::MenuFont());
    PaintItem(canvas, *parent.Items(i), r, layout, i == selected);
  }
}

void TZKTPopupMenu::PaintBanner(TCanvas& canvas, const TRect& band) const {
  FillOrSolid(canvas, banner_fill_.get(), band, kBannerColor);
  if (banner_caption_.empty()) return;
  canvas.Font()->Assign(banner_font_.get());
  canvas.Font()->SetOrientation(900);
  canvas.SetBackgroundMode(vcl::bmTransparent);
  const int height = canvas.TextHeight(banner_caption_);
  canvas.IntersectClipRect(band);
  canvas.TextOut(band.Left + (band.Width() - height) / 2, band.Bottom - kBannerTextMargin,
                 banner_caption_);
  canvas.SelectClipRegion(nullptr);
  canvas.Font()->SetOrientation(0);
}

void TZKTPopupMenu::PaintItem(TCanvas& canvas, TMenuItem& item, const TRect& r,
                              const vcl::TPopupLayout& layout, bool selected) const {
  if (OnDrawItem) {
    bool defaultDraw = true;
    OnDrawItem(const_cast<TZKTPopupMenu*>(this), canvas, &item, r, selected, defaultDraw);
    if (!defaultDraw) return;
  }
  if (item.IsLine()) {
    const int y = r.Top + r.Height() / 2;
    Solid(canvas, vcl::Rect(r.Left + layout.GutterWidth(), y - 1, r.Right - 1, y),
          vcl::clBtnShadow);
    Solid(canvas, vcl::Rect(r.Left + layout.GutterWidth(), y, r.Right - 1, y + 1),
          vcl::clBtnHighlight);
    return;
  }
  if (selected && item.Enabled()) FillOrSolid(canvas, selected_fill_.get(), r, vcl::clHighlight);
  const TColor ink = !item.Enabled() ? vcl::clGrayText
                     : selected      ? vcl::clHighlightText
                                     : canvas.Font()->Color();
  const TRect gutter = vcl::Rect(r.Left, r.Top, r.Left + layout.GutterWidth(), r.Bottom);
  if (Images() != nullptr && item.ImageIndex() >= 0)
    PaintPicture(canvas, item, gutter);
  else if (item.Checked() && item.RadioItem())
    vcl::themes::DrawGlyph(canvas, gutter, kBulletGlyph, ink);
  else if (item.Checked())
    vcl::themes::DrawGlyph(canvas, gutter, kCheckGlyph, ink);

  canvas.SetBackgroundMode(vcl::bmTransparent);
  canvas.Font()->SetColor(ink);
  if (item.Default()) {
    vcl::TFontStyles style = canvas.Font()->Style();
    canvas.Font()->SetStyle(style << vcl::fsBold);
  }
  const unsigned format = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_LEFT;
  TRect text = vcl::Rect(gutter.Right, r.Top, r.Right, r.Bottom);
  canvas.DrawText(item.Caption(), text, format);
  const vcl::String shortCut = vcl::ShortCutToText(item.ShortCut());
  TRect keys = vcl::Rect(r.Left + layout.ShortCutLeft(), r.Top, r.Right, r.Bottom);
  if (!shortCut.empty()) canvas.DrawText(shortCut, keys, format | vcl::DT_NOPREFIX);
  if (item.HasVisibleItems())
    vcl::themes::DrawGlyph(
        canvas, vcl::Rect(r.Right - vcl::TPopupLayout::kArrowWidth, r.Top, r.Right, r.Bottom),
        kArrowGlyph, ink);
}

void TZKTPopupMenu::PaintPicture(TCanvas& canvas, const TMenuItem& item,
                                 const TRect& gutter) const {
  const vcl::TCustomImageList* list = Images();
  if (!IsValidListImage(list, list_index_, item.ImageIndex())) return;
  const int x = gutter.Left + (gutter.Width() - list->Width()) / 2;
  const int y = gutter.Top + (gutter.Height() - list->Height()) / 2;
  const TRect place = vcl::Bounds(x, y, list->Width(), list->Height());
  if (item.Checked()) {
    TRect frame = vcl::InflateRect(place, 1, 1);
    canvas.DrawEdge(frame, vcl::BDR_SUNKENOUTER, vcl::BF_RECT);
  }
  if (dynamic_cast<const TZKTCustomImageList*>(list) != nullptr)
    DrawListImage(canvas, place, 0, item.ImageIndex(), list_index_, list);
  else
    list->Draw(canvas, x, y, item.ImageIndex(), item.Enabled());
}

}  // namespace zkt
