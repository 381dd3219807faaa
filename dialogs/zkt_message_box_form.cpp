// Builds the message dialog's form: caption, back panel, icon and message, the row of buttons
// and the "Don't show again" box, sized to what they hold.

#include <array>

#include "controls/zkt_back_panel.h"
#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_glyph_label.h"
#include "core/zkt_application.h"
#include "core/zkt_caption.h"
#include "core/zkt_glyph_layout.h"
#include "dialogs/zkt_message_box_dlg.h"
#include "forms/zkt_form_styler.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/std_controls/message_box.h"

namespace zkt {

namespace {

// Pairs a button kind's default caption with the modal result its button gives the form; the Help
// entry's 0 sets no result, so that button leaves the form open.
struct TButtonKind {
  const char16_t* Caption;
  vcl::TModalResult Result;
};

// The captions and results of the button kinds, by ordinal; mbClose makes no button.
constexpr std::array<TButtonKind, mbHelp + 1> kButtonKinds{{
    {u"&Yes", 6},
    {u"&No", 7},
    {u"OK", 1},
    {u"Cancel", 2},
    {u"Abort", 3},
    {u"&Retry", 4},
    {u"&Ignore", 5},
    {u"&All", 12},
    {u"N&o to All", 13},
    {u"Yes to &All", 14},
    {u"&Help", 0},
}};

// Each button claims an 80-pixel slot, its 75-pixel width plus a 5-pixel gap, both when the row is
// centred and when the form is widened for it.
constexpr int kButtonSlot = 80;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Starting height of the button row; the "Don't show again" box makes it taller.
constexpr int kButtonPanelHeight = 47;

// Maps a dialog kind to the flag that picks the platform's message-box icon; mtCustom and any
// other kind give 0, which MakeIconList takes as "no icon".
uint32_t IconFlag(TMsgDlgType kind) {
  switch (kind) {
    case mtWarning:
      return vcl::MB_ICONWARNING;
    case mtError:
      return vcl::MB_ICONERROR;
    case mtInformation:
      return vcl::MB_ICONINFORMATION;
    case mtConfirmation:
      return vcl::MB_ICONQUESTION;
    default:
      return 0;
  }
}

// A one-picture list holding the kind's badge on the form's colour; nullptr for mtCustom.
vcl::TCustomImageList* MakeIconList(vcl::TForm& form, TMsgDlgType kind) {
  const uint32_t flag = IconFlag(kind);
  if (flag == 0) return nullptr;
  constexpr int size = vcl::kMessageBoxIconSize;
  // The badge is filled with the form's colour before the icon is drawn, so the picture blends
  // with the dialog's face.
  vcl::TBitmap badge;
  badge.SetSize(size, size);
  vcl::TCanvas& canvas = *badge.Canvas();
  canvas.Brush()->SetColor(form.Color());
  canvas.FillRect(vcl::Rect(0, 0, size, size));
  canvas.Font()->Assign(form.Font());
  vcl::DrawMessageBoxIcon(canvas, vcl::Rect(0, 0, size, size), flag);
  // The list is created with the form as owner, so it lives as long as the form.
  auto* list = new vcl::TCustomImageList(&form);
  list->SetSize(size, size);
  list->Add(&badge, nullptr);
  return list;
}

// Falls back when the index is past the list or the line is empty. Example: ButtonTitles holds 3
// lines and kind mbCancel (3) is asked for, so "Cancel" is used.
String LineOr(const vcl::TStrings& lines, int index, const String& fallback) {
  if (index < lines.Count() && !lines.Strings(index).empty()) return lines.Strings(index);
  return fallback;
}

}  // namespace

std::unique_ptr<vcl::TForm> TZKTMessageBoxDlg::BuildForm(const TRequest& request) {
  // Handlers capture this watch and act only while the dialog component is alive, since the form
  // can outlive it.
  const vcl::TLiveness::TWatch alive = Watch();
  const bool themed = ctl_xp_ && ZKTApplication != nullptr && ZKTApplication->UseXPThemes();
  // The caption is the request's own, else CaptionTitle, else the application's title.
  String caption = request.Caption.empty() ? caption_title_ : request.Caption;
  if (caption.empty() && vcl::Application != nullptr) caption = vcl::Application->Title();

  auto form = std::make_unique<vcl::TForm>(nullptr);
  vcl::TForm* const shown = form.get();
  form->SetColor(color_);
  form->SetKeyPreview(true);
  form->SetPosition(vcl::poDesigned);
  form->SetBorderStyle(vcl::bsDialog);
  form->SetShowHint(show_hints_);
  form->SetCaption(caption);
  // Starts at the screen's size so the children are measured with room to spare; the real size is
  // set once the content has been measured.
  form->SetBounds(0, 0, vcl::Screen->Width(), vcl::Screen->Height());
  // Escape cancels whatever buttons there are.
  form->OnKeyDown = [shown](vcl::TObject*, uint16_t& key, vcl::TShiftState) {
    if (key == vcl::VK_ESCAPE) shown->SetModalResult(vcl::mrCancel);
  };

  // The styler is built disabled and is switched on at the end only when CaptionFill asks for the
  // gradient caption.
  auto* styler = new TZKTFormStyler(shown);
  styler->SetEnabled(false);
  styler->SetOptions({fsAdjustRect, fsUseDefaultFont, fsUseFormCaption});
  // Clamped to 2 to 65535 to fit the styler's 16-bit setting: the default 32 stays 32, while 0
  // becomes 2.
  styler->SetColors(static_cast<uint16_t>(std::clamp(colors_, 2, 65535)));
  styler->SetFont(caption_font_.get());
  styler->SetFont3D(caption_font_3d_.get());
  styler->SetAlignment(caption_alignment_);

  auto* back = new TZKTBackPanel(shown);
  back->SetParent(shown);
  back->SetAlign(vcl::alClient);
  back->SetParentColor(true);
  back->SetImageList(ImageList());
  back->SetListIndex(ListIndex());
  back->SetImageIndex(ImageIndex());

  auto* label = new TZKTGlyphLabel(shown);
  label->SetParent(back);
  label->SetBounds(0, 0, label->Width(), label->Height());
  label->Font()->Assign(message_font_.get());
  label->SetFont3D(message_font_3d_.get());
  label->SetWordWrap(true);
  label->SetTransparent(true);
  label->SetShowHint(show_hints_);
  label->SetHint(LineOr(*hints_, 12, String()));
  label->SetLayout(message_alignment_.get());
  if (custom_glyph_) {
    label->SetImageList(CustomGlyphImageList());
    label->SetListIndex(CustomGlyphListIndex());
    label->SetImageIndex(CustomGlyphImageIndex());
  } else {
    label->SetImageList(MakeIconList(*form, request.Kind));
  }
  TZKTGlyphTextLayout& layout = *label->Layout();
  // Moves the text 3 down and 10 right, and adds 4 pixels between glyph and text only when there
  // is a glyph.
  layout.SetOffsetY(layout.OffsetY() + 3);
  layout.SetOffsetX(layout.OffsetX() + 10);
  if (label->HasGlyph()) layout.SetSpacing(layout.Spacing() + 4);
  label->SetCaption(request.Text);
  // AutoSize is on only while the label is measured; it is then aligned to fill the client area.
  // Example: a 200-pixel label with OffsetX 10 asks for a width of 220.
  label->SetAutoSize(true);
  label->CorrectBounds();
  int width = label->Width() + 2 * layout.OffsetX();
  int height = vcl::GetSystemMetrics(vcl::SM_CYCAPTION) + label->Height() + 10;
  label->SetAlign(vcl::alClient);
  label->SetAutoSize(false);

  TZKTBackPanel* row = nullptr;
  if (!request.Buttons.Empty()) {
    row = new TZKTBackPanel(shown);
    row->SetParent(back);
    row->SetAlign(vcl::alBottom);
    row->SetParentColor(true);
    row->SetTransparent(true);
    row->SetBounds(0, height, back->Width(), kButtonPanelHeight);
  }
  // The count of requested kinds sizes the form and centres the row.
  int count = 0;
  for (int kind = mbYes; kind <= mbClose; ++kind)
    if (request.Buttons.Contains(static_cast<TMsgDlgBtn>(kind))) ++count;

  if (show_again_box_ && row != nullptr) {
    auto* box = new TZKTCheckBox(shown);
    box->SetParent(row);
    box->SetFlat(true);
    box->SetTransparent(true);
    box->SetCaption(u"Don't show again");
    box->SetAutoSize(true);
    box->SetLeft(layout.OffsetX() + show_again_offset_x_);
    // Placed below the buttons, which sit at top 10 with height 25.
    box->SetTop(50 + show_again_offset_y_);
    // A ticked box means "don't show again", so it is the inverse of ShowAgain.
    box->SetChecked(!show_again_);
    box->SetThemeMode(themed ? ttmPlatform : ttmNone);
    box->OnClick = [this, alive, box](vcl::TObject*) {
      if (alive) show_again_ = !box->Checked();
    };
    // Example: left 10 and box width 100 give a threshold of 114; any narrower form becomes 127
    // wide.
    if (width < box->Width() + box->Left() + 4) width = box->Width() + 2 * box->Left() + 7;
    row->SetHeight(row->Height() + box->Height() + show_again_offset_y_ + 6);
  }
  if (row != nullptr) height += row->Height();
  // Example: 3 buttons give a threshold of 260; a narrower form becomes 266 wide.
  if (width < count * kButtonSlot + 20) width = count * kButtonSlot + 26;

  // Only a positive size fixes the form: a negative one would make it vanish.
  if (box_width_ > 0) width = box_width_ + 4;
  // BoxWidth and BoxHeight override every measured size above.
  if (box_height_ > 0) height = box_height_ + 20;
  form->SetBounds(0, 0, width, height);

  // Example: width 266 and 3 buttons give x = (266 - 240) / 2 - 5 = 8, so the buttons sit at 13,
  // 93 and 173.
  int x = (form->Width() - count * kButtonSlot) / 2 - 5;
  int made = 0;
  for (int kind = mbYes; kind <= mbHelp && row != nullptr; ++kind) {
    if (!request.Buttons.Contains(static_cast<TMsgDlgBtn>(kind))) continue;
    auto* button = new TZKTButton(shown);
    button->SetParent(row);
    // DefaultButton counts the buttons made, not their kinds, so 0 is the first button made
    // whatever its kind; a value that matches none leaves no default.
    if (made++ == request.DefaultButton) {
      button->SetDefault(true);
      // First in the tab order, it takes the focus as the form shows: a hidden form has no
      // active control yet.
      button->SetTabOrder(0);
    }
    button->SetCaption(LineOr(*button_titles_, kind, kButtonKinds[kind].Caption));
    button->SetHint(LineOr(*hints_, kind, String()));
    button->SetShowHint(show_hints_);
    button->Font()->Assign(button_font_.get());
    button->SetColor(vcl::clBtnFace);
    button->SetModalResult(kButtonKinds[kind].Result);
    button->SetThemeMode(themed ? ttmPlatform : ttmNone);
    button->SetButtonStyle(buttons_style_);
    button->SetBounds(x + 5, 10, kButtonWidth, kButtonHeight);
    x += kButtonWidth + 5;
    // The help button stays open whatever its caption says.
    if (kind == mbHelp)
      button->OnClick = [this, alive](vcl::TObject* sender) {
        if (alive) FireEvent(OnHelpClick, sender);
      };
  }

  // The gradient is switched on after every control exists, also following the system's gradient
  // setting.
  if (caption_fill_) {
    styler->SetOptions(styler->Options() + TZKTFormStyleOptions{fsCheckSystemGradient});
    styler->SetEnabled(true);
  }
  return form;
}

}  // namespace zkt
