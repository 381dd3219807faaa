#pragma once
// Smallest and largest size a control may take; 0 = no limit.

#include "platform/base/object.h"

namespace vcl {

class TSizeConstraints : public TPersistent {
  VCL_DECLARE_CLASS(TSizeConstraints)

  int MinWidth() const { return minWidth_; }
  int MinHeight() const { return minHeight_; }
  int MaxWidth() const { return maxWidth_; }
  int MaxHeight() const { return maxHeight_; }
  // A maximum below the minimum raises the minimum's partner: setting a maximum lowers a
  // larger minimum, setting a minimum raises a smaller maximum.
  void SetMinWidth(int value);
  void SetMinHeight(int value);
  void SetMaxWidth(int value);
  void SetMaxHeight(int value);

  // Applies the limits.
  void Constrain(int& width, int& height) const;

  void Assign(const TPersistent* source) override;

  TNotifyEvent OnChange;

 private:
  void Changed();

  int minWidth_ = 0;
  int minHeight_ = 0;
  int maxWidth_ = 0;
  int maxHeight_ = 0;
};

}  // namespace vcl
