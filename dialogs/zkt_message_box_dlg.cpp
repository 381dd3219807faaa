/*
 * Shows a configurable message dialog and routes every message-box style call through one path.
 * ShowMessage, MessageDlg, the MessageBox overloads and the formatting overloads all reduce to
 * Execute(caption, text, buttons, kind, ...), which fills in defaults from the published
 * properties and hands a request to Run. Run builds the form, places it, optionally plays a wave,
 * fires OnCustomize and shows it modally. open_form_ is the state Run shares with the destructor:
 * it keeps a second dialog from opening, and it lets a dying component cancel the one on screen.
 * The constructor puts the newest instance in the application's message-box slot.
 */
#include "dialogs/zkt_message_box_dlg.h"

#include "core/zkt_application.h"
#include "core/zkt_caption.h"
#include "core/zkt_glyph_layout.h"
#include "core/zkt_wave_list.h"
#include "platform/base/exceptions.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/ui/std_controls/message_box.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTMessageBoxDlg, TZKTContainerComponent)

VCL_PUBLISH(TZKTMessageBoxDlg, p) {
  using D = TZKTMessageBoxDlg;
  p.Bool(u"CtlXP", &D::CtlXP, &D::SetCtlXP).Default(true);
  p.Event(u"OnCustomize", &D::OnCustomize);
  p.Enum(u"ButtonsStyle", &D::ButtonsStyle, &D::SetButtonsStyle).Default(ubsWin40);
  p.Int(u"ShowAgainOffsetX", &D::ShowAgainOffsetX, &D::SetShowAgainOffsetX).Default(0);
  p.Int(u"ShowAgainOffsetY", &D::ShowAgainOffsetY, &D::SetShowAgainOffsetY).Default(0);
  p.Object(u"MessageFont3D", &D::MessageFont3D);
  p.Object(u"CaptionFont3D", &D::CaptionFont3D);
  p.Object(u"MessageAlignment", &D::MessageAlignment);
  p.Object(u"MessageFont", &D::MessageFont);
  p.Object(u"CaptionFont", &D::CaptionFont);
  p.Object(u"ButtonFont", &D::ButtonFont);
  p.Color(u"Color", &D::Color, &D::SetColor).Default(vcl::clBtnFace);
  p.Str(u"CaptionTitle", &D::CaptionTitle, &D::SetCaptionTitle);
  p.Enum(u"CaptionAlignment", &D::CaptionAlignment, &D::SetCaptionAlignment)
      .Default(vcl::taLeftJustify);
  p.Object(u"ButtonTitles", &D::ButtonTitles);
  p.Object(u"Hints", &D::Hints);
  p.Reference(u"CustomGlyphImageList", &D::CustomGlyphImageList, &D::SetCustomGlyphImageList);
  p.Int(u"CustomGlyphListIndex", &D::CustomGlyphListIndex, &D::SetCustomGlyphListIndex).Default(0);
  p.Int(u"CustomGlyphImageIndex", &D::CustomGlyphImageIndex, &D::SetCustomGlyphImageIndex)
      .Default(0);
  p.Bool(u"CustomGlyph", &D::CustomGlyph, &D::SetCustomGlyph).Default(false);
  // Buttons doubles as the fallback set: Execute uses it whenever the caller passes an empty set.
  p.SetOf(u"Buttons", &D::Buttons, &D::SetButtons).Default(TMsgDlgButtons{mbOK});
  p.Int(u"BoxLeft", &D::BoxLeft, &D::SetBoxLeft).Default(0);
  p.Int(u"BoxTop", &D::BoxTop, &D::SetBoxTop).Default(0);
  p.Int(u"BoxWidth", &D::BoxWidth, &D::SetBoxWidth).Default(0);
  p.Int(u"BoxHeight", &D::BoxHeight, &D::SetBoxHeight).Default(0);
  p.Bool(u"ShowHints", &D::ShowHints, &D::SetShowHints).Default(false);
  p.Enum(u"Position", &D::Position, &D::SetPosition).Default(bpCenter);
  p.Enum(u"RelatePos", &D::RelatePos, &D::SetRelatePos).Default(brScreen);
  p.Bool(u"PlayWave", &D::PlayWave, &D::SetPlayWave).Default(false);
  p.Bool(u"ShowAgain", &D::ShowAgain, &D::SetShowAgain).Default(true);
  p.Bool(u"ShowAgainBox", &D::ShowAgainBox, &D::SetShowAgainBox).Default(false);
  p.Bool(u"CaptionFill", &D::CaptionFill, &D::SetCaptionFill).Default(false);
  p.Int(u"Colors", &D::Colors, &D::SetColors).Default(32);
  // DlgType is the kind used when a caller's kind is out of range, and it is the fallback
  // MessageBox hands to MessageBoxShape.
  p.Enum(u"DlgType", &D::DlgType, &D::SetDlgType).Default(mtCustom);
  p.Reference(u"WaveList", &D::WaveList, &D::SetWaveList);
  p.Int(u"WaveIndex", &D::WaveIndex, &D::SetWaveIndex).Default(0);
  p.Event(u"OnHelpClick", &D::OnHelpClick);
}

