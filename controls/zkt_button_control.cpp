/*
 * Implements the shared base of a check-box-like control: a glyph cell taken from a themed
 * element, from a standard strip it draws itself, or from a user image list, laid out beside a
 * caption. Setters route through GetChange, either directly or through Changed, which passes a
 * null sender. GetChange rebuilds the strip only when the sender is this control or its image
 * list, then re-measures and invalidates. Painting runs Paint, PaintToControl, DrawControl,
 * DrawItems and DrawGlyphAndText in that order. AutoSizeControl reuses DrawControl in measure-only
 * mode. A press by mouse or space bar sets down_, and the matching release calls UserClick, after
 * checking that the control still exists.
 */
#include "controls/zkt_button_control.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "controls/zkt_list_drawing.h"
#include "controls/zkt_messages.h"
#include "core/zkt_caption.h"
#include "core/zkt_glyph_layout.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/form.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTButtonControl, TZKTCustomPanel)

TZKTButtonControl::TZKTButtonControl(vcl::TComponent* owner)
    : TZKTCustomPanel(owner),
      alignment_(std::make_unique<TZKTGlyphTextLayout>(nullptr)),
      font3d_(std::make_unique<TZKT3DCaption>(nullptr)),
      glyph_(std::make_unique<vcl::TBitmap>()) {
  BeginUpdate();
  // The control decides itself when a release clicks.
  SetControlStyle(
      ControlStyle() -
      vcl::TControlStyle{vcl::csAcceptsControls, vcl::csDoubleClicks, vcl::csClickEvents} +
      vcl::TControlStyle{vcl::csSetCaption, vcl::csCaptureMouse});
  SetParentColor(true);
  // Keeps the position and sets the default size of 105 by 17.
  SetBounds(Left(), Top(), 105, 17);
  alignment_->SetSpacing(4);
  // Changes from the layout or the 3D caption arrive with those objects as sender, so GetChange
  // re-measures and repaints but never rebuilds the strip for them.
  alignment_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  font3d_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  EndUpdate(false);
}

// The owned layout and caption are destroyed after this body runs, so their callbacks are cleared
// first to stop them from calling back into a control that is being torn down.
TZKTButtonControl::~TZKTButtonControl() {
  alignment_->SetOnChange(nullptr);
  font3d_->SetOnChange(nullptr);
}

// ---- Properties ----

void TZKTButtonControl::SetAlignment(const TZKTGlyphTextLayout* value) {
  // The owned object stays in place and only receives value through Assign, so the change callback
  // wired in the constructor remains attached.
  alignment_->Assign(value);
}

void TZKTButtonControl::SetFont3D(const TZKT3DCaption* value) {
  font3d_->Assign(value);
}

void TZKTButtonControl::SetDownGlyph(bool value) {
  if (down_ctrl_state_ == value) return;
  down_ctrl_state_ = value;
  // The sender is this, so the strip is rebuilt, since it may now need pressed cells.
  GetChange(this);
}

void TZKTButtonControl::SetAutoSize(bool value) {
  if (AutoSize() == value) return;
  TZKTCustomPanel::SetAutoSize(value);
  // Measuring needs a window handle; without one, CreateWnd does the autosizing later.
  if (HandleAllocated()) AutoSizeControl();
}

void TZKTButtonControl::SetUseBitmap(bool value) {
  if (use_bitmap_ == value) return;
  use_bitmap_ = value;
  // Only the painting path reads this flag (buffered or direct drawing), so a repaint is enough.
  Invalidate();
}

void TZKTButtonControl::SetGlyphFlat(bool value) {
  if (glyph_flat_ == value) return;
  glyph_flat_ = value;
  // GlyphFlat only changes the standard strip, where BuildStandardStrip adds DFCS_FLAT, so a user
  // image strip needs no rebuild.
  if (!IMLEmpty()) return;
  GetChange(this);
}

void TZKTButtonControl::SetFocusStyle(TZKTGlyphTextFocusStyle value) {
  if (focus_style_ == value) return;
  focus_style_ = value;
  // Focus settings are only visible while focused; otherwise the next focused paint picks them up.
  if (Focused()) Changed();
}

