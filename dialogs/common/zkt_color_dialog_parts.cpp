// The pieces of the pack's colour dialog.

#include "dialogs/common/zkt_color_dialog_parts.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

namespace {

// Top of an RGB channel; kHlsMax plays the same part for hue, luminance and saturation.
constexpr int kRGBMax = 255;

// If low exceeds high, low wins.
int Clamp(int value, int low, int high) {
  return std::max(low, std::min(high, value));
}

// One channel of a colour from the two helper values and a hue in 0..kHlsMax.
double Channel(double low, double high, double hue) {
  // One wrap is enough, because HlsToRGB passes hues offset by at most a third of kHlsMax from a
  // value in range; the channel rises from low to high over the first sixth, stays high to one
  // half, falls back by two thirds, then stays low.
  if (hue < 0) hue += kHlsMax;
  if (hue >= kHlsMax) hue -= kHlsMax;
  if (hue < kHlsMax / 6.0) return low + (high - low) * hue / (kHlsMax / 6.0);
  if (hue < kHlsMax / 2.0) return high;
  if (hue < kHlsMax * 2.0 / 3.0)
    return low + (high - low) * (kHlsMax * 2.0 / 3.0 - hue) / (kHlsMax / 6.0);
  return low;
}

void SunkenFrame(vcl::TCanvas& canvas, vcl::TRect r) {
  canvas.DrawEdge(r, vcl::EDGE_SUNKEN, vcl::BF_RECT);
}

}  // namespace

// Luminance is (max + min) scaled from 0..510 to 0..kHlsMax; a grey leaves Sat at its default and
// gets hue two thirds of kHlsMax.
TZKTHls RGBToHls(vcl::TColor rgb) {
  const int r = vcl::GetRValue(rgb), g = vcl::GetGValue(rgb), b = vcl::GetBValue(rgb);
  const int high = std::max({r, g, b}), low = std::min({r, g, b});
  TZKTHls hls;
  hls.Lum = static_cast<int>(std::lround((high + low) * kHlsMax / (2.0 * kRGBMax)));
  if (high == low) {
    hls.Hue = kHlsMax * 2 / 3;
    return hls;
  }
  const double span = high - low;
  const double sum = high + low;
  hls.Sat = static_cast<int>(
      std::lround(span * kHlsMax / (hls.Lum <= kHlsMax / 2 ? sum : 2.0 * kRGBMax - sum)));
  double hue;
  if (r == high)
    hue = (g - b) / span;
  else if (g == high)
    hue = 2.0 + (b - r) / span;
  else
    hue = 4.0 + (r - g) / span;
  // For r high with b over g, such as 255,0,128, the hue fraction is negative, and the lines below
  // bring it back into 0..kHlsMax-1.
  int h = static_cast<int>(std::lround(hue * kHlsMax / 6.0));
  h %= kHlsMax;
  if (h < 0) h += kHlsMax;
  hls.Hue = h;
  hls.Sat = Clamp(hls.Sat, 0, kHlsMax);
  return hls;
}

vcl::TColor HlsToRGB(const TZKTHls& hls) {
  const double lum = Clamp(hls.Lum, 0, kHlsMax), sat = Clamp(hls.Sat, 0, kHlsMax);
  if (sat == 0) {
    const int grey = static_cast<int>(std::lround(lum * kRGBMax / kHlsMax));
    return vcl::RGB(grey, grey, grey);
  }
  // high and low bound the channel values; at sat kHlsMax and lum kHlsMax/2, high is kHlsMax and
  // low 0.
  const double high =
      lum <= kHlsMax / 2.0 ? lum * (kHlsMax + sat) / kHlsMax : lum + sat - lum * sat / kHlsMax;
  const double low = 2 * lum - high;
  // A hue of kHlsMax wraps to 0.
  const double hue = Clamp(hls.Hue, 0, kHlsMax) % kHlsMax;
  const auto channel = [&](double offset) {
    return Clamp(
        static_cast<int>(std::lround(Channel(low, high, hue + offset) * kRGBMax / kHlsMax)), 0,
        kRGBMax);
  };
  // Red samples a third ahead, blue a third behind: hue 0 at full saturation and half luminance
  // gives red at high (255), green at 0 and blue (wrapped to two thirds) at low, so pure red.
  return vcl::RGB(channel(kHlsMax / 3.0), channel(0), channel(-kHlsMax / 3.0));
}

// ---- Swatch grid ----

