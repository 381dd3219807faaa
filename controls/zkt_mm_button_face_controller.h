#pragma once
// Faces shared by many multimedia buttons: one image list, the nine state entries and the
// transparent colour; every change reaches the linked buttons.

#include "controls/zkt_custom_mm_button.h"

namespace zkt {

class TZKTMMButtonFaceController : public TZKTBaseController {
  VCL_DECLARE_CLASS(TZKTMMButtonFaceController)
  explicit TZKTMMButtonFaceController(vcl::TComponent* owner);

  vcl::TCustomImageList* ButtonFace() const { return face_list_; }
  void SetButtonFace(vcl::TCustomImageList* value);
  uint32_t ButtonFaceIndex(TZKTButtonState state) const;
  void SetButtonFaceIndex(TZKTButtonState state, uint32_t value);
  const TZKTButtonFaceIndices& FaceIndices() const { return indices_; }
  vcl::TColor TransCol() const { return trans_col_; }
  void SetTransColor(vcl::TColor value);
  void Synchronize(bool useHover);
  void SetTransCol();
  bool IsFaceListStored() const;

  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  vcl::TCustomImageList* face_list_ = nullptr;
  TZKTButtonFaceIndices indices_{};
  vcl::TColor trans_col_ = vcl::clWhite;
};

}  // namespace zkt