void TZKTButtonControl::SetFocusColor(vcl::TColor value) {
  if (focus_color_ == value) return;
  focus_color_ = value;
  if (Focused()) Changed();
}

void TZKTButtonControl::SetUseFocusColor(bool value) {
  if (use_focus_color_ == value) return;
  use_focus_color_ = value;
  if (Focused()) Changed();
}

void TZKTButtonControl::SetMultiLine(bool value) {
  if (multi_line_ == value) return;
  multi_line_ = value;
  Changed();
}

void TZKTButtonControl::SetGlyphSize(int value) {
  // Clamped before the comparison, so 300 becomes 255 and -5 becomes 0, and repeating an
  // out-of-range value does nothing.
  value = std::clamp(value, 0, 255);
  if (glyph_size_ == value) return;
  glyph_size_ = value;
  if (!IMLEmpty()) return;
  GetChange(this);
}

void TZKTButtonControl::SetGlyphTransparentColor(vcl::TColor value) {
  if (transparent_color_ == value) return;
  transparent_color_ = value;
  // The transparent colour is the strip's ground and part of the cache key, so the strip is drawn
  // again.
  GetChange(this);
}

void TZKTButtonControl::SetGlyphTransparent(bool value) {
  if (glyph_transparent_ == value) return;
  glyph_transparent_ = value;
  // StripTransparency reads this flag only at paint time.
  Invalidate();
}

bool TZKTButtonControl::IMLEmpty() const {
  return !IsValidListImage(ImageList(), ListIndex(), ImageIndex());
}

bool TZKTButtonControl::UsesUserStrip() const {
  return !IsThemed() && !IMLEmpty();
}

vcl::TColor TZKTButtonControl::TextColor() const {
  return GetFaceFont()->Color();
}

// ---- Changes ----

// The strip is rebuilt when the control's own settings or its image list changed.
void TZKTButtonControl::GetChange(vcl::TObject* sender) {
  // Changes are ignored while a transition is running.
  if (IsInTransition()) return;
  // A null sender, which is what Changed passes, never reloads glyphs.
  if (sender == this || (sender != nullptr && sender == ImageList())) LoadGlyphs();
  AutoSizeControl();
  // While UpDateNow(true) holds, the control is still re-measured but not invalidated.
  if (!updating_ && HandleAllocated()) Invalidate();
}

void TZKTButtonControl::RepaintGlyph() {
  if (HandleAllocated() && !updating_) Invalidate();
}

void TZKTButtonControl::CreateWnd() {
  TZKTCustomPanel::CreateWnd();
  // The strip is built once a handle exists, and autosizing that setters skipped for lack of a
  // handle happens here.
  LoadGlyphs();
  if (AutoSize()) AutoSizeControl();
}

void TZKTButtonControl::Loaded() {
  TZKTCustomPanel::Loaded();
  // Autosizing was blocked by csLoading during streaming, so the strip is built and the size
  // measured once loading finishes.
  GetChange(this);
}

bool TZKTButtonControl::CanAutoSize(int&, int&) {
  // Refusing here leaves all resizing to AutoSizeControl, which sets the bounds itself.
  return false;
}

void TZKTButtonControl::AutoSizeControl() {
  const vcl::TComponentState state = ComponentState();
  // auto_sizing_ blocks re-entry, because the SetBounds call below and the alignment swap could
  // lead back here; streaming and destruction are skipped.
  if (!AutoSize() || auto_sizing_ || !HandleAllocated() || state.Contains(vcl::csLoading) ||
      state.Contains(vcl::csReading) || state.Contains(vcl::csWriting) ||
      state.Contains(vcl::csDestroying))
    return;
  auto_sizing_ = true;
  // The change callback is detached so that the temporary alignment switch does not recurse into
  // GetChange.
  const auto onChange = alignment_->OnChange();
  alignment_->SetOnChange(nullptr);
  const TZKTAlignment kept = alignment_->Alignment();
  // Measuring with top-left alignment makes measured.Right and measured.Bottom the extent of the
  // content from the origin.
  alignment_->SetAlignment(agTopLeft);
  TRect measured;
  DrawControl(*Canvas(), false, measured, 0);
  alignment_->SetAlignment(kept);
  alignment_->SetOnChange(onChange);
  // For example, a measured rectangle of (0,0,80,17) makes the control 80 by 17 at its current
  // position.
  SetBounds(Left(), Top(), measured.Right, measured.Bottom);
  auto_sizing_ = false;
}

