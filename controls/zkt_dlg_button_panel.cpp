/*
 * A bottom-docked panel that turns a set of dialog buttons into real buttons, each with a caption,
 * modal result, click handler, default or cancel role, place and tab order. Arrange does all of
 * this from buttons_, order_, button_width_ and spacing_. Each setter stores its value and calls
 * Arrange only on a real change, and resizing or a ZKTM_BEVELCHANGED message calls it again. The
 * free functions give each button its caption, result, row position and role, so the panel stays
 * consistent with them.
 */
#include "controls/zkt_dlg_button_panel.h"

#include <algorithm>

#include "controls/zkt_button.h"
#include "controls/zkt_face_controller.h"
#include "controls/zkt_messages.h"
#include "core/zkt_bevel.h"
#include "platform/base/published.h"
#include "platform/ui/form.h"

namespace zkt {

using vcl::String;

VCL_IMPLEMENT_CLASS(TZKTCustomDlgButtonPanel, TZKTCustomBevelPanel)
VCL_IMPLEMENT_CLASS(TZKTDlgButtonPanel, TZKTCustomDlgButtonPanel)

namespace {
// Gap between the client edges and the buttons; the panel height is 25 + 2 * 8 = 41.
constexpr int kMargin = 8;
constexpr int kButtonHeight = 25;
}  // namespace

VCL_PUBLISH(TZKTDlgButtonPanel, p) {
  using P = TZKTDlgButtonPanel;
  p.Object(u"Bevel", &P::Bevel);
  p.Int(u"ButtonSpacing", &P::ButtonSpacing, &P::SetButtonSpacing).Default(6);
  p.Enum(u"ButtonOrder", &P::ButtonOrder, &P::SetButtonOrder).Default(boDesktop);
  p.SetOf(u"Buttons", &P::Buttons, &P::SetButtons).Default(TZKTDlgButtons{dbOK, dbCancel});
  p.Int(u"ButtonWidth", &P::ButtonWidth, &P::SetButtonWidth).Default(75);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Event<TZKTDlgButtonClickEvent>(u"OnButtonClick", &P::OnButtonClick);
}

// An "&" marks the following letter as the access key; a value outside the enum gets an empty
// caption.
String DlgButtonCaption(TZKTDlgButton button) {
  switch (button) {
    case dbOK:
      return u"OK";
    case dbCancel:
      return u"Cancel";
    case dbHelp:
      return u"&Help";
    case dbYes:
      return u"&Yes";
    case dbNo:
      return u"&No";
    case dbApply:
      return u"&Apply";
    case dbClose:
      return u"&Close";
  }
  return {};
}

vcl::TModalResult DlgButtonModalResult(TZKTDlgButton button) {
  switch (button) {
    case dbOK:
      return vcl::mrOk;
    case dbCancel:
      return vcl::mrCancel;
    case dbYes:
      return vcl::mrYes;
    case dbNo:
      return vcl::mrNo;
    case dbClose:
      return vcl::mrClose;
    case dbHelp:
    case dbApply:
      // Help and Apply act without closing the dialog.
      return vcl::mrNone;
  }
  return vcl::mrNone;
}

// For {OK, Cancel, Help}, boDesktop gives Help | Cancel, OK with LeftCount 1; the other order
// gives OK, Cancel, Help, all on the right with LeftCount 0.
TZKTDlgButtonRow DlgButtonRow(TZKTDlgButtons buttons, TZKTDlgButtonOrder order) {
  TZKTDlgButtonRow row;
  if (order == boDesktop) {
    // Help alone on the left; on the right the affirmative button ends the row.
    if (buttons.Contains(dbHelp)) {
      row.Order.push_back(dbHelp);
      row.LeftCount = 1;
    }
    for (TZKTDlgButton b : {dbApply, dbClose, dbNo, dbCancel, dbYes, dbOK})
      if (buttons.Contains(b)) row.Order.push_back(b);
  } else {
    for (TZKTDlgButton b : {dbOK, dbYes, dbNo, dbCancel, dbClose, dbApply, dbHelp})
      if (buttons.Contains(b)) row.Order.push_back(b);
  }
  return row;
}

// The first of OK, Yes, Close that is present becomes the Enter button; -1 means no button has
// that role.
int DlgDefaultButton(TZKTDlgButtons buttons) {
  for (TZKTDlgButton b : {dbOK, dbYes, dbClose})
    if (buttons.Contains(b)) return b;
  return -1;
}

// The first of Cancel, Close, No that is present answers Escape; with Close alone it is both
// default and cancel.
int DlgCancelButton(TZKTDlgButtons buttons) {
  for (TZKTDlgButton b : {dbCancel, dbClose, dbNo})
    if (buttons.Contains(b)) return b;
  return -1;
}

TZKTCustomDlgButtonPanel::TZKTCustomDlgButtonPanel(vcl::TComponent* owner)
    : TZKTCustomBevelPanel(owner) {
  // The panel builds its own buttons, so it takes no dropped child controls.
  SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csAcceptsControls});
  SetColor(vcl::clBtnFace);
  SetAlign(vcl::alBottom);
  SetHeight(kButtonHeight + 2 * kMargin);
  Arrange();
}