// Reads three fields of flags. The low four bits pick the button set, where 0 or anything above 5
// keeps OK alone. Bits 4 to 7 pick the kind, where anything unlisted keeps fallback. Bits 8 to 11
// give the default button. For example, 0x124 yields Yes/No (4), mtConfirmation (0x20) and default
// button 1 (0x100).
TZKTMessageBoxShape MessageBoxShape(uint32_t flags, TMsgDlgType fallback) {
  TZKTMessageBoxShape shape{{mbOK}, fallback, 0};
  switch (flags & 0x0F) {
    case 1:
      shape.Buttons = {mbOK, mbCancel};
      break;
    case 2:
      shape.Buttons = {mbAbort, mbRetry, mbIgnore};
      break;
    case 3:
      shape.Buttons = {mbYes, mbNo, mbCancel};
      break;
    case 4:
      shape.Buttons = {mbYes, mbNo};
      break;
    case 5:
      shape.Buttons = {mbRetry, mbCancel};
      break;
    default:
      break;
  }
  switch (flags & 0xF0) {
    case 0x10:
      shape.Kind = mtError;
      break;
    case 0x20:
      shape.Kind = mtConfirmation;
      break;
    case 0x30:
      shape.Kind = mtWarning;
      break;
    case 0x40:
      shape.Kind = mtInformation;
      break;
    default:
      break;
  }
  const uint32_t default_field = flags & 0xF00;
  // Field values of 0x400 and above leave DefaultButton at 0.
  if (default_field <= 0x300) shape.DefaultButton = static_cast<int>(default_field >> 8);
  return shape;
}

// Edits to either string list mark the component changed. Each new instance takes the
// application's message-box slot, so the one built last is the one the application holds.
TZKTMessageBoxDlg::TZKTMessageBoxDlg(TComponent* owner)
    : TZKTContainerComponent(owner),
      message_font_3d_(std::make_unique<TZKT3DCaption>(this)),
      caption_font_3d_(std::make_unique<TZKT3DCaption>(this)),
      message_alignment_(std::make_unique<TZKTGlyphTextLayout>(this)),
      message_font_(std::make_unique<vcl::TFont>()),
      caption_font_(std::make_unique<vcl::TFont>()),
      button_font_(std::make_unique<vcl::TFont>()),
      button_titles_(std::make_unique<vcl::TStringList>()),
      hints_(std::make_unique<vcl::TStringList>()) {
  button_titles_->OnChange = [this](vcl::TObject*) { Change(); };
  hints_->OnChange = [this](vcl::TObject*) { Change(); };
  if (ZKTApplication != nullptr) ZKTApplication->SetMsgBox(this);
}

TZKTMessageBoxDlg::~TZKTMessageBoxDlg() {
  // A later message dialog may hold the slot by now; it stays.
  if (ZKTApplication != nullptr && ZKTApplication->MsgBox() == this)
    ZKTApplication->SetMsgBox(nullptr);
  // The form belongs to the running Execute, which learns of this end through its watch.
  if (open_form_ != nullptr) open_form_->SetModalResult(vcl::mrCancel);
  // The lambdas capture this, and the lists outlive this body while members are destroyed, so
  // their handlers are cleared first.
  button_titles_->OnChange = nullptr;
  hints_->OnChange = nullptr;
}

void TZKTMessageBoxDlg::SetMessageFont3D(const TZKT3DCaption* value) {
  message_font_3d_->Assign(value);
}

void TZKTMessageBoxDlg::SetCaptionFont3D(const TZKT3DCaption* value) {
  caption_font_3d_->Assign(value);
}

void TZKTMessageBoxDlg::SetMessageAlignment(const TZKTGlyphTextLayout* value) {
  message_alignment_->Assign(value);
}

void TZKTMessageBoxDlg::SetMessageFont(const vcl::TFont* value) {
  message_font_->Assign(value);
}

void TZKTMessageBoxDlg::SetCaptionFont(const vcl::TFont* value) {
  caption_font_->Assign(value);
}