// ---- The glyph strip ----

namespace {

// Standard strips drawn before: every check box and radio button of a page would otherwise draw
// the same round and square marks again when its window is made. A strip is what its cells'
// flags, its size, its ground and the system colours make it.
struct TStripKey {
  // The function pointer identifies which set of marks is drawn; Count is the number of distinct
  // cells and Cells is the doubled count used when Flat is set.
  unsigned (*CellFlags)(int);
  int Count;
  int Cells;
  int Side;
  vcl::TColor Ground;
  bool FlatMarks;
  // Capturing the system colours means that a change of colour scheme misses the cache instead of
  // reusing stale pixels.
  vcl::TSystemColorTable Colours;
  // The defaulted comparison checks every field member by member.
  bool operator==(const TStripKey&) const = default;
};

// A linear list guarded by a mutex, because one static instance is shared by every control.
class TStripCache {
 public:
  // Copies a strip drawn before into strip (already of the key's size); false when there is none.
  bool Find(const TStripKey& key, vcl::TBitmap& strip) {
    const std::lock_guard<std::mutex> hold(lock_);
    for (const auto& [known, pixels] : strips_) {
      if (!(known == key)) continue;
      // Equal keys mean equal Side and Cells, so the caller's bitmap, already sized from the key,
      // matches the stored pixel count exactly.
      std::copy(pixels.begin(), pixels.end(), strip.Bits());
      return true;
    }
    return false;
  }
  void Keep(const TStripKey& key, const vcl::TBitmap& strip) {
    const std::lock_guard<std::mutex> hold(lock_);
    // A handful of sizes and looks are in use at a time; the list starts over should the
    // system colours or sizes keep changing.
    if (strips_.size() >= 32) strips_.clear();
    const vcl::TPixel* bits = strip.Bits();
    // Stores a copy of Width × Height pixels, which is independent of the bitmap.
    strips_.emplace_back(
        key,
        std::vector<vcl::TPixel>(bits, bits + static_cast<size_t>(strip.Width()) * strip.Height()));
  }

 private:
  std::mutex lock_;
  std::vector<std::pair<TStripKey, std::vector<vcl::TPixel>>> strips_;
};

TStripCache& StandardStrips() {
  // The function-local static is created on first use, and the language makes that initialisation
  // thread-safe.
  static TStripCache cache;
  return cache;
}

}  // namespace

void TZKTButtonControl::BuildStandardStrip(int count, unsigned (*cellFlags)(int)) {
  // For example, count 4 with Flat set gives 8 cells, and at side 13 that is a 104 × 13 strip in
  // which cell 5 is drawn with cellFlags(1).
  const int cells = Flat() ? 2 * count : count;
  const int side = glyph_size_;
  glyph_->SetSize(side * cells, side);
  glyph_->SetTransparentColor(transparent_color_);
  const TStripKey key{cellFlags,          count, cells, side, transparent_color_, glyph_flat_,
                      vcl::SystemColors()};
  // An empty bitmap (size 0 or count 0) skips the lookup and is never stored.
  if (glyph_->Empty() || !StandardStrips().Find(key, *glyph_)) {
    vcl::TCanvas& canvas = *glyph_->Canvas();
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(transparent_color_);
    canvas.FillRect(vcl::Rect(0, 0, glyph_->Width(), glyph_->Height()));
    for (int i = 0; i < cells; ++i) {
      TRect cell = vcl::Bounds(i * side, 0, side, side);
      canvas.DrawFrameControl(cell, vcl::DFC_BUTTON,
                              cellFlags(i % count) | (glyph_flat_ ? vcl::DFCS_FLAT : 0u));
    }
    if (!glyph_->Empty()) StandardStrips().Keep(key, *glyph_);
  }
  // Each cell is as wide as it is tall, so internal_ equals side.
  internal_ = cells > 0 ? glyph_->Width() / cells : 0;
  glyph_height_ = side;
  // Records the look the strip was built for, so that DrawControl rebuilds it when Flat or the
  // theme changes.
  MarkStrip();
}

