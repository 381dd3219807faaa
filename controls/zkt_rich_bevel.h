#pragma once
// The rich text label's bevel: an outer and an inner one-pixel style on chosen sides.
// Its styles and sides live in namespace rtf, beside the pack's other bevel styles of the same
// names.

#include "platform/base/enum_info.h"
#include "platform/base/object.h"
#include "platform/base/set.h"

namespace zkt {
namespace rtf {
enum TZKTRTFBevelStyle { bvNone, bvLovered, bvRaised };
VCL_ENUM_IDENTS(TZKTRTFBevelStyle, bvNone, bvLovered, bvRaised)
enum TZKTRTFFrameSide { fsLeft, fsTop, fsRight, fsBottom };
VCL_ENUM_IDENTS(TZKTRTFFrameSide, fsLeft, fsTop, fsRight, fsBottom)
}  // namespace rtf
using rtf::TZKTRTFBevelStyle;
using rtf::TZKTRTFFrameSide;
using TZKTRTFFrameSides = vcl::Set<TZKTRTFFrameSide>;
inline constexpr TZKTRTFFrameSides kAllRTFFrameSides{rtf::fsLeft, rtf::fsTop, rtf::fsRight,
                                                     rtf::fsBottom};

class TZKTRTFBevel : public vcl::TPersistent {
  VCL_DECLARE_CLASS(TZKTRTFBevel)

  TZKTRTFBevel() = default;

  TZKTRTFBevelStyle StyleOuter() const { return style_outer_; }
  void SetStyleOuter(TZKTRTFBevelStyle value);
  TZKTRTFBevelStyle StyleInner() const { return style_inner_; }
  void SetStyleInner(TZKTRTFBevelStyle value);
  TZKTRTFFrameSides BorderSides() const { return border_sides_; }
  void SetBorderSides(TZKTRTFFrameSides value);
  // How many of the two styles draw a line (0, 1 or 2).
  int Width() const { return (style_outer_ != rtf::bvNone) + (style_inner_ != rtf::bvNone); }

  void Assign(const vcl::TPersistent* source) override;

  vcl::TNotifyEvent OnChange;

 private:
  void Changed();

  TZKTRTFBevelStyle style_outer_ = rtf::bvNone;
  TZKTRTFBevelStyle style_inner_ = rtf::bvNone;
  TZKTRTFFrameSides border_sides_ = kAllRTFFrameSides;
};

}  // namespace zkt
