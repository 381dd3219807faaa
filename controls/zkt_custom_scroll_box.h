#pragma once
// TZKTCustomScrollBox: the platform's scroll box with a bevel for a frame (painted in the
// non-client area), transparency that shows the parent's background behind its children and
// hands it on to them, the pack's theme modes, and ZKTM_PARENTSCROLLED for its children.

#include <memory>

#include "controls/zkt_background.h"
#include "controls/zkt_theme_mode.h"
#include "core/zkt_bevel.h"
#include "platform/ui/scroll_box.h"

namespace zkt {

class TZKTCustomScrollBox : public vcl::TScrollBox,
                            public IZKTBackground,
                            public IZKTThemeModeSource {
  VCL_DECLARE_CLASS(TZKTCustomScrollBox)

  explicit TZKTCustomScrollBox(vcl::TComponent* owner);
  ~TZKTCustomScrollBox() override;

  TZKTBevel* Bevel() const { return bevel_.get(); }
  void SetBevel(const TZKTBevel* value) { bevel_->Assign(value); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool InstantUpdate() const { return instant_update_; }
  void SetInstantUpdate(bool value) { instant_update_ = value; }
  int UpdateDelta() const { return update_delta_; }
  void SetUpdateDelta(int value) { update_delta_ = static_cast<uint8_t>(value); }
  bool FullRepaint() const { return full_repaint_; }
  void SetFullRepaint(bool value) { full_repaint_ = value; }
  bool SaveResources() const { return save_resources_; }
  void SetSaveResources(bool value);
  TZKTThemeMode ThemeMode() const override { return theme_mode_; }
  void SetThemeMode(TZKTThemeMode value);
  bool ThemeGlobalMode() const { return theme_global_mode_; }
  void SetThemeGlobalMode(bool value);
  bool ParentThemeMode() const { return parent_theme_mode_; }
  void SetParentThemeMode(bool value);
  // The effective theme mode draws themed.
  bool IsThemed() const;
  // The platform has no separate style engine, so a box is never styled.
  bool IsStyled() const { return false; }

  // ---- Background interface ----
  vcl::TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  bool BackDrawArea(vcl::TCanvas& canvas, vcl::TRect& dest, vcl::TPoint& src,
                    unsigned flags) override;
  bool isTransparentSet() override { return transparent_; }
  vcl::TPoint BackMapPoint(vcl::TPoint value) override;
  std::vector<vcl::TColor> BackBitmapPalette() override;
  void BackUpdate() override;
  vcl::TControl* BackControl(int index) override { return Controls(index); }
  int BackControlCount() override { return ControlCount(); }

  // Fired for every scroll message that moved a bar.
  vcl::TNotifyEvent OnScroll;
  // Fired after the box painted its background.
  vcl::TNotifyEvent OnPaint;

 protected:
  void CreateParams(vcl::TCreateParams& params) override;
  void Dispatch(vcl::TMessage& message) override;
  void EraseBackground(vcl::TCanvas& canvas) override;
  void PaintWindow(vcl::TCanvas& canvas) override;
  void BoundsChanged(bool sized) override;
  void ScrollMessage(vcl::TControlScrollBar& bar, vcl::TMessage& message) override;
  void DefineProperties(vcl::TFiler& filer) override;
  // The parent offers a background and the box shows it.
  bool UsesBackground();
  // Windowed children outside the client area give up their windows, those inside get one.
  void ManageResources();

 private:
  void BevelChanged();
  void RepaintFrame();
  void PaintFrame(vcl::TCanvas& canvas);
  void ThemeChanged();

  std::unique_ptr<TZKTBevel> bevel_;
  bool transparent_ = false;
  bool instant_update_ = true;
  uint8_t update_delta_ = 1;
  bool full_repaint_ = false;
  bool save_resources_ = false;
  TZKTThemeMode theme_mode_ = ttmPlatform;
  bool theme_global_mode_ = false;
  bool parent_theme_mode_ = true;
  int scroll_count_ = 0;
  bool painted_once_ = false;
};

}  // namespace zkt
