#pragma once
// Parts the file, font, folder, change-icon and insert-object dialogs are built from: a text
// line, a label and a picture, each a window of its own so that they stay in front of a host form
// laid into the dialog, and the step that places a control with its identifier.

#include "platform/graphics/graphic.h"
#include "platform/ui/custom_control.h"

namespace zkt {

// A caption on one line, or broken into lines with `WordWrap`; a long path is shortened with
// an ellipsis for the eye only.
class TZKTDlgText : public vcl::TCustomControl {
 public:
  explicit TZKTDlgText(vcl::TComponent* owner) : vcl::TCustomControl(owner) {}
  void SetWordWrap(bool value);

 protected:
  void Paint() override;
  void Dispatch(vcl::TMessage& message) override;

 private:
  bool wordWrap_ = false;
};

// A caption with an accelerator on one line.
class TZKTDlgLabel : public vcl::TCustomControl {
 public:
  explicit TZKTDlgLabel(vcl::TComponent* owner) : vcl::TCustomControl(owner) {}

 protected:
  void Paint() override;
};

// A picture centred in a sunken frame; an empty picture leaves the frame empty.
class TZKTDlgPicture : public vcl::TCustomControl {
 public:
  explicit TZKTDlgPicture(vcl::TComponent* owner) : vcl::TCustomControl(owner) {}
  vcl::TPicture& Picture() { return picture_; }
  void PictureChanged() { Invalidate(); }

 protected:
  void Paint() override;

 private:
  vcl::TPicture picture_;
};

// A new control owned by `owner`, placed on `parent` with the identifier as its Tag.
template <typename T>
T* AddDlgControl(vcl::TComponent* owner, vcl::TWinControl* parent, int id, int left, int top,
                 int width, int height) {
  T* control = new T(owner);
  control->SetTag(id);
  control->SetBounds(left, top, width, height);
  control->SetParent(parent);
  return control;
}

}  // namespace zkt
