/*
 * Keeps a copy of each form setting and puts it on the owner form whenever Applying allows. Each
 * setter stores its value and applies it at once, and Apply, run from Loaded and EnabledChanged,
 * puts them all on together. WndProc handles the form's messages: it paints the fill on erase,
 * reads the stored placement the first time the form shows, and records normal bounds while the
 * form is in normal state. It also gives the icon again after the window is recreated. The
 * placement is written from a handler chained to OnDestroy, and only when SaveState is set and a
 * read was done.
 */
#include "system/zkt_form.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_system.h"
#include "system/zkt_ini_ctrl.h"
#include "system/zkt_ini_values.h"

namespace zkt {

using vcl::TMessage;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTForm, TZKTWndProcComponent)

VCL_PUBLISH(TZKTForm, p) {
  using F = TZKTForm;
  p.Str(u"About", &F::About, &F::SetAbout);
  p.Bool(u"Enabled", &F::Enabled, &F::SetEnabled).Default(true);
  p.Str(u"Caption", &F::Caption, &F::SetCaption);
  p.Enum(u"BorderStyle", &F::BorderStyle, &F::SetBorderStyle).Default(vcl::bsSizeable);
  p.SetOf(u"BorderIcons", &F::BorderIcons, &F::SetBorderIcons)
      .Default(vcl::TBorderIcons{vcl::biSystemMenu, vcl::biMinimize, vcl::biMaximize});
  p.Object(u"Icon", &F::Icon);
  p.Object(u"FillObject", &F::FillObject);
  p.Int(u"MinWidth", &F::MinWidth, &F::SetMinWidth).Default(0);
  p.Int(u"MinHeight", &F::MinHeight, &F::SetMinHeight).Default(0);
  p.Int(u"MaxWidth", &F::MaxWidth, &F::SetMaxWidth).Default(0);
  p.Int(u"MaxHeight", &F::MaxHeight, &F::SetMaxHeight).Default(0);
  p.Bool(u"StayOnTop", &F::StayOnTop, &F::SetStayOnTop).Default(false);
  p.Enum(u"Position", &F::Position, &F::SetPosition).Default(vcl::poDesigned);
  p.Bool(u"SaveState", &F::SaveState, &F::SetSaveState).Default(false);
  p.Reference(u"IniLink", &F::IniLink, &F::SetIniLink);
  p.Str(u"Section", &F::Section, &F::SetSection).Default(u"Forms");
}

namespace {

// Upper bound for the size limits and for each number of a stored placement.
constexpr int kMaxCoordinate = 32767;

}  // namespace

TZKTForm::TZKTForm(TComponent* owner)
    : TZKTWndProcComponent(owner),
      icon_(std::make_unique<vcl::TBitmap>()),
      fill_(std::make_unique<TZKTFillObject>()) {
  // With sfNone, WndProc leaves erasing to the form.
  fill_->SetStyle(sfNone);
  // Fill and icon changes reach the form through these callbacks, which capture this and are
  // cleared in the destructor.
  fill_->SetOnChange([this](TObject*) { InvalidateForm(); });
  icon_->OnChange = [this](TObject*) { ApplyIcon(); };
}

TZKTForm::~TZKTForm() {
  // Cleared first, so no change raised while fill_ and icon_ are destroyed calls back into this
  // object.
  fill_->SetOnChange(nullptr);
  icon_->OnChange = nullptr;
  TZKTWndProcComponent::UnhookWindow();
}

// Settings reach the form only while enabled, owned by a form that is not going away, and not
// loading or destroying. Otherwise setters only store, and Apply after loading puts the values on.
bool TZKTForm::Applying() const {
  const vcl::TComponentState state = ComponentState();
  return Enabled() && WndOwner() != nullptr && !OwnerGoing() && !state.Contains(vcl::csLoading) &&
         !state.Contains(vcl::csDestroying);
}

void TZKTForm::SetCaption(const String& value) {
  caption_ = value;
  if (Applying() && !caption_.empty()) WndOwner()->SetCaption(caption_);
}

void TZKTForm::SetBorderStyle(vcl::TFormBorderStyle value) {
  border_style_ = value;
  if (Applying()) WndOwner()->SetBorderStyle(value);
}

void TZKTForm::SetBorderIcons(vcl::TBorderIcons value) {
  border_icons_ = value;
  if (Applying()) WndOwner()->SetBorderIcons(value);
}

