/*
 * Implements the base dialog. Its properties are published for streaming. ShowDialog sets up a
 * run-time form in a fixed order: caption, custom button, placement, optional zoom effect,
 * styling, customise step, modal show. It rechecks that the dialog still exists after each step
 * that can run other code. The parts the form carries are configured through published properties
 * found by name, and open_form_ points at the form only while it shows.
 */
#include "core/zkt_base_dialog.h"

#include "core/zkt_placement.h"
#include "core/zkt_zoom_effect.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/screen.h"
#include "platform/ui/win_control.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTBaseDialog, TZKTContainerComponent)

VCL_PUBLISH(TZKTBaseDialog, p) {
  using D = TZKTBaseDialog;
  // Each Default here equals the field's initial value in the class; change both together.
  p.Bool(u"CaptionFill", &D::CaptionFill, &D::SetCaptionFill).Default(false);
  p.Str(u"CaptionTitle", &D::CaptionTitle, &D::SetCaptionTitle);
  p.Int(u"Colors", &D::Colors, &D::SetColors).Default(32);
  p.Str(u"CustomButton", &D::CustomButton, &D::SetCustomButton);
  p.Enum(u"Effect", &D::Effect, &D::SetEffect).Default(deNone);
  p.Object(u"Hints", &D::Hints);
  p.Enum(u"Position", &D::Position, &D::SetPosition).Default(bpCenter);
  p.Enum(u"RelatePos", &D::RelatePos, &D::SetRelatePos).Default(brScreen);
  p.Bool(u"ShowHints", &D::ShowHints, &D::SetShowHints).Default(true);
  p.Enum(u"ThemeMode", &D::ThemeMode, &D::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"ThemeGlobalMode", &D::ThemeGlobalMode, &D::SetThemeGlobalMode).Default(false);
  p.Event(u"OnCustomize", &D::OnCustomize);
  p.Event(u"OnCustomClick", &D::OnCustomClick);
}

namespace {

// Sets a published ordinal or reference property of a component whose class this unit does
// not know; a component without the property is left alone.
void SetOrdinalProperty(vcl::TObject& object, vcl::StringView name, int64_t value) {
  // The lookup is by name in the object's run-time class information; a property that is missing
  // or not settable as an ordinal is silently skipped.
  if (const vcl::TPropInfo* info = vcl::FindProperty(object.ClassInfo(), name);
      info != nullptr && info->SetOrdinal)
    info->SetOrdinal(object, value);
}

void SetReferenceProperty(vcl::TObject& object, vcl::StringView name, vcl::TComponent* value) {
  if (const vcl::TPropInfo* info = vcl::FindProperty(object.ClassInfo(), name);
      info != nullptr && info->SetReference)
    info->SetReference(object, value);
}

// The controls on the form take the theme mode; one that has a mode passes it on to its own
// parts, a plain container's controls take it themselves.
void FollowThemeMode(const vcl::TWinControl& parent, TZKTThemeMode mode, bool global) {
  // Only windowed controls without a ThemeMode property are searched further. A panel lacking the
  // property passes the mode to its buttons, but a control that has the property is not searched.
  for (int i = 0; i < parent.ControlCount(); ++i) {
    vcl::TControl& control = *parent.Controls(i);
    if (vcl::FindProperty(control.ClassInfo(), u"ThemeMode") != nullptr) {
      SetOrdinalProperty(control, u"ThemeMode", mode);
      // The flag is sent as the ordinal 0 or 1.
      SetOrdinalProperty(control, u"ThemeGlobalMode", global);
    } else if (const auto* windowed = dynamic_cast<const vcl::TWinControl*>(&control)) {
      FollowThemeMode(*windowed, mode, global);
    }
  }
}

// Holds the open form while the dialog shows, and forgets it however showing ends unless the
// dialog went away meanwhile.
class TOpenFormScope {
 public:
  TOpenFormScope(vcl::TCustomForm*& slot, vcl::TCustomForm& form, vcl::TLiveness::TWatch alive)
      : slot_(slot), alive_(std::move(alive)) {
    slot_ = &form;
  }
  // A dialog freed during the modal show also frees the slot's storage, so the slot is cleared
  // only while the watch reports the dialog alive.
  ~TOpenFormScope() {
    if (alive_) slot_ = nullptr;
  }
  TOpenFormScope(const TOpenFormScope&) = delete;
  TOpenFormScope& operator=(const TOpenFormScope&) = delete;

 private:
  // Refers to the dialog's own open_form_ member.
  vcl::TCustomForm*& slot_;
  const vcl::TLiveness::TWatch alive_;
};

}  // namespace

vcl::TRect DialogReferenceRect(TZKTDlgPosRel relation, const vcl::TControl* anchor) {
  // The relation goes to AreaRect as its ordinal, so reordering TZKTDlgPosRel changes the area
  // chosen.
  if (anchor == nullptr) return AreaRect(static_cast<int>(relation));
  // A child control's bounds are in its parent's client area.
  if (anchor->Parent() == nullptr) return anchor->BoundsRect();
  // An anchor at (10,20) in a parent whose client area starts at screen (300,200) yields a
  // rectangle starting at (310,220), with the anchor's own width and height.
  const vcl::TPoint origin = anchor->Parent()->ClientToScreen(anchor->BoundsRect().TopLeft());
  return vcl::Bounds(origin.X, origin.Y, anchor->Width(), anchor->Height());
}

