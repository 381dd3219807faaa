#pragma once
// The source view the control center shows in the demo's place: a tab for each of the demo's
// files (form file, header, unit), the file read-only with line numbers and colours, and a find
// field above it that Ctrl+F reaches.

#include <vector>

#include "controls/zkt_simple_panel.h"
#include "demos/demo_sources.h"

namespace zkt {
class TZKTEdit;
class TZKTSimpleLabel;
class TZKTTabControl;
}  // namespace zkt

namespace panoshow {

class TSourceMemo;

class TDemoSourceView : public zkt::TZKTSimplePanel {
  VCL_DECLARE_CLASS(TDemoSourceView)

  explicit TDemoSourceView(vcl::TComponent* owner);

  // Shows the demo's files, its form file first; note, when not empty, heads the view.
  void ShowSources(const TDemoSources& sources, const vcl::String& note);
  // Selects the next place (forward) or the one before that holds the find field's text,
  // without regard to case, going round the file's ends; false when the file lacks it.
  bool FindNext(bool forward);
  // Puts the focus into the find field with its text selected.
  void FocusFind();

  zkt::TZKTTabControl* Tabs() const { return tabs_; }
  TSourceMemo* Memo() const { return memo_; }
  zkt::TZKTEdit* FindField() const { return find_; }
  zkt::TZKTSimpleLabel* Status() const { return status_; }
  // The note above the tabs; shown only when it says something.
  zkt::TZKTSimpleLabel* Note() const { return note_; }
  bool NoteShown() const;

 private:
  void ShowFile(int tab);
  void FindKeyDown(uint16_t& key, vcl::TShiftState shift);

  TDemoSources sources_;
  // The files in the order of their tabs.
  std::vector<const TSourceText*> files_;
  zkt::TZKTSimplePanel* note_row_ = nullptr;
  zkt::TZKTSimpleLabel* note_ = nullptr;
  zkt::TZKTTabControl* tabs_ = nullptr;
  zkt::TZKTSimplePanel* find_row_ = nullptr;
  zkt::TZKTEdit* find_ = nullptr;
  zkt::TZKTSimpleLabel* status_ = nullptr;
  TSourceMemo* memo_ = nullptr;
};

}  // namespace panoshow