TZKTColorGrid::TZKTColorGrid(vcl::TComponent* owner, int columns, int rows)
    : vcl::TCustomControl(owner),
      columns_(columns),
      rows_(rows),
      colors_(static_cast<size_t>(columns * rows), 0xFFFFFFFFu) {
  // Focusable, so the arrow keys can move the selection.
  SetTabStop(true);
}

// The list is cut or padded to columns × rows, padding with 0xFFFFFFFF, the same value the grid
// starts with.
void TZKTColorGrid::SetColors(const std::vector<uint32_t>& colors) {
  colors_ = colors;
  colors_.resize(static_cast<size_t>(columns_ * rows_), 0xFFFFFFFFu);
  Invalidate();
}

void TZKTColorGrid::SetCell(int index, uint32_t color) {
  if (index < 0 || index >= static_cast<int>(colors_.size())) return;
  colors_[static_cast<size_t>(index)] = color;
  Invalidate();
}

void TZKTColorGrid::SetSelected(int index) {
  // Anything out of range becomes -1, no selection; an unchanged selection causes no repaint.
  if (index < -1 || index >= static_cast<int>(colors_.size())) index = -1;
  if (index == selected_) return;
  selected_ = index;
  Invalidate();
}

int TZKTColorGrid::IndexOf(uint32_t color) const {
  const auto found = std::find(colors_.begin(), colors_.end(), color);
  return found == colors_.end() ? -1 : static_cast<int>(found - colors_.begin());
}

// Integer division: at 212 × 138 with 8 × 6 cells, each cell is 26 × 23, index 9 starts at (26,
// 23), and the leftover pixels at the right and bottom belong to no cell.
vcl::TRect TZKTColorGrid::CellRect(int index) const {
  const int width = ClientWidth() / columns_, height = ClientHeight() / rows_;
  return vcl::Bounds(index % columns_ * width, index / columns_ * height, width, height);
}

void TZKTColorGrid::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
  for (int i = 0; i < static_cast<int>(colors_.size()); ++i) {
    const vcl::TRect cell = CellRect(i);
    // The swatch sits 3 pixels inside its cell, leaving room for the selection frame and the focus
    // rectangle.
    vcl::TRect swatch = vcl::Rect(cell.Left + 3, cell.Top + 3, cell.Right - 3, cell.Bottom - 3);
    if (i == selected_) {
      canvas.Brush()->SetColor(vcl::clBlack);
      canvas.FrameRect(vcl::Rect(cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1));
      if (Focused()) canvas.DrawFocusRect(cell);
    }
    SunkenFrame(canvas, swatch);
    const uint32_t color = colors_[static_cast<size_t>(i)];
    // Unset colours paint white, not their stored value.
    canvas.Brush()->SetColor(IsUnsetCustomColor(color) ? vcl::clWhite
                                                       : static_cast<vcl::TColor>(color));
    canvas.FillRect(
        vcl::Rect(swatch.Left + 2, swatch.Top + 2, swatch.Right - 2, swatch.Bottom - 2));
  }
}

void TZKTColorGrid::Dispatch(vcl::TMessage& message) {
  // Claiming the arrow keys keeps the dialog from using them to move focus, so KeyDown gets them.
  if (message.Msg == vcl::WM_GETDLGCODE) {
    message.Result = vcl::DLGC_WANTARROWS;
    return;
  }
  vcl::TCustomControl::Dispatch(message);
}

void TZKTColorGrid::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  vcl::TCustomControl::MouseDown(button, shift, x, y);
  if (button != vcl::mbLeft) return;
  if (CanFocus() && !Focused()) SetFocus();
  for (int i = 0; i < static_cast<int>(colors_.size()); ++i)
    if (CellRect(i).Contains({x, y})) return Pick(i);
}

void TZKTColorGrid::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  // Moves stop at the grid's edges: from 7, at the end of row 0, right stays at 7 and down goes to
  // 15; with no selection, any arrow picks cell 0.
  const int at = std::max(0, selected_);
  int next = -1;
  switch (key) {
    case vcl::VK_LEFT:
      next = at % columns_ > 0 ? at - 1 : at;
      break;
    case vcl::VK_RIGHT:
      next = at % columns_ < columns_ - 1 ? at + 1 : at;
      break;
    case vcl::VK_UP:
      next = at >= columns_ ? at - columns_ : at;
      break;
    case vcl::VK_DOWN:
      next = at + columns_ < static_cast<int>(colors_.size()) ? at + columns_ : at;
      break;
    default:
      vcl::TCustomControl::KeyDown(key, shift);
      return;
  }
  // The key is marked as handled; Pick runs even when the move is blocked, so OnPick fires again
  // for the same cell.
  key = 0;
  Pick(selected_ < 0 ? 0 : next);
}

