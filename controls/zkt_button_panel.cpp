/*
 * A panel holding a collection of speed buttons that lays the visible ones out in a grid of
 * fixed-size cells and resizes itself to fit them. The collection calls back through OnLayout when
 * its layout changes, and through OnRouteClick so that clicks become the panel's OnButtonClick
 * with the button and its tag. StyleButton pushes the style and, with ButtonParentCtlXP, the theme
 * mode onto each button. Arranging remembers the width last set from outside, so adding buttons
 * one by one keeps the column count. Resizing can run handlers that free the panel or a button, so
 * arranging and the overridden notifications check liveness after such calls.
 */
#include "controls/zkt_button_panel.h"

#include <algorithm>

#include "core/zkt_bevel.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "platform/base/published.h"

namespace zkt {

using P = TZKTButtonPanel;

VCL_IMPLEMENT_CLASS(TZKTButtonPanel, TZKTCustomPanelFill)

VCL_PUBLISH(TZKTButtonPanel, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Bool(u"AutoSize", &P::AutoSize, &P::SetAutoSize).Default(false);
  p.Object(u"BackFX", &P::BackFX);
  p.Object(u"Bevel", &P::Bevel);
  p.Bool(u"ButtonParentCtlXP", &P::ButtonParentCtlXP, &P::SetButtonParentCtlXP).Default(true);
  p.Enum(u"ButtonStyle", &P::ButtonStyle, &P::SetButtonStyle).Default(ubsWin40);
  // Both setters keep the size at least 1, which keeps the column division in ArrangeButtons from
  // dividing by zero.
  p.Int(u"ButtonWidth", &P::ButtonWidth, &P::SetButtonWidth).Default(20);
  p.Int(u"ButtonHeight", &P::ButtonHeight, &P::SetButtonHeight).Default(20);
  p.Object(u"Buttons", &P::Buttons);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Object(u"FillObject", &P::FillObject);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Event<TZKTButtonPanelClickEvent>(u"OnButtonClick", &P::OnButtonClick);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

TZKTButtonPanel::TZKTButtonPanel(vcl::TComponent* owner)
    : TZKTCustomPanelFill(owner), buttons_(std::make_unique<TZKTSpecialButtons>(this, true)) {
  SetThemeMode(ttmPlatform);
  // The panel paints its whole background itself instead of showing its parent's.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground});
  buttons_->OnLayout = [this] {
    // With ButtonParentCtlXP set, every button is styled again, picking up the panel's theme mode,
    // before layout.
    if (custom_xp_)
      for (int i = 0; i < buttons_->Count(); ++i)
        if (auto* item = dynamic_cast<TZKTSpecialButton*>(buttons_->vcl::TCollection::Items(i)))
          if (item->Btn()) StyleButton(*item->Btn());
    ArrangeButtons();
  };
  // RouteClick reports whether the panel took the click; it returns false when there is no
  // OnButtonClick handler or no button.
  buttons_->OnRouteClick = [this](TZKTSpeedButton* button) { return RouteClick(button); };
}

TZKTButtonPanel::~TZKTButtonPanel() {
  // The items free their buttons while the panel is still whole.
  EndLiveness();
  // The callbacks are cleared before the collection is freed, so freeing its items cannot call
  // back into this panel.
  buttons_->OnLayout = nullptr;
  buttons_->OnRouteClick = nullptr;
  buttons_.reset();
}

bool TZKTButtonPanel::RouteClick(TZKTSpeedButton* button) {
  if (!OnButtonClick || button == nullptr) return false;
  FireEvent(OnButtonClick, this, button, button->Tag());
  return true;
}

void TZKTButtonPanel::StyleButton(TZKTSpeedButton& button) {
  // Wrapping the changes in BeginUpdate and EndUpdate(true) applies them as one update.
  button.BeginUpdate();
  button.SetButtonStyle(btn_style_);
  if (custom_xp_) button.SetThemeMode(ThemeMode());
  button.SetParentShowHint(false);
  button.SetShowHint(true);
  button.EndUpdate(true);
}

void TZKTButtonPanel::SetButtonStyle(TZKTUserButtonStyle value) {
  if (btn_style_ == value) return;
  btn_style_ = value;
  for (int i = 0; i < buttons_->Count(); ++i)
    if (TZKTSpeedButton* button = buttons_->Items(i)->Btn()) StyleButton(*button);
}

void TZKTButtonPanel::SetButtonParentCtlXP(bool value) {
  if (custom_xp_ == value) return;
  custom_xp_ = value;
  DoThemeChanged();
}

void TZKTButtonPanel::SetButtonWidth(int value) {
  value = std::max(value, 1);
  if (btn_width_ == value) return;
  btn_width_ = value;
  ArrangeButtons();
}

void TZKTButtonPanel::SetButtonHeight(int value) {
  value = std::max(value, 1);
  if (btn_height_ == value) return;
  btn_height_ = value;
  ArrangeButtons();
}

int TZKTButtonPanel::Added(TZKTSpecialButton* item) {
  if (TZKTSpeedButton* button = item->Btn()) {
    item->SetThemeMode(ThemeMode());
    StyleButton(*button);
  }
  ArrangeButtons();
  return item->Index();
}

int TZKTButtonPanel::AddButton() {
  const vcl::TNotifyEvent onChange = buttons_->OnChange;
  // OnChange is suspended while the item is added, and Added then styles the button and arranges
  // the buttons once; the item's index is returned.
  buttons_->OnChange = nullptr;
  TZKTSpecialButton* item = buttons_->Add();
  buttons_->OnChange = onChange;
  return Added(item);
}

int TZKTButtonPanel::InsertButton(int index) {
  const vcl::TNotifyEvent onChange = buttons_->OnChange;
  buttons_->OnChange = nullptr;
  // Out-of-range indices are clamped: -3 inserts at the front and any index past the end appends.
  TZKTSpecialButton* item = buttons_->Insert(std::clamp(index, 0, buttons_->Count()));
  buttons_->OnChange = onChange;
  return Added(item);
}

bool TZKTButtonPanel::GetEmpty() const {
  return buttons_ == nullptr || buttons_->Count() == 0;
}

void TZKTButtonPanel::ArrangeButtons() {
  const vcl::TComponentState state = ComponentState();
  if (arranging_ || buttons_ == nullptr || state.Contains(vcl::csLoading) ||
      state.Contains(vcl::csReading) || state.Contains(vcl::csDestroying))
    return;
  arranging_ = true;
  const TZKTBevel& bevel = *Bevel();
  // A bmWindows bevel takes no margin; other modes inset the grid by the bevel extent on every
  // side.
  const int extent = bevel.Mode() == bmWindows ? 0 : bevel.BevelExtend();
  vcl::TRect r = ClientRect();
  r = {r.Left + extent, r.Top + extent, r.Right - extent, r.Bottom - extent};
  // Buttons added one by one would otherwise shrink the panel to one column.
  const int available = (given_width_ >= 0 ? given_width_ : Width()) - 2 * extent;
  const int w = btn_width_, h = btn_height_;
  std::vector<std::pair<TZKTSpeedButton*, vcl::TLiveness::TWatch>> visible;
  for (int i = 0; i < buttons_->Count(); ++i) {
    auto* item = dynamic_cast<TZKTSpecialButton*>(buttons_->vcl::TCollection::Items(i));
    TZKTSpeedButton* button = item != nullptr ? item->Btn() : nullptr;
    if (button == nullptr) break;  // the walk stops at the first item without a button
    if (button->Visible()) visible.emplace_back(button, button->Watch());
  }
  const int n = static_cast<int>(visible.size());
  // With 100 pixels available, cells 20 wide and 7 visible buttons: cols = min(5, 7) = 5 and rows
  // = (7+4)/5 = 2. Without visible buttons, or with too little room, there is 1 column and 1 row.
  const int cols = std::max(1, std::min(available / w, n));
  const int rows = n <= cols ? 1 : (n + cols - 1) / cols;
  // Resizing reaches handlers, which may free the panel or a button.
  const vcl::TLiveness::TWatch alive = Watch();
  // arranging_ is set here, so this call does not overwrite given_width_.
  SetBounds(Left(), Top(), w * cols + 2 * extent, h * rows + 2 * extent + 1);
  if (!alive) return;
  for (int k = 0; k < n; ++k) {
    // A button freed while the panel was resized is skipped.
    if (!visible[k].second) continue;
    // Button k goes to column k%cols and row k/cols, so with 5 columns button 6 sits in column 1,
    // row 1.
    visible[k].first->SetBounds(r.Left + (k % cols) * w, r.Top + ((k / cols) % rows) * h, w, h);
    if (!alive) return;
  }
  arranging_ = false;
}

void TZKTButtonPanel::SetBounds(int left, int top, int width, int height) {
  // Only sizes set from outside are remembered as the width to arrange into.
  if (!arranging_) given_width_ = width;
  TZKTCustomPanelFill::SetBounds(left, top, width, height);
}

void TZKTButtonPanel::GetChange(vcl::TObject* sender) {
  // If the base handler freed the panel, nothing more is done.
  if (!Survives([&] { TZKTCustomPanelFill::GetChange(sender); })) return;
  ArrangeButtons();
}

void TZKTButtonPanel::DoThemeChanged() {
  TZKTCustomPanelFill::DoThemeChanged();
  // Without ButtonParentCtlXP the buttons keep their own theme settings.
  if (!custom_xp_ || buttons_ == nullptr) return;
  for (int i = 0; i < buttons_->Count(); ++i)
    if (auto* item = dynamic_cast<TZKTSpecialButton*>(buttons_->vcl::TCollection::Items(i)))
      if (TZKTSpeedButton* button = item->Btn()) StyleButton(*button);
}

void TZKTButtonPanel::Loaded() {
  // Theme and layout are applied after loading, since ArrangeButtons does nothing while loading.
  if (!Survives([&] { TZKTCustomPanelFill::Loaded(); })) return;
  DoThemeChanged();
  ArrangeButtons();
}

void TZKTButtonPanel::BoundsChanged(bool sized) {
  if (!Survives([&] { TZKTCustomPanelFill::BoundsChanged(sized); })) return;
  if (sized) ArrangeButtons();
}

}  // namespace zkt
