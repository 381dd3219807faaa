#pragma once
// What the button tests share: a shown form, the mouse moved and pressed at a control's own
// coordinates, the virtual clock moved on, and a count of pixels of one colour.

#include <functional>
#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/popup_menu.h"

namespace zkt::testing {

class ButtonsTest : public ControlsTest {
 protected:
  void SetUp() override { form_ = ShowForm(vcl::Bounds(100, 100, 400, 200)); }

  void MoveTo(const vcl::TControl* control, int x, int y) {
    const vcl::TPoint p = control->ClientToScreen({x, y});
    Input().MouseMove(p.X, p.Y);
    Pump();
  }
  void Press(const vcl::TControl* control, int x = 5, int y = 5) {
    MoveTo(control, x, y);
    Input().MouseDown();
    Pump();
  }
  void Release() {
    Input().MouseUp();
    Pump();
  }
  void ClickOn(const vcl::TControl* control, int x = 5, int y = 5) {
    Press(control, x, y);
    Release();
  }
  // Somewhere on the form away from every control of the tests.
  void MoveAway() {
    Input().MouseMove(form_->Left() + 390, form_->Top() + 190);
    Pump();
  }
  void Wait(uint32_t milliseconds) {
    clock_.Advance(milliseconds);
    Pump();
  }

  // Pixels of color inside r (form client coordinates) as shown.
  int CountColor(const vcl::TRect& r, vcl::TColor color) {
    const auto shot = Capture(*form_);
    int count = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (vcl::PixelToRGB(shot->ScanLine(y)[x]) == vcl::ColorToRGB(color)) ++count;
    return count;
  }

  // A menu "&One", "&Two"; a chosen item is logged by caption.
  std::unique_ptr<vcl::TPopupMenu> MakeMenu(std::vector<std::string>& chosen) {
    auto menu = std::make_unique<vcl::TPopupMenu>(nullptr);
    for (const char16_t* caption : {u"&One", u"&Two"}) {
      auto* item = new vcl::TMenuItem(menu.get());
      item->SetCaption(caption);
      item->OnClick = [&chosen, caption](vcl::TObject*) {
        chosen.push_back(vcl::StringToUtf8(caption));
      };
      menu->Items()->Add(item);
    }
    return menu;
  }
  // Counts the times menu opens and closes it each time with Escape; check() runs while it is
  // open.
  void CloseMenuWhenOpen(vcl::TPopupMenu& menu, int& opened, std::function<void()> check = {}) {
    menu.OnPopup = [this, &opened](vcl::TObject*) {
      ++opened;
      escaping_ = false;
    };
    session_.Backend().OnWait = [this, check](int) {
      if (++waits_ > 1000) throw vcl::EInvalidOperation(u"The menu never closed");
      if (vcl::TMenuTracker::Active() == nullptr || escaping_) return;
      if (check) check();
      escaping_ = true;
      Input().Key(vcl::VK_ESCAPE);
    };
  }
  bool escaping_ = false;

  vcl::TForm* form_ = nullptr;
};

}  // namespace zkt::testing
