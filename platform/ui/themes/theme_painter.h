#pragma once
// One look of the theme service: how each element is drawn, where its content goes and the
// colour of text on it. The service clips to the element's rectangle before calling Draw.

#include "platform/ui/themes/theme_services.h"

namespace vcl::themes {

class TThemePainter {
 public:
  virtual ~TThemePainter() = default;
  virtual void Draw(TCanvas& canvas, const TThemedElementDetails& details,
                    const TRect& rect) const = 0;
  virtual TRect ContentRect(const TThemedElementDetails& details, const TRect& bounds) const = 0;
  virtual TColor TextColor(const TThemedElementDetails& details) const = 0;
};

const TThemePainter& ClassicPainter();
const TThemePainter& FlatPainter();

}  // namespace vcl::themes
