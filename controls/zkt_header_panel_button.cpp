/*
 * Keeps speed buttons in a header panel's caption strip and lays them out there. A button records
 * its panel with a free notification and becomes its child. A change of panel, side, order, size
 * or visibility calls Relayout, which asks the panel for LayoutStrip once the panel has a handle
 * and loading is over. PlaceHeaderPanelButtons gathers the panel's visible buttons that name it
 * and sorts them stably by Order. It packs left-side ones from left and right-side ones so they
 * end at right, and returns the room between them.
 */
#include "controls/zkt_header_panel_button.h"

#include <algorithm>
#include <cstdint>

#include "controls/zkt_custom_header_panel.h"
#include "platform/base/published.h"
#include "platform/ui/popup_menu.h"

namespace zkt {

using P = TZKTHeaderPanelButton;

VCL_IMPLEMENT_CLASS(TZKTHeaderPanelButton, TZKTSpeedButton)

VCL_PUBLISH(TZKTHeaderPanelButton, p) {
  p.Reference(u"HeaderPanel", &P::HeaderPanel, &P::SetHeaderPanel);
  p.Enum(u"Side", &P::Side, &P::SetSide).Default(hbsRight);
  p.Int(u"Order", &P::Order, &P::SetOrder).Default(0);
}

namespace {

// Between neighbouring strip buttons.
constexpr int kStripGap = 1;
constexpr int kDefaultSize = 17;
// Control positions stay within this distance of the origin.
constexpr int64_t kFarthest = 1 << 24;

}  // namespace

TZKTHeaderPanelButton::TZKTHeaderPanelButton(vcl::TComponent* owner) : TZKTSpeedButton(owner) {
  // A new button is 17 by 17 pixels.
  SetBounds(Left(), Top(), kDefaultSize, kDefaultSize);
  // The look of the header panel's own strip buttons.
  SetButtonStyle(ubsExplorerColored);
}

TZKTHeaderPanelButton::~TZKTHeaderPanelButton() {
  // A panel that is going frees its children itself.
  if (header_panel_ == nullptr || header_panel_->ComponentState().Contains(vcl::csDestroying))
    return;
  TZKTCustomHeaderPanel* panel = header_panel_;
  // The pointer is cleared first, so any Relayout triggered while leaving the parent does nothing.
  header_panel_ = nullptr;
  panel->RemoveFreeNotification(this);
  if (Parent() == panel) {
    SetParent(nullptr);
    // The strip is laid out again without this button.
    if (panel->HandleAllocated()) panel->LayoutStrip();
  }
}

void TZKTHeaderPanelButton::SetHeaderPanel(TZKTCustomHeaderPanel* panel) {
  if (header_panel_ == panel) return;
  TZKTCustomHeaderPanel* old = header_panel_;
  if (old != nullptr) old->RemoveFreeNotification(this);
  header_panel_ = panel;
  if (panel != nullptr) panel->FreeNotification(this);
  // While loading only the link is kept; Loaded makes the panel the parent and lays out.
  if (ComponentState().Contains(vcl::csLoading)) return;
  SetParent(panel);
  // The old panel closes the gap the button left.
  if (old != nullptr && old->HandleAllocated()) old->LayoutStrip();
  Relayout();
}

void TZKTHeaderPanelButton::SetSide(TZKTHeaderButtonSide value) {
  if (side_ == value) return;
  side_ = value;
  Relayout();
}

void TZKTHeaderPanelButton::SetOrder(int value) {
  if (order_ == value) return;
  order_ = value;
  Relayout();
}

void TZKTHeaderPanelButton::Relayout() const {
  // Nothing is laid out until the button sits in its panel, the panel has a handle and loading is
  // over.
  if (header_panel_ != nullptr && Parent() == header_panel_ && header_panel_->HandleAllocated() &&
      !ComponentState().Contains(vcl::csLoading))
    header_panel_->LayoutStrip();
}

void TZKTHeaderPanelButton::Loaded() {
  TZKTSpeedButton::Loaded();
  if (header_panel_ != nullptr && Parent() != header_panel_) SetParent(header_panel_);
  Relayout();
}

void TZKTHeaderPanelButton::BoundsChanged(bool sized) {
  TZKTSpeedButton::BoundsChanged(sized);
  // Only a change of size moves the other buttons; a move alone does not.
  if (sized) Relayout();
}

void TZKTHeaderPanelButton::Dispatch(vcl::TMessage& message) {
  TZKTSpeedButton::Dispatch(message);
  // Showing or hiding the button changes the strip.
  if (message.Msg == vcl::CM_VISIBLECHANGED) Relayout();
}

void TZKTHeaderPanelButton::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTSpeedButton::Notification(component, operation);
  // Drops the link when the panel is freed.
  if (operation == vcl::opRemove && component == header_panel_) header_panel_ = nullptr;
}

TZKTStripRoom PlaceHeaderPanelButtons(const TZKTCustomHeaderPanel& panel, int left, int right,
                                      int top, int height) {
  std::vector<TZKTHeaderPanelButton*> buttons;
  // Buttons that are hidden, or that name another panel, are skipped.
  for (int i = 0; i < panel.ControlCount(); ++i)
    if (auto* button = dynamic_cast<TZKTHeaderPanelButton*>(panel.Controls(i));
        button != nullptr && button->Visible() && button->HeaderPanel() == &panel)
      buttons.push_back(button);
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const auto* a, const auto* b) { return a->Order() < b->Order(); });

  // Summed in 64 bits: many wide buttons would overflow an int.
  int64_t rightWidth = 0;
  for (const TZKTHeaderPanelButton* button : buttons)
    if (button->Side() == hbsRight) rightWidth += button->Width() + kStripGap;
  const auto place = [](int64_t at) {
    // Positions are clamped to plus or minus 2 to the 24th so they fit an int.
    return static_cast<int>(std::clamp<int64_t>(at, -kFarthest, kFarthest));
  };
  int64_t leftEnd = left;
  int64_t x = right - rightWidth;
  for (TZKTHeaderPanelButton* button : buttons) {
    // Left-side buttons advance leftEnd and right-side ones advance x; every button takes the
    // given top and height.
    int64_t& at = button->Side() == hbsLeft ? leftEnd : x;
    button->SetBounds(place(at), top, button->Width(), height);
    at += button->Width() + kStripGap;
  }
  // Left is where the left-side buttons end, and Right is where the right-side ones begin.
  const TZKTStripRoom room{place(leftEnd), place(right - rightWidth)};
  return room;
}

}  // namespace zkt
