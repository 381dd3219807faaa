// The colour kind of the form-embedded dialogs.

#include "dialogs/zkt_form_color_dialog.h"

#include <optional>

#include "controls/zkt_base_edit.h"
#include "controls/zkt_color_text.h"
#include "dialogs/common/zkt_color_dialog.h"
#include "platform/base/published.h"
#include "platform/ui/application.h"
#include "platform/ui/window_system.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTFormColorDialog, TZKTFormCommonDialog)

VCL_PUBLISH(TZKTFormColorDialog, p) {
  using D = TZKTFormColorDialog;
  p.Color(u"Color", &D::Color, &D::SetColor).Default(vcl::clBlack);
  p.Object(u"CustomColors", &D::CustomColors);
  p.SetOf(u"Options", &D::Options, &D::SetOptions).Default(TZKTFormColorDialogOptions{});
  p.Event(u"OnColorChange", &D::OnColorChange);
}

namespace {

constexpr uint32_t kOptionFlags[] = {CC_SHOWHELP, CC_SOLIDCOLOR, CC_ANYCOLOR};
constexpr int kDesignWidth = 447;
constexpr int kDesignHeight = 299;
// The longest text of a colour box that is read.
constexpr size_t kBoxTextLimit = 10;

// The copies of the colour-changed message posted so far; each carries its number, so that
// the first one handled stands for the copies still waiting behind it.
vcl::WPARAM colorChangesPosted = 0;

std::optional<int64_t> ReadBox(vcl::HWND dialog, int id) {
  const auto* box = dynamic_cast<const TZKTBaseEdit*>(FindDlgControl(dialog, id));
  if (box == nullptr) return std::nullopt;
  int64_t value = 0;
  if (!vcl::TryStrToInt(box->Text().substr(0, kBoxTextLimit), value)) return std::nullopt;
  return value;
}

// A component's part of the colour: any integer, negative ones too, reduced into 0..255.
int ColorPart(int64_t value) {
  return static_cast<int>(((value % 256) + 256) % 256);
}

}  // namespace

uint32_t ColorOptionFlags(TZKTFormColorDialogOptions options) {
  uint32_t flags = 0;
  for (size_t i = 0; i < std::size(kOptionFlags); ++i)
    if (options.Contains(static_cast<TZKTFormColorDialogOption>(i))) flags |= kOptionFlags[i];
  return flags;
}

TZKTFormColorDialog::TZKTFormColorDialog(vcl::TComponent* owner)
    : TZKTFormCommonDialog(owner), customColors_(std::make_unique<vcl::TStringList>()) {
  SetDesignSize(kDesignWidth, kDesignHeight);
  SetBounds(0, 0, kDesignWidth, kDesignHeight);
}

TZKTFormColorDialog::~TZKTFormColorDialog() = default;

void TZKTFormColorDialog::SetCustomColors(const vcl::TStrings* value) {
  customColors_->Assign(value);
}

void TZKTFormColorDialog::EnforceDesignSize() {
  SetBounds(0, 0, DesignWidth(), DesignHeight());
}

bool TZKTFormColorDialog::Execute() {
  if (Running()) return false;
  TakeHostForm();
  TZKTCustomColorValues custom = ReadCustomColors(*customColors_);
  std::array<uint32_t, 16> entries{};
  for (size_t i = 0; i < entries.size(); ++i) entries[i] = static_cast<uint32_t>(custom[i]);
  CHOOSECOLORW cc;
  cc.hwndOwner =
      vcl::Application && vcl::Application->MainForm() ? vcl::Application->MainForm()->Handle() : 0;
  cc.rgbResult = color_;
  cc.lpCustColors = entries.data();
  cc.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK | ColorOptionFlags(options_);
  cc.lpfnHook = &TZKTFormColorDialog::ColorHook;
  const vcl::TColor before = color_;
  const auto alive = Watch();
  const bool ok = RunModal([&] { return ChooseColorW(&cc); });
  if (!alive) return false;
  if (!ok) {
    // The colour the running dialog followed goes back to the one the call started with.
    color_ = before;
    return false;
  }
  color_ = cc.rgbResult;
  for (size_t i = 0; i < entries.size(); ++i) custom[i] = static_cast<int32_t>(entries[i]);
  WriteCustomColors(*customColors_, custom);
  return true;
}

bool TZKTFormColorDialog::ExecuteOnValue(vcl::String& value) {
  if (const std::optional<vcl::TColor> typed = ReadColorText(value)) color_ = *typed;
  if (!Execute()) return false;
  value = ColorText(color_);
  return true;
}

void TZKTFormColorDialog::SetColor(vcl::TColor value) {
  color_ = value;
  if (DialogHandle())
    vcl::TWindowSystem::Current().SendMessage(DialogHandle(), WM_COMMDLG_SETRGBCOLOR, 0,
                                              static_cast<vcl::LPARAM>(value));
}

uintptr_t TZKTFormColorDialog::ColorHook(vcl::HWND window, vcl::UINT msg, vcl::WPARAM wParam,
                                         vcl::LPARAM lParam) {
  const int id = static_cast<int>(wParam & 0xFFFF);
  if (msg == vcl::WM_COMMAND && (wParam >> 16) == EN_UPDATE && id >= COLOR_RED && id <= COLOR_BLUE)
    vcl::TWindowSystem::Current().PostMessage(window, WM_ZKT_COLORCHANGED, ++colorChangesPosted);
  return GenericHook(window, msg, wParam, lParam);
}

void TZKTFormColorDialog::EmbedForm() {
  for (const int id : {COLOR_MIX, COLOR_SOLID})
    if (vcl::TControl* control = FindDlgControl(Handle(), id)) control->SetVisible(false);
  const auto alive = Watch();
  TZKTFormCommonDialog::EmbedForm();
  if (!alive || !HostForm() || !DialogShowing()) return;
  // The dialog is the hook window itself: it takes the form's caption here.
  if (auto* dialog = vcl::FindControl(DialogHandle())) dialog->SetCaption(HostForm()->Caption());
}

void TZKTFormColorDialog::HookWindowMessage(vcl::TMessage& message, const vcl::TWndMethod& next) {
  if (message.Msg != WM_ZKT_COLORCHANGED) {
    TZKTFormCommonDialog::HookWindowMessage(message, next);
    return;
  }
  // Copies posted before this one was handled are taken as handled with it.
  if (message.WParam <= colorChangesHandled_) return;
  colorChangesHandled_ = colorChangesPosted;
  ColorChanged();
}

void TZKTFormColorDialog::ColorChanged() {
  const std::optional<int64_t> red = ReadBox(Handle(), COLOR_RED);
  const std::optional<int64_t> green = ReadBox(Handle(), COLOR_GREEN);
  const std::optional<int64_t> blue = ReadBox(Handle(), COLOR_BLUE);
  if (red && green && blue) color_ = vcl::RGB(ColorPart(*red), ColorPart(*green), ColorPart(*blue));
  if (!OnColorChange) return;
  try {
    auto handler = OnColorChange;
    handler(this);
  } catch (...) {
    // The dialog goes on whatever the program's handler did.
  }
}

}  // namespace zkt
