#pragma once
// The colour edit's drop-down: the palette's swatches in a grid and a "More colours…" line
// under them. It never takes the focus: the edit hands it the arrow keys. A press released on
// the swatch or the line it went down on picks it.

#include <functional>

#include "platform/ui/custom_control.h"

namespace zkt {

class TZKTColorPalette : public vcl::TCustomControl {
  VCL_DECLARE_CLASS(TZKTColorPalette)

  explicit TZKTColorPalette(vcl::TComponent* owner);

  // The line under the swatches, after the last of them.
  static constexpr int kMoreColors = 48;
  // The highlighted swatch or kMoreColors; -1 for none.
  int Highlight() const { return highlight_; }
  void SetHighlight(int value);
  // The swatch of color, or -1.
  static int IndexOf(vcl::TColor color);
  // Moves the highlight a column or a row; from none it starts at the first swatch.
  void MoveHighlight(int columns, int rows);
  // The swatch or the line at a client point, or -1.
  int IndexAt(int x, int y) const;
  vcl::TRect CellRect(int index) const;

  bool CanFocus() const override { return false; }

  std::function<void()> OnPicked;

 protected:
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;

 private:
  int highlight_ = -1;
  int pressed_ = -1;
};

}  // namespace zkt
