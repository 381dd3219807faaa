/*
 * Builds the shared layout of button dialogs: a dialog-bordered form sized around a body area,
 * with a row of buttons along the bottom right. Slot 0 is Cancel, slot 1 is OK and slot 2 is a
 * custom button. NewDialogForm returns the form and its buttons to the caller, which adds its own
 * controls and handlers before calling Run. Run gathers the form and helper parts into a
 * TZKTDialogParts and shows it through ShowDialog.
 */
#include "dialogs/zkt_button_dialog.h"

#include "controls/zkt_button.h"
#include "platform/ui/messages.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTButtonDialog, TZKTBaseDialog)

namespace {

constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;

// The button in slot (0 the rightmost) of the row along the form's bottom edge.
TZKTButton* AddButton(vcl::TForm& form, int margin, int slot, const String& caption) {
  auto* button = new TZKTButton(&form);
  button->SetParent(&form);
  // Slots count leftwards from the right margin. With a 340-pixel client width, slot 0 spans 250
  // to 330, slot 1 spans 164 to 244, and slot 2 spans 78 to 158.
  const int right = form.ClientWidth() - margin - slot * (kButtonWidth + kButtonGap);
  button->SetBounds(right - kButtonWidth, form.ClientHeight() - margin - kButtonHeight,
                    kButtonWidth, kButtonHeight);
  button->SetCaption(caption);
  return button;
}

}  // namespace

TZKTButtonDialog::TDialogForm TZKTButtonDialog::NewDialogForm(int bodyWidth, int bodyHeight) {
  TDialogForm dialog;
  dialog.Form = std::make_unique<vcl::TForm>(nullptr);
  vcl::TForm* const form = dialog.Form.get();
  form->SetBorderStyle(vcl::bsDialog);
  form->SetClientWidth(bodyWidth + 2 * kMargin);
  // The height covers the top margin, the body, a margin gap, the buttons and the bottom margin.
  // The button row's top then lands at bodyHeight + 20, one margin below the body.
  form->SetClientHeight(bodyHeight + 3 * kMargin + kButtonHeight);
  // Key preview lets the form's OnKeyDown see keys before the focused control, so Escape cancels
  // from any control.
  form->SetKeyPreview(true);
  form->OnKeyDown = [form](vcl::TObject*, uint16_t& key, vcl::TShiftState) {
    if (key == vcl::VK_ESCAPE) form->SetModalResult(vcl::mrCancel);
  };
  dialog.Ok = AddButton(*form, kMargin, 1, u"OK");
  dialog.Ok->SetModalResult(vcl::mrOk);
  dialog.Ok->SetDefault(true);
  dialog.Cancel = AddButton(*form, kMargin, 0, u"Cancel");
  dialog.Cancel->SetModalResult(vcl::mrCancel);
  // The custom button starts with an empty caption. It goes to ShowDialog through
  // parts.CustomButton in Run.
  dialog.Custom = AddButton(*form, kMargin, 2, String());
  return dialog;
}

vcl::TModalResult TZKTButtonDialog::Run(const TDialogForm& dialog, const String& defaultCaption,
                                        const vcl::TControl* anchor) {
  TZKTDialogParts parts;
  parts.Form = dialog.Form.get();
  parts.Anchor = anchor;
  parts.DefaultCaption = defaultCaption;
  parts.BackFill = CreateDisabledPart(*dialog.Form, u"TZKTBack");
  parts.FrameStyler = CreateDisabledPart(*dialog.Form, u"TZKTFormStyler");
  parts.CustomButton = dialog.Custom;
  return ShowDialog(parts);
}

}  // namespace zkt
