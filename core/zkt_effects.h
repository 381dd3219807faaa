#pragma once
// Bitmap effects a control applies before showing a picture or its parent's background:
// mirroring, grey, inversion, monochrome, brightness and blending with a fill.

#include <memory>

#include "core/zkt_fill.h"
#include "core/zkt_graph_pixels.h"
#include "core/zkt_list_images.h"
#include "platform/base/component.h"
#include "platform/graphics/image_list.h"

namespace zkt {

class TZKTAlphaObject : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTAlphaObject)

  explicit TZKTAlphaObject(TPersistent* owner = nullptr);
  ~TZKTAlphaObject() override;

  void Assign(const TPersistent* source) override;
  String GetSetStr() const override;
  // A link to one of the shared container's lists is stored as its marker, "Internal".
  void DefineProperties(vcl::TFiler& filer) override;

  // Blends the fill into target at Strength (target becomes 24-bit).
  void AlphaBlend(vcl::TBitmap& target) const;
  // Blends the fill, painted into a fillWidth x fillHeight picture at target's origin, into
  // area of target.
  void BlendArea(vcl::TBitmap& target, const vcl::TRect& area, int fillWidth, int fillHeight) const;
  // Blends the controlsRect part of originalBack and copies its src part to destination.
  void ControlBlend(const vcl::TBitmap& originalBack, const vcl::TRect& controlsRect,
                    const vcl::TRect& destinationRect, vcl::TCanvas& target,
                    const vcl::TRect& src) const;
  // The owning control passes on the news of a component going away.
  void Notification(vcl::TComponent* component, vcl::TOperation operation);

  // The fill is set and the strength leaves something of it.
  bool Enabled() const;
  const TZKTRampPalette* GetPalette() const;

  vcl::TCustomImageList* ImageList() const { return link_.Sender(); }
  void SetImageList(vcl::TCustomImageList* value);
  float Strength() const { return strength_; }
  // Limited to 0..1.
  void SetStrength(float value);
  int Index(int which) const { return which == 0 ? image_index_ : list_index_; }
  // 0: ImageIndex, 1: ListIndex.
  void SetIndex(int which, int value);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value) { SetIndex(0, value); }
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value) { SetIndex(1, value); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { transparent_ = value; }
  TZKTFillObject* FillObject() const { return fill_.get(); }
  void SetFillObject(const TZKTFillObject* value);

 private:
  void RefreshListImage();

  float strength_ = 0.6f;
  int image_index_ = 0;
  int list_index_ = 0;
  bool transparent_ = false;
  std::unique_ptr<TZKTFillObject> fill_;
  vcl::TChangeLink link_;
  // Compared only, never used: the list may already be gone when its removal is told.
  const vcl::TComponent* linked_list_ = nullptr;
};

class TZKTBitmapEffectObject : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTBitmapEffectObject)

  explicit TZKTBitmapEffectObject(TPersistent* owner = nullptr);
  ~TZKTBitmapEffectObject() override;

  void Assign(const TPersistent* source) override;
  String GetSetStr() const override;
  bool Enabled() const;

  // Applies every effect to target in place (or draws the valid buffer onto it).
  void Draw(vcl::TBitmap& target);
  void DrawCopy(const vcl::TBitmap& source, vcl::TBitmap& target);
  // The sourceRect part of source, at target's origin, then Draw.
  void DrawCopyFromRect(const vcl::TBitmap& source, const vcl::TRect& sourceRect,
                        vcl::TBitmap& target);
  // The sourceRect part of source at targetPoint with the flips, grey, inversion and
  // brightness.
  void DrawCopyRect(const vcl::TBitmap& source, const vcl::TRect& sourceRect, vcl::TBitmap& target,
                    vcl::TPoint targetPoint) const;
  // target shows the sourceRect part scaled to its clip rectangle, processed inside targetRect.
  void DrawCutRect(const vcl::TBitmap& source, const vcl::TRect& sourceRect,
                   const vcl::TRect& targetRect, vcl::TCanvas& target);
  // The sourceRect part at target's origin, processed inside targetRect (the background of
  // transparent panels).
  void DrawCutRect2(const vcl::TBitmap& source, const vcl::TRect& sourceRect,
                    const vcl::TRect& targetRect, vcl::TBitmap& target);
  void DestroyBuffer() { buffer_valid_ = false; }

  // Made on first use: most effects never blend.
  TZKTAlphaObject* AlphaBlend() const;
  void SetAlphaBlend(const TZKTAlphaObject* value);
  bool BufferValid() const { return buffer_valid_; }
  const vcl::TBitmap* BufferBitmap() const { return buffer_.get(); }

  // 0 FlipVertical, 1 FlipHorizontal, 2 GrayScale, 3 Invert, 4 Buffered, 5 monochrome.
  bool Flag(int index) const;
  void SetFlag(int index, bool value);
  bool FlipVertical() const { return flip_vert_; }
  void SetFlipVertical(bool value) { SetFlag(0, value); }
  bool FlipHorizontal() const { return flip_horz_; }
  void SetFlipHorizontal(bool value) { SetFlag(1, value); }
  bool GrayScale() const { return gray_; }
  void SetGrayScale(bool value) { SetFlag(2, value); }
  bool Invert() const { return invert_; }
  void SetInvert(bool value) { SetFlag(3, value); }
  bool Buffered() const { return buffer_ != nullptr; }
  void SetBuffered(bool value) { SetFlag(4, value); }
  bool Monochrome() const { return monochrome_; }
  void SetMonochrome(bool value) { SetFlag(5, value); }
  TZKTBrightness Brightness() const { return brightness_; }
  // Limited to -255..255.
  void SetBrightness(TZKTBrightness value);

 protected:
  void Change() override;

 private:
  // Flips, grey, inversion and brightness over area of target.
  void ApplyPixelEffects(vcl::TBitmap& target, const vcl::TRect& area) const;
  bool UseBuffer(vcl::TBitmap& target) const;
  void KeepBuffer(const vcl::TBitmap& target);

  mutable std::unique_ptr<TZKTAlphaObject> alpha_;
  bool buffer_valid_ = false;
  bool invert_ = false;
  bool gray_ = false;
  bool flip_vert_ = false;
  bool monochrome_ = false;
  bool flip_horz_ = false;
  std::unique_ptr<vcl::TBitmap> buffer_;
  TZKTBrightness brightness_ = 0;
};

}  // namespace zkt