void TZKTButtonControl::LoadUserStrip(int cells) {
  // The strip is cleared and marked before loading, so a failed load leaves an empty strip, and
  // DrawControl does not retry the load on every paint.
  glyph_->SetSize(0, 0);
  MarkStrip();
  if (!LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, glyph_.get())) return;
  // For example, a 64 × 16 image with 4 cells gives cells 16 wide and 16 high.
  internal_ = cells > 0 ? glyph_->Width() / cells : 0;
  glyph_height_ = glyph_->Height();
}

void TZKTButtonControl::UseThemedCellSize(vcl::TThemedPart part) {
  // Themed drawing uses no bitmap; the cell size comes from the checked Normal element and falls
  // back to GlyphSize when the theme reports 0.
  glyph_->SetSize(0, 0);
  const vcl::TSize size = vcl::ThemeServices().GetElementSize(
      {part, vcl::TThemedState::Normal, vcl::TThemedCheck::Checked});
  internal_ = size.cx > 0 ? size.cx : glyph_size_;
  glyph_height_ = size.cy > 0 ? size.cy : glyph_size_;
  MarkStrip();
}

void TZKTButtonControl::MarkStrip() {
  strip_flat_ = Flat();
  strip_themed_ = IsThemed();
}

TZKTGlyphTransparency TZKTButtonControl::StripTransparency() const {
  if (glyph_->Empty()) return {};
  // Per-pixel alpha takes priority over a colour key, and a colour key is used only when
  // GlyphTransparent is set.
  if (HasPartialTransparency(*glyph_)) return TransparencyOf(*glyph_);
  if (glyph_transparent_) return {gtColorKey, nullptr, glyph_->TransparentColor()};
  return {};
}

// ---- Painting ----

void TZKTButtonControl::Paint() {
  if (Showing() && HandleAllocated()) PaintToControl(0);
}

void TZKTButtonControl::PaintToControl(int state) {
  vcl::TCanvas& canvas = *Canvas();
  // A themed control that is not opaque draws straight onto the canvas without a background,
  // letting WM_ERASEBKGND fall through to the base.
  const bool themedClear = IsThemed() && !ControlStyle().Contains(vcl::csOpaque);
  TRect glyphRect;
  if (!use_bitmap_ || themedClear) {
    if (!themedClear) PaintBackground(canvas);
    DrawControl(canvas, true, glyphRect, state);
    return;
  }
  // The whole control is composed off-screen and copied in a single Draw call.
  vcl::TBitmap buffer(Width(), Height());
  vcl::TCanvas& offscreen = *buffer.Canvas();
  TRect dest = vcl::Rect(0, 0, Width(), Height());
  vcl::TPoint src{0, 0};
  // The parent's background is copied when asked for; otherwise, or when the copy fails, the face
  // colour is filled.
  if (!UsesParentBackground() || !BackDrawArea(offscreen, dest, src, 0)) {
    offscreen.Brush()->SetColor(GetFaceBackColor());
    offscreen.FillRect(dest);
  }
  DrawControl(offscreen, true, glyphRect, state);
  canvas.Draw(0, 0, buffer);
}

TRect TZKTButtonControl::LayoutArea() const {
  return vcl::Rect(1, 0, Width(), Height());
}

