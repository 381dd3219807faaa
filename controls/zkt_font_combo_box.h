#pragma once
// TZKTFontComboBox: a combo of the installed font families, the ones chosen lately first above
// a separator, each line drawn in its own face on request (foDrawInFont). Typing completes a
// family's name; the font is taken when a line is accepted, on Enter and when the focus leaves.

#include <vector>

#include "controls/zkt_custom_combo_box.h"
#include "controls/zkt_font_sources.h"

namespace zkt {

class TZKTFontSizeComboBox;

class TZKTFontComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTFontComboBox)

  explicit TZKTFontComboBox(vcl::TComponent* owner);
  ~TZKTFontComboBox() override;

  TZKTFontOptions FontOptions() const { return font_options_; }
  // Reads the families again through the new filters.
  void SetFontOptions(TZKTFontOptions value);
  // How many fonts chosen lately lead the list; 0 shows none.
  int MRUCount() const { return mru_count_; }
  void SetMRUCount(int value);
  // The fonts the user chose lately, the latest first; this combo's own. A program that keeps
  // them between runs gives them back (at most MRUCount are kept).
  const std::vector<vcl::String>& RecentFonts() const { return recent_; }
  void SetRecentFonts(const std::vector<vcl::String>& value);
  // The family shown; a name that is no listed family is refused (the font stays).
  vcl::String FontName() const { return font_name_; }
  void SetFontName(const vcl::String& value);
  // Reads the families again (fonts installed meanwhile).
  void RefreshFonts();

  vcl::TNotifyEvent OnFontChange;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Loaded() override;
  void DoExit() override;
  void KeyPress(char16_t& key) override;
  bool AcceptDropContent() override;
  void DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                    vcl::TOwnerDrawState state) override;

 private:
  friend class TZKTFontSizeComboBox;

  void FillLines();
  // The family of that name in the list (case ignored); nullptr when none.
  const TZKTFontFamily* Family(vcl::StringView name) const;
  // Takes the shown text as the font; user: a choice of the user's, kept as recent. False
  // when a handler freed the combo.
  bool CommitText(bool user);
  void Remember(const vcl::String& family);
  void ShowFont(bool firstLine);
  void AddSizeCombo(TZKTFontSizeComboBox* combo);
  void RemoveSizeCombo(TZKTFontSizeComboBox* combo);

  TZKTFontOptions font_options_;
  int mru_count_ = 5;
  std::vector<TZKTFontFamily> families_;
  std::vector<vcl::String> recent_;
  vcl::String font_name_;
  // Lines of recent fonts leading the list.
  int shown_recent_ = 0;
  // The font changed by stepping or typing a prefix; kept as recent when the choice ends.
  bool stepped_ = false;
  std::vector<TZKTFontSizeComboBox*> size_combos_;
};

}  // namespace zkt