TZKTCustomDlgButtonPanel::~TZKTCustomDlgButtonPanel() {
  Destroying();
  EndLiveness();
}

// Indexed by enum value; null for a button not in the current set, so call it only for members of
// buttons_.
TZKTButton* TZKTCustomDlgButtonPanel::Button(TZKTDlgButton button) const {
  return controls_[static_cast<size_t>(button)];
}

void TZKTCustomDlgButtonPanel::SetButtons(TZKTDlgButtons value) {
  if (buttons_ == value) return;
  buttons_ = value;
  Arrange();
}

void TZKTCustomDlgButtonPanel::SetButtonOrder(TZKTDlgButtonOrder value) {
  if (order_ == value) return;
  order_ = value;
  Arrange();
}

void TZKTCustomDlgButtonPanel::SetButtonWidth(int value) {
  // Widths below 16 become 16, and negative spacing becomes 0, before the change test.
  value = std::max(16, value);
  if (button_width_ == value) return;
  button_width_ = value;
  Arrange();
}

void TZKTCustomDlgButtonPanel::SetButtonSpacing(int value) {
  value = std::max(0, value);
  if (spacing_ == value) return;
  spacing_ = value;
  Arrange();
}

void TZKTCustomDlgButtonPanel::Clicked(TZKTDlgButton button) {
  FireEvent(OnButtonClick, this, button);
}

// Deleting a control that has left the set and creating one that has joined it keeps controls_ in
// step with buttons_ before any bounds are set.
void TZKTCustomDlgButtonPanel::Arrange() {
  const int defaultButton = DlgDefaultButton(buttons_);
  const int cancelButton = DlgCancelButton(buttons_);
  for (int b = 0; b < kDlgButtonCount; ++b) {
    const auto kind = static_cast<TZKTDlgButton>(b);
    TZKTButton*& control = controls_[static_cast<size_t>(b)];
    if (!buttons_.Contains(kind)) {
      delete control;
      control = nullptr;
      continue;
    }
    if (control == nullptr) {
      // The panel owns its buttons, so a form file stores the panel's set, not the buttons.
      control = new TZKTButton(this);
      control->SetCaption(DlgButtonCaption(kind));
      control->SetModalResult(DlgButtonModalResult(kind));
      control->OnClick = [this, kind](vcl::TObject*) { Clicked(kind); };
      control->SetParent(this);
    }
    control->SetDefault(b == defaultButton);
    control->SetCancel(b == cancelButton);
  }
  const TZKTDlgButtonRow row = DlgButtonRow(buttons_, order_);
  const vcl::TRect area = ClientRect();
  // Centres the buttons vertically; a 41-pixel client gives top = 8.
  const int top = area.Top + std::max(0, (area.Height() - kButtonHeight) / 2);
  const int n = static_cast<int>(row.Order.size());
  int x = area.Left + kMargin;
  for (int k = 0; k < row.LeftCount; ++k) {
    Button(row.Order[static_cast<size_t>(k)])->SetBounds(x, top, button_width_, kButtonHeight);
    x += button_width_ + spacing_;
  }
  // The right group is placed from the right edge back to front: with client right 400, width 75
  // and spacing 6, the last button lands at 317 and the one before at 236.
  x = area.Right - kMargin - button_width_;
  for (int k = n - 1; k >= row.LeftCount; --k) {
    Button(row.Order[static_cast<size_t>(k)])->SetBounds(x, top, button_width_, kButtonHeight);
    x -= button_width_ + spacing_;
  }
  // Tab order follows the row.
  for (int k = 0; k < n; ++k) Button(row.Order[static_cast<size_t>(k)])->SetTabOrder(k);
}

void TZKTCustomDlgButtonPanel::BoundsChanged(bool sized) {
  // Only a size change moves the buttons, since their places depend on the client width and
  // height.
  TZKTCustomBevelPanel::BoundsChanged(sized);
  if (sized) Arrange();
}

void TZKTCustomDlgButtonPanel::Dispatch(vcl::TMessage& message) {
  // The watch is taken before dispatching so that Arrange is skipped if the panel was destroyed
  // while the message was handled.
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomBevelPanel::Dispatch(message);
  if (alive && message.Msg == ZKTM_BEVELCHANGED) Arrange();
}

}  // namespace zkt
