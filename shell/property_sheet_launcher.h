#pragma once
// Opens the property inspector on the control center's shown demo: Ctrl+Shift+I anywhere in
// the program, the "Inspect" button in the demo's caption strip, or a click with Ctrl and
// Shift held on a control of the demo, which the inspector then selects. While the inspector
// is open it follows the demo shown.

#include "platform/base/component.h"
#include "platform/ui/application.h"

class TfrmControlCenter;

namespace zkt {
class TZKTButton;
}

namespace panoshow {

class TfrmPropertyInspector;

class TInspectorLauncher : public vcl::TComponent {
  VCL_DECLARE_CLASS(TInspectorLauncher)

  explicit TInspectorLauncher(TfrmControlCenter* center);
  ~TInspectorLauncher() override;

  // Shows the inspector (made on first use) on the shown demo and answers it.
  TfrmPropertyInspector* Open();
  // nullptr until first opened.
  TfrmPropertyInspector* Inspector() const { return inspector_; }
  zkt::TZKTButton* Button() const { return button_; }

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  bool Filter(const vcl::TMsg& msg);
  // The component of the shown demo the click at msg hit; nullptr outside the demo.
  vcl::TComponent* ClickedComponent(const vcl::TMsg& msg) const;
  void Follow();

  TfrmControlCenter* center_;
  TfrmPropertyInspector* inspector_ = nullptr;
  zkt::TZKTButton* button_ = nullptr;
  vcl::TMessageEvent previous_;
};

// The control center's launcher, made with it.
TInspectorLauncher* InspectorLauncherOf(const TfrmControlCenter& center);

}  // namespace panoshow