void TZKTColorGrid::DoEnter() {
  vcl::TCustomControl::DoEnter();
  // Repaints to show or hide the focus rectangle on the selected cell.
  Invalidate();
}
void TZKTColorGrid::DoExit() {
  vcl::TCustomControl::DoExit();
  Invalidate();
}

void TZKTColorGrid::Pick(int index) {
  SetSelected(index);
  if (OnPick) OnPick(index);
}

// ---- Hue and saturation field ----

TZKTHueSatField::TZKTHueSatField(vcl::TComponent* owner) : vcl::TCustomControl(owner) {}
TZKTHueSatField::~TZKTHueSatField() = default;

void TZKTHueSatField::SetHueSat(int hue, int sat) {
  // Only a real change causes a repaint, so the dialog echoing back what the field just picked
  // costs nothing.
  if (hue == hue_ && sat == sat_) return;
  hue_ = hue;
  sat_ = sat;
  Invalidate();
}

TZKTHls TZKTHueSatField::HlsAt(int x, int y) const {
  const int width = std::max(2, ClientWidth() - 4), height = std::max(2, ClientHeight() - 4);
  TZKTHls hls;
  // Inside the 2-pixel frame, x = 2 gives hue 0 and the last inner column gives kHlsMax - 1; the
  // top row gives sat kHlsMax and the bottom 0; points outside clamp, so dragging past the edge
  // holds there.
  hls.Hue = Clamp((x - 2) * (kHlsMax - 1) / (width - 1), 0, kHlsMax - 1);
  hls.Sat = Clamp(kHlsMax - (y - 2) * kHlsMax / (height - 1), 0, kHlsMax);
  // Fixed at half luminance, the level the rainbow is painted at.
  hls.Lum = kHlsMax / 2;
  return hls;
}

void TZKTHueSatField::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect client = ClientRect();
  const int width = std::max(2, client.Width() - 4), height = std::max(2, client.Height() - 4);
  // The rainbow bitmap is rebuilt only when the inner size changes; each pixel comes from HlsAt,
  // so the picture matches the hit mapping exactly.
  if (!rainbow_ || rainbow_->Width() != width || rainbow_->Height() != height) {
    rainbow_ = std::make_unique<vcl::TBitmap>(width, height);
    for (int y = 0; y < height; ++y) {
      vcl::TPixel* row = rainbow_->ScanLine(y);
      for (int x = 0; x < width; ++x) row[x] = vcl::RGBToPixel(HlsToRGB(HlsAt(x + 2, y + 2)));
    }
  }
  vcl::TRect frame = client;
  SunkenFrame(canvas, frame);
  canvas.Draw(2, 2, *rainbow_);
  // The cross: four arms around the point, with a gap in the middle.
  const int x = 2 + hue_ * (width - 1) / (kHlsMax - 1);
  // The inverse of HlsAt's mapping, so the cross sits on the pixel that was picked.
  const int y = 2 + (kHlsMax - sat_) * (height - 1) / kHlsMax;
  canvas.Brush()->SetColor(vcl::clBlack);
  // Each arm is 7 × 3 pixels, leaving a 5 × 5 gap around the point.
  canvas.FillRect(vcl::Rect(x - 10, y - 1, x - 3, y + 2));
  canvas.FillRect(vcl::Rect(x + 4, y - 1, x + 11, y + 2));
  canvas.FillRect(vcl::Rect(x - 1, y - 10, x + 2, y - 3));
  canvas.FillRect(vcl::Rect(x - 1, y + 4, x + 2, y + 11));
}

void TZKTHueSatField::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  vcl::TCustomControl::MouseDown(button, shift, x, y);
  if (button == vcl::mbLeft) PickAt(x, y);
}

void TZKTHueSatField::MouseMove(vcl::TShiftState shift, int x, int y) {
  vcl::TCustomControl::MouseMove(shift, x, y);
  if (shift.Contains(vcl::ssLeft)) PickAt(x, y);
}

void TZKTHueSatField::PickAt(int x, int y) {
  const TZKTHls hls = HlsAt(x, y);
  // The field moves its own cross before notifying; the dialog then sends back the same values,
  // which SetHueSat ignores.
  SetHueSat(hls.Hue, hls.Sat);
  if (OnPick) OnPick(hls.Hue, hls.Sat);
}

// ---- Luminance bar ----

namespace {
constexpr int kArrowWidth = 8;
}

