/*
 * Draws and drives the colour drop-down grid. CellRect maps an index to its rectangle, IndexAt
 * reverses that by testing every cell, and Paint draws each cell from the same rectangles.
 * highlight_ is the one piece of state that both the keyboard (MoveHighlight) and the mouse
 * change, and each change repaints the control. pressed_ holds the index the left button went down
 * on, and MouseUp fires OnPicked only when the release lands on that same index.
 */
#include "controls/zkt_color_palette.h"

#include <algorithm>

#include "controls/zkt_color_sources.h"
#include "controls/zkt_color_text.h"
#include "platform/graphics/canvas.h"

namespace zkt {
namespace {

constexpr int kCell = 18;  // a swatch of 14 inside a 2-pixel ring for the highlight
constexpr int kMargin = 3;
constexpr int kLineHeight = 22;

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTColorPalette, vcl::TCustomControl)

TZKTColorPalette::TZKTColorPalette(vcl::TComponent* owner) : vcl::TCustomControl(owner) {
  SetTabStop(false);
  SetColor(vcl::clWindow);
  // The size follows from the constants: 2*3 + 8*18 = 150 wide, and 2*3 + 6*18 + 22 = 136 tall.
  SetBounds(0, 0, 2 * kMargin + kPaletteColumns * kCell,
            2 * kMargin + kPaletteRows * kCell + kLineHeight);
}

int TZKTColorPalette::IndexOf(vcl::TColor color) {
  const auto& palette = ColorEditPalette();
  const auto found = std::find(palette.begin(), palette.end(), color);
  return found == palette.end() ? -1 : static_cast<int>(found - palette.begin());
}

void TZKTColorPalette::SetHighlight(int value) {
  // Any value outside -1..kMoreColors clears the highlight, so 49 or -5 become -1.
  if (value < -1 || value > kMoreColors) value = -1;
  // An unchanged value returns early, so repeated mouse moves over one cell cause no repaint.
  if (highlight_ == value) return;
  highlight_ = value;
  Invalidate();
}

void TZKTColorPalette::MoveHighlight(int columns, int rows) {
  if (highlight_ < 0) return SetHighlight(0);
  if (highlight_ == kMoreColors) {
    // Up from the line reaches the last row; nothing else leaves it.
    if (rows < 0) SetHighlight((kPaletteRows - 1) * kPaletteColumns);
    return;
  }
  // The column is clamped at the grid edges but the row is not, so highlight 42 (row 5, column 2)
  // moved down gives row 6, which selects the line.
  const int column = std::clamp(highlight_ % kPaletteColumns + columns, 0, kPaletteColumns - 1);
  const int row = highlight_ / kPaletteColumns + rows;
  if (row >= kPaletteRows) return SetHighlight(kMoreColors);
  // A move up from the top row gives a negative row, which std::max holds at row 0; highlight 3
  // with rows -1 stays at 3.
  SetHighlight(std::max(0, row) * kPaletteColumns + column);
}

vcl::TRect TZKTColorPalette::CellRect(int index) const {
  // The line spans the width inside the margins, from y = 3 + 108 = 111 to 131, leaving 2 pixels
  // above the bottom margin.
  if (index == kMoreColors)
    return vcl::Rect(kMargin, kMargin + kPaletteRows * kCell, Width() - kMargin,
                     kMargin + kPaletteRows * kCell + kLineHeight - 2);
  // The modulo binds before the multiply, so index 10 (column 2, row 1) gives an 18-pixel square
  // at left 39, top 21.
  return vcl::Bounds(kMargin + index % kPaletteColumns * kCell,
                     kMargin + index / kPaletteColumns * kCell, kCell, kCell);
}

int TZKTColorPalette::IndexAt(int x, int y) const {
  // The loop checks all 48 swatches and then the line (<=). Points in the margins match none of
  // them and give -1.
  for (int i = 0; i <= kMoreColors; ++i)
    if (CellRect(i).Contains({x, y})) return i;
  return -1;
}

void TZKTColorPalette::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(vcl::clWindow);
  // The whole client area is cleared first, so a highlight ring left over from the last paint is
  // erased.
  canvas.FillRect(ClientRect());
  const auto& palette = ColorEditPalette();
  for (int i = 0; i < kMoreColors; ++i) {
    const vcl::TRect cell = CellRect(i);
    if (i == highlight_) {
      canvas.Brush()->SetColor(vcl::clHighlight);
      canvas.FillRect(cell);
    }
    // The swatch sits 2 pixels inside its cell, so a highlighted cell shows a 2-pixel ring of the
    // highlight colour around it.
    PaintColorSwatch(canvas,
                     vcl::Rect(cell.Left + 2, cell.Top + 2, cell.Right - 2, cell.Bottom - 2),
                     palette[static_cast<size_t>(i)], vcl::clGray);
  }
  const vcl::TRect line = CellRect(kMoreColors);
  const bool lit = highlight_ == kMoreColors;
  canvas.Brush()->SetColor(lit ? vcl::clHighlight : vcl::clWindow);
  canvas.FillRect(line);
  canvas.Font()->Assign(Font());
  canvas.Font()->SetColor(lit ? vcl::clHighlightText : vcl::clWindowText);
  // A clear brush keeps the text from painting its own background over the lit line.
  canvas.Brush()->SetStyle(vcl::bsClear);
  const vcl::String text = u"More colours\u2026";
  const vcl::TSize size = canvas.TextExtent(text);
  canvas.TextOut(line.Left + (line.Width() - size.cx) / 2, line.Top + (line.Height() - size.cy) / 2,
                 text);
}

void TZKTColorPalette::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  // Only a left press records a cell; any other button resets pressed_ to -1, so its release picks
  // nothing.
  pressed_ = button == vcl::mbLeft ? IndexAt(x, y) : -1;
  if (pressed_ >= 0) SetHighlight(pressed_);
  vcl::TCustomControl::MouseDown(button, shift, x, y);
}

void TZKTColorPalette::MouseMove(vcl::TShiftState shift, int x, int y) {
  // Over gaps between cells the previous highlight stays.
  if (const int under = IndexAt(x, y); under >= 0) SetHighlight(under);
  vcl::TCustomControl::MouseMove(shift, x, y);
}

void TZKTColorPalette::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  const int pressed = pressed_;
  pressed_ = -1;
  // pressed_ is copied and cleared before the base handler runs, so the test below uses the local
  // copy. When Survives returns false, the method returns without touching the control again.
  if (!Survives([&] { vcl::TCustomControl::MouseUp(button, shift, x, y); })) return;
  if (button == vcl::mbLeft && pressed >= 0 && IndexAt(x, y) == pressed && OnPicked) {
    // The handler is called through a copy, so it stays callable even if OnPicked is reassigned
    // while it runs.
    const std::function<void()> handler = OnPicked;
    handler();
  }
}

}  // namespace zkt
