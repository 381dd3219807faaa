/*
 * Shows a form's main menu as a band in its frame and runs it. AttachTo links the menu to one
 * form: it installs the bar, asks to hear of the form's removal, and hooks the form's messages to
 * re-install the bar on window creation and route Alt letters, F10 and shortcuts to the menu.
 * Clicks and keyboard openings go to Track, which hands a TBarTracking adapter to TMenuTracker;
 * the adapter turns screen points into band points through bandOrigin_ and reports highlight
 * changes back for repainting. The bar layout is rebuilt from the items and the cached band width
 * each time it is needed.
 */
#include "platform/ui/menus/main_menu.h"

#include "platform/base/published.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/menus/menu_layout.h"
#include "platform/ui/menus/menu_painter.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

// Reads Shift, Ctrl and Alt from the keyboard state the window system keeps, since the hook gets
// only the key code.
TShiftState HeldModifiers() {
  const TKeyboardState& keys = TWindowSystem::Current().Keys();
  TShiftState shift;
  if (keys.IsDown(VK_SHIFT)) shift << ssShift;
  if (keys.IsDown(VK_CONTROL)) shift << ssCtrl;
  if (keys.IsDown(VK_MENU)) shift << ssAlt;
  return shift;
}

}  // namespace

class TMainMenu::TBarTracking final : public TMenuBarTracking {
 public:
  // The layout is fixed at the last band width for the whole tracking session.
  explicit TBarTracking(TMainMenu& menu) : menu_(menu), layout_(*menu.Items(), menu.bandWidth_) {}

  int BarItemCount() const override { return layout_.Count(); }
  int BarItemAt(TPoint screen) const override {
    // Screen points become band points by subtracting the band's screen corner.
    return layout_.ItemAt({screen.X - menu_.bandOrigin_.X, screen.Y - menu_.bandOrigin_.Y});
  }
  TRect BarItemRect(int index) const override {
    return OffsetRect(layout_.ItemRect(index), menu_.bandOrigin_.X, menu_.bandOrigin_.Y);
  }
  void SetBarHighlight(int index, bool open) override { menu_.SetHighlight(index, open); }
  HWND BarWindow() const override { return menu_.FormWindow(); }

 private:
  TMainMenu& menu_;
  TMenuBarLayout layout_;
};

VCL_IMPLEMENT_CLASS(TMainMenu, TMenu)
VCL_PUBLISH(TMainMenu, p) {}

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

TMainMenu::~TMainMenu() {
  // Detaching clears the form's menu so the form stops referring to this one.
  if (form_) form_->SetMenu(nullptr);
}

void TMainMenu::AttachTo(TCustomForm* form) {
  if (form == form_) return;
  if (TCustomForm* previous = form_) {
    previous->RemoveWindowHook(formHook_);
    previous->RemoveFreeNotification(this);
    if (const HWND window = FormWindow()) SetWindowMenuBar(window, nullptr);
    // form_ is cleared before previous->SetMenu(nullptr) runs, so if that call comes back into
    // AttachTo(nullptr) it meets the early return.
    form_ = nullptr;
    if (previous->Menu() == this) previous->SetMenu(nullptr);
  }
  form_ = form;
  if (!form_) return;
  // Likewise form_ already equals form if SetMenu calls back here.
  if (form_->Menu() != this) form_->SetMenu(this);
  form_->FreeNotification(this);
  // A re-created window gets the bar again.
  formHook_ = form_->AddWindowHook([this](TMessage& m, const TWndMethod& next) {
    // The form handles the message first; the menu acts only on what stayed unhandled (Result 0).
    next(m);
    if (m.Msg == WM_CREATE && form_) SetWindowMenuBar(form_->Handle(), this);
    // Alt and a letter that no control took opens the bar item it marks.
    if (m.Msg == CM_DIALOGCHAR && m.Result == 0 && (m.LParam & KF_ALTDOWN))
      m.Result = OpenByAccelerator(static_cast<char16_t>(m.WParam));
    // Every key pressed in the form passes here first: a shortcut runs its item instead, and
    // F10 opens the first menu of the bar.
    if (m.Msg == CM_CHILDKEY && m.Result == 0) {
      // The key code and the held modifiers are combined into one shortcut value.
      const TShortCut key = ShortCut(static_cast<uint16_t>(m.WParam), HeldModifiers());
      if (key == VK_F10)
        m.Result = OpenFirstItem();
      else
        m.Result = DispatchShortCut(key);
    }
  });
  if (const HWND window = FormWindow()) SetWindowMenuBar(window, this);
}