void TZKTMessageBoxDlg::SetButtonFont(const vcl::TFont* value) {
  button_font_->Assign(value);
}

vcl::TStrings* TZKTMessageBoxDlg::ButtonTitles() const {
  return button_titles_.get();
}

void TZKTMessageBoxDlg::SetButtonTitles(const vcl::TStrings* value) {
  button_titles_->Assign(value);
}

vcl::TStrings* TZKTMessageBoxDlg::Hints() const {
  return hints_.get();
}

void TZKTMessageBoxDlg::SetHints(const vcl::TStrings* value) {
  hints_->Assign(value);
}

void TZKTMessageBoxDlg::SetCustomGlyphImageList(vcl::TCustomImageList* value) {
  glyph_link_.SetImageList(value);
}

// Negative indexes are ignored and the previous index stays, for both the list and the image
// index.
void TZKTMessageBoxDlg::SetCustomGlyphListIndex(int value) {
  if (value >= 0) glyph_link_.SetListIndex(value);
}

void TZKTMessageBoxDlg::SetCustomGlyphImageIndex(int value) {
  if (value >= 0) glyph_link_.SetImageIndex(value);
}

// Registering for free notification lets Notification clear wave_list_ when the list is destroyed.
// Passing the same list again returns before Change.
void TZKTMessageBoxDlg::SetWaveList(TZKTWaveList* value) {
  if (value == wave_list_) return;
  if (wave_list_ != nullptr) wave_list_->RemoveFreeNotification(this);
  wave_list_ = value;
  if (wave_list_ != nullptr) wave_list_->FreeNotification(this);
  Change();
}

// glyph_link_ sees every notification so it can react to its image list going away. wave_list_ is
// cleared here so PlaySelectedWave never touches a freed list.
void TZKTMessageBoxDlg::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTContainerComponent::Notification(component, operation);
  glyph_link_.Notification(component, operation);
  if (operation == vcl::opRemove && component == wave_list_) wave_list_ = nullptr;
}

// Accepts the older ButtonStyle property on load only: the writer is null and the flag is false,
// so it is never written back. Its identifiers map onto ButtonsStyle, and unknown ones go through
// ButtonStyleFromIdent.
void TZKTMessageBoxDlg::DefineProperties(vcl::TFiler& filer) {
  TZKTContainerComponent::DefineProperties(filer);
  filer.DefineProperty(
      u"ButtonStyle",
      [this](vcl::TReader& reader) {
        // The older style set: detecting chose the Windows 4 face.
        const String ident = reader.ReadIdent();
        if (ident == u"nbsAutoDetect" || ident == u"nbsWin40")
          buttons_style_ = ubsWin40;
        else if (ident == u"nbsWin31")
          buttons_style_ = ubsWin31;
        else
          buttons_style_ = ButtonStyleFromIdent(ident).Style;
      },
      nullptr, false);
}

// Formats the text with params first, so placeholders are filled before any default is applied.
int TZKTMessageBoxDlg::Execute(const String& caption, const String& messageTxt,
                               std::initializer_list<vcl::FormatArg> params, TMsgDlgButtons buttons,
                               int kind, int helpCtx, int x, int y, int defaultBtn) {
  return Execute(caption, vcl::Format(messageTxt, params), buttons, kind, helpCtx, x, y,
                 defaultBtn);
}

// helpCtx, x and y are unused; placement comes from Position, RelatePos and the Box values. A kind
// outside mtWarning..mtCustom, such as the -1 ShowMessage passes, becomes DlgType, and an empty
// button set becomes Buttons.
int TZKTMessageBoxDlg::Execute(const String& caption, const String& messageTxt,
                               TMsgDlgButtons buttons, int kind, int /*helpCtx*/, int /*x*/,
                               int /*y*/, int defaultBtn) {
  const bool known_kind = kind >= mtWarning && kind <= mtCustom;
  return Run({caption, messageTxt, buttons.Empty() ? buttons_ : buttons,
              known_kind ? static_cast<TMsgDlgType>(kind) : dlg_type_, defaultBtn});
}

// Same as Execute with the message and caption arguments swapped.
int TZKTMessageBoxDlg::ExecuteWithDefaults(const String& messageTxt, const String& caption,
                                           TMsgDlgButtons buttons, int kind, int helpCtx, int x,
                                           int y, int defaultBtn) {
  return Execute(caption, messageTxt, buttons, kind, helpCtx, x, y, defaultBtn);
}

int TZKTMessageBoxDlg::ShowMessage(const String& messageTxt) {
  return Execute(String(), messageTxt, {mbOK}, -1, 0, -1, -1, 0);
}

