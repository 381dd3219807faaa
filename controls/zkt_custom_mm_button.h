#pragma once
// The multimedia button: for each of the nine button states a picture of an image list, its
// own or one shared through a face controller, placed like a picture control's and keyed by
// a transparent colour; presses count only on its picture's opaque pixels.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "controls/zkt_base_graphic_button.h"
#include "controls/zkt_base_image.h"
#include "core/zkt_controller.h"

namespace zkt {

class TZKTMMButtonFaceController;

// A picture of a pack image list: which item and which picture in it.
struct TZKTButtonFaceIndex {
  uint16_t ListIndex = 0;
  uint16_t ImageIndex = 0;
  friend bool operator==(const TZKTButtonFaceIndex&, const TZKTButtonFaceIndex&) = default;
};
using TZKTButtonFaceIndices = std::array<TZKTButtonFaceIndex, kButtonStateCount>;

// A face index as one number, as the properties ButtonFaceIndex[state] give it: the picture in
// the high word, the list item in the low one.
constexpr uint32_t PackFaceIndex(const TZKTButtonFaceIndex& face) {
  return (static_cast<uint32_t>(face.ImageIndex) << 16) | face.ListIndex;
}
constexpr TZKTButtonFaceIndex UnpackFaceIndex(uint32_t value) {
  return {static_cast<uint16_t>(value & 0xFFFF), static_cast<uint16_t>(value >> 16)};
}

// The other states from bsUp, bsMouseOver and bsDown; with useHover drag-over follows the
// hover picture, else hover and drag-over show the up picture.
void SynchronizeFaceIndices(TZKTButtonFaceIndices& indices, bool useHover);
// The stored form "ButtonFaceIndicesNew2" (72 bytes), and back; false (indices untouched) for
// data of any other length.
std::vector<uint8_t> WriteFaceIndicesNew2(const TZKTButtonFaceIndices& indices, int captionDown);
bool ReadFaceIndicesNew2(const std::vector<uint8_t>& data, TZKTButtonFaceIndices& indices);
// The stored form "ButtonFaceTransColNew" (4 bytes, low byte first); false (colour untouched)
// for data of any other length.
void WriteFaceTransColor(vcl::TStream& stream, vcl::TColor color);
bool ReadFaceTransColor(vcl::TStream& stream, vcl::TColor& color);
// The transparent colour of bsUp's picture; a value above $1FFFFFF loses $2000000.
vcl::TColor FaceTransparentColor(const vcl::TCustomImageList* list, const TZKTButtonFaceIndex& up);

class TZKTCustomMMButton : public TZKTBaseGraphicButton {
  VCL_DECLARE_CLASS(TZKTCustomMMButton)
  explicit TZKTCustomMMButton(vcl::TComponent* owner);
  ~TZKTCustomMMButton() override;

  TZKTMMButtonFaceController* ButtonFaceController() const { return controller_; }
  void SetButtonFaceController(TZKTMMButtonFaceController* value);
  // The face list in use: the controller's while there is one.
  vcl::TCustomImageList* ButtonFaceImageList() const { return face_list_; }
  void SetButtonFaceImageList(vcl::TCustomImageList* value);
  // Image index in the high word, list index in the low word.
  uint32_t ButtonFaceIndex(TZKTButtonState state) const;
  void SetButtonFaceIndex(TZKTButtonState state, uint32_t value);
  const TZKTButtonFaceIndices& FaceIndices() const { return indices_; }
  int CaptionDown() const { return caption_down_; }
  void SetCaptionDown(int value);
  vcl::TColor TransCol() const { return trans_col_; }
  void SetTransColor(vcl::TColor value);
  bool ForceTransparent() const { return force_transparent_; }
  void SetForceTransparent(bool value);
  bool QuickDraw() const { return quick_draw_; }
  void SetQuickDraw(bool value) { quick_draw_ = value; }
  TZKTBitmapStyle ButtonFaceStyle() const { return style_; }
  void SetButtonFaceStyle(TZKTBitmapStyle value);
  const vcl::TRect& FaceRect() const { return face_rect_; }

  void Synchronize(bool useHover);
  void SetTransCol();
  // The entry drawn in state: its own when valid, else the up or down entry it falls back
  // to; false when there is none to draw.
  bool FaceFor(TZKTButtonState state, TZKTButtonFaceIndex& face) const;
  bool IsFaceListStored() const;

  void DefineProperties(vcl::TFiler& filer) override;
  void Loaded() override;

 protected:
  void Paint() override;
  bool HitTest(int x, int y) const override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void ControllerChanged();
  bool ValidFace(const TZKTButtonFaceIndex& face) const;

  TZKTMMButtonFaceController* controller_ = nullptr;
  std::unique_ptr<TZKTChangeLink> controller_link_;
  vcl::TCustomImageList* face_list_ = nullptr;
  TZKTButtonFaceIndices indices_{};
  int caption_down_ = 1;
  vcl::TColor trans_col_ = vcl::clWhite;
  bool force_transparent_ = true;
  bool quick_draw_ = false;
  TZKTBitmapStyle style_ = sbNone;
  vcl::TRect face_rect_;
  vcl::TPoint refused_size_{-1, -1};
};

}  // namespace zkt
