#pragma once
// How a control reaches the background it shows through: its form's background component
// (the first non-control component on the form that implements IZKTBackground), or, through a
// chain of transparent containers, the parent's background.

#include "controls/zkt_background.h"

namespace vcl {
class TComponent;
class TControl;
}  // namespace vcl

namespace zkt {

// The background component of the form that is control's parent; nullptr when the parent is
// no form or the form has none.
IZKTBackground* FormBackgroundOf(const vcl::TControl& control);
// The parent as background interface, when it has one.
IZKTBackground* ParentBackgroundOf(const vcl::TControl& control);

// A background bitmap is available to self (which is control).
bool ChainBackBitmapCheck(const vcl::TControl& control, IZKTBackground& self);
vcl::TBitmap* ChainBackBitmap(const vcl::TControl& control);
// p of control in the background bitmap's coordinates.
vcl::TPoint ChainBackMapPoint(const vcl::TControl& control, vcl::TPoint p);

}  // namespace zkt
