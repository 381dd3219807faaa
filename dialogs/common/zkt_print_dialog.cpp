// The pack's print and printer-setup dialogs.

#include "dialogs/common/zkt_print_dialog.h"

#include <algorithm>
#include <memory>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_printer_combo_box.h"
#include "controls/zkt_radio_group.h"
#include "dialogs/common/zkt_print_dialog_form.h"
#include "platform/base/strings.h"
#include "platform/ui/cups_job.h"
#include "platform/ui/printer.h"
#include "platform/ui/std_controls/message_box.h"

namespace zkt {

namespace {

// Upper bound for the copies field. ReadPrintChoices refuses 0, negatives and anything above this,
// so the stored count always fits the 16-bit nCopies.
constexpr int kMaxCopies = 9999;
// Largest value a 16-bit page field holds. It is the top of the allowed page range whenever the
// caller's nMaxPage is not above nMinPage.
constexpr int kMaxPageNumber = 0xFFFF;

// The PD_PRINTSETUP flag decides at construction whether the form gets the paper controls or the
// range and copies controls. Accept then writes the choice back into the caller's structure.
class TZKTPrintForm : public TZKTPrintDialogForm {
 public:
  // The caption and hook are picked from the flags before the body runs. names_ and mode_ come
  // from the caller's blocks, falling back to the current printer's when a block can't be read.
  // Both must be set before the Build call, because the printer combo, the paper controls and the
  // copies field read them.
  explicit TZKTPrintForm(PRINTDLGW& pd)
      : TZKTPrintDialogForm(Hook(pd), pd.hwndOwner,
                            pd.Flags & PD_PRINTSETUP ? u"Printer Setup" : u"Print"),
        pd_(pd),
        setup_((pd.Flags & PD_PRINTSETUP) != 0) {
    const std::optional<TZKTDeviceNames> names = ReadDeviceNames(pd.hDevNames);
    names_ = names.value_or(PrinterNames(vcl::Printer()));
    mode_ = ReadDevMode(pd.hDevMode).value_or(PrinterDevMode(vcl::Printer()));
    if (setup_)
      BuildSetupControls();
    else
      BuildPrintControls();
    // printer_ is created inside either Build call, so this check must stay after them;
    // PD_NOWARNING silences the note.
    if (printer_->Queues().empty() && !(pd.Flags & PD_NOWARNING))
      Warn(u"No printer is installed: pages go to a PDF file in the documents folder.");
  }

 protected:
  void Command(int id) override {
    // psh2 is the Properties button. It is handled here and never reaches the base, which keeps
    // only the OK, Cancel and Help handling.
    if (id == psh2) {
      ShowProperties();
      return;
    }
    TZKTPrintDialogForm::Command(id);
  }

  // Reached on OK through the base Command, and a false return keeps the dialog open. In setup
  // mode the range and copies controls don't exist, so nothing is read from them.
  bool Accept() override {
    if (!setup_ && !ReadPrintChoices()) return false;
    // The printer shown is the one chosen; without queues that is the PDF file.
    names_ = PrinterNames(printer_->PrinterName());
    // Default is true only when a real line is selected and it is the default one. With ItemIndex
    // -1 it stays false even if DefaultIndex is also -1.
    names_.Default =
        printer_->ItemIndex() >= 0 && printer_->ItemIndex() == printer_->DefaultIndex();
    // New blocks replace the caller's handles. In setup mode the device mode also takes the chosen
    // paper, source and orientation, and in both modes its device name becomes the chosen printer.
    pd_.hDevNames = DeviceNamesBlock(names_);
    DEVMODEW mode = setup_ ? ChosenPaper(mode_) : mode_;
    SetDevModeName(mode, names_.Device);
    pd_.hDevMode = DevModeBlock(mode);
    return true;
  }

 private:
  // Only the hook matching the mode is used, and only when its enable flag is set; otherwise the
  // form runs without a hook.
  static LPOFNHOOKPROC Hook(const PRINTDLGW& pd) {
    if (pd.Flags & PD_PRINTSETUP) return pd.Flags & PD_ENABLESETUPHOOK ? pd.lpfnSetupHook : nullptr;
    return pd.Flags & PD_ENABLEPRINTHOOK ? pd.lpfnPrintHook : nullptr;
  }

  // width is the frame's width and the combo's width is derived from it. For example, 408 gives a
  // 224-wide combo and puts Properties at x 312, right of the combo.
  void AddPrinterControls(int width) {
    AddFrame(grp1 + 3, u"Printer", vcl::Bounds(12, 8, width, 80));
    AddCaption(0, u"&Name:", 24, 32, 50);
    printer_ = Add<TZKTPrinterComboBox>(this, cmb4, 78, 30, width - 184, 22);
    printer_->SetPrinterName(names_.Device);
    AddButton(psh2, u"P&roperties...", width - 96, 29, 96);
  }