void TZKTButtonControl::DrawControl(vcl::TCanvas& canvas, bool paint, TRect& glyphRect, int state) {
  // A change of Flat or of the theme changes the cells the strip needs.
  if (strip_flat_ != Flat() || strip_themed_ != IsThemed()) LoadGlyphs();
  canvas.Brush()->SetColor(Color());
  canvas.Font()->Assign(GetFaceFont());
  // A state of 0 lets the subclass use the control's own look.
  const int i = GlyphIndex(state);
  // A themed glyph is placed at the origin with the element size; a strip glyph is slice i, so
  // with internal_ 13 and i 2 it spans x 26 to 39.
  if (IsThemed())
    glyphRect = vcl::Rect(0, 0, internal_, glyph_height_);
  else
    glyphRect = vcl::Rect(internal_ * i, 0, internal_ * (i + 1), glyph_->Height());
  TZKTDrawTextStyles ext;
  if (Enabled()) ext << dtEnabled;
  ext << dt3DDisabled;
  // Focus-rectangle flags apply only when painting; measuring sets dtCalculate instead.
  if (paint) {
    if (focus_style_ == fcText) ext << dtRectText;
    if (focus_style_ == fcGlyph) ext << dtRectGlyph;
    if (focus_style_ == fcGlyphText) ext << dtRectGlyphText;
  } else {
    ext << dtCalculate;
  }
  const unsigned format = 0;
  DrawItems(canvas, paint, glyphRect, LayoutArea(), ext, format);
  if (!paint || !Focused() || focus_style_ == fcNone) return;
  // fcControl frames the whole client area; the other styles use the rectangle that DrawItems left
  // in glyphRect.
  const TRect frame = focus_style_ == fcControl ? ClientRect() : FocusFrameRect(glyphRect);
  if (!frame.IsEmpty()) DrawFocusFrame(canvas, frame);
}

TRect TZKTButtonControl::FocusFrameRect(const TRect& result) const {
  return result;
}

void TZKTButtonControl::StoreItemPositions(const TZKTGlyphTextRects& rects) {
  item_positions_.CompleteRect = rects.Union;
  item_positions_.TextRect = rects.Text;
  item_positions_.GlyphRect = rects.Glyph;
}

void TZKTButtonControl::DrawItems(vcl::TCanvas& canvas, bool paint, TRect& glyphRect,
                                  const TRect& area, TZKTDrawTextStyles extFlags, unsigned format) {
  const bool themed = IsThemed();
  // When themed, no strip canvas is passed, and PaintGlyph draws the element into glyphRect after
  // the caption is laid out.
  if (themed) extFlags << dtGhostGlyph;
  canvas.Font()->SetColor(TextColor());
  TZKTGlyphTextRects rects;
  DrawGlyphAndText(canvas, Caption(), font3d_.get(), rects, format, extFlags, StripTransparency(),
                   true, multi_line_, *alignment_, glyphRect,
                   themed || glyph_->Empty() ? nullptr : glyph_->Canvas(), area);
  // ArrowRect is not written here.
  StoreItemPositions(rects);
  if (themed && paint) PaintGlyph(canvas, 0);
}

void TZKTButtonControl::DrawFocusFrame(vcl::TCanvas& canvas, const TRect& rect) {
  canvas.Brush()->SetStyle(vcl::bsSolid);
  // The default frame is the system focus rectangle; with UseFocusColor it is a dotted rectangle
  // in FocusColor with a clear brush, between SaveState and RestoreState.
  if (!use_focus_color_) {
    canvas.DrawFocusRect(rect);
    return;
  }
  canvas.SaveState();
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Pen()->SetColor(focus_color_);
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetStyle(vcl::psDot);
  canvas.Rectangle(rect);
  canvas.RestoreState();
}

// ---- Mouse, keys and focus ----

void TZKTButtonControl::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  // In the designer, presses go straight to the base.
  if (button == vcl::mbLeft && !ComponentState().Contains(vcl::csDesigning)) {
    if (!Focused()) {
      const vcl::TLiveness::TWatch alive = Watch();
      // Focus is taken with clicks suppressed, so handlers that run during the focus change are
      // not taken as clicks.
      WithoutClicks([this] {
        if (CanFocus()) SetFocus();
      });
      // A refused focus move drops the press; a handler on the way may have freed this control.
      if (!alive || !Focused()) return;
    }
    // Focus is held, so the press starts and the pressed cell is shown.
    down_ = true;
    RepaintGlyph();
  }
  TZKTCustomPanel::MouseDown(button, shift, x, y);
}

void TZKTButtonControl::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  // The click is decided before EndPress clears down_; a release outside the client area ends the
  // press without a click.
  const bool click = button == vcl::mbLeft && down_ && ClientRect().Contains({x, y});
  if (button == vcl::mbLeft) EndPress();
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanel::MouseUp(button, shift, x, y);  // OnMouseUp may free this control
  if (click && alive) UserClick();
}

