/*
 * Wraps the platform caret for one window control. CreateCaret builds it in the size of the
 * current style, painting a shape bitmap for csBitmap. Enable shows it and swaps in this caret's
 * blink rate, and Disable hides it and restores the blink time saved by Enable. Setters that
 * change the shape call Rebuild, which remakes the platform caret only once one was created.
 * Hiding, moving and destroying first check OwnsCaret, so a caret the platform has since given to
 * another window is left alone.
 */
#include "controls/zkt_caret.h"

#include <algorithm>

#include "controls/zkt_list_drawing.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/desktop/caret.h"
#include "platform/ui/win_control.h"

namespace zkt {

using P = TZKTCaret;

VCL_IMPLEMENT_CLASS(TZKTCaret, TZKTObject)

VCL_PUBLISH(TZKTCaret, p) {
  p.Object(u"Bitmap", &P::Bitmap);
  p.Int(u"BlinkRate", &P::BlinkRate, &P::SetBlinkRate);
  p.Bool(u"CanEnable", &P::CanEnable, &P::SetCanEnable).Default(true);
  p.Enum(u"CaretBmpMode", &P::CaretBmpMode, &P::SetCaretBmpMode).Default(cbBmpSize);
  p.Int(u"Height", &P::Height, &P::SetHeight).Default(10);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Enum(u"Style", &P::Style, &P::SetStyle).Default(csDefault);
  p.Int(u"Width", &P::Width, &P::SetWidth).Default(2);
}

TZKTCaret::TZKTCaret(vcl::TWinControl* control)
    : TZKTObject(control),
      control_(control),
      blink_rate_(static_cast<uint16_t>(std::min<uint32_t>(vcl::GetCaretBlinkTime(), 65535))),
      saved_blink_time_(vcl::GetCaretBlinkTime()),
      bitmap_(std::make_unique<vcl::TBitmap>()) {}

TZKTCaret::~TZKTCaret() {
  // Restores the blink time only if this caret changed it. The platform caret is destroyed only
  // while it still belongs to the control.
  if (blink_changed_) vcl::SetCaretBlinkTime(saved_blink_time_);
  if (created_ && OwnsCaret()) vcl::DestroyCaret();
}

void TZKTCaret::Assign(const vcl::TPersistent* source) {
  // Copies the rate, size and style, but not the picture, its mode, the list or the row height,
  // then rebuilds.
  if (const auto* other = dynamic_cast<const TZKTCaret*>(source)) {
    blink_rate_ = other->blink_rate_;
    width_ = other->width_;
    height_ = other->height_;
    style_ = other->style_;
    Rebuild();
    Change();
    return;
  }
  TZKTObject::Assign(source);
}

bool TZKTCaret::OwnsCaret() const {
  // The platform keeps one caret; it belongs to this control only while the caret's window is the
  // control's handle.
  return control_ != nullptr && control_->HandleAllocated() &&
         vcl::CaretWindow() == const_cast<vcl::TWinControl*>(control_)->Handle();
}

void TZKTCaret::SetBlinkRate(uint16_t value) {
  if (blink_rate_ == value) return;
  blink_rate_ = value;
  // A new rate applies at once only while the caret shows; otherwise Enable applies it.
  if (enabled_) {
    vcl::SetCaretBlinkTime(blink_rate_);
    blink_changed_ = true;
  }
  Change();
}

void TZKTCaret::SetStyle(TZKTCaretStyles value) {
  if (style_ == value) return;
  style_ = value;
  Rebuild();
  Change();
}

void TZKTCaret::SetWidth(int value) {
  value = std::max(0, value);
  if (width_ == value) return;
  width_ = value;
  Rebuild();
  Change();
}

void TZKTCaret::SetHeight(int value) {
  value = std::max(0, value);
  if (height_ == value) return;
  height_ = value;
  Rebuild();
  Change();
}

void TZKTCaret::SetRowHeight(int value) {
  value = std::max(0, value);
  if (row_height_ == value) return;
  row_height_ = value;
  // Only a csDefault caret takes its height from the row.
  if (style_ == csDefault) Rebuild();
}

void TZKTCaret::SetImageList(vcl::TCustomImageList* value) {
  if (image_list_ == value) return;
  image_list_ = value;
  LoadFromList();
}

void TZKTCaret::SetImageIndex(int value) {
  if (image_index_ == value) return;
  image_index_ = value;
  LoadFromList();
}

void TZKTCaret::SetListIndex(int value) {
  if (list_index_ == value) return;
  list_index_ = value;
  LoadFromList();
}

void TZKTCaret::ListFreed() {
  image_list_ = nullptr;
}

void TZKTCaret::LoadFromList() {
  // A failed load keeps the old picture. A csBitmap caret is rebuilt from the new one.
  if (image_list_ == nullptr) return;
  vcl::TBitmap picture;
  if (!LoadListBitmap(image_list_, list_index_, image_index_, vcl::clNone, &picture)) return;
  bitmap_->Assign(&picture);
  if (style_ == csBitmap) Rebuild();
  Change();
}

void TZKTCaret::SetCaretBmpMode(TZKTCaretBitmap value) {
  if (bmp_mode_ == value) return;
  bmp_mode_ = value;
  if (style_ == csBitmap) Rebuild();
  Change();
}

void TZKTCaret::SetBitmap(const vcl::TBitmap* value) {
  // Null resets the picture to an empty bitmap; otherwise the picture is copied in.
  if (value == nullptr)
    bitmap_ = std::make_unique<vcl::TBitmap>();
  else
    bitmap_->Assign(value);
  if (style_ == csBitmap) Rebuild();
  Change();
}

void TZKTCaret::SetCanEnable(bool value) {
  if (can_enable_ == value) return;
  can_enable_ = value;
  // Switching off hides a showing caret at once.
  if (!value) Disable();
  Change();
}

vcl::TSize TZKTCaret::CaretSize() const {
  switch (style_) {
    case csDefault:
      // A one-pixel line as tall as the row, e.g. 1 × 16 by default.
      return {1, row_height_};
    case csBlock:
    case csUnderBlock:
      return {width_, height_};
    case csUnder:
    case csOver:
      return {width_, 1};
    case csBitmap:
      // cbBmpSize uses the picture's own size; cbTile and cbStretch fill Width × Height.
      if (bmp_mode_ == cbBmpSize) return {bitmap_->Width(), bitmap_->Height()};
      return {width_, height_};
  }
  return {width_, height_};
}

void TZKTCaret::CreateCaret() {
  if (control_ == nullptr || !control_->HandleAllocated()) return;
  const vcl::TSize size = CaretSize();
  shape_.reset();
  // A shape is painted only for a non-empty csBitmap picture; every other case passes a null
  // shape.
  if (style_ == csBitmap && !bitmap_->Empty() && size.cx > 0 && size.cy > 0) {
    shape_ = std::make_unique<vcl::TBitmap>();
    shape_->SetSize(size.cx, size.cy);
    vcl::TCanvas& canvas = *shape_->Canvas();
    canvas.Brush()->SetColor(vcl::clBlack);
    canvas.FillRect(vcl::Rect(0, 0, size.cx, size.cy));
    // Tiles from the top left in steps of the picture's size. E.g. a 4×4 picture in a 10×6 caret
    // is drawn at x 0, 4, 8 and y 0, 4, with the last ones clipped. With cbBmpSize the caret is
    // the picture's size, so it is drawn once.
    if (bmp_mode_ == cbStretch)
      canvas.StretchDraw(vcl::Rect(0, 0, size.cx, size.cy), *bitmap_);
    else
      for (int y = 0; y < size.cy; y += bitmap_->Height())
        for (int x = 0; x < size.cx; x += bitmap_->Width()) canvas.Draw(x, y, *bitmap_);
  }
  // A size of 0 stands for one pixel on the platform; an empty caret is not made at all.
  if (size.cx <= 0 || size.cy <= 0) {
    if (created_ && OwnsCaret()) vcl::DestroyCaret();
    created_ = false;
    return;
  }
  // Shown again right away if it was enabled, so rebuilding keeps a visible caret visible.
  vcl::CreateCaret(control_->Handle(), shape_.get(), size.cx, size.cy);
  created_ = true;
  if (enabled_) vcl::ShowCaret(control_->Handle());
}

void TZKTCaret::DestroyCaret() {
  // Disable runs first so the blink time is restored before the caret goes.
  Disable();
  if (created_ && OwnsCaret()) vcl::DestroyCaret();
  created_ = false;
}

void TZKTCaret::Rebuild() {
  // Before the first CreateCaret, the setters only record their values.
  if (created_) CreateCaret();
}

void TZKTCaret::Enable() {
  if (enabled_ || !can_enable_ || control_ == nullptr) return;
  // Never shown at design time.
  if (control_->ComponentState().Contains(vcl::csDesigning)) return;
  if (!created_) CreateCaret();
  if (!created_) return;
  // Saves the platform's current blink time on each Enable, so that Disable can put it back.
  saved_blink_time_ = vcl::GetCaretBlinkTime();
  vcl::SetCaretBlinkTime(blink_rate_);
  blink_changed_ = true;
  enabled_ = true;
  vcl::ShowCaret(control_->Handle());
}

void TZKTCaret::Disable() {
  if (!enabled_) return;
  enabled_ = false;
  if (OwnsCaret()) vcl::HideCaret(control_->Handle());
  if (blink_changed_) {
    vcl::SetCaretBlinkTime(saved_blink_time_);
    blink_changed_ = false;
  }
}

void TZKTCaret::SetPos(int x, int y) {
  // Moving is ignored while another window owns the caret.
  if (!OwnsCaret()) return;
  vcl::SetCaretPos(x, y);
}

}  // namespace zkt