TZKTLumBar::TZKTLumBar(vcl::TComponent* owner) : vcl::TCustomControl(owner) {
  SetTabStop(true);
}

void TZKTLumBar::SetHls(const TZKTHls& hls) {
  if (hls == hls_) return;
  hls_ = hls;
  Invalidate();
}

vcl::TRect TZKTLumBar::BarRect() const {
  // Leaves kArrowWidth + 2 pixels on the right for the arrow, and keeps at least 4 pixels of bar.
  return vcl::Rect(0, 0, std::max(4, ClientWidth() - kArrowWidth - 2), ClientHeight());
}

int TZKTLumBar::LumAt(int y) const {
  const int height = std::max(2, BarRect().Height() - 4);
  // The top inner row is kHlsMax and the bottom 0; y values outside the bar clamp.
  return Clamp(kHlsMax - (y - 2) * kHlsMax / (height - 1), 0, kHlsMax);
}

void TZKTLumBar::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
  vcl::TRect bar = BarRect();
  SunkenFrame(canvas, bar);
  const int height = std::max(2, BarRect().Height() - 4);
  for (int y = 0; y < height; ++y) {
    // Each row shows the current hue and saturation at that row's luminance, so the top row is
    // always white and the bottom black.
    canvas.Brush()->SetColor(HlsToRGB({hls_.Hue, LumAt(y + 2), hls_.Sat}));
    canvas.FillRect(vcl::Rect(2, y + 2, BarRect().Right - 2, y + 3));
  }
  // The arrow points at the luminance from the right.
  const int y = 2 + (kHlsMax - hls_.Lum) * (height - 1) / kHlsMax;
  // The arrow's tip sits 1 pixel right of the bar, and its 10-pixel-high back edge lies
  // kArrowWidth further right.
  const int left = BarRect().Right + 1;
  const vcl::TPoint arrow[] = {{left, y}, {left + kArrowWidth, y - 5}, {left + kArrowWidth, y + 5}};
  canvas.Brush()->SetColor(Focused() ? vcl::clHighlight : vcl::clBlack);
  canvas.Pen()->SetColor(vcl::clBlack);
  canvas.Polygon(arrow);
}

void TZKTLumBar::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  vcl::TCustomControl::MouseDown(button, shift, x, y);
  if (button != vcl::mbLeft) return;
  if (CanFocus() && !Focused()) SetFocus();
  // Only y counts, so a click in the arrow column also sets luminance.
  Pick(LumAt(y));
}

void TZKTLumBar::MouseMove(vcl::TShiftState shift, int x, int y) {
  vcl::TCustomControl::MouseMove(shift, x, y);
  if (shift.Contains(vcl::ssLeft)) Pick(LumAt(y));
}

void TZKTLumBar::Dispatch(vcl::TMessage& message) {
  if (message.Msg == vcl::WM_GETDLGCODE) {
    message.Result = vcl::DLGC_WANTARROWS;
    return;
  }
  vcl::TCustomControl::Dispatch(message);
}

void TZKTLumBar::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  if (key != vcl::VK_UP && key != vcl::VK_DOWN) {
    vcl::TCustomControl::KeyDown(key, shift);
    return;
  }
  // Up and Down step luminance by one unit, held within 0..kHlsMax.
  Pick(Clamp(hls_.Lum + (key == vcl::VK_UP ? 1 : -1), 0, kHlsMax));
  key = 0;
}

void TZKTLumBar::Pick(int lum) {
  TZKTHls hls = hls_;
  hls.Lum = lum;
  // The bar sets its own luminance first; the dialog's SetHls with the same values then causes no
  // repaint.
  SetHls(hls);
  if (OnPick) OnPick(lum);
}

// ---- Captions and samples ----

TZKTColorDlgStatic::TZKTColorDlgStatic(vcl::TComponent* owner) : vcl::TCustomControl(owner) {}

void TZKTColorDlgStatic::SetSample(vcl::TColor color) {
  if (color == sample_) return;
  sample_ = color;
  Invalidate();
}

void TZKTColorDlgStatic::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  vcl::TRect r = ClientRect();
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(r);
  // A sample other than clNone replaces the caption with a framed swatch; otherwise only the
  // caption is drawn, transparent, on one line and vertically centred.
  if (sample_ != vcl::clNone) {
    SunkenFrame(canvas, r);
    canvas.Brush()->SetColor(sample_);
    canvas.FillRect(vcl::Rect(2, 2, r.Right - 2, r.Bottom - 2));
    return;
  }
  canvas.Font()->Assign(Font());
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.DrawText(Caption(), r, vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
}

}  // namespace zkt
