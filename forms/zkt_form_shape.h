#pragma once
// Gives its owner form a non-rectangular outline: a shape scaled to the form, a stored region,
// a polygon or the key-coloured pixels of a bitmap, with or without the title bar strip, a
// drop shadow, a border painted along the outline and a background fill. The form can be
// dragged by any empty point of its client area.

#include <memory>
#include <optional>

#include "controls/zkt_background.h"
#include "core/zkt_fill.h"
#include "core/zkt_region.h"
#include "forms/zkt_wnd_proc_component.h"
#include "platform/graphics/image_list.h"

namespace zkt {

class TZKTFormShape : public TZKTWndProcComponent, public IZKTBackground {
  VCL_DECLARE_CLASS(TZKTFormShape)

  explicit TZKTFormShape(TComponent* owner);
  ~TZKTFormShape() override;

  TZKTBorderRegion* Region() const { return region_.get(); }
  void SetRegion(const TZKTBorderRegion* value) { region_->Assign(value); }
  bool ShowFormCaption() const { return show_form_caption_; }
  void SetShowFormCaption(bool value);
  bool FormDragable() const { return form_dragable_; }
  void SetFormDragable(bool value) { form_dragable_ = value; }
  bool UseRgnBitmap() const { return use_rgn_bitmap_; }
  void SetUseRgnBitmap(bool value);
  TZKTFillObject* FillObject() const { return fill_.get(); }
  void SetFillObject(const TZKTFillObject* value) { fill_->Assign(value); }
  vcl::TCustomImageList* ImageList() const { return link_.Sender(); }
  void SetImageList(vcl::TCustomImageList* value);
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value);

  // Recomputes the outline for the form's size and gives it to the window.
  void ReRegion();
  void SetRegionShape(const TRegion& region);
  void SetPolygonShape(std::span<const TPoint> points);
  // The form keeps the pixels of transparentColor (without the bitmap's outer pixel frame);
  // a bitmap without such pixels leaves the form rectangular.
  void SetBitmapShape(const vcl::TBitmap& bitmap, TColor transparentColor);
  // Background and border on the form's client canvas.
  void PaintBorder(vcl::TCanvas& canvas);
  // The window region given last (window coordinates); nullopt while rectangular.
  const std::optional<TRegion>& WindowRegion() const { return window_region_; }

  void Loaded() override;
  // A link to one of the shared container's lists is stored as its marker, "Internal".
  void DefineProperties(vcl::TFiler& filer) override;

  // ---- IZKTBackground: in the owner's client coordinates
  vcl::TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  bool BackDrawArea(vcl::TCanvas& canvas, vcl::TRect& dest, vcl::TPoint& src,
                    unsigned flags) override;
  bool isTransparentSet() override { return false; }
  vcl::TPoint BackMapPoint(vcl::TPoint value) override { return value; }
  std::vector<vcl::TColor> BackBitmapPalette() override;
  void BackUpdate() override;
  vcl::TControl* BackControl(int) override { return nullptr; }
  int BackControlCount() override { return 0; }

 protected:
  void WndProc(vcl::TMessage& message) override;
  void EnabledChanged() override;
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  bool Busy() const;
  void Changed();
  void ImageListChange();
  void InvalidateOwner();
  void UpdateTransparentControls();

  std::unique_ptr<TZKTBorderRegion> region_;
  std::unique_ptr<TZKTFillObject> fill_;
  bool show_form_caption_ = true;
  bool form_dragable_ = true;
  bool use_rgn_bitmap_ = true;
  vcl::TChangeLink link_;
  const vcl::TComponent* linked_list_ = nullptr;
  int list_index_ = 0;
  int image_index_ = 0;
  TRect region_rect_;
  std::optional<TRegion> window_region_;
  int caption_height_ = 0;
  std::unique_ptr<vcl::TBitmap> back_;
  bool right_down_ = false;
  bool in_reregion_ = false;
};

}  // namespace zkt