vcl::TPoint DialogPlacement(TZKTDlgPosition position, const vcl::TRect& reference, vcl::TSize size,
                            const vcl::TRect& desktop) {
  return KeepInside(PlaceInRect(reference, size.cx, size.cy, static_cast<int>(position)), size.cx,
                    size.cy, desktop);
}

TZKTBaseDialog::TZKTBaseDialog(TComponent* owner)
    : TZKTContainerComponent(owner),
      hints_(std::make_unique<vcl::TStringList>()),
      font_(std::make_unique<vcl::TFont>()) {}

TZKTBaseDialog::~TZKTBaseDialog() = default;

void TZKTBaseDialog::SetCaptionTitle(const String& value) {
  caption_title_ = value;
  // The frame repaints with the form's new caption.
  if (open_form_ != nullptr) open_form_->SetCaption(value);
}

vcl::TStrings* TZKTBaseDialog::Hints() const {
  return hints_.get();
}

void TZKTBaseDialog::SetHints(const vcl::TStrings* value) {
  // The contents are copied, so the pointer Hints returns stays the same list.
  hints_->Assign(value);
}

void TZKTBaseDialog::SetFont(const vcl::TFont* value) {
  font_->Assign(value);
}

void TZKTBaseDialog::Customize(vcl::TCustomForm& form) {
  FireEvent(OnCustomize, &form);
}

vcl::TComponent* TZKTBaseDialog::CreateDisabledPart(vcl::TCustomForm& form,
                                                    vcl::StringView className) {
  const vcl::TClassInfo* cls = vcl::GetClass(className);
  if (cls == nullptr || !cls->CanCreate()) return nullptr;
  vcl::TObject* made = cls->Create(&form);
  auto* part = dynamic_cast<vcl::TComponent*>(made);
  // An object that is not a component is deleted here rather than handed back.
  if (part == nullptr) {
    delete made;
    return nullptr;
  }
  // The part stays inactive unless StyleForm enables it: the frame styler follows CaptionFill, and
  // the background fill turns on only when an image list is set.
  SetOrdinalProperty(*part, u"Enabled", false);
  return part;
}

vcl::TModalResult TZKTBaseDialog::ShowDialog(const TZKTDialogParts& parts) {
  vcl::TCustomForm& form = *parts.Form;
  // The watch is taken before any step that could free the dialog.
  const vcl::TLiveness::TWatch alive = Watch();
  const TOpenFormScope open(open_form_, form, alive);
  form.SetCaption(caption_title_.empty() ? parts.DefaultCaption : caption_title_);
  if (parts.CustomButton != nullptr) {
    // The button is hidden when no caption text is set, and its OnClick is replaced only when
    // OnCustomClick is assigned.
    parts.CustomButton->SetVisible(!custom_button_.empty());
    if (!custom_button_.empty()) {
      parts.CustomButton->SetCaption(custom_button_);
      if (OnCustomClick) parts.CustomButton->OnClick = OnCustomClick;
    }
  }
  PlaceForm(form, parts.Anchor);
  if (effect_ != deNone) {
    form.HandleNeeded();
    if (effect_ == deExplode)
      ZoomRectEffect(&form);
    else
      ZoomRectEffectEx(&form);
    // The effect can run code that frees the dialog; then nothing more of it is touched.
    if (!alive) return vcl::mrNone;
  }
  StyleForm(parts);
  // Runs after placement and styling, so the handler sees the complete form.
  Customize(form);
  if (!alive) return vcl::mrNone;
  const vcl::TModalResult result = form.ShowModal();
  // Checked again after the modal loop, which can also outlive the dialog.
  return alive ? result : vcl::mrNone;
}

void TZKTBaseDialog::PlaceForm(vcl::TCustomForm& form, const vcl::TControl* anchor) const {
  // At design time the work area is used, whatever RelatePos and the anchor say.
  const bool designing = ComponentState().Contains(vcl::csDesigning);
  const vcl::TRect reference =
      designing ? vcl::Screen->WorkAreaRect() : DialogReferenceRect(relate_pos_, anchor);
  const vcl::TPoint at = DialogPlacement(position_, reference, {form.Width(), form.Height()},
                                         vcl::Screen->DesktopRect());
  // poDesigned keeps the bounds set on the next line, instead of letting the form position itself.
  form.SetPosition(vcl::poDesigned);
  form.SetBounds(at.X, at.Y, form.Width(), form.Height());
}

void TZKTBaseDialog::StyleForm(const TZKTDialogParts& parts) const {
  if (parts.FrameStyler != nullptr) {
    // Enabled follows CaptionFill, so the styler stays off unless caption fill is wanted.
    SetOrdinalProperty(*parts.FrameStyler, u"Colors", colors_);
    SetOrdinalProperty(*parts.FrameStyler, u"Enabled", caption_fill_);
  }
  // Without an image list the background fill stays as created, disabled.
  if (parts.BackFill != nullptr && ImageList() != nullptr) {
    SetReferenceProperty(*parts.BackFill, u"ImageList", ImageList());
    SetOrdinalProperty(*parts.BackFill, u"ListIndex", ListIndex());
    SetOrdinalProperty(*parts.BackFill, u"ImageIndex", ImageIndex());
    SetOrdinalProperty(*parts.BackFill, u"Enabled", true);
  }
  FollowThemeMode(*parts.Form, theme_mode_, theme_global_mode_);
  parts.Form->SetFont(font_.get());
}

}  // namespace zkt
