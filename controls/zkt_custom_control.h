#pragma once
// The windowed control base of the pack: transparency through the background chain, a
// background effect, an image-list link, theme modes, focus and hot tracking with the face
// controller, and run-time moving and sizing.

#include <memory>

#include "controls/zkt_background.h"
#include "controls/zkt_base_custom_control.h"
#include "controls/zkt_control_pos_size.h"
#include "controls/zkt_face_controller_intf.h"
#include "controls/zkt_image_list_link.h"
#include "controls/zkt_theme_mode.h"
#include "platform/graphics/image_list.h"

namespace vcl {
class TFont;
}

namespace zkt {

class TZKTBevel;
class TZKT3DCaption;
class TZKTBitmapEffectObject;
class TZKTFillObject;

class TZKTCustomControl : public TZKTBaseCustomControl,
                          public IZKTBackground,
                          public IZKTFaceController,
                          public IZKTControlPosSize,
                          public IZKTThemeModeSource {
  VCL_DECLARE_CLASS(TZKTCustomControl)

  explicit TZKTCustomControl(vcl::TComponent* owner);
  ~TZKTCustomControl() override;

  // ---- Appearance ----
  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool value);
  void SetParentBackground(bool value) override;
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  bool MouseAbove() const { return mouse_above_; }
  bool FwdBackFX() const { return fwd_back_fx_; }
  void SetFwdBackFX(bool value) { fwd_back_fx_ = value; }
  TZKTBitmapEffectObject* BackFX() const { return back_fx_.get(); }
  void SetBackFX(const TZKTBitmapEffectObject* value);

  vcl::TCustomImageList* ImageList() const { return image_link_.ImageList(); }
  void SetImageList(vcl::TCustomImageList* value) { image_link_.SetImageList(value); }
  int ImageIndex() const { return image_link_.ImageIndex(); }
  void SetImageIndex(int value) { image_link_.SetImageIndex(value); }
  int ListIndex() const { return image_link_.ListIndex(); }
  void SetListIndex(int value) { image_link_.SetListIndex(value); }

  // ---- Theme ----
  TZKTThemeMode ThemeMode() const override { return theme_mode_; }
  void SetThemeMode(TZKTThemeMode value);
  bool ThemeGlobalMode() const { return theme_global_mode_; }
  void SetThemeGlobalMode(bool value);
  bool ParentThemeMode() const { return parent_theme_mode_; }
  void SetParentThemeMode(bool value);
  bool IsThemed() const;
  virtual void DoThemeChanged();

  // ---- Face controller ----
  TZKTFaceController* FaceController() const { return face_controller_; }
  void SetFaceController(TZKTFaceController* controller) override;
  virtual vcl::TFont* GetFaceFont() const;
  virtual TZKT3DCaption* GetFaceFont3D() const;
  virtual bool GetFaceTransparent() const;
  virtual bool GetFaceBorderCtlXP() const;
  virtual vcl::TColor GetFaceBackColor() const;
  virtual TZKTFillObject* GetFaceFillObject() const;
  virtual TZKTBitmapEffectObject* GetFaceBackFX() const;
  virtual bool GetFaceBorderCtl3D() const;
  virtual TZKTBevel* GetFaceBevel() const;

  // IZKTFaceController
  bool IsFocused() const override { return entered_; }
  bool IsMouseAbove() const override { return mouse_above_; }
  bool IsTransparent() const override { return transparent_; }
  bool IsCtlXP() const override { return theme_mode_ != ttmNone; }
  bool IsCtl3D() const override { return Ctl3D(); }
  bool IsEnabled() const override { return Enabled(); }
  vcl::TColor GetColor() const override { return Color(); }

