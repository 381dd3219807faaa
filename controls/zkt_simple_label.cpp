#include "controls/zkt_simple_label.h"

#include "controls/zkt_label_properties.h"
#include "core/zkt_graph_text3d.h"
#include "core/zkt_link.h"
#include "platform/base/filer.h"
#include "platform/base/reader.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/os/shell_execute.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/popup_menu.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomSimpleLabel, TZKTBaseLabel)
VCL_IMPLEMENT_CLASS(TZKTSimpleLabel, TZKTCustomSimpleLabel)

VCL_PUBLISH(TZKTSimpleLabel, p) {
  PublishSimpleLabel(p);
}

TZKTCustomSimpleLabel::TZKTCustomSimpleLabel(vcl::TComponent* owner)
    : TZKTBaseLabel(owner), font_3d_(std::make_unique<TZKT3DCaption>(this)) {
  font_3d_->SetOnChange([this](vcl::TObject* sender) { FontChanged(sender); });
}

TZKTCustomSimpleLabel::~TZKTCustomSimpleLabel() {
  font_3d_->SetOnChange(nullptr);
}

void TZKTCustomSimpleLabel::DefineProperties(vcl::TFiler& filer) {
  TZKTBaseLabel::DefineProperties(filer);
  // Older streams marked a link with a flag; read only, and turned into jmInternet on loading.
  filer.DefineProperty(
      u"UseAsJump", [this](vcl::TReader& reader) { use_as_jump_ = reader.ReadBoolean(); }, nullptr,
      false);
}

void TZKTCustomSimpleLabel::Loaded() {
  TZKTBaseLabel::Loaded();
  if (jump_mode_ != jmNone) ApplyJumpMode();
  if (use_as_jump_) SetJumpMode(jmInternet);
}

void TZKTCustomSimpleLabel::SetJump(const String& value) {
  jump_ = value;
}

void TZKTCustomSimpleLabel::SetJumpMode(TZKTJumpModes value) {
  if (jump_mode_ == value) return;
  jump_mode_ = value;
  // Read from a form, a link takes its look once JumpUnderline and the colours are read too
  // (see Loaded), whatever order they come in.
  if (ComponentState().Contains(vcl::csLoading)) return;
  ApplyJumpMode();
}

void TZKTCustomSimpleLabel::ApplyJumpMode() {
  const TZKTJumpModes value = jump_mode_;
  const bool designing = ComponentState().Contains(vcl::csDesigning);
  if (value != jmNone) {
    ResetCounter();
    if (!designing) SetCursor(vcl::crHandPoint);
    return;
  }
  SetCursor(vcl::crDefault);
  Font()->SetColor(vcl::clBlack);
  if (jump_underline_) Font()->SetStyle(Font()->Style() - vcl::TFontStyles{vcl::fsUnderline});
}

void TZKTCustomSimpleLabel::SetInActiveColor(vcl::TColor value) {
  inactive_color_ = value;
  if (use_as_jump_) Font()->SetColor(value);
}

void TZKTCustomSimpleLabel::ResetCounter() {
  counter_ = 0;
  Font()->SetColor(inactive_color_);
  if (jump_underline_) Font()->SetStyle(Font()->Style() + vcl::TFontStyles{vcl::fsUnderline});
}

void TZKTCustomSimpleLabel::CountClick() {
  ++counter_;
  if (IsLinkMode()) Font()->SetColor(active_color_);
}

void TZKTCustomSimpleLabel::Execute() {
  CountClick();
  Click();
}

String TZKTCustomSimpleLabel::LinkTarget() const {
  String target = vcl::Trim(jump_);
  return target.empty() ? Caption() : target;
}

void TZKTCustomSimpleLabel::CopyURL() {
  vcl::Clipboard()->SetAsText(LinkTarget());
}

bool TZKTCustomSimpleLabel::OpenTarget() {
  const String target = LinkTarget();
  if (jump_mode_ == jmInternet) return ZKTOpenLink(target, false);
  // A program is started with the target as one argument; a leading '-' could pass for an
  // option of the handler, so such a target is refused like a link.
  if (target.empty() || target.front() == u'-') return false;
  vcl::TShellExecuteRequest request;
  request.Verb = u"open";
  request.File = target;
  request.ShowCommand = 1;
  return vcl::ShellExecute(request).Success();
}

