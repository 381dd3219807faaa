#pragma once
// A container framed like a group, with its caption set into one of the four sides in twelve
// placements, a 3D caption effect and rotated text on the vertical sides.

#include <memory>

#include "controls/zkt_custom_parent_panel.h"
#include "core/zkt_bevel.h"

namespace vcl {
class TFont;
}

namespace zkt {

class TZKT3DCaption;
class TZKTFxCaption;

// 0-2 top side, 3-5 left side, 6-8 bottom side, 9-11 right side.
enum TZKTGroupCaptionAlign {
  gcaTopLeft,
  gcaTopCenter,
  gcaTopRight,
  gcaLeftBottom,
  gcaLeftCenter,
  gcaLeftTop,
  gcaBottomLeft,
  gcaBottomCenter,
  gcaBottomRight,
  gcaRightTop,
  gcaRightCenter,
  gcaRightBottom,
};
VCL_ENUM_IDENTS(TZKTGroupCaptionAlign, gcaTopLeft, gcaTopCenter, gcaTopRight, gcaLeftBottom,
                gcaLeftCenter, gcaLeftTop, gcaBottomLeft, gcaBottomCenter, gcaBottomRight,
                gcaRightTop, gcaRightCenter, gcaRightBottom)

enum class TZKTCaptionSide { Top, Left, Bottom, Right };
inline TZKTCaptionSide CaptionSide(TZKTGroupCaptionAlign align) {
  return static_cast<TZKTCaptionSide>(static_cast<int>(align) / 3);
}

// A bevel that starts in the windows mode, which a group box draws as its group frame.
class TGroupBoxBevel : public TZKTBevel {
  VCL_DECLARE_CLASS(TGroupBoxBevel)

  explicit TGroupBoxBevel(vcl::TPersistent* owner);
};

// The height of a caption band: the letter "W" in font plus what the effect adds.
int Caption3DHeight(const TZKT3DCaption& caption, const vcl::TFont& font);

class TZKTCustomGroupBox : public TZKTCustomParentPanel {
  VCL_DECLARE_CLASS(TZKTCustomGroupBox)

  explicit TZKTCustomGroupBox(vcl::TComponent* owner);
  ~TZKTCustomGroupBox() override;

  bool ShowAccelChar() const { return accel_char_; }
  void SetShowAccelChar(bool value);
  TZKTGroupCaptionAlign Alignment() const { return align_caption_; }
  void SetAlignment(TZKTGroupCaptionAlign value);
  int CaptionOffset() const { return caption_offset_; }
  void SetCaptionOffset(int value);
  vcl::TFont* CaptionFont() const { return caption_font_.get(); }
  void SetCaptionFont(const vcl::TFont* value);
  bool CaptionParentFont() const { return caption_parent_font_; }
  // A caption font taken from the parent is not stored: it is taken again.
  bool IsCaptionFontStored() const { return !caption_parent_font_; }
  void SetCaptionParentFont(bool value);
  TZKT3DCaption* CaptionFont3D() const { return font3d_.get(); }
  void SetCaptionFont3D(const TZKT3DCaption* value);
  bool CtlXPCaptionColor() const { return ctl_xp_caption_; }
  void SetCtlXPCaptionColor(bool value);
  int CaptionHeight() const { return caption_height_; }
  // The caption without leading and trailing blanks and control characters.
  String TrimmedCaption() const;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void CreateParams(vcl::TCreateParams& params) override;
  void AdjustClientRect(vcl::TRect& rect) override;
  void Paint() override;
  virtual void DrawGroupFrame(vcl::TCanvas& canvas, const vcl::TRect& frame);
  void UpdateCaptionMetrics();
  // The caption changed its size or place.
  virtual void CaptionLayoutChanged();

 private:
  void CaptionFont3DChanged();
  void CaptionFontChanged();
  void TakeParentFont(const vcl::TFont* font);

  bool accel_char_ = true;
  TZKTGroupCaptionAlign align_caption_ = gcaTopLeft;
  int caption_offset_ = 8;
  std::unique_ptr<vcl::TFont> caption_font_;
  bool caption_parent_font_ = true;
  std::unique_ptr<TZKT3DCaption> font3d_;
  bool ctl_xp_caption_ = true;
  int caption_height_ = 0;
  std::unique_ptr<TZKTFxCaption> font_fx_;
  bool taking_parent_font_ = false;
};

class TZKTGroupBox : public TZKTCustomGroupBox {
  VCL_DECLARE_CLASS(TZKTGroupBox)

  explicit TZKTGroupBox(vcl::TComponent* owner) : TZKTCustomGroupBox(owner) {}
};

}  // namespace zkt