void TZKTForm::SetStayOnTop(bool value) {
  stay_on_top_ = value;
  if (Applying()) WndOwner()->SetFormStyle(value ? vcl::fsStayOnTop : vcl::fsNormal);
}

void TZKTForm::SetPosition(vcl::TPosition value) {
  position_ = value;
  if (Applying()) WndOwner()->SetPosition(value);
}

void TZKTForm::SetLimit(int index, int value) {
  // Clamped to 0..32767: -5 stores 0 (no limit) and 40000 stores 32767.
  limits_[index] = std::clamp(value, 0, kMaxCoordinate);
  if (Applying()) ApplyLimits();
}

void TZKTForm::ApplyLimits() {
  vcl::TSizeConstraints& c = *WndOwner()->Constraints();
  // A maximum below its minimum counts as none.
  const auto maximum = [](int max, int min) { return max != 0 && max < min ? 0 : max; };
  c.SetMinWidth(limits_[0]);
  c.SetMinHeight(limits_[1]);
  c.SetMaxWidth(maximum(limits_[2], limits_[0]));
  c.SetMaxHeight(maximum(limits_[3], limits_[1]));
}

void TZKTForm::ApplyIcon() {
  // A window handle is needed; CM_RECREATEWND calls this again for the new window.
  if (!Applying() || !WndOwner()->HandleAllocated()) return;
  std::shared_ptr<const vcl::TBitmap> icon;
  if (!icon_->Empty()) {
    // The window gets its own copy, so later changes to icon_ reach it only through another
    // ApplyIcon.
    auto copy = std::make_shared<vcl::TBitmap>();
    copy->Assign(icon_.get());
    icon = std::move(copy);
  }
  // An empty icon passes a null pointer, which gives the frame's own icon.
  vcl::SetWindowIcon(WndOwner()->Handle(), std::move(icon));
  vcl::RedrawFrame(WndOwner()->Handle());
}

void TZKTForm::SetIniLink(TZKTIniCtrl* value) {
  if (value == ini_link_) return;
  if (ini_link_ != nullptr) ini_link_->RemoveFreeNotification(this);
  ini_link_ = value;
  if (ini_link_ != nullptr) ini_link_->FreeNotification(this);
}

void TZKTForm::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTWndProcComponent::Notification(component, operation);
  // With the link gone, ReadState and WriteState do nothing.
  if (operation == vcl::opRemove && component == ini_link_) ini_link_ = nullptr;
}

void TZKTForm::Apply() {
  if (!Applying()) return;
  vcl::TCustomForm& form = *WndOwner();
  if (!caption_.empty()) form.SetCaption(caption_);
  form.SetBorderStyle(border_style_);
  form.SetBorderIcons(border_icons_);
  form.SetFormStyle(stay_on_top_ ? vcl::fsStayOnTop : vcl::fsNormal);
  form.SetPosition(position_);
  ApplyLimits();
  ApplyIcon();
  InvalidateForm();
}

void TZKTForm::Loaded() {
  TZKTWndProcComponent::Loaded();
  if (vcl::TCustomForm* form = WndOwner(); form != nullptr && !Designing()) {
    // Chained only at run time. The write waits for state_read_, so a form destroyed before it
    // ever showed does not overwrite the stored place with its designed one.
    chain_.Chain(form->OnDestroy, [this](vcl::TObject*) {
      if (save_state_ && state_read_) WriteState();
    });
  }
  // Apply does nothing while the form is going away or this component is disabled.
  Apply();
}

void TZKTForm::EnabledChanged() {
  Apply();
  InvalidateForm();
}

String TZKTForm::StateText() const {
  const vcl::TCustomForm* form = WndOwner();
  if (form == nullptr) return {};
  const bool maximised = form->WindowState() == vcl::wsMaximized;
  // A maximised form saves the normal bounds recorded in WndProc, so it returns to its normal
  // size: a 640 by 480 form at 10,20, maximised, gives "10,20,640,480,1".
  const TRect r = maximised && !normal_bounds_.IsEmpty() ? normal_bounds_ : form->BoundsRect();
  return vcl::IntToStr(r.Left) + u"," + vcl::IntToStr(r.Top) + u"," + vcl::IntToStr(r.Width()) +
         u"," + vcl::IntToStr(r.Height()) + u"," + (maximised ? u"1" : u"0");
}

