#pragma once
// Windows the desktop shows through, on an X display: made with the screen's visual with alpha
// (32 bits, true colour) and a colormap of its own, their pictures put with their alpha, the
// colours premultiplied. The alpha shows only while a compositing manager runs, that is while
// the _NET_WM_CM_S<screen> selection has an owner; without one such windows are made opaque.

#include <memory>

#include "platform/backend/x11/x11_presenter.h"

namespace vcl {

class TX11Translucency {
 public:
  explicit TX11Translucency(TX11Connection& connection);
  ~TX11Translucency();
  TX11Translucency(const TX11Translucency&) = delete;
  TX11Translucency& operator=(const TX11Translucency&) = delete;

  // Whether a window made now shows its alpha: the screen has a visual with alpha and a
  // compositing manager runs.
  bool Available() const;
  // The visual with alpha, its depth and layout; visual nullptr when the screen has none.
  const TX11Target& Target() const { return target_; }
  Colormap ColormapOfTarget() const { return colormap_; }
  // Puts pictures on windows of the visual with alpha.
  TX11Presenter& Presenter();

 private:
  TX11Connection& connection_;
  Atom managerSelection_ = 0;
  TX11Target target_;
  Colormap colormap_ = 0;
  std::unique_ptr<TX11Presenter> presenter_;
};

}  // namespace vcl
