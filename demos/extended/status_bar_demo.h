#pragma once
// The live demo of the status bar from the extended section: a small editor whose bar shows
// the caret's line and column, the insert mode, the lock keys and the time, with the bar's
// options beside it.

#include <cstdint>

#include "platform/ui/form.h"

namespace zkt {
class TZKTMemo;
class TZKTStatusBar;
}  // namespace zkt

namespace panoshow {
class TShowcase;
// Status bars of a text editor, a download and a drawing program, in classic and flat frames.
void ShowStatusBarLooks(TShowcase& showcase);
}  // namespace panoshow

class TfrmTZKTStatusBar : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTStatusBar)
  explicit TfrmTZKTStatusBar(vcl::TComponent* owner) : vcl::TForm(owner) {}

  zkt::TZKTStatusBar* demo = nullptr;
  zkt::TZKTMemo* editor = nullptr;

  // The panes of the live bar, from the pane options: the caret's place, the insert mode, the
  // chosen lock keys and the time.
  void BuildPanes();
  void editorCursorPosChanged(vcl::TObject* sender);
  void editorKeyUp(vcl::TObject* sender, uint16_t& key, vcl::TShiftState shift);
  void demoPanelClick(vcl::TObject* sender, int nr);
  void bevelChange(vcl::TObject* sender, int index);
  void panesChange(vcl::TObject* sender, int index);
  void locksChange(vcl::TObject* sender);
  void simpleChange(vcl::TObject* sender);
  void gripChange(vcl::TObject* sender);
  void overwriteChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowCaret();
  void ShowInsertMode();
  bool Ticked(const char16_t* name) const;
};
