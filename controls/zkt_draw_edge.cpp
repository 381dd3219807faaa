/*
 * Publishes the edge control's properties, with defaults that match the field initialisers. It
 * paints by turning the chosen style into one canvas edge call or one ready-made border, and adds
 * the soft and fill flags to either.
 */
#include "controls/zkt_draw_edge.h"

#include "core/zkt_graph_bevels.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"

namespace zkt {

using E = TZKTDrawEdge;

VCL_IMPLEMENT_CLASS(TZKTDrawEdge, TZKTBaseGraphicControl)

VCL_PUBLISH(TZKTDrawEdge, p) {
  p.Str(u"About", &E::About, &E::SetAbout);
  p.Enum(u"DiagonalStyle", &E::DiagonalStyle, &E::SetDiagonalStyle).Default(dsEndBottomLeft);
  p.Enum(u"EdgeStyle", &E::EdgeStyle, &E::SetEdgeStyle).Default(etEtched);
  p.Bool(u"Filled", &E::Filled, &E::SetFilled).Default(false);
  p.SetOf(u"FrameSides", &E::FrameSides, &E::SetFrameSides).Default(kAllFrameSides);
  p.Enum(u"StandardStyle", &E::StandardStyle, &E::SetStandardStyle).Default(lsSingleLowered);
  p.Bool(u"Soft", &E::Soft, &E::SetSoft).Default(false);
  p.Enum(u"Style", &E::Style, &E::SetStyle).Default(esEdge);
}

namespace {

// Maps a diagonal style to the canvas flag naming the corner where the diagonal ends.
unsigned DiagonalFlags(TZKTDiagonalStyle style) {
  switch (style) {
    case dsEndBottomLeft:
      return vcl::BF_DIAGONAL_ENDBOTTOMLEFT;
    case dsEndBottomRight:
      return vcl::BF_DIAGONAL_ENDBOTTOMRIGHT;
    case dsEndTopLeft:
      return vcl::BF_DIAGONAL_ENDTOPLEFT;
    case dsEndTopRight:
      return vcl::BF_DIAGONAL_ENDTOPRIGHT;
  }
  // Reached only for a value outside the enumeration, since every enumerator returns above; it
  // falls back to the default bottom-left end.
  return vcl::BF_DIAGONAL_ENDBOTTOMLEFT;
}

}  // namespace

TZKTDrawEdge::TZKTDrawEdge(vcl::TComponent* owner) : TZKTBaseGraphicControl(owner) {
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csReplicatable});
  // Keeps the position and gives a new edge a 40 by 40 size.
  SetBounds(Left(), Top(), 40, 40);
}

void TZKTDrawEdge::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  vcl::TRect r = ClientRect();
  // Soft and Filled apply to every style: they are or-ed with the side flags, the diagonal flag,
  // or passed to the border.
  unsigned flags = (soft_ ? vcl::BF_SOFT : 0) | (filled_ ? vcl::BF_MIDDLE : 0);
  switch (style_) {
    case esEdge:
      canvas.DrawEdge(r, EdgeKind(edge_style_), flags | SideFlags(frame_));
      break;
    case esDiagonal:
      canvas.DrawEdge(r, EdgeKind(edge_style_), flags | DiagonalFlags(diagonal_));
      break;
    case esStandard:
      // Only the soft and fill flags go with the chosen border shape; frame sides and diagonal
      // play no part here.
      DrawStandardBorder(canvas, r, shape_, static_cast<uint16_t>(flags));
      break;
  }
}

}  // namespace zkt