void TZKTButtonControl::EndPress() {
  // Avoids repainting when nothing was pressed.
  if (!down_ && !key_down_) return;
  down_ = false;
  key_down_ = false;
  RepaintGlyph();
}

void TZKTButtonControl::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  // !down_ ignores auto-repeat and an ongoing mouse press; read-only controls never press.
  if (key == vcl::VK_SPACE && !down_ && CanModify()) {
    key_down_ = true;
    down_ = true;
    RepaintGlyph();
  }
  TZKTCustomPanel::KeyDown(key, shift);
}

// The space bar clicks on its release, as a press of the mouse does.
void TZKTButtonControl::KeyUp(uint16_t& key, vcl::TShiftState shift) {
  const bool click = key == vcl::VK_SPACE && key_down_;
  if (click) EndPress();
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanel::KeyUp(key, shift);
  // CanModify is checked again, because the base handlers may have changed it.
  if (click && alive && CanModify()) UserClick();
}

void TZKTButtonControl::DoEnter() {
  // If the base handler freed the control, nothing more is touched.
  if (!Survives([this] { TZKTCustomPanel::DoEnter(); })) return;
  Invalidate();
}

void TZKTButtonControl::DoExit() {
  if (!Survives([this] { TZKTCustomPanel::DoExit(); })) return;
  EndPress();
  Invalidate();
}

void TZKTButtonControl::MouseEnter() {
  if (!Survives([this] { TZKTCustomPanel::MouseEnter(); })) return;
  // Flat controls repaint on hover unless they are focused and unthemed.
  if (Flat() && (!Focused() || IsThemed()) && !ComponentState().Contains(vcl::csDesigning))
    RepaintGlyph();
}

void TZKTButtonControl::MouseExit() {
  if (!Survives([this] { TZKTCustomPanel::MouseExit(); })) return;
  if (Flat() && (!Focused() || IsThemed()) && !ComponentState().Contains(vcl::csDesigning))
    RepaintGlyph();
}

void TZKTButtonControl::BoundsChanged(bool sized) {
  TZKTCustomPanel::BoundsChanged(sized);
  if (sized) Invalidate();
}

void TZKTButtonControl::DialogChar(vcl::TMessage& message) {
  // The key must be the caption's accelerator and the control must be able to take focus; Result 1
  // marks the message as handled.
  if (!vcl::IsAccel(static_cast<char16_t>(message.WParam), Caption()) || !CanFocus()) return;
  message.Result = 1;
  Accelerator();
}

void TZKTButtonControl::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::CM_DIALOGCHAR:
      return DialogChar(message);
    case vcl::CM_TEXTCHANGED:
      TZKTCustomPanel::Dispatch(message);
      // The base stores the new text first, and the control is then re-measured.
      AutoSizeControl();
      Invalidate();
      return;
    case vcl::CM_FONTCHANGED:
      TZKTCustomPanel::Dispatch(message);
      Changed();
      return;
    case vcl::CM_ENABLEDCHANGED:
      TZKTCustomPanel::Dispatch(message);
      // A disabled control cannot stay pressed.
      EndPress();
      Invalidate();
      return;
    case vcl::WM_CANCELMODE:
      EndPress();
      break;
    case vcl::WM_CAPTURECHANGED:
      // Another window took the mouse: the press ends without a click.
      if (message.LParam != 0 && static_cast<vcl::HWND>(message.LParam) != Handle()) EndPress();
      break;
    case vcl::WM_THEMECHANGED:
    case ZKTM_THEMECHANGED:
      TZKTCustomPanel::Dispatch(message);
      // Themed and unthemed looks need different cells, so the glyphs are reloaded.
      LoadGlyphs();
      Invalidate();
      return;
    case vcl::WM_ERASEBKGND:
      // Painting covers the whole control.
      if (!IsThemed() || ControlStyle().Contains(vcl::csOpaque)) {
        message.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  TZKTCustomPanel::Dispatch(message);
}

}  // namespace zkt
