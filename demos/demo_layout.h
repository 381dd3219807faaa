#pragma once
// The one layout every demo page follows (docs/demo-layout.md): a title band, the showcase of the
// component's looks side by side, the live instance with its options and the "Try:" line, on a
// page that fills the control center's demo area. The showcase is a panel named "showcase" in
// each form file; the page fills it in code with instances that are only looked at.

#include "platform/base/ustring.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKTSimpleLabel;
}

namespace panoshow {

// The page and its bands; x runs from kPageMargin to kPageWidth - kPageMargin.
inline constexpr int kPageWidth = 740;
inline constexpr int kPageHeight = 540;
inline constexpr int kPageMargin = 12;
inline constexpr int kShowcaseTop = 40;
inline constexpr int kShowcaseHeight = 160;
inline constexpr int kLiveTop = 206;
inline constexpr int kTryTop = 512;

// Fills a page's showcase panel.
class TShowcase {
 public:
  // The showcase of form; raises when the form file has none.
  explicit TShowcase(vcl::TForm& form);

  vcl::TWinControl& Panel() const { return *panel_; }
  // A small grey heading over a column or before a row of samples.
  zkt::TZKTSimpleLabel* Heading(int x, int y, int width, const vcl::String& text);
  // An instance owned by the page and shown in the showcase at (x, y), width x height.
  template <typename T>
  T* Add(int x, int y, int width, int height) {
    T* control = new T(&form_);
    Place(*control, x, y, width, height);
    return control;
  }

 private:
  void Place(vcl::TControl& control, int x, int y, int width, int height);

  vcl::TForm& form_;
  vcl::TWinControl* panel_;
};

}  // namespace panoshow
