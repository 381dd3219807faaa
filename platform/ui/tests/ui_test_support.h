#pragma once
// A headless display on a virtual clock, and small controls that record what reaches them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/canvas.h"
#include "platform/os/clock.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/form.h"
#include "platform/ui/graphic_control.h"

namespace vcl::testing {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    // A loop that waits for input no test will send fails instead of spinning forever.
    session_.Backend().OnWait = [this](int) {
      if (++waits_ > 10000) throw EInvalidOperation(u"The loop waits for input that never comes");
    };
  }

  VirtualClock clock_;
  ScopedClock scopedClock_{clock_};
  THeadlessSession session_;
  int waits_ = 0;

  THeadlessInput& Input() { return session_.Input(); }
  void Pump() { Application->ProcessMessages(); }
  // A shown form at screen bounds r.
  TForm* ShowForm(const TRect& r) {
    TForm* form = nullptr;
    Application->CreateForm(form);
    form->SetBorderStyle(bsNone);
    form->SetBoundsRect(r);
    form->Show();
    Pump();
    return form;
  }
};

// Appends "name:event" to a shared log.
using EventLog = std::vector<std::string>;

// A windowed control that clicks on Enter (Default), Escape (Cancel) and its accelerator.
class TTestButton : public TCustomControl {
 public:
  TTestButton(TComponent* owner, TWinControl* parent, const TRect& bounds) : TCustomControl(owner) {
    SetParent(parent);
    SetBoundsRect(bounds);
    SetTabStop(true);
  }
  bool Default = false;
  bool Cancel = false;
  int Clicks = 0;

  void Click() override {
    ++Clicks;
    TCustomControl::Click();
  }
  void Dispatch(TMessage& m) override {
    switch (m.Msg) {
      case CM_DIALOGKEY:
        if ((m.WParam == VK_RETURN && Default) || (m.WParam == VK_ESCAPE && Cancel)) {
          Click();
          m.Result = 1;
          return;
        }
        break;
      case CM_DIALOGCHAR:
        if (IsAccel(static_cast<char16_t>(m.WParam), Caption()) && CanFocus()) {
          Click();
          m.Result = 1;
          return;
        }
        break;
      default:
        break;
    }
    TCustomControl::Dispatch(m);
  }
};

// Records the enter and leave notifications and paints a solid colour.
class TTestGraphic : public TGraphicControl {
 public:
  TTestGraphic(TComponent* owner, TWinControl* parent, const TRect& bounds)
      : TGraphicControl(owner) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  TColor Fill = clRed;
  TRect FillArea = Rect(-1000, -1000, 1000, 1000);  // far beyond the bounds on purpose
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    Canvas()->Brush()->SetColor(Fill);
    Canvas()->FillRect(FillArea);
  }
};

class TTestPanel : public TCustomControl {
 public:
  TTestPanel(TComponent* owner, TWinControl* parent, const TRect& bounds) : TCustomControl(owner) {
    SetParent(parent);
    SetBoundsRect(bounds);
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  }
  int Paints = 0;

 protected:
  void Paint() override { ++Paints; }
};

// Logs CM_MOUSEENTER and CM_MOUSELEAVE of a control under a name.
inline void LogEnterLeave(TControl* control, const std::string& name, EventLog& log) {
  control->AddWindowHook([&log, name](TMessage& m, const TWndMethod& next) {
    if (m.Msg == CM_MOUSEENTER) log.push_back(name + ":enter");
    if (m.Msg == CM_MOUSELEAVE) log.push_back(name + ":leave");
    next(m);
  });
}

}  // namespace vcl::testing
