#pragma once
// What the button bar tests share: a bar on a shown form with the box test font, no bevel,
// sections and items made by caption, and a log of the bar's events.

#include <string>
#include <vector>

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_button_bar.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

namespace zkt::testing {

inline constexpr char16_t kBarBoxFont[] = u"ZKT Box Test";

// A platform image list of size x size pictures of plain colours.
inline std::unique_ptr<vcl::TCustomImageList> PlainList(int size, std::vector<vcl::TColor> colors) {
  auto list = std::make_unique<vcl::TCustomImageList>();
  list->SetSize(size, size);
  for (vcl::TColor color : colors) {
    vcl::TBitmap picture(size, size);
    picture.Canvas()->Brush()->SetColor(color);
    picture.Canvas()->FillRect({0, 0, size, size});
    list->Add(&picture, nullptr);
  }
  return list;
}

class ButtonBarTest : public ButtonsTest {
 protected:
  // A bar 100 x 190 at (10, 5) on the form: sections "S0".."S<n-1>", each with items
  // "I<s>.<i>"; box test font 10 pixels high, no bevel, no soft change.
  TZKTButtonBar* MakeBar(int sections, int items, int width = 100, int height = 190) {
    auto* bar = new TZKTButtonBar(form_);
    bar->SetParent(form_);
    bar->SetBounds(10, 5, width, height);
    bar->Bevel()->SetStyleInner(bvNone);
    bar->Bevel()->SetStyleOuter(bvNone);
    bar->Font()->SetName(kBarBoxFont);
    bar->Font()->SetHeight(10);
    // Captions without effect depth, so text is as high as the font.
    bar->Font3D()->SetLightDepth(0);
    bar->Font3D()->SetShadowDepth(0);
    bar->SetSoftScroll(false);
    for (int s = 0; s < sections; ++s) {
      bar->AddNamedSection(u"S" + vcl::IntToStr(s));
      for (int i = 0; i < items; ++i)
        bar->AddNamedItemToSection(s, u"I" + vcl::IntToStr(s) + u"." + vcl::IntToStr(i));
    }
    Pump();
    return bar;
  }
  TZKTButtonBarSection* Section(TZKTButtonBar* bar, int index) {
    return bar->Sections()->Items(index);
  }
  // Logs every event of the bar as text.
  void LogEvents(TZKTButtonBar* bar) {
    bar->OnItemClick = [this](vcl::TObject*, int s, int i) { Log("click", s, i); };
    bar->OnMouseEnterItem = [this](vcl::TObject*, int i) { Log("enter", i); };
    bar->OnMouseExitItem = [this](vcl::TObject*, int i) { Log("exit", i); };
    bar->OnBeforeSectionChange = [this](vcl::TObject*, int a, int b, bool& allow) {
      Log("before", a, b);
      allow = allowSection;
    };
    bar->OnSectionChange = [this](vcl::TObject*, int a, int b) { Log("change", a, b); };
    bar->OnSectionChanged = [this](vcl::TObject*, int a, int b) { Log("changed", a, b); };
    bar->OnBeforeItemClick = [this](vcl::TObject*, int s, int i, bool& allow) {
      Log("beforeclick", s, i);
      allow = allowItem;
    };
  }
  void Log(const char* what, int a, int b = -99) {
    std::string line = std::string(what) + " " + std::to_string(a);
    if (b != -99) line += " " + std::to_string(b);
    log.push_back(line);
  }
  // The centre of r (bar coordinates).
  static vcl::TPoint Centre(const vcl::TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  static vcl::TColor At(const vcl::TBitmap& shot, int x, int y) {
    return vcl::PixelToRGB(shot.ScanLine(y)[x]);
  }
  void MoveIn(TZKTButtonBar* bar, vcl::TPoint p) { MoveTo(bar, p.X, p.Y); }
  void PressIn(TZKTButtonBar* bar, vcl::TPoint p) { Press(bar, p.X, p.Y); }

  std::vector<std::string> log;
  bool allowSection = true;
  bool allowItem = true;
};

}  // namespace zkt::testing