  void BuildSetupControls() {
    SetClientWidth(432);
    SetClientHeight(289);
    AddPrinterControls(408);
    // Starts empty and is filled by tellWhere at once and again on each printer change, so it
    // always names the current queue or the PDF file.
    auto* where = AddCaption(0, u"", 78, 58, 330);
    const auto tellWhere = [this, where] {
      const vcl::String queue = printer_->PrinterName();
      where->SetCaption(queue.empty() ? vcl::String(u"Where: a PDF file in the documents folder")
                                      : u"Where: the print queue " + queue);
    };
    tellWhere();
    printer_->OnChange = [tellWhere](vcl::TObject*) { tellWhere(); };
    // The paper frame sits at the left and the orientation frame to its right, both below the
    // printer frame; mode_ gives their first selections.
    AddPaperControls(vcl::Bounds(12, 96, 290, 86), vcl::Bounds(310, 96, 110, 86), mode_);
    AddDialogButtons((pd_.Flags & PD_SHOWHELP) != 0);
  }

  void BuildPrintControls() {
    SetClientWidth(432);
    SetClientHeight(302);
    AddPrinterControls(408);
    toFile_ = Add<TZKTCheckBox>(this, chx1, 78, 58, 200, 20);
    toFile_->SetCaption(u"Print to &file");
    toFile_->SetChecked((pd_.Flags & PD_PRINTTOFILE) != 0);
    toFile_->SetVisible(!(pd_.Flags & PD_HIDEPRINTTOFILE));
    toFile_->SetEnabled(!(pd_.Flags & PD_DISABLEPRINTTOFILE));

    // Items are added in this order so that indexes 0, 1 and 2 mean All, Selection and Pages;
    // ReadPrintChoices relies on 1 and 2.
    range_ = Add<TZKTRadioGroup>(this, rad1, 12, 94, 250, 96);
    range_->SetCaption(u"Print range");
    range_->Items()->Add(u"&All");
    range_->Items()->Add(u"S&election");
    range_->Items()->Add(u"&Pages");
    // Selection wins when both flags are set; with neither flag, All is chosen.
    range_->SetItemIndex(pd_.Flags & PD_SELECTION ? 1 : pd_.Flags & PD_PAGENUMS ? 2 : 0);
    range_->Buttons()[1]->SetEnabled(!(pd_.Flags & PD_NOSELECTION));
    range_->Buttons()[2]->SetEnabled(!(pd_.Flags & PD_NOPAGENUMS));
    // The pages' bounds on the line of their button.
    AddCaption(0, u"&from:", 96, 164, 34);
    from_ = Add<TZKTEdit>(this, edt1, 132, 162, 46, 22);
    AddCaption(0, u"&to:", 186, 164, 20);
    to_ = Add<TZKTEdit>(this, edt2, 208, 162, 46, 22);
    // A zero page number leaves the field empty instead of showing 0.
    if (pd_.nFromPage) from_->SetText(vcl::IntToStr(pd_.nFromPage));
    if (pd_.nToPage) to_->SetText(vcl::IntToStr(pd_.nToPage));
    for (TZKTEdit* edit : {from_, to_}) {
      edit->SetEnabled(!(pd_.Flags & PD_NOPAGENUMS));
      // Typing a page chooses the pages.
      edit->OnChange = [this](vcl::TObject*) {
        // Typing only switches to Pages when a field has text, so clearing both fields leaves the
        // range as it was.
        if (range_->ItemIndex() != 2 && !(from_->Text().empty() && to_->Text().empty()))
          range_->SetItemIndex(2);
      };
    }

    AddFrame(grp1 + 4, u"Copies", vcl::Bounds(270, 94, 150, 96));
    AddCaption(0, u"Number of &copies:", 282, 112, 126);
    copies_ = Add<TZKTEdit>(this, edt3, 282, 134, 56, 22);
    // A caller count above zero wins. Otherwise the device mode's copies are used, floored at 1,
    // so a dmCopies of 0 shows 1.
    copies_->SetText(
        vcl::IntToStr(pd_.nCopies > 0 ? pd_.nCopies : std::max<int>(1, mode_.dmCopies)));
    collate_ = Add<TZKTCheckBox>(this, chx2, 346, 135, 70, 20);
    collate_->SetCaption(u"C&ollate");
    collate_->SetChecked((pd_.Flags & PD_COLLATE) != 0);
    AddDialogButtons((pd_.Flags & PD_SHOWHELP) != 0);
  }

