#pragma once
// A panel framed by a bevel: the bevel shrinks the area offered to the children, a windows
// mode bevel becomes the window's own border, and an optional size grip sits in the
// bottom-right corner.

#include <memory>

#include "controls/zkt_custom_panel.h"

namespace zkt {

class TZKTCustomBevelPanel : public TZKTCustomPanel {
  VCL_DECLARE_CLASS(TZKTCustomBevelPanel)

  explicit TZKTCustomBevelPanel(vcl::TComponent* owner);
  ~TZKTCustomBevelPanel() override;

  TZKTBevel* Bevel() const { return bevel_.get(); }
  // Copies value, then tells the panel (ZKTM_BEVELCHANGED).
  void SetBevel(const TZKTBevel* value);
  // A change of the bevel's mode keeps the window instead of re-creating it.
  bool NoHandleUpdate() const { return no_handle_update_; }
  void SetNoHandleUpdate(bool value) { no_handle_update_ = value; }

  void GetChange(vcl::TObject* sender) override;
  void DoThemeChanged() override;
  void NotifyThemeChildren() override;
  bool GetEmpty() const override;
  void PaintFlatBorder() override;
  void PaintHotBorder() override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  // Descendants that frame themselves with another bevel class hand in its maker; the bevel
  // is owned by the panel.
  using TBevelMaker = std::unique_ptr<TZKTBevel> (*)(vcl::TPersistent* owner);
  TZKTCustomBevelPanel(vcl::TComponent* owner, TBevelMaker makeBevel);

  void CreateParams(vcl::TCreateParams& params) override;
  void AdjustClientRect(vcl::TRect& rect) override;
  void Paint() override;
  void MouseEnter() override;
  // The face controller's bevel for the current state, else the panel's own.
  TZKTBevel& EffectiveBevel() const;
  // The border bands painted with the background, as when the panel is neither hot nor
  // focused.
  void PaintFlatBands(vcl::TCanvas& canvas);
  void PaintSizeGrip(vcl::TCanvas& canvas);
  bool UsesWindowsBorder() const;

 private:
  std::unique_ptr<TZKTBevel> bevel_;
  bool no_handle_update_ = false;
};

}  // namespace zkt
