// The font kind of the form-embedded dialogs.

#include "dialogs/zkt_form_font_dialog.h"

#include <optional>

#include "controls/zkt_color_combo_box.h"
#include "dialogs/common/zkt_font_dialog.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/application.h"
#include "platform/ui/printer.h"
#include "platform/ui/window_system.h"

namespace zkt {

// Registers the class with TZKTFormCommonDialog as its base.
VCL_IMPLEMENT_CLASS(TZKTFormFontDialog, TZKTFormCommonDialog)

VCL_PUBLISH(TZKTFormFontDialog, p) {
  using D = TZKTFormFontDialog;
  // Each Default matches the initial value of its field in the class, so a new component starts at
  // the published defaults.
  p.Str(u"SampleCaption", &D::SampleCaption, &D::SetSampleCaption)
      .Default(vcl::String(u"AaBbYyZz"));
  p.Enum(u"Device", &D::Device, &D::SetDevice).Default(fdScreen);
  p.SetOf(u"Options", &D::Options, &D::SetOptions).Default(TZKTFormFontDialogOptions{fdEffects});
  p.Int(u"MinFontSize", &D::MinFontSize, &D::SetMinFontSize).Default(0);
  p.Int(u"MaxFontSize", &D::MaxFontSize, &D::SetMaxFontSize).Default(0);
  p.Event(u"OnApply", &D::OnApply);
  p.Event(u"OnFontChange", &D::OnFontChange);
  // OnHelp is not declared in this class, so it is reached through lambdas rather than member
  // pointers of D.
  p.Event(
      u"OnHelp", [](const D& d) -> const vcl::TNotifyEvent& { return d.OnHelp; },
      [](D& d, vcl::TNotifyEvent handler) { d.OnHelp = std::move(handler); });
}

namespace {

// Indexed by position in TZKTFormFontDialogOption, so entry i is the flag of enumerator i:
// fdEffects (2) gives CF_EFFECTS and fdApplyButton (15) gives CF_APPLY.
constexpr uint32_t kOptionFlags[] = {
    CF_ANSIONLY,       CF_TTONLY,     CF_EFFECTS,       CF_FIXEDPITCHONLY,
    CF_FORCEFONTEXIST, CF_NOFACESEL,  CF_NOOEMFONTS,    CF_NOSIMULATIONS,
    CF_NOSIZESEL,      CF_NOSTYLESEL, CF_NOVECTORFONTS, CF_SHOWHELP,
    CF_WYSIWYG,        CF_LIMITSIZE,  CF_SCALABLEONLY,  CF_APPLY};

// Indexed by TZKTFormFontDialogDevice: fdScreen (0) gives CF_SCREENFONTS and fdBoth (2) gives
// CF_BOTH.
constexpr uint32_t kDeviceFlags[] = {CF_SCREENFONTS, CF_PRINTERFONTS, CF_BOTH};

// The font dialog whose Execute runs now.
TZKTFormFontDialog* current = nullptr;

// Makes a font dialog the current one for its run and gives the slot back afterwards, also
// on an exception; a previous one freed meanwhile is not given back.
class TCurrentFontDialog {
 public:
  // A watch is taken on the previous dialog so the destructor can tell whether it was freed during
  // this run.
  explicit TCurrentFontDialog(TZKTFormFontDialog& dialog) : previous_(current) {
    if (previous_) previousAlive_ = previous_->Watch();
    current = &dialog;
  }
  // Restores the previous dialog only if it is still alive; otherwise the slot is emptied.
  ~TCurrentFontDialog() { current = previousAlive_ && *previousAlive_ ? previous_ : nullptr; }
  TCurrentFontDialog(const TCurrentFontDialog&) = delete;
  TCurrentFontDialog& operator=(const TCurrentFontDialog&) = delete;