  // The range, pages, copies and the two boxes into the structure; false with a warning when a
  // number is wrong. Page numbers are 16 bits wide: a larger one is refused, never cut.
  bool ReadPrintChoices() {
    int copies = 0;
    // Copies are checked first, so a bad copies field is reported even when the pages are also
    // wrong.
    if (!ReadWholeNumber(copies_->Text(), copies) || copies < 1 || copies > kMaxCopies) {
      Warn(u"Enter a number of copies from 1 to " + vcl::IntToStr(kMaxCopies) + u".");
      return false;
    }
    const int range = range_->ItemIndex();
    int from = pd_.nFromPage, to = pd_.nToPage;
    if (range == 2) {
      // When nMaxPage is above nMinPage, the allowed range is min to max with min raised to at
      // least 1; nMinPage 0 and nMaxPage 12 give 1 to 12. Otherwise the range is 1 to
      // kMaxPageNumber.
      const int low = pd_.nMaxPage > pd_.nMinPage ? std::max<int>(1, pd_.nMinPage) : 1;
      const int high = pd_.nMaxPage > pd_.nMinPage ? pd_.nMaxPage : kMaxPageNumber;
      const bool haveFrom = ReadWholeNumber(from_->Text(), from);
      // An empty or unreadable "to" means a single page, so "5" and "" give 5 to 5.
      if (!ReadWholeNumber(to_->Text(), to)) to = from;
      // Every bound is checked before the 16-bit casts below, so no value is truncated. Outside
      // Pages, from and to keep the caller's values.
      if (!haveFrom || from < low || from > high || to < from || to > high) {
        Warn(u"Enter pages from " + vcl::IntToStr(low) + u" to " + vcl::IntToStr(high) +
             u", the first not after the last.");
        return false;
      }
    }
    // The four flags this dialog owns are cleared and then set from the controls; all other caller
    // flags pass through unchanged.
    uint32_t flags = pd_.Flags & ~(PD_SELECTION | PD_PAGENUMS | PD_COLLATE | PD_PRINTTOFILE);
    if (range == 1) flags |= PD_SELECTION;
    if (range == 2) flags |= PD_PAGENUMS;
    if (collate_->Checked()) flags |= PD_COLLATE;
    // A hidden box never sets print-to-file, even if it started checked.
    if (toFile_->Checked() && toFile_->Visible()) flags |= PD_PRINTTOFILE;
    pd_.Flags = flags;
    pd_.nFromPage = static_cast<uint16_t>(from);
    pd_.nToPage = static_cast<uint16_t>(to);
    pd_.nCopies = static_cast<uint16_t>(copies);
    return true;
  }

  // What the print system tells of the chosen printer.
  void ShowProperties() {
    vcl::String text;
    // An empty device name means the PDF fallback, with no queue to ask.
    if (names_.Device.empty()) {
      text = u"Pages are written to a PDF file in the documents folder.";
    } else {
      text = u"Print queue: " + names_.Device;
      try {
        // The sizes are in hundredths of a millimetre, so dividing by 100 shows whole millimetres:
        // 21000 x 29700 shows as 210 x 297.
        const vcl::TPaperSetup paper = vcl::CupsPaperSetup(vcl::StringToUtf8(names_.Device));
        text += u"\nPaper: " + vcl::IntToStr(paper.WidthHmm / 100) + u" x " +
                vcl::IntToStr(paper.LengthHmm / 100) + u" mm\nResolution: " +
                vcl::IntToStr(paper.Dpi) + u" dpi";
      } catch (const vcl::EPrinter&) {
        // A failed query is told in the box instead of leaving the method.
        text += u"\nThe print system does not know this printer now.";
      }
    }
    vcl::MessageBox(text, u"Printer Properties", vcl::MB_OK | vcl::MB_ICONINFORMATION);
  }

  // The caller's structure, which Accept and ReadPrintChoices write into directly; PrintDlgW holds
  // it for the form's whole run.
  PRINTDLGW& pd_;
  const bool setup_;
  TZKTDeviceNames names_;
  DEVMODEW mode_;
  // Filled by the Build methods. toFile_, range_, from_, to_, copies_ and collate_ stay null in
  // setup mode, where ReadPrintChoices is never called.
  TZKTPrinterComboBox* printer_ = nullptr;
  TZKTCheckBox* toFile_ = nullptr;
  TZKTRadioGroup* range_ = nullptr;
  TZKTEdit* from_ = nullptr;
  TZKTEdit* to_ = nullptr;
  TZKTEdit* copies_ = nullptr;
  TZKTCheckBox* collate_ = nullptr;
};

}  // namespace

bool PrintDlgW(PRINTDLGW* pd) {
  // A null pointer or any lStructSize other than 66 returns false without showing anything.
  if (!pd || pd->lStructSize != 66) return false;
  auto form = std::make_unique<TZKTPrintForm>(*pd);
  // The watch is taken before Run so that freeing the form from inside, by a hook or handler, can
  // be seen afterwards.
  const auto alive = form->Watch();
  const bool chosen = form->Run(reinterpret_cast<vcl::LPARAM>(pd));
  // Something freed the dialog while it ran: nothing is left to free.
  if (!alive) (void)form.release();
  return chosen;
}

}  // namespace zkt
