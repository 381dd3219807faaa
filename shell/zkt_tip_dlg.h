#pragma once
// The tip-of-the-day dialog: a light-yellow panel with a bulb, a title and one tip, buttons to
// step to the next and the previous tip and a "Show tips at every start" check box. Tips come
// in random or in list order, never twice in one showing, and the tips shown can be walked back.

#include <functional>
#include <memory>
#include <vector>

#include "core/zkt_base_dialog.h"

namespace vcl {
class TStrings;
class TStringList;
}  // namespace vcl

namespace zkt {

class TZKTBitmapList;

enum TZKTTipsDialogMode { moNormal, moStart };
VCL_ENUM_IDENTS(TZKTTipsDialogMode, moNormal, moStart)

// Answers a number from 0 to count - 1.
using TZKTTipRandom = std::function<int(int count)>;
// The help button asks for the help of helpContext.
using TZKTTipHelpEvent = std::function<void(vcl::TObject* sender, int helpContext)>;

// The dialog's bulb ("ZKTBMPTIP", 30 x 40), keyed by its red ground, as the only item of a new
// list owned by owner.
TZKTBitmapList* NewTipBulbList(vcl::TComponent* owner);

class TZKTTipDlg : public TZKTBaseDialog {
  VCL_DECLARE_CLASS(TZKTTipDlg)

  explicit TZKTTipDlg(TComponent* owner);
  ~TZKTTipDlg() override;

  // The title above the tip; empty shows "Tip...".
  const String& CaptionHeader() const { return caption_header_; }
  void SetCaptionHeader(const String& value) { caption_header_ = value; }
  // The help button's caption; empty shows "&Help".
  const String& CaptionHelp() const { return caption_help_; }
  void SetCaptionHelp(const String& value) { caption_help_ = value; }
  // One tip a line; lines that are blank after trimming disappear at every change.
  vcl::TStrings* Tips() const;
  void SetTips(const vcl::TStrings* value);
  int TipsCount() const;
  // The tip shown first; ignored unless it is an index of Tips.
  int FirstHintNumber() const { return first_; }
  void SetFirstHintNumber(int value) { first_ = value; }
  // Whether moStart shows the dialog; follows the check box after each showing.
  bool ShowAtStart() const { return show_start_; }
  void SetShowAtStart(bool value) { show_start_ = value; }
  // Hides the check box, and the dialog then leaves ShowAtStart alone.
  bool HideShowAtStart() const { return hide_; }
  void SetHideShowAtStart(bool value) { hide_ = value; }
  TZKTTipsDialogMode Mode() const { return mode_; }
  void SetMode(TZKTTipsDialogMode value) { mode_ = value; }
  // Above 0 the help button shows.
  int HelpContext() const { return help_context_; }
  void SetHelpContext(int value) { help_context_ = value; }
  bool ShowRandom() const { return show_random_; }
  void SetShowRandom(bool value) { show_random_ = value; }

  // The random order's draw; empty: the dialog's own generator.
  void SetRandomSource(TZKTTipRandom source);

  bool Execute() override { return ExecuteEnh(nullptr, mode_); }
  // Shows the dialog placed inside main (nullptr: by RelatePos); true when closed with OK.
  // Nothing shows, and the answer is false, for moStart without ShowAtStart and for no tips.
  bool ExecuteEnh(const vcl::TControl* main, TZKTTipsDialogMode mode);

  // While the dialog shows: the tips shown in showing order, and the place in them of the one
  // shown now; empty and 0 otherwise.
  std::vector<int> History() const;
  int ActualPos() const;

  TZKTTipHelpEvent OnHelp;

 private:
  struct TShowing;
  void CleanTips();
  void FirstShow(TShowing& showing);
  void NextTip(TShowing& showing);
  void PreviousTip(TShowing& showing);
  void ShowTip(const TShowing& showing, int index) const;
  void EnableSteps(const TShowing& showing) const;
  int Draw(int count);

  String caption_header_;
  String caption_help_;
  std::unique_ptr<vcl::TStringList> tips_;
  int first_ = -1;
  bool show_start_ = false;
  bool hide_ = false;
  TZKTTipsDialogMode mode_ = moNormal;
  int help_context_ = 0;
  bool show_random_ = true;
  TZKTTipRandom random_;
  TShowing* showing_ = nullptr;
};

}  // namespace zkt
