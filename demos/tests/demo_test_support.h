#pragma once
// What the demo tests share: a headless display with the program's data modules, demo forms
// read from their form files, and clicks, keys and typing on their controls through injected
// input.

#include <gtest/gtest.h>

#include <memory>

#include "catalog/d_component_data.h"
#include "catalog/d_global_data.h"
#include "controls/zkt_button_group.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_application.h"
#include "demos/demo_registry.h"
#include "demos/demo_world.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/ui/form.h"

namespace panoshow::testing {

class DemoTest : public ::testing::Test {
 protected:
  // A screen of the given size; Show places each demo's top left corner at shownAt.
  explicit DemoTest(vcl::TSize screen = {1280, 1024}, vcl::TPoint shownAt = {20, 20})
      : session_(screen), world_(session_.ApplicationObject()), shown_at_(shownAt) {}
  ~DemoTest() override { owned_.reset(); }

  // The demo shown on its own, borderless; it stays until the next one or Free.
  template <typename T>
  T* Show() {
    T* form = vcl::CreateForm<T>(nullptr);
    Present(form);
    return form;
  }
  // The demo of a registered page class, as the control center makes it.
  vcl::TCustomForm* ShowClass(const vcl::TClassInfo& page) {
    vcl::TCustomForm* form = vcl::CreateForm(page, nullptr);
    if (form != nullptr) Present(form);
    return form;
  }
  void Free() {
    owned_.reset();
    Pump();
  }
  void Pump() { session_.ApplicationObject().ProcessMessages(); }

  template <typename T>
  T* Find(const vcl::TComponent& root, const vcl::String& name) {
    auto* found = dynamic_cast<T*>(root.FindComponent(name));
    EXPECT_NE(found, nullptr) << vcl::StringToUtf8(name);
    return found;
  }
  vcl::String Caption(const vcl::TComponent& root, const vcl::String& label) {
    return Find<zkt::TZKTSimpleLabel>(root, label)->Caption();
  }
  // How many controls of type T the page's "showcase" panel holds.
  template <typename T>
  int ShowcaseCount(const vcl::TForm& page) {
    const auto* showcase = Find<vcl::TWinControl>(page, u"showcase");
    int count = 0;
    for (int i = 0; i < showcase->ControlCount(); ++i)
      if (dynamic_cast<const T*>(showcase->Controls(i))) ++count;
    return count;
  }

  void Key(uint16_t key, bool alt = false) {
    if (alt) session_.Input().KeyDown(vcl::VK_MENU);
    session_.Input().Key(key);
    if (alt) session_.Input().KeyUp(vcl::VK_MENU);
    Pump();
  }
  void Type(const vcl::String& text) {
    for (const char16_t c : text) session_.Input().Char(c);
    Pump();
  }

  void Click(vcl::TControl& control, vcl::TPoint p) {
    const vcl::TPoint at = control.ClientToScreen(p);
    session_.Input().Click(at.X, at.Y);
    Pump();
  }
  // Clicks the box of a check box.
  void Tick(const vcl::TComponent& root, const vcl::String& name) {
    auto* box = Find<zkt::TZKTCheckBox>(root, name);
    Click(*box, {8, box->Height() / 2});
  }
  void ClickButton(const vcl::TComponent& root, const vcl::String& name) {
    auto* button = Find<vcl::TControl>(root, name);
    Click(*button, {button->Width() / 2, button->Height() / 2});
  }
  // Clicks the box of one item of a radio or check group, whatever its columns.
  void ClickItem(const vcl::TComponent& root, const vcl::String& group, int index) {
    vcl::TControl& button = *Find<zkt::TZKTCustomButtonGroup>(root, group)->Buttons().at(index);
    Click(button, {8, button.Height() / 2});
  }

  void Present(vcl::TCustomForm* form) {
    owned_.reset(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(shown_at_.X, shown_at_.Y, form->Width(), form->Height());
    form->Show();
    Pump();
  }

  zkt::TZKTApplicationScope pack_services_;
  vcl::THeadlessSession session_;
  TDemoWorld world_;
  std::unique_ptr<vcl::TCustomForm> owned_;

 private:
  const vcl::TPoint shown_at_;
};

}  // namespace panoshow::testing