void TZKTCustomSimpleLabel::Click() {
  if (jump_mode_ != jmInternet && jump_mode_ != jmApplication) return TZKTBaseLabel::Click();
  const bool internet = jump_mode_ == jmInternet;
  if (!OpenTarget() && internet) {
    SetJumpMode(jmNone);
    SetEnabled(false);
  }
}

void TZKTCustomSimpleLabel::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                      int y) {
  if (button == vcl::mbLeft && IsLinkMode()) CountClick();
  TZKTBaseLabel::MouseDown(button, shift, x, y);
}

void TZKTCustomSimpleLabel::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                    int y) {
  // Only the legacy flag brings the colour back; a used link keeps ActiveColor until
  // ResetCounter.
  if (button == vcl::mbLeft && IsLinkMode() && use_as_jump_) Font()->SetColor(inactive_color_);
  TZKTBaseLabel::MouseUp(button, shift, x, y);
}

// ---- Link menu ----

void TZKTCustomSimpleLabel::DoContextPopup(vcl::TPoint mousePos, bool& handled) {
  if (!Survives([&] { TZKTBaseLabel::DoContextPopup(mousePos, handled); })) return;
  if (handled || !show_url_menu_ || jump_mode_ != jmInternet || PopupMenu() != nullptr ||
      ComponentState().Contains(vcl::csDesigning))
    return;
  handled = true;
  ShowLinkMenu(ClientToScreen(mousePos));
}

void TZKTCustomSimpleLabel::ShowLinkMenu(vcl::TPoint screen) {
  // The menu belongs to this call: it goes when Popup has returned, after the chosen item's
  // click, whether an item was chosen or the menu was dismissed. A click that frees the label
  // leaves nothing here that touches it afterwards.
  auto menu = std::make_unique<vcl::TPopupMenu>(nullptr);
  const auto add = [&](const String& caption, std::function<void()> action) {
    auto* item = new vcl::TMenuItem(menu.get());
    item->SetCaption(caption);
    item->OnClick = [action = std::move(action)](vcl::TObject*) { action(); };
    menu->Items()->Add(item);
  };
  add(u"&Open URL", [this] { Click(); });
  add(u"&Copy URL", [this] { CopyURL(); });
  menu->SetPopupComponent(this);
  menu->Popup(screen.X, screen.Y);
}

// ---- Hints, size and painting ----

String TZKTCustomSimpleLabel::HintText() const {
  if (jump_mode_ == jmInternet && show_url_in_hint_) return LinkTarget();
  return TZKTBaseLabel::HintText();
}

void TZKTCustomSimpleLabel::CorrectBounds() {
  if (!AutoSize() || !MaySize()) return;
  TRect rect = ClientRect();
  const unsigned flags = (MultiLine() ? 0 : vcl::DT_SINGLELINE) | LabelOptionFlags(Options());
  Calc3DTextRect(GetCaptionText(), font_3d_.get(), rect, flags, 0, ShowAccelChar(), MultiLine(),
                 *Font());
  SetBounds(Left(), Top(), rect.Right, rect.Bottom);
}

bool TZKTCustomSimpleLabel::PrepareCaptionCanvas(vcl::TCanvas& canvas, const vcl::TFont& font) {
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Brush()->SetColor(Color());
  canvas.Font()->Assign(&font);
  if (TwinkleShown()) return true;
  if (TwinkleColor() == vcl::clNone) return false;
  canvas.Font()->SetColor(TwinkleColor());
  return true;
}

void TZKTCustomSimpleLabel::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  if (NothingToPaint()) return TZKTBaseLabel::Paint();
  vcl::TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  if (!Transparent()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);
  }
  const String text = GetCaptionText();
  const unsigned flags = TextFlags();
  TRect target = client;
  if (MultiLine() && Alignment() >= agCenterLeft)
    target = Align3DTextRect(Alignment(), text, font_3d_.get(), flags, ShowAccelChar(), true,
                             *Font(), client);
  if (!PrepareCaptionCanvas(canvas, *Font())) return;
  // The hidden phase draws plain text in the twinkle colour.
  const TZKT3DCaption* effect = TwinkleShown() ? font_3d_.get() : nullptr;
  Draw3DText(canvas, text, effect, nullptr, Enabled() ? k3DTextEnabled : 0, flags, target);
}

}  // namespace zkt
