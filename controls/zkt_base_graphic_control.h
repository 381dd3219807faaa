#pragma once
// The bases of the pack's controls without a window: TZKTBaseControl adds the mouse enter and
// exit events; TZKTBaseGraphicControl adds change-driven repainting with update batching,
// transparency through the background chain, a background effect, an image-list link, theme
// modes and bounds-change reports.

#include <memory>

#include "controls/zkt_background.h"
#include "controls/zkt_control_types.h"
#include "controls/zkt_image_list_link.h"
#include "controls/zkt_theme_mode.h"
#include "core/zkt_custom_component.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/graphic_control.h"

namespace zkt {

class TZKTBitmapEffectObject;

class TZKTBaseControl : public vcl::TGraphicControl {
  VCL_DECLARE_CLASS(TZKTBaseControl)
  explicit TZKTBaseControl(vcl::TComponent* owner);

  const String& About() const { return about_; }
  void SetAbout(const String& value) { about_ = value; }
  virtual TZKTPackage getZKTPackage() const { return zpkTools; }

  // OnMouseEnter is the platform's event; this is its partner. Each exit follows an enter.
  vcl::TNotifyEvent OnMouseExit;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  // Enter fires only while the control is enabled and not being designed; an exit follows
  // every enter that fired, even when the control was disabled in between.
  virtual void MouseEnter();
  virtual void MouseExit();

 private:
  String about_;
  bool enter_fired_ = false;
};

class TZKTBaseGraphicControl : public TZKTBaseControl, public IZKTBackground {
  VCL_DECLARE_CLASS(TZKTBaseGraphicControl)
  explicit TZKTBaseGraphicControl(vcl::TComponent* owner);
  ~TZKTBaseGraphicControl() override;

  void BeginUpdate() { ++update_count_; }
  // Ends one bracket; leaving the outermost with repaint shows the change.
  void EndUpdate(bool repaint);
  bool IsUpdating() const { return update_count_ > 0; }
  // A property object changed: repaint unless updating, loading or going away.
  virtual void GetChange(vcl::TObject* sender);

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  TZKTBitmapEffectObject* BackFX() const { return back_fx_.get(); }
  void SetBackFX(const TZKTBitmapEffectObject* value);
  vcl::TCustomImageList* ImageList() const { return image_link_.ImageList(); }
  void SetImageList(vcl::TCustomImageList* value) { image_link_.SetImageList(value); }
  int ImageIndex() const { return image_link_.ImageIndex(); }
  void SetImageIndex(int value) { image_link_.SetImageIndex(value); }
  int ListIndex() const { return image_link_.ListIndex(); }
  void SetListIndex(int value) { image_link_.SetListIndex(value); }

  TZKTThemeMode ThemeMode() const { return theme_mode_; }
  void SetThemeMode(TZKTThemeMode value);
  bool ThemeGlobalMode() const { return theme_global_mode_; }
  void SetThemeGlobalMode(bool value);
  bool ParentThemeMode() const { return parent_theme_mode_; }
  void SetParentThemeMode(bool value);
  bool IsThemed() const;
  virtual void DoThemeChanged();

  void SetBounds(int left, int top, int width, int height) override;
  TZKTOnBoundsChangeEvent OnBoundsChange;

  // ---- Background interface ----
  vcl::TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  bool BackDrawArea(vcl::TCanvas& canvas, vcl::TRect& dest, vcl::TPoint& src,
                    unsigned flags) override;
  bool isTransparentSet() override { return transparent_; }
  vcl::TPoint BackMapPoint(vcl::TPoint value) override;
  std::vector<vcl::TColor> BackBitmapPalette() override;
  void BackUpdate() override;
  vcl::TControl* BackControl(int) override { return nullptr; }
  int BackControlCount() override { return 0; }

  void Dispatch(vcl::TMessage& message) override;

 protected:
  // At design time a dashed frame shows where the control is.
  void Paint() override;
  bool Painting() const { return painting_; }
  bool IsInTransition() const;

 private:
  uint16_t update_count_ = 0;
  bool transparent_ = true;
  TZKTImageListLink image_link_{*this, [this](vcl::TObject* sender) { GetChange(sender); }};
  std::unique_ptr<TZKTBitmapEffectObject> back_fx_;
  bool theme_global_mode_ = false;
  bool parent_theme_mode_ = true;
  TZKTThemeMode theme_mode_ = ttmNone;
  bool painting_ = false;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
};

}  // namespace zkt
