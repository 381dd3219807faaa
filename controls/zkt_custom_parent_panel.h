#pragma once
// A bevel panel that keeps its painted background in a buffer the size of the control and
// hands it to transparent children: a tiled image-list picture, or the parent's background
// with the panel's background effect applied once. On a form hosted in a form display it can
// take its background from the display instead.

#include <memory>

#include "controls/zkt_custom_bevel_panel.h"

namespace vcl {
class TBitmap;
}

namespace zkt {

class TZKTCustomParentPanel : public TZKTCustomBevelPanel {
  VCL_DECLARE_CLASS(TZKTCustomParentPanel)

  explicit TZKTCustomParentPanel(vcl::TComponent* owner);
  ~TZKTCustomParentPanel() override;

  // Copy from the buffer without selecting its palette (true colour makes both the same).
  bool QuickDraw() const { return quick_draw_; }
  void SetQuickDraw(bool value) { quick_draw_ = value; }
  // A transparent panel on a form hosted in a form display shows the display's background.
  bool FDSupport() const { return fd_support_; }
  void SetFDSupport(bool value);
  // The background effect is applied once, into the buffer, and children see it there.
  bool BackFXPass() const { return FwdBackFX(); }
  void SetBackFXPass(bool value);

  bool Empty() const { return GetEmpty(); }
  bool GetEmpty() const override;
  // The image link names no picture the list holds.
  bool IMLEmpty() const;
  // The buffer, or nullptr; in the control's own coordinates.
  const vcl::TBitmap* BackBuffer() const { return back_.get(); }

  // Rebuilds the buffer; without force a buffer that still covers the client area is kept.
  virtual void UpdateBackBuffer(bool force);

  // ---- Background interface ----
  vcl::TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  vcl::TPoint BackMapPoint(vcl::TPoint value) override;
  bool BackDrawArea(vcl::TCanvas& canvas, vcl::TRect& dest, vcl::TPoint& src,
                    unsigned flags) override;
  void BackUpdate() override;
  bool UsesParentBackground() override;

  void SetTransparent(bool value) override;
  void GetChange(vcl::TObject* sender) override;

 protected:
  TZKTCustomParentPanel(vcl::TComponent* owner, TBevelMaker makeBevel);

  void Loaded() override;
  void Paint() override;
  void PaintBackground(vcl::TCanvas& canvas) override;
  void BoundsChanged(bool sized) override;

  // The display's background is what the panel shows (see FDSupport).
  bool InFormDisplayCase() const;
  // The form display hosting the panel's form, when it offers a background.
  TZKTCustomControl* OfferingFormDisplay() const;
  // The buffer still covers the client rectangle.
  bool BufferCoversClient() const;
  void DropBuffer();
  // The buffer becomes a copy of the background under the panel, with the effect applied;
  // dropped when no background is available.
  void CopyBackgroundIntoBuffer();
  std::unique_ptr<vcl::TBitmap>& Buffer() { return back_; }

 private:
  bool quick_draw_ = false;
  bool fd_support_ = false;
  std::unique_ptr<vcl::TBitmap> back_;
};

}  // namespace zkt
