// The window the page-setup, printer-setup and print dialogs share.

#include "dialogs/common/zkt_print_dialog_form.h"

#include <charconv>

#include "controls/zkt_button.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_group_box.h"
#include "controls/zkt_radio_group.h"
#include "platform/base/strings.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/window_system.h"

namespace zkt {

// Invalidating repaints at once, so a new warning colour shows immediately.
void TZKTDlgCaption::SetTextColor(vcl::TColor color) {
  textColor_ = color;
  Invalidate();
}

// Filling the whole client area first means a shorter new caption leaves no trace of the old one.
// The clear brush then stops the text from painting its own background.
void TZKTDlgCaption::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  canvas.Brush()->SetColor(Color());
  const vcl::TRect r = ClientRect();
  canvas.FillRect(r);
  canvas.Font()->Assign(Font());
  // clNone is the unset value, in which the control's own font colour is kept.
  if (textColor_ != vcl::clNone) canvas.Font()->SetColor(textColor_);
  canvas.Brush()->SetStyle(vcl::bsClear);
  vcl::TRect text = r;
  canvas.DrawText(Caption(), text, vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
}

// TForm gets no owner; the HWND owner is kept only to send it the help message.
TZKTPrintDialogForm::TZKTPrintDialogForm(LPOFNHOOKPROC hook, vcl::HWND owner,
                                         const vcl::String& caption)
    : vcl::TForm(nullptr), hook_(hook), owner_(owner) {
  SetBorderStyle(vcl::bsDialog);
  SetBorderIcons({vcl::biSystemMenu});
  SetCaption(caption);
}

// init_ is stored before WM_INITDIALOG so Help can pass the same value to the owner. If the hook
// frees the form during that message, Run returns false without touching members. The result needs
// both mrOk and accepted_, which only Command sets after Accept agrees.
bool TZKTPrintDialogForm::Run(vcl::LPARAM init) {
  const auto alive = Watch();
  init_ = init;
  vcl::TWindowSystem::Current().SendMessage(Handle(), WM_INITDIALOG, 0, init);
  if (!alive) return false;
  return ShowModal() == vcl::mrOk && accepted_;
}

// Once the window exists, the hook sees every message first. A nonzero return means it handled the
// message; that value becomes the result and the form does nothing more.
void TZKTPrintDialogForm::Dispatch(vcl::TMessage& message) {
  if (hook_ && HandleAllocated()) {
    const auto alive = Watch();
    const uintptr_t handled = hook_(Handle(), message.Msg, message.WParam, message.LParam);
    // The hook may have destroyed the form, after which no member may be touched.
    if (!alive) return;
    if (handled) {
      message.Result = static_cast<vcl::LRESULT>(handled);
      return;
    }
  }
  switch (message.Msg) {
    case WM_INITDIALOG:
      // WM_INITDIALOG is for the hook only; the form does nothing with it.
      return;
    case vcl::WM_COMMAND:
      // Only a zero high word is acted on, as SendCommand sends; a WParam of 0x00010002 carries
      // notification 1 and is ignored. The low word is the control id.
      if ((message.WParam >> 16) == 0) Command(static_cast<int>(message.WParam & 0xFFFF));
      return;
    case vcl::WM_CLOSE:
      // Closing the window counts as Cancel only while the form is modal; otherwise the close is
      // swallowed.
      if (FormState().Contains(vcl::fsModal)) SetModalResult(vcl::mrCancel);
      return;
    default:
      vcl::TForm::Dispatch(message);
  }
}

void TZKTPrintDialogForm::Command(int id) {
  if (id == IDOK) {
    // Accept may free the form through a handler, so alive is checked before accepted_ is written.
    const auto alive = Watch();
    const bool accepted = Accept();
    if (!alive || !accepted) return;
    accepted_ = true;
    SetModalResult(vcl::mrOk);
  } else if (id == IDCANCEL) {
    SetModalResult(vcl::mrCancel);
  } else if (id == pshHelp && owner_) {
    vcl::TWindowSystem::Current().SendMessage(owner_, WM_COMMDLG_HELP, 0, init_);
  }
}

// Buttons route through here, so a press arrives as WM_COMMAND through Dispatch and the hook sees
// it first. The high word is zero so Dispatch accepts it.
void TZKTPrintDialogForm::SendCommand(int id) {
  vcl::TWindowSystem::Current().SendMessage(Handle(), vcl::WM_COMMAND,
                                            static_cast<vcl::WPARAM>(id & 0xFFFF), 0);
}

// Warnings made before AddDialogButtons creates the line are dropped.
void TZKTPrintDialogForm::Warn(const vcl::String& text) {
  if (warning_) warning_->SetCaption(text);
}

TZKTDlgCaption* TZKTPrintDialogForm::AddCaption(int id, const vcl::String& text, int left, int top,
                                                int width) {
  // Each caption is 18 high and, like every added control, carries its id as the tag.
  auto* caption = Add<TZKTDlgCaption>(this, id, left, top, width, 18);
  caption->SetCaption(text);
  return caption;
}

void TZKTPrintDialogForm::AddFrame(int id, const vcl::String& heading, const vcl::TRect& bounds) {
  auto* frame =
      Add<TZKTGroupBox>(this, id, bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  frame->SetCaption(heading);
}

TZKTButton* TZKTPrintDialogForm::AddButton(int id, const vcl::String& caption, int left, int top,
                                           int width) {
  auto* button = Add<TZKTButton>(this, id, left, top, width, 25);
  button->SetCaption(caption);
  // A click only sends a command, so the hook can take it before the dialog acts.
  button->OnClick = [this, id](vcl::TObject*) { SendCommand(id); };
  return button;
}

void TZKTPrintDialogForm::AddDialogButtons(bool showHelp) {
  // Reads the client size, so the size must be set first. With width 432 and no Help, Cancel sits
  // at x 344 and OK at 262. With Help, Help is at 344, Cancel at 262 and OK at 180.
  const int top = ClientHeight() - 37;
  int right = ClientWidth() - 12;
  if (showHelp) {
    AddButton(pshHelp, u"&Help", right - 76, top, 76);
    right -= 82;
  }
  AddButton(IDCANCEL, u"Cancel", right - 76, top, 76)->SetCancel(true);
  AddButton(IDOK, u"OK", right - 158, top, 76)->SetDefault(true);
  // The warning line spans the width just above the buttons. It is created last, so Warn does
  // nothing until this call.
  warning_ = AddCaption(stc5, u"", 12, top - 26, ClientWidth() - 24);
  warning_->SetTextColor(vcl::clMaroon);
}

void TZKTPrintDialogForm::AddPaperControls(const vcl::TRect& paperFrame,
                                           const vcl::TRect& orientationFrame,
                                           const DEVMODEW& mode) {
  AddFrame(grp1 + 1, u"Paper", paperFrame);
  const int x = paperFrame.Left + 12, y = paperFrame.Top + 22;
  const int comboWidth = paperFrame.Width() - 92;
  AddCaption(0, u"Si&ze:", x, y + 2, 64);
  paperCombo_ = Add<TZKTComboBox>(this, cmb2, x + 68, y, comboWidth, 22);
  paperCombo_->SetStyle(csDropDownList);
  AddCaption(0, u"&Source:", x, y + 30, 64);
  sourceCombo_ = Add<TZKTComboBox>(this, cmb3, x + 68, y + 28, comboWidth, 22);
  sourceCombo_->SetStyle(csDropDownList);
  sourceCombo_->Items()->Add(u"Automatically select");
  sourceCombo_->Items()->Add(u"Manual feed");
  sourceCombo_->SetItemIndex(mode.dmDefaultSource == DMBIN_MANUAL ? 1 : 0);

  // The device mode's sizes are in tenths of a millimetre; times 10 gives the hundredths the paper
  // table uses, so 2100 becomes 21000.
  const int width = mode.dmPaperWidth * 10, length = mode.dmPaperLength * 10;
  // The paper is looked up by id when DM_PAPERSIZE is set, else by size. A size matching no
  // standard paper gets its own Custom line ahead of the standard ones.
  const TZKTPaper* current = (mode.dmFields & DM_PAPERSIZE) ? PaperOfId(mode.dmPaperSize) : nullptr;
  if (!current && width > 0 && length > 0) current = PaperOfSize(width, length);
  if (!current && width > 0 && length > 0) {
    // A paper of the printer's own: its line comes first.
    paperLines_.push_back({width, length});
    paperIds_.push_back(DMPAPER_USER);
    paperCombo_->Items()->Add(u"Custom (" + vcl::IntToStr(width / 100) + u" x " +
                              vcl::IntToStr(length / 100) + u" mm)");
  }
  for (const TZKTPaper& paper : StandardPapers()) {
    paperLines_.push_back({paper.WidthHmm, paper.LengthHmm});
    paperIds_.push_back(paper.Id);
    paperCombo_->Items()->Add(paper.Name);
  }
  int line = 0;
  for (size_t i = 0; i < paperIds_.size(); ++i)
    if (current ? paperIds_[i] == current->Id : paperIds_[i] == DMPAPER_USER)
      line = static_cast<int>(i);
  paperCombo_->SetItemIndex(line);

  orientation_ = Add<TZKTRadioGroup>(this, rad1, orientationFrame.Left, orientationFrame.Top,
                                     orientationFrame.Width(), orientationFrame.Height());
  orientation_->SetCaption(u"Orientation");
  orientation_->Items()->Add(u"P&ortrait");
  orientation_->Items()->Add(u"L&andscape");
  orientation_->SetItemIndex(mode.dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0);

  // Handlers are attached after the first selections, so setting them up does not call
  // PaperChanged.
  paperCombo_->OnChange = [this](vcl::TObject*) { PaperChanged(); };
  sourceCombo_->OnChange = [this](vcl::TObject*) { PaperChanged(); };
  orientation_->OnChange = [this](vcl::TObject*, int) { PaperChanged(); };
}

vcl::TPoint TZKTPrintDialogForm::PaperSizeHmm() const {
  const int line = paperCombo_ ? paperCombo_->ItemIndex() : -1;
  // With no combo or no valid line, the size falls back to 21000 x 29700.
  if (line < 0 || line >= static_cast<int>(paperLines_.size())) return {21000, 29700};
  return paperLines_[line];
}

bool TZKTPrintDialogForm::Landscape() const {
  return orientation_ && orientation_->ItemIndex() == 1;
}

// Works on a copy and returns it. The size goes back to tenths, so 21000 becomes 2100. The field
// bits are always added, even when a combo is missing and its value was left as given.
DEVMODEW TZKTPrintDialogForm::ChosenPaper(DEVMODEW mode) const {
  const int line = paperCombo_ ? paperCombo_->ItemIndex() : -1;
  if (line >= 0 && line < static_cast<int>(paperLines_.size())) {
    mode.dmPaperSize = paperIds_[line];
    mode.dmPaperWidth = static_cast<int16_t>(paperLines_[line].X / 10);
    mode.dmPaperLength = static_cast<int16_t>(paperLines_[line].Y / 10);
  }
  // Orientation is always written; without the group it is portrait.
  mode.dmOrientation = Landscape() ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  if (sourceCombo_)
    mode.dmDefaultSource = sourceCombo_->ItemIndex() == 1 ? DMBIN_MANUAL : DMBIN_AUTO;
  mode.dmFields |=
      DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE;
  return mode;
}

bool ReadWholeNumber(const vcl::String& text, int& value) {
  // Blanks are trimmed and from_chars must consume the whole text, so " 42 " reads 42 while "12a"
  // and "4.2" fail. A leading minus is read but a plus is not, and an overflow fails with an
  // error.
  const std::string digits = vcl::StringToUtf8(vcl::Trim(text));
  if (digits.empty()) return false;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size();
}

}  // namespace zkt
