#pragma once
// Hides a form's non-visual components where its form file is shown. There is no designer:
// the component only keeps Active and Exclude in the form file, and the program's form view
// (Panoshow's form file tab) reads them there through HideNonVisualObjects.

#include "core/zkt_custom_component.h"

namespace zkt {

class TZKTHideNonVC : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTHideNonVC)

  explicit TZKTHideNonVC(vcl::TComponent* owner) : TZKTCustomComponent(owner) {}

  bool Active() const { return active_; }
  void SetActive(bool value) { active_ = value; }
  // Comma-separated names of components, or of classes, that stay in view.
  const String& Exclude() const { return exclude_; }
  void SetExclude(const String& value) { exclude_ = value; }

 private:
  bool active_ = true;
  String exclude_;
};

struct TZKTFormView {
  String Text;
  int Hidden = 0;  // the objects left out
};

// The text form file as its form view shows it: when the form holds an active TZKTHideNonVC,
// the objects of registered non-visual classes inside the form are left out, each with what
// it holds, except the hider itself and those its Exclude names. A text that is no form file,
// or holds no active hider, is shown as it stands.
TZKTFormView HideNonVisualObjects(vcl::StringView form_text);

}  // namespace zkt