  // ---- Moving and sizing ----
  bool AllowMoving() const override { return allow_move_; }
  void SetAllowMoving(bool value) override { allow_move_ = value; }
  bool AllowSizing() const override { return allow_size_; }
  void SetAllowSizing(bool value) override { allow_size_ = value; }
  bool ControlLocked() const override { return locked_; }
  void SetControlLocked(bool value) override { locked_ = value; }
  const vcl::TNotifyEvent& GetOnMove() const override { return OnMove; }
  void SetOnMove(vcl::TNotifyEvent handler) override { OnMove = std::move(handler); }
  bool AutoBring() const { return auto_bring_; }
  void SetAutoBring(bool value) { auto_bring_ = value; }
  bool SizeGrip() const { return show_grip_; }
  void SetSizeGrip(bool value);
  // Moving is refused over a windowed child.
  bool Windowed() const { return windowed_; }
  void SetWindowed(bool value) { windowed_ = value; }
  int BorderSense() const { return border_sense_; }
  void SetBorderSense(int value) { border_sense_ = static_cast<uint8_t>(value); }
  bool Moving() const { return moving_; }

  // ---- Background interface ----
  vcl::TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  bool BackDrawArea(vcl::TCanvas& canvas, vcl::TRect& dest, vcl::TPoint& src,
                    unsigned flags) override;
  bool isTransparentSet() override { return GetFaceTransparent(); }
  vcl::TPoint BackMapPoint(vcl::TPoint value) override;
  std::vector<vcl::TColor> BackBitmapPalette() override;
  void BackUpdate() override;
  vcl::TControl* BackControl(int index) override { return Controls(index); }
  int BackControlCount() override { return ControlCount(); }
  // Transparency is on and the background chain reaches a bitmap.
  virtual bool UsesParentBackground();

  // Shows the border for the current state (flat or hot) at the next paint.
  virtual void PaintFlatBorder();
  virtual void PaintHotBorder();

  void GetChange(vcl::TObject* sender) override;
  // Whether the control shows anything at design time.
  virtual bool GetEmpty() const { return false; }

  vcl::TNotifyEvent OnAfterEnter;
  vcl::TNotifyEvent OnAfterExit;
  vcl::TNotifyEvent OnMove;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void CreateParams(vcl::TCreateParams& params) override;
  void CreateWnd() override;
  void Paint() override;
  void EraseBackground(vcl::TCanvas& canvas) override;
  virtual void PaintBackground(vcl::TCanvas& canvas);
  // The non-client border of a flat control: hot while focused or under the mouse.
  virtual void PaintWindowBorder(vcl::TCanvas& windowCanvas, bool hot);
  void PaintThemedBorder(vcl::TCanvas& windowCanvas, const vcl::TRect& rect);
  void DoEnter() override;
  void DoExit() override;
  void MouseEnter() override;
  void MouseExit() override;
  void BoundsChanged(bool sized) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void Loaded() override;

  // The size grip square (client coordinates).
  vcl::TRect GripRect() const;
  // Re-runs the face controller's state for this control and shows the change.
  void FaceStateChanged();
  bool Entered() const { return entered_; }
  // Asks for a re-created window once the current message is done; nested requests of a
  // parent and its children come out as one re-creation each.
  void RequestRecreate();
  // Tells the children that the theme changed: ZKTM_THEMECHANGED to each of them.
  virtual void NotifyThemeChildren();

 private:
  // Recomputes csOpaque; true when it changed.
  bool UpdateOpaque();
  vcl::LRESULT HitTest(vcl::TMessage& message);
  void WindowMoved();
  void ThemeMessage();
  void TransparencyChanged();
  void RunPendingRecreate();

  bool auto_bring_ = true;
  bool internal_mouse_above_ = false;
  bool fwd_back_fx_ = false;
  bool mouse_above_ = false;
  bool entered_ = false;
  bool flat_ = false;
  bool transparent_ = false;
  TZKTImageListLink image_link_{*this, [this](vcl::TObject* sender) { GetChange(sender); }};
  bool allow_move_ = false;
  bool allow_size_ = false;
  bool show_grip_ = false;
  bool moving_ = false;
  vcl::TRect move_start_;
  bool windowed_ = true;
  bool locked_ = false;
  bool recreate_pending_ = false;
  uint8_t border_sense_ = 4;
  TZKTFaceController* face_controller_ = nullptr;
  std::unique_ptr<TZKTBitmapEffectObject> back_fx_;
  bool theme_global_mode_ = false;
  TZKTThemeMode theme_mode_ = ttmPlatform;
  bool parent_theme_mode_ = true;
};

}  // namespace zkt