HWND TMainMenu::FormWindow() const {
  return form_ && form_->HandleAllocated() ? form_->Handle() : 0;
}

void TMainMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  // The form is going away, so form_ is simply dropped.
  if (operation == opRemove && component == form_) form_ = nullptr;
}

int TMainMenu::Height(int width) const {
  // Width and height are cached so MenuChanged can tell whether an item change alters the band
  // height.
  bandWidth_ = width;
  bandHeight_ = TMenuBarLayout(*Items(), width).Height();
  return bandHeight_;
}

void TMainMenu::Paint(TCanvas& canvas, const TRect& band, bool active) const {
  bandWidth_ = band.Width();
  PaintMenuBar(canvas, *Items(), TMenuBarLayout(*Items(), band.Width()), band, highlighted_, open_,
               active);
}

void TMainMenu::MouseMove(TPoint bandPoint) {
  const TPoint cursor = TWindowSystem::Current().CursorPos();
  // Example: cursor at (300, 120) over band point (40, 10) puts the band corner at (260, 110).
  bandOrigin_ = {cursor.X - bandPoint.X, cursor.Y - bandPoint.Y};
}

void TMainMenu::MouseDown(TPoint bandPoint) {
  MouseMove(bandPoint);
  const int index = TMenuBarLayout(*Items(), bandWidth_).ItemAt(bandPoint);
  // Disabled bar items ignore the press.
  if (index >= 0 && Items()->Items(index)->Enabled()) Track(index, false);
}

void TMainMenu::OpenItem(int index) {
  const HWND window = FormWindow();
  if (!window || index < 0 || index >= Items()->Count()) return;
  // The band lies right above the client area.
  TWindowSystem& system = TWindowSystem::Current();
  const TWindow* w = system.Find(window);
  if (!w) return;
  const TPoint client = w->ClientOriginOnScreen();
  // Example: client origin (100, 80) and a band 20 high put the band corner at (100, 60).
  bandOrigin_ = {client.X, client.Y - Height(w->ClientSize().cx)};
  Track(index, true);
}

bool TMainMenu::OpenFirstItem() {
  for (int i = 0; i < Items()->Count(); ++i)
    if (Items()->Items(i)->Visible() && !Items()->Items(i)->IsLine()) {
      OpenItem(i);
      return true;
    }
  return false;
}

bool TMainMenu::OpenByAccelerator(char16_t key) {
  for (int i = 0; i < Items()->Count(); ++i) {
    TMenuItem* item = Items()->Items(i);
    if (!item->Visible() || !item->Enabled() || !IsAccel(key, item->Caption())) continue;
    // An item with shown sub-items opens its menu; one without is clicked at once.
    if (item->HasVisibleItems())
      OpenItem(i);
    else
      item->Click();
    return true;
  }
  return false;
}

void TMainMenu::Track(int index, bool selectFirst) {
  // No second tracking session starts while one runs.
  if (TMenuTracker::Active()) return;
  TBarTracking bar(*this);
  TMenuItem* chosen = TMenuTracker(*Items(), Images()).TrackBar(bar, index, selectFirst);
  // The chosen item is clicked only after tracking has ended.
  if (chosen) chosen->Click();
}

void TMainMenu::SetHighlight(int index, bool open) {
  if (index == highlighted_ && open == open_) return;
  highlighted_ = index;
  open_ = open;
  InvalidateBand();
}

void TMainMenu::InvalidateBand() const {
  if (const HWND window = FormWindow())
    if (TWindow* w = TWindowSystem::Current().Find(window)) w->SetFrameNeeded(true);
}

void TMainMenu::MenuChanged(TMenuItem* item) {
  TMenu::MenuChanged(item);
  const HWND window = FormWindow();
  if (!window) return;
  // A new height re-lays the frame; otherwise a repaint of the band is enough.
  if (TMenuBarLayout(*Items(), bandWidth_).Height() == bandHeight_) return InvalidateBand();
  SetWindowMenuBar(window, nullptr);
  SetWindowMenuBar(window, this);
}

}  // namespace vcl
