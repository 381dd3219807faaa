#pragma once
// The base of picture controls without a window: how the picture is placed (unscaled,
// centred, stretched, tiled, fitted, or sizing the control to it) and whether palette
// selection is skipped.

#include "controls/zkt_graphic_control.h"
#include "platform/base/enum_info.h"

namespace zkt {

enum TZKTBitmapStyle {
  sbNone,
  sbAutosize,
  sbCenter,
  sbStretch,
  sbTile,
  sbKeepAspRatio,
  sbKeepWidth,
  sbKeepHeight,
};
VCL_ENUM_IDENTS(TZKTBitmapStyle, sbNone, sbAutosize, sbCenter, sbStretch, sbTile, sbKeepAspRatio,
                sbKeepWidth, sbKeepHeight)

// The DrawBitmapInRect flags of a style; a control without a bevel has the clip bit toggled.
unsigned BitmapStyleDrawFlags(TZKTBitmapStyle style, int bevelExtent);

class TZKTBaseImage : public TZKTGraphicControl {
  VCL_DECLARE_CLASS(TZKTBaseImage)

  explicit TZKTBaseImage(vcl::TComponent* owner);

  // Skip palette selection. The canvas is true colour, so both ways draw the same pixels.
  bool QuickDraw() const { return quick_draw_; }
  void SetQuickDraw(bool value);
  TZKTBitmapStyle Style() const { return style_; }
  void SetStyle(TZKTBitmapStyle value);

 private:
  bool quick_draw_ = true;
  TZKTBitmapStyle style_ = sbNone;
};

}  // namespace zkt
