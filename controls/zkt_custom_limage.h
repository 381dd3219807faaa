#pragma once
// A picture control showing one picture of an image list: placed by its style, optionally
// sizing itself to the picture, keyed by the list's transparent colour, and, with SilentMove,
// painted in one copy of an off-screen bitmap that holds the parent's background, so moving
// it does not flicker.

#include <optional>

#include "controls/zkt_base_image.h"
#include "platform/base/geometry.h"

namespace zkt {

class TZKTCustomLImage : public TZKTBaseImage {
  VCL_DECLARE_CLASS(TZKTCustomLImage)

  explicit TZKTCustomLImage(vcl::TComponent* owner);

  bool SilentMove() const { return silent_move_; }
  void SetSilentMove(bool value);
  // The picture's transparent colour is left out whatever the style.
  bool ForceTransparent() const { return force_transparent_; }
  void SetForceTransparent(bool value);

  // The list holds the picture named by the image link.
  bool HasPicture() const;
  // The DrawBitmapInRect flags the picture is drawn with.
  unsigned DrawFlags() const;

  bool isTransparentSet() override { return Transparent() || silent_move_; }
  // With sbAutosize the size follows the picture before the change is shown.
  void GetChange(vcl::TObject* sender) override;

 protected:
  void Paint() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  // With sbAutosize, asks for the size the picture wants; true when the bounds changed (the
  // resize paints again).
  bool AutoSizeChanged();
  vcl::TSize WantedSize() const;
  void PaintPicture(vcl::TCanvas& canvas, const vcl::TRect& target);

  bool silent_move_ = false;
  bool force_transparent_ = false;
  // A size the layout refused (alignment, anchors, constraints); not asked for again.
  std::optional<vcl::TSize> refused_size_;
};

}  // namespace zkt