bool TZKTForm::ApplyStateText(const String& text) {
  vcl::TCustomForm* form = WndOwner();
  const std::vector<String> fields = SplitIniFields(text);
  // An absent key reads as empty text, which fails the field count and leaves the form as
  // designed.
  if (form == nullptr || fields.size() != 5) return false;
  int numbers[5] = {};
  for (size_t i = 0; i < fields.size(); ++i) {
    int64_t number = 0;
    // Each field must be a whole number within -32767..32767, else the whole text is refused.
    if (!vcl::TryStrToInt(fields[i], number) || number < -kMaxCoordinate || number > kMaxCoordinate)
      return false;
    numbers[i] = static_cast<int>(number);
  }
  const TRect stored = vcl::Bounds(numbers[0], numbers[1], numbers[2], numbers[3]);
  // Width and height must be positive and the state 0 or 1.
  if (stored.Width() <= 0 || stored.Height() <= 0 || numbers[4] < 0 || numbers[4] > 1) return false;
  // A place on a screen that is no longer there is not taken.
  if (vcl::Screen != nullptr && vcl::IntersectRect(stored, vcl::Screen->DesktopRect()).IsEmpty())
    return false;
  // The position is set to poDesigned before the bounds, so the stored rectangle is used as given.
  form->SetPosition(vcl::poDesigned);
  form->SetBoundsRect(stored);
  // Maximising comes after the bounds are set, so the stored rectangle stays the form's normal
  // place.
  if (numbers[4] == 1) form->SetWindowState(vcl::wsMaximized);
  return true;
}

void TZKTForm::ReadState() {
  if (ini_link_ == nullptr || WndOwner() == nullptr) return;
  try {
    ApplyStateText(ini_link_->ReadString(section_, WndOwner()->Name(), {}));
  } catch (const std::exception&) {
    // A store that cannot be read leaves the form where it was designed.
  }
}

void TZKTForm::WriteState() {
  if (ini_link_ == nullptr || WndOwner() == nullptr) return;
  try {
    ini_link_->WriteString(section_, WndOwner()->Name(), StateText());
  } catch (const std::exception&) {
    // A store that cannot be written loses this run's place, nothing else.
  }
}

void TZKTForm::PaintBackground(vcl::TCanvas& canvas) {
  const vcl::TCustomForm& form = *WndOwner();
  // Client coordinates start at 0,0 and cover the whole client area.
  const TRect client{0, 0, form.ClientWidth(), form.ClientHeight()};
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(form.Color());
  // The form's colour is laid down first, then the fill is drawn over it, with that colour also
  // passed to FillCanvas.
  canvas.FillRect(client);
  fill_->FillCanvas(canvas, client, form.Color());
}

void TZKTForm::InvalidateForm() {
  if (!Applying() || !WndOwner()->HandleAllocated()) return;
  WndOwner()->Invalidate();
}

void TZKTForm::WndProc(TMessage& message) {
  // While not applying, every message goes straight to the inherited handler, so there is no fill,
  // no state read and no bounds tracking.
  if (!Applying()) {
    TZKTWndProcComponent::WndProc(message);
    return;
  }
  vcl::TCustomForm& form = *WndOwner();
  switch (message.Msg) {
    case vcl::WM_ERASEBKGND:
      // WParam carries the canvas. With no canvas, or with fill style sfNone, the form erases as
      // usual; a Result of 1 reports the background as erased.
      if (message.WParam != 0 && fill_->Style() != sfNone) {
        PaintBackground(*reinterpret_cast<vcl::TCanvas*>(message.WParam));
        message.Result = 1;
        return;
      }
      break;
    case vcl::WM_SHOWWINDOW:
      // The stored place is taken before the form first shows.
      if (message.WParam != 0 && save_state_ && !state_read_) {
        // Set before reading, so later shows never read again, even when the read fails or finds
        // nothing.
        state_read_ = true;
        ReadState();
      }
      break;
    case vcl::WM_SIZE:
    case vcl::WM_MOVE:
      // Only normal-state bounds are kept, so StateText can save where a maximised form returns
      // to.
      if (form.WindowState() == vcl::wsNormal) normal_bounds_ = form.BoundsRect();
      // A resize redraws the whole form, so the fill follows the new client size.
      if (message.Msg == vcl::WM_SIZE && fill_->Style() != sfNone) InvalidateForm();
      break;
    case vcl::CM_RECREATEWND:
      // The frame keeps the icon with the window: the new window is given it again.
      TZKTWndProcComponent::WndProc(message);
      ApplyIcon();
      return;
    default:
      break;
  }
  TZKTWndProcComponent::WndProc(message);
}

}  // namespace zkt
