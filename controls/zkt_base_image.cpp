/*
 * Maps each picture placement style to DrawBitmapInRect flags. QuickDraw and Style repaint through
 * GetChange when they change.
 */
#include "controls/zkt_base_image.h"

#include "core/zkt_fill_types.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTBaseImage, TZKTGraphicControl)

unsigned BitmapStyleDrawFlags(TZKTBitmapStyle style, int bevelExtent) {
  // The table is indexed by the enum value, so its rows must stay in TZKTBitmapStyle order.
  static constexpr unsigned kFlags[] = {
      kDrawClip,                                            // sbNone
      kDrawClip,                                            // sbAutosize
      kDrawClip | kDrawCenter,                              // sbCenter
      kDrawStretch,                                         // sbStretch
      kDrawClip | kDrawTile,                                // sbTile
      kDrawStretch | kDrawAspectHeight | kDrawAspectWidth,  // sbKeepAspRatio
      kDrawClip | kDrawStretch | kDrawAspectHeight,         // sbKeepWidth
      kDrawClip | kDrawStretch | kDrawAspectWidth,          // sbKeepHeight
  };
  const unsigned flags = kFlags[style];
  // XOR flips the clip bit: with bevelExtent 0, sbNone gives 0, and sbStretch gives kDrawStretch |
  // kDrawClip.
  return bevelExtent == 0 ? flags ^ kDrawClip : flags;
}

TZKTBaseImage::TZKTBaseImage(vcl::TComponent* owner) : TZKTGraphicControl(owner) {
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csReplicatable});
}

void TZKTBaseImage::SetQuickDraw(bool value) {
  if (quick_draw_ == value) return;
  quick_draw_ = value;
  GetChange(this);
}

void TZKTBaseImage::SetStyle(TZKTBitmapStyle value) {
  if (style_ == value) return;
  style_ = value;
  GetChange(this);
}

}  // namespace zkt
