#pragma once
// TZKTFontListBox: the installed font families, filtered by FontOptions, optionally each drawn
// in its own face; FontName selects one. Font size lists linked to it follow its choice.

#include <functional>
#include <vector>

#include "controls/zkt_ext_list_box.h"
#include "controls/zkt_font_sources.h"

namespace zkt {

class TZKTFontSizeListBox;

class TZKTFontListBox : public TZKTExtListBox {
  VCL_DECLARE_CLASS(TZKTFontListBox)

  explicit TZKTFontListBox(vcl::TComponent* owner);
  ~TZKTFontListBox() override;

  // Filters the families (foFixedPitchOnly, foScalableOnly, foNoSymbolFonts) and draws each
  // name in its face (foDrawInFont). A change reads the families again.
  TZKTFontOptions FontOptions() const { return options_; }
  void SetFontOptions(TZKTFontOptions value);
  // The selected family; empty when none is. A name the list lacks (case ignored) selects no
  // line; the name is remembered and selected again once a re-read list has it.
  vcl::String FontName() const;
  void SetFontName(const vcl::String& value);
  // Selects a line as the base does, and makes its family the chosen one.
  void SetItemIndex(int value);
  // Reads the installed families again, keeping the chosen family selected.
  void Reload();
  // The family of a line as read, or null for a line the program added.
  const TZKTFontFamily* Family(int index) const;

  // The selected family changed, by the user or the program.
  vcl::TNotifyEvent OnFontChange;

 protected:
  void DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;
  void SelectionChanged() override;
  void Loaded() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  friend class TZKTFontSizeListBox;
  // Selects the wanted family's line (or none) and tells the linked size lists and
  // OnFontChange when the family changed.
  void SelectWanted();
  // False when a handler freed the list.
  bool FamilyChanged();

  TZKTFontOptions options_;
  bool stale_ = false;  // the options changed while the form was read
  std::vector<TZKTFontFamily> families_;
  vcl::String wanted_;  // the family the user or the program chose last
  vcl::String shown_;   // the family last announced
  std::vector<TZKTFontSizeListBox*> size_lists_;
};

}  // namespace zkt
