#pragma once
// Live demos of the outlines of windowed controls: panels and buttons cut to a shape or to a
// picture, whose cut-off parts let clicks through to the page behind them.

#include "platform/ui/form.h"

namespace vcl {
class TBitmap;
}

namespace zkt {
class TZKTButton;
class TZKTControlShape;
class TZKTSimpleLabel;
class TZKTSimplePanel;
}  // namespace zkt

namespace panoshow {
// The pack's classes the form files of these pages name.
void RegisterControlShapeDemoClasses();
}  // namespace panoshow

// A flower of our own on fuchsia for the picture outlines, w x h.
void DrawFlowerPicture(vcl::TBitmap& picture, int w, int h);

class TfrmTZKTPanelShape : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTPanelShape)
  explicit TfrmTZKTPanelShape(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTControlShape* demo = nullptr;
  void outlineChange(vcl::TObject* sender, int index);
  void borderChange(vcl::TObject* sender, int index);
  void activeChange(vcl::TObject* sender);

  int PanelClicks() const { return panel_clicks_; }
  int FieldClicks() const { return field_clicks_; }

 protected:
  void Loaded() override;

 private:
  void ShowCounts();

  zkt::TZKTSimpleLabel* counts_ = nullptr;
  int panel_clicks_ = 0;
  int field_clicks_ = 0;
};

class TfrmTZKTWndButtonShape : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTWndButtonShape)
  explicit TfrmTZKTWndButtonShape(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTControlShape* demo = nullptr;
  void liveClick(vcl::TObject* sender);
  void outlineChange(vcl::TObject* sender, int index);
  void borderChange(vcl::TObject* sender, int index);
  void activeChange(vcl::TObject* sender);

  int Presses() const { return presses_; }
  int FieldClicks() const { return field_clicks_; }

 protected:
  void Loaded() override;

 private:
  void ShowCounts();

  zkt::TZKTSimpleLabel* counts_ = nullptr;
  int presses_ = 0;
  int field_clicks_ = 0;
};