 private:
  TZKTFormFontDialog* previous_;
  std::optional<vcl::TLiveness::TWatch> previousAlive_;
};

// Of the style set, bold becomes FW_BOLD or FW_NORMAL, and italic, underline and strike-out become
// 1 or 0 bytes.
LOGFONTW LogFontOf(const vcl::TFont& font) {
  LOGFONTW lf;
  lf.lfHeight = font.Height();
  lf.lfWeight = font.Style().Contains(vcl::fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = font.Style().Contains(vcl::fsItalic) ? 1 : 0;
  lf.lfUnderline = font.Style().Contains(vcl::fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = font.Style().Contains(vcl::fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = font.Charset();
  lf.lfFaceName = font.Name();
  return lf;
}

// Yields 0, so the dialog has no owner, when there is no application or no main form.
vcl::HWND MainWindow() {
  return vcl::Application && vcl::Application->MainForm() ? vcl::Application->MainForm()->Handle()
                                                          : 0;
}

}  // namespace

// Worked case: fdPrinter with {fdEffects, fdLimitSize}, min 8 and max 4 gives CF_PRINTERFONTS,
// CF_ENABLEHOOK, CF_INITTOLOGFONTSTRUCT, CF_APPLY and CF_EFFECTS, and CF_LIMITSIZE is cleared
// because 4 < 8.
uint32_t FontDialogFlags(TZKTFormFontDialogDevice device, TZKTFormFontDialogOptions options,
                         int minFontSize, int maxFontSize) {
  uint32_t flags = kDeviceFlags[device] | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT | CF_APPLY;
  for (size_t i = 0; i < std::size(kOptionFlags); ++i)
    if (options.Contains(static_cast<TZKTFormFontDialogOption>(i))) flags |= kOptionFlags[i];
  // Equal limits keep CF_LIMITSIZE; zero for both, the defaults, also keeps it when fdLimitSize is
  // set.
  if (maxFontSize < minFontSize) flags &= ~CF_LIMITSIZE;
  return flags;
}

TZKTFormFontDialog::TZKTFormFontDialog(vcl::TComponent* owner) : TZKTFormCommonDialog(owner) {
  SetDesignSize(395, 319);
  SetBounds(0, 0, 395, 319);
  SetParentFont(false);
}

// Clearing the slot means FontHook never calls into a freed component.
TZKTFormFontDialog::~TZKTFormFontDialog() {
  if (current == this) current = nullptr;
}

TZKTFormFontDialog* TZKTFormFontDialog::Current() {
  return current;
}

void TZKTFormFontDialog::EnforceDesignSize() {
  SetBounds(0, 0, DesignWidth(), DesignHeight());
}

void TZKTFormFontDialog::SetFont(const vcl::TFont* value) {
  vcl::TControl::SetFont(value);
  FireEvent(OnFontChange, this);
}

void TZKTFormFontDialog::SetSampleCaption(const vcl::String& value) {
  sampleCaption_ = value;
  ShowSampleCaption();
}

void TZKTFormFontDialog::ShowSampleCaption() {
  // Before a run there is no dialog, so the caption is only stored; EmbedForm shows it once the
  // dialog exists.
  if (!DialogHandle()) return;
  if (vcl::TControl* sample = FindDlgControl(DialogHandle(), stc5)) {
    sample->SetCaption(sampleCaption_);
    sample->Invalidate();
  }
}

bool TZKTFormFontDialog::Execute() {
  if (Running()) return false;
  TakeHostForm();
  LOGFONTW lf = LogFontOf(*Font());
  CHOOSEFONTW cf;
  cf.hwndOwner = MainWindow();
  // Printer and both-device runs pass the printer, so the dialog can list its fonts.
  cf.hDC = device_ != fdScreen ? &vcl::Printer() : nullptr;
  cf.lpLogFont = &lf;
  cf.Flags = FontDialogFlags(device_, options_, minFontSize_, maxFontSize_);
  // Only the low 24 bits, the RGB part, go to the dialog.
  cf.rgbColors = static_cast<uint32_t>(vcl::ColorToRGB(Font()->Color()) & 0xFFFFFF);
  cf.nSizeMin = minFontSize_;
  cf.nSizeMax = maxFontSize_;
  cf.lpfnHook = &TZKTFormFontDialog::FontHook;
  // The watch shows whether the component was freed while the modal run pumped messages.
  const auto alive = Watch();
  bool ok = false;
  {
    // The slot lives only for the run, so current is restored before UpdateFont and SetFont run.
    const TCurrentFontDialog slot(*this);
    const bool runOk = RunModal([&] { return ChooseFontW(&cf); });
    // If the component was freed, this returns without touching any member.
    if (!alive) return false;
    ok = runOk;
  }
  if (!ok) return false;
  // UpdateFont sets face, height, script and style; the colour comes next from the rgbColors value
  // the dialog returned.
  UpdateFont(lf);
  vcl::TFont font;
  font.Assign(Font());
  font.SetColor(static_cast<vcl::TColor>(cf.rgbColors & 0xFFFFFF));
  vcl::TControl::SetFont(&font);
  return true;
}

// Name, height, script and style from the logical font; while the dialog runs, the colour its
// colour box shows.
void TZKTFormFontDialog::UpdateFont(const LOGFONTW& lf) {
  vcl::TFont font;
  font.Assign(Font());
  // A face or size the dialog leaves open (no face, no size chosen) keeps the font's own.
  if (!lf.lfFaceName.empty()) font.SetName(lf.lfFaceName);
  // Height 0 means no size was chosen, so the current height stays.
  if (lf.lfHeight != 0) font.SetHeight(lf.lfHeight);
  font.SetCharset(lf.lfCharSet);
  vcl::TFontStyles style;
  // Any weight above FW_NORMAL counts as bold; for example, 600 sets fsBold.
  if (lf.lfWeight > FW_NORMAL) style << vcl::fsBold;
  if (lf.lfItalic) style << vcl::fsItalic;
  if (lf.lfUnderline) style << vcl::fsUnderline;
  if (lf.lfStrikeOut) style << vcl::fsStrikeOut;
  font.SetStyle(style);
  // The colour is taken only while the dialog exists and its colour box has an item selected.
  if (DialogHandle())
    if (auto* colors = dynamic_cast<TZKTColorComboBox*>(FindDlgControl(DialogHandle(), cmb4));
        colors && colors->ItemIndex() >= 0)
      font.SetColor(colors->Selected());
  vcl::TControl::SetFont(&font);
}

bool TZKTFormFontDialog::TakeDialogFont(vcl::HWND dialog) {
  LOGFONTW lf;
  // The SendMessage call can run handlers that free this component, so liveness is checked before
  // UpdateFont.
  const auto alive = Watch();
  vcl::TWindowSystem::Current().SendMessage(dialog, WM_CHOOSEFONT_GETLOGFONT, 0,
                                            reinterpret_cast<vcl::LPARAM>(&lf));
  if (!alive) return false;
  UpdateFont(lf);
  return static_cast<bool>(alive);
}

void TZKTFormFontDialog::ApplyClicked(vcl::HWND dialog) {
  if (!TakeDialogFont(dialog)) return;
  try {
    // The handler is copied first, so replacing OnApply during the call does not disturb the call
    // in progress.
    if (OnApply) {
      const auto handler = OnApply;
      handler(this);
    }
  } catch (...) {
    // The exception is caught so it does not reach the dialog's hook; it is dropped when there is
    // no application.
    if (vcl::Application) vcl::Application->HandleException(this);
  }
}

uintptr_t TZKTFormFontDialog::FontHook(vcl::HWND window, vcl::UINT msg, vcl::WPARAM wParam,
                                       vcl::LPARAM lParam) {
  // The low word is the control id and the high word the notification; a psh3 click is handled
  // here and the function returns 1, so GenericHook never sees it.
  if (msg == vcl::WM_COMMAND && (wParam & 0xFFFF) == static_cast<vcl::WPARAM>(psh3) &&
      (wParam >> 16) == BN_CLICKED) {
    if (current) current->ApplyClicked(window);
    return 1;
  }
  const uintptr_t result = GenericHook(window, msg, wParam, lParam);
  // Centring follows GenericHook and happens only if the window still exists.
  if (msg == WM_INITDIALOG && vcl::TWindowSystem::Current().IsWindow(window)) Centre(window);
  return result;
}

void TZKTFormFontDialog::EmbedForm() {
  ShowSampleCaption();
  const auto alive = Watch();
  // The base call can free the component, so alive is checked before the host form or handle is
  // used.
  TZKTFormCommonDialog::EmbedForm();
  // The dialog takes the host form's caption, as the form's later captions.
  if (alive && HostForm() && DialogHandle())
    if (vcl::TWinControl* dialog = vcl::FindControl(DialogHandle()))
      dialog->SetCaption(HostForm()->Caption());
}

void TZKTFormFontDialog::HookWindowMessage(vcl::TMessage& message, const vcl::TWndMethod& next) {
  // The message is posted from the WM_COMMAND case below, so the dialog has already applied the
  // change when its logical font is read here.
  if (message.Msg == WM_ZKT_FONTCHANGED) {
    message.Result = 0;
    if (TakeDialogFont(Handle())) FireEvent(OnFontChange, this);
    return;
  }
  if (message.Msg == vcl::WM_COMMAND) {
    const int id = static_cast<int>(message.WParam & 0xFFFF);
    const int code = static_cast<int>(message.WParam >> 16);
    // Combo boxes cmb1 to cmb5 count only on CBN_SELENDOK; chx1 and chx2 count on any
    // notification. Every message still goes on to the base.
    if ((id >= cmb1 && id <= cmb5 && code == CBN_SELENDOK) || id == chx1 || id == chx2)
      vcl::TWindowSystem::Current().PostMessage(DialogHandle(), WM_ZKT_FONTCHANGED);
  }
  TZKTFormCommonDialog::HookWindowMessage(message, next);
}

}  // namespace zkt
