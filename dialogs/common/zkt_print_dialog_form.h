#pragma once
// The window the page-setup, printer-setup and print dialogs share: a modal form that hands its
// hook every message first, as a dialog procedure is, and sends itself WM_COMMAND for each
// button, so a hook sees a press before the dialog acts on it.

#include <vector>

#include "dialogs/common/zkt_print_commdlg.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/form.h"

namespace zkt {

class TZKTButton;
class TZKTComboBox;
class TZKTRadioGroup;

// A caption with an accelerator, as a window of its own so that it stays in front of a form
// laid into the dialog.
class TZKTDlgCaption : public vcl::TCustomControl {
 public:
  explicit TZKTDlgCaption(vcl::TComponent* owner) : vcl::TCustomControl(owner) {}

  // Draws in the colour when set (a warning line), else in the font's.
  void SetTextColor(vcl::TColor color);

 protected:
  void Paint() override;

 private:
  vcl::TColor textColor_ = vcl::clNone;
};

class TZKTPrintDialogForm : public vcl::TForm {
 public:
  // The owner hears WM_COMMDLG_HELP when Help is pressed.
  TZKTPrintDialogForm(LPOFNHOOKPROC hook, vcl::HWND owner, const vcl::String& caption);

  // Sends the hook the initialization message, then shows the dialog; true when it closed with
  // OK.
  bool Run(vcl::LPARAM init);
  void Dispatch(vcl::TMessage& message) override;

 protected:
  // A command the hook left to the dialog: OK checks and closes, Cancel closes, Help tells the
  // owner.
  virtual void Command(int id);
  // Whether OK may close the dialog; a refusal tells why on the warning line.
  virtual bool Accept() { return true; }
  void Warn(const vcl::String& text);
  void SendCommand(int id);

  template <typename T>
  T* Add(vcl::TWinControl* parent, int id, int left, int top, int width, int height) {
    T* control = new T(this);
    control->SetTag(id);
    control->SetBounds(left, top, width, height);
    control->SetParent(parent ? parent : this);
    return control;
  }
  TZKTDlgCaption* AddCaption(int id, const vcl::String& text, int left, int top, int width);
  // A framed group with its heading.
  void AddFrame(int id, const vcl::String& heading, const vcl::TRect& bounds);
  TZKTButton* AddButton(int id, const vcl::String& caption, int left, int top, int width = 82);
  // OK, Cancel and (shown with showHelp) Help along the bottom right, and the warning line.
  void AddDialogButtons(bool showHelp);

  // The paper's size (cmb2) and source (cmb3) in a frame at the top-left corner and the
  // orientation group (rad1) in a frame of its own, set from the device mode.
  void AddPaperControls(const vcl::TRect& paperFrame, const vcl::TRect& orientationFrame,
                        const DEVMODEW& mode);
  // The device mode with the paper, source and orientation chosen.
  DEVMODEW ChosenPaper(DEVMODEW mode) const;
  // The chosen paper upright, in hundredths of a millimetre.
  vcl::TPoint PaperSizeHmm() const;
  bool Landscape() const;
  // Called when the paper, source or orientation changes.
  virtual void PaperChanged() {}

  TZKTComboBox* paperCombo_ = nullptr;
  TZKTComboBox* sourceCombo_ = nullptr;
  TZKTRadioGroup* orientation_ = nullptr;

 private:
  LPOFNHOOKPROC hook_;
  vcl::HWND owner_;
  vcl::LPARAM init_ = 0;
  bool accepted_ = false;
  TZKTDlgCaption* warning_ = nullptr;
  // The paper of each line of the size combo, upright.
  std::vector<vcl::TPoint> paperLines_;
  std::vector<int16_t> paperIds_;
};

// Reads a whole number; false for anything else, a number too long for an int included.
bool ReadWholeNumber(const vcl::String& text, int& value);

}  // namespace zkt