int TZKTMessageBoxDlg::ShowMessageFmt(const String& msg,
                                      std::initializer_list<vcl::FormatArg> params) {
  return Execute(String(), msg, params, {mbOK}, -1, 0, -1, -1, 0);
}

int TZKTMessageBoxDlg::MessageDlg(const String& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                                  int helpCtx) {
  return Execute(String(), msg, buttons, type, helpCtx, -1, -1, 0);
}

int TZKTMessageBoxDlg::MessageDlgPos(const String& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                                     int helpCtx, int x, int y) {
  return Execute(String(), msg, buttons, type, helpCtx, x, y, 0);
}

// Null text or caption becomes an empty string. Any result outside 1 to 7 is reported as 0, and
// that includes the 0 Run returns when another dialog is already open.
int TZKTMessageBoxDlg::MessageBox(const char16_t* text, const char16_t* caption, uint32_t flags) {
  const TZKTMessageBoxShape shape = MessageBoxShape(flags, dlg_type_);
  const int result = Execute(caption != nullptr ? String(caption) : String(),
                             text != nullptr ? String(text) : String(), shape.Buttons, shape.Kind,
                             0, -1, -1, shape.DefaultButton);
  return result >= 1 && result <= 7 ? result : 0;
}

int TZKTMessageBoxDlg::MessageBox(const char16_t* text, const char16_t* caption) {
  return MessageBox(text, caption, 0);
}

int TZKTMessageBoxDlg::MessageBox(const char16_t* text, uint32_t flags) {
  return MessageBox(text, nullptr, flags);
}

int TZKTMessageBoxDlg::MessageBox(const char16_t* text) {
  return MessageBox(text, nullptr, 0);
}

int TZKTMessageBoxDlg::Run(const TRequest& request) {
  // One dialog at a time: the form slot and ShowAgain belong to the one showing.
  if (open_form_ != nullptr) return 0;
  // The watch is taken before anything can run user code. Every later step checks it, because
  // OnCustomize, the modal loop or an exception may free this component.
  const vcl::TLiveness::TWatch alive = Watch();
  const std::unique_ptr<vcl::TForm> form = BuildForm(request);
  PlaceForm(*form);
  if (play_wave_) PlaySelectedWave();
  // The slot is set before OnCustomize, so a destructor running during the handler or the modal
  // loop can find the form and cancel it.
  open_form_ = form.get();
  // Clears the slot only while the component is alive; after it is freed the member no longer
  // exists. The form itself is freed by the unique_ptr on every exit.
  const auto forget = [&] {
    if (alive) open_form_ = nullptr;
  };
  vcl::TModalResult result = vcl::mrCancel;
  try {
    FireEvent(OnCustomize, form.get());
    // A handler that freed the component ends the call with mrCancel, and the form is never shown.
    if (!alive) return vcl::mrCancel;
    result = form->ShowModal();
  } catch (...) {
    forget();
    throw;
  }
  forget();
  // A component freed during the modal loop reports mrCancel, whatever the form returned.
  return alive ? result : vcl::mrCancel;
}

// At design time the whole desktop is the reference; otherwise RelatePos picks it. With bpCustom
// the reference moves by BoxLeft and BoxTop. Only the position changes; the form keeps the size
// BuildForm gave it.
void TZKTMessageBoxDlg::PlaceForm(vcl::TForm& form) const {
  const bool designing = ComponentState().Contains(vcl::csDesigning);
  vcl::TRect reference =
      designing ? vcl::Screen->DesktopRect() : DialogReferenceRect(relate_pos_, nullptr);
  if (position_ == bpCustom) reference = vcl::OffsetRect(reference, box_left_, box_top_);
  const vcl::TPoint at = DialogPlacement(position_, reference, {form.Width(), form.Height()},
                                         vcl::Screen->DesktopRect());
  form.SetBounds(at.X, at.Y, form.Width(), form.Height());
}

// Plays nothing for a missing list, an index outside 0..Count-1, a missing item or an item with no
// wave; none of these raise an error.
void TZKTMessageBoxDlg::PlaySelectedWave() const {
  if (wave_list_ == nullptr || wave_index_ < 0 || wave_index_ >= wave_list_->Count()) return;
  TZKTWaveListItem* item = wave_list_->GetArrayItem(wave_index_);
  if (item == nullptr || item->Wave() == nullptr) return;
  vcl::TMemoryStream& wave = *item->Wave();
  vcl::PlaySound({wave.Memory(), static_cast<size_t>(wave.Size())}, sound_output_);
}

}  // namespace zkt
