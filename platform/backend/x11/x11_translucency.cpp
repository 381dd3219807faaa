/*
 * Looks for a 32-bit TrueColor visual whose colour masks leave bits for alpha, and prepares what
 * windows of it need: a colormap of that visual and a GC of depth 32. target_.visual stays null
 * when there is no such visual. The presenter is made on first use, and Available asks for the
 * selection owner on each call, so it follows a compositing manager starting or stopping.
 */
#include "platform/backend/x11/x11_translucency.h"

#include <string>

namespace vcl {

TX11Translucency::TX11Translucency(TX11Connection& connection) : connection_(connection) {
  Display* display = connection_.display;
  const std::string manager = "_NET_WM_CM_S" + std::to_string(connection_.screen);
  managerSelection_ = XInternAtom(display, manager.c_str(), False);
  XVisualInfo info{};
  if (!XMatchVisualInfo(display, connection_.screen, 32, TrueColor, &info)) return;
  const auto colours = static_cast<uint32_t>(info.red_mask | info.green_mask | info.blue_mask);
  if (colours == 0xFFFFFFFFu) return;  // no bits left for alpha
  target_.visual = info.visual;
  target_.depth = 32;
  target_.format.Depth = 32;
  target_.format.BitsPerPixel = 32;
  target_.format.RedMask = static_cast<uint32_t>(info.red_mask);
  target_.format.GreenMask = static_cast<uint32_t>(info.green_mask);
  target_.format.BlueMask = static_cast<uint32_t>(info.blue_mask);
  // Alpha takes every bit the colour masks leave: masks 0xFF0000, 0xFF00 and 0xFF give 0xFF000000.
  target_.format.AlphaMask = ~colours;
  target_.format.MostSignificantByteFirst = ImageByteOrder(display) == MSBFirst;
  colormap_ = XCreateColormap(display, connection_.root, info.visual, AllocNone);
  // A GC serves drawables of one depth: made on a pixmap of the visual's.
  const Pixmap probe = XCreatePixmap(display, connection_.root, 1, 1, 32);
  target_.gc = XCreateGC(display, probe, 0, nullptr);
  XFreePixmap(display, probe);
}

TX11Translucency::~TX11Translucency() {
  // The presenter, whose copy of the target holds this GC, goes before the GC is freed.
  presenter_.reset();
  if (!target_.visual) return;
  XFreeGC(connection_.display, target_.gc);
  XFreeColormap(connection_.display, colormap_);
}

bool TX11Translucency::Available() const {
  return target_.visual && !connection_.Lost() &&
         XGetSelectionOwner(connection_.display, managerSelection_) != None;
}

TX11Presenter& TX11Translucency::Presenter() {
  if (!presenter_) presenter_ = std::make_unique<TX11Presenter>(connection_, target_, true);
  return *presenter_;
}

}  // namespace vcl
