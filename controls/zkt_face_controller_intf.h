#pragma once
// What a face controller reads from the controls it serves. A control that lacks an interface
// counts as false for its attributes.

#include "platform/base/color.h"

namespace zkt {

class TZKTFaceController;

class IZKTFaceController {
 public:
  virtual ~IZKTFaceController() = default;
  virtual bool IsFocused() const = 0;
  virtual bool IsMouseAbove() const = 0;
  virtual bool IsTransparent() const = 0;
  virtual bool IsCtlXP() const = 0;
  virtual bool IsCtl3D() const = 0;
  virtual bool IsEnabled() const = 0;
  virtual vcl::TColor GetColor() const = 0;
  virtual void SetFaceController(TZKTFaceController* controller) = 0;
};

// Edit controls.
class IZKTFaceControllerEditable {
 public:
  virtual ~IZKTFaceControllerEditable() = default;
  virtual bool IsModified() const = 0;
  virtual bool IsReadOnly() const = 0;
  virtual bool HasError() const = 0;
};

// Buttons.
class IZKTFaceControllerPressable {
 public:
  virtual ~IZKTFaceControllerPressable() = default;
  virtual bool IsPressed() const = 0;
};

}  // namespace zkt
