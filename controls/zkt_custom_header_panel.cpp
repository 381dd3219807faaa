/*
 * Implements the header panel. The constructor makes two speed buttons that form a caption strip.
 * LayoutStrip sizes and places them together with any strip buttons, and AdjustClientRect keeps
 * child controls below the strip. The system button's mode drives the float cycle: Open moves the
 * panel into a new borderless form, and Restore brings it back using the parent, position, align,
 * transparency and bevel saved beforehand. Free notifications on the drop menu, the pop-up and the
 * former parent clear those pointers when those components go.
 */
#include "controls/zkt_custom_header_panel.h"

#include <algorithm>

#include "controls/zkt_header_panel_button.h"
#include "core/zkt_bevel.h"
#include "core/zkt_graph_bevels.h"
#include "core/zkt_graph_text3d.h"
#include "platform/base/resources.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomHeaderPanel, TZKTCustomPanelFill)

namespace {

// The system button is a square of this side, and the header button gets the same height.
constexpr int kSysButtonSize = 17;
constexpr int kHeaderArrowSize = 5;

// A bitmap with a zero width or height counts as absent. BuildSysGlyph uses this to choose between
// 3 and 5 glyph cells, and to fall back from the hot picture to the normal one.
bool IsEmpty(const vcl::TBitmap& bitmap) {
  return bitmap.Width() == 0 || bitmap.Height() == 0;
}

}  // namespace

TZKTCustomHeaderPanel::TZKTCustomHeaderPanel(vcl::TComponent* owner)
    : TZKTCustomPanelFill(owner), old_bevel_(std::make_unique<TZKTBevel>(nullptr)) {
  // The panel paints its whole area itself, so it is marked opaque and does not take its parent's
  // background.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground});

  sys_button_ = new TZKTSpeedButton(this);
  sys_button_->SetParent(this);
  sys_button_->SetBounds(0, 0, kSysButtonSize, kSysButtonSize);
  sys_button_->SetButtonStyle(btn_style_);
  // The lambda captures this. It stays valid because the button is owned by and parented to the
  // panel.
  sys_button_->OnClick = [this](vcl::TObject*) { SysButtonClick(); };

  header_button_ = new TZKTSpeedButton(this);
  header_button_->SetParent(this);
  header_button_->SetHeight(kSysButtonSize);
  header_button_->SetButtonStyle(btn_style_);
  header_button_->ButtonLayout()->SetArrowSize(kHeaderArrowSize);
  header_button_->ButtonLayout()->SetArrow(false);
  header_button_->SetDisabledGrayed(false);
  header_button_->SetEnabled(false);
  header_button_->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int,
                                       int) { HeaderButtonMouseDown(); };
  // Recording align, position and transparency now gives Restore values to go back to even before
  // the first Open.
  TakeOldState();
}

TZKTCustomHeaderPanel::~TZKTCustomHeaderPanel() {
  // A floating panel leaves its pop-up before the pop-up goes, so the pop-up never frees it.
  if (container_ != nullptr && !container_->ComponentState().Contains(vcl::csDestroying)) {
    vcl::TForm* container = container_;
    // The pointer is cleared and the deactivate handler removed before deleting, so the form's
    // teardown cannot call back into this panel.
    container_ = nullptr;
    container->OnDeactivate = nullptr;
    container->RemoveFreeNotification(this);
    SetParent(nullptr);
    delete container;
  }
}

void TZKTCustomHeaderPanel::TakeOldState() {
  old_align_ = Align();
  old_pos_ = {Left(), Top()};
  old_transparent_ = Transparent();
}

// The bevel's extent is the inset that the strip, its buttons and the client area are offset by.
int TZKTCustomHeaderPanel::BevelExtent() const {
  return Bevel()->BevelExtend();
}

// ---- Properties ----

void TZKTCustomHeaderPanel::SetHeaderHeight(int value) {
  // A header height of 0 lets LayoutStrip size the strip from the caption's text height. While
  // loading, layout waits for CreateWnd.
  if (header_height_ == value) return;
  header_height_ = value;
  if (!ComponentState().Contains(vcl::csLoading)) LayoutStrip();
  Realign();
  Invalidate();
}

void TZKTCustomHeaderPanel::SetHeaderDropMenu(vcl::TPopupMenu* value) {
  if (drop_menu_ == value) return;
  // The free notification is moved to the new menu so that Notification can clear the pointer if
  // the menu is destroyed.
  if (drop_menu_ != nullptr) drop_menu_->RemoveFreeNotification(this);
  drop_menu_ = value;
  if (value != nullptr) value->FreeNotification(this);
  header_button_->SetDropDownMenu(value);
}

void TZKTCustomHeaderPanel::SetButtonStyle(TZKTUserButtonStyle value) {
  if (btn_style_ == value) return;
  btn_style_ = value;
  header_button_->SetButtonStyle(value);
  sys_button_->SetButtonStyle(value);
}

void TZKTCustomHeaderPanel::SetHeaderOptions(TZKTHeaderOptions value) {
  if (header_options_ == value) return;
  header_options_ = value;
  const bool headerButton = value.Contains(hoHeaderButton);
  header_button_->ButtonLayout()->SetArrow(headerButton);
  // The header button is enabled only when the option is set and the panel itself is enabled. The
  // CM_ENABLEDCHANGED handling keeps the same rule.
  header_button_->SetEnabled(headerButton && Enabled());
  sys_button_->SetVisible(!value.Contains(hoHideSysButton));
  if (!ComponentState().Contains(vcl::csLoading)) LayoutStrip();
  Invalidate();
}

void TZKTCustomHeaderPanel::SetModeChangeHook(const void* owner, vcl::TNotifyEvent hook) {
  mode_change_owner_ = owner;
  on_mode_change_ = std::move(hook);
}

void TZKTCustomHeaderPanel::ClearModeChangeHook(const void* owner) {
  // A caller that did not set the hook cannot clear it, so a stale owner never removes another
  // owner's hook.
  if (mode_change_owner_ != owner) return;
  mode_change_owner_ = nullptr;
  on_mode_change_ = nullptr;
}

void TZKTCustomHeaderPanel::SetSysButtonMode(TZKTSysButtonMode value) {
  sys_btn_mode_ = value;
  BuildSysGlyph();
}

// ---- The strip ----

void TZKTCustomHeaderPanel::LayoutStrip() {
  // Placing a strip button reports its new bounds, which asks for this layout again.
  if (laying_out_strip_) return;
  laying_out_strip_ = true;
  const int e = BevelExtent();
  // The system button sits at the right edge, inside the bevel, with a 2-pixel margin.
  sys_button_->SetLeft(Width() - sys_button_->Width() - e - 2);

  TRect text = ClientRect();
  // This measures the caption as a single line with the header button's font effects; tw and th
  // are its size.
  Calc3DTextRect(Caption(), header_button_->FontFX(), text, vcl::DT_SINGLELINE, 0, false, false,
                 *Font());
  const int tw = text.Width(), th = text.Height();
  int hb = th + 2;

  // Example: with header_height_ 0 and th 13, the height is 17. The max with 17 + 2 makes it 19,
  // so hb grows from 15 to 17. sysTop is (19 - 17) / 4 + e + 1, which is 3 for e = 2.
  real_header_height_ = header_height_ != 0 ? header_height_ : th + 4;
  real_header_height_ = std::max(real_header_height_, sys_button_->Height() + 2);
  if (hb + 2 < real_header_height_) hb = real_header_height_ - 2;
  const int sysTop = (real_header_height_ - sys_button_->Height()) / 4 + e + 1;
  if (sys_button_->Top() != sysTop) sys_button_->SetTop(sysTop);

  // With the system button hidden, the strip buttons may use the space up to its right edge.
  const int stripEnd =
      sys_button_->Visible() ? sys_button_->Left() : sys_button_->Left() + sys_button_->Width();
  const TZKTStripRoom room =
      PlaceHeaderPanelButtons(*this, e + 1, stripEnd, sysTop, sys_button_->Height());
  const TZKTButtonLayout& layout = *header_button_->ButtonLayout();
  // The header button wants the arrow indent, the text and two arrow sizes plus 2. It is cut to
  // the room the strip buttons leave, and never goes below 0.
  const int width = std::min(std::max(0, room.Right - room.Left),
                             layout.ArrowIndent() + tw + 2 * layout.ArrowSize() + 2);
  header_button_->SetBounds(room.Left, e + 1, width, hb);
  laying_out_strip_ = false;
}

void TZKTCustomHeaderPanel::AdjustClientRect(TRect& rect) {
  TZKTCustomPanelFill::AdjustClientRect(rect);
  // Children start below the strip. For example, a real header height of 19 and a bevel extent of
  // 2 put the client top at 21.
  rect.Top = real_header_height_ + BevelExtent();
}

void TZKTCustomHeaderPanel::Paint() {
  TZKTCustomPanelFill::Paint();
  // The setters skip layout while loading, so the strip frame is drawn only once loading is done.
  if (ComponentState().Contains(vcl::csLoading)) return;
  const int e = BevelExtent();
  TRect strip{e, e, Width() - e, real_header_height_ + e};
  DrawStandardBorder(*Canvas(), strip, lsSingleRaised, 0);
}

// ---- The system button's glyph ----

void TZKTCustomHeaderPanel::BuildSysGlyph() {
  if (on_mode_change_) on_mode_change_(this);
  // Layout runs first so that the themed glyph size below is taken from a real header height.
  if (real_header_height_ == 0) LayoutStrip();
  vcl::TBitmap normal, pressed, hot;
  if (IsThemed()) {
    // The themed glyph is a square 2 pixels smaller than the strip, and at least 1. For example, a
    // strip of 19 gives a 17-pixel glyph.
    const int side = std::max(1, real_header_height_ - 2);
    const vcl::TThemedPart part = sys_btn_mode_ == sbClose ? vcl::TThemedPart::ExplorerBarClose
                                                           : vcl::TThemedPart::ExplorerBarPin;
    const auto themed = [&](vcl::TBitmap& picture, vcl::TThemedState state) {
      picture.SetSize(side, side);
      picture.Canvas()->Brush()->SetColor(vcl::clOlive);
      picture.Canvas()->FillRect(vcl::Rect(0, 0, side, side));
      vcl::ThemeServices().DrawElement(*picture.Canvas(),
                                       {part, state, vcl::TThemedCheck::Unchecked},
                                       vcl::Rect(0, 0, side, side));
    };
    themed(normal, vcl::TThemedState::Normal);
    themed(pressed, vcl::TThemedState::Pressed);
    themed(hot, vcl::TThemedState::Hot);
  } else if (sys_btn_mode_ == sbClose) {
    normal.SetSize(14, 13);
    // This rectangle is one pixel larger than the 14×13 bitmap on every side, so the frame
    // control's outer edge falls outside the bitmap.
    TRect cross{-1, -1, 15, 14};
    normal.Canvas()->DrawFrameControl(cross, vcl::DFC_CAPTION,
                                      vcl::DFCS_CAPTIONCLOSE | vcl::DFCS_FLAT);
    normal.SetTransparent(true);
  } else {
    // The unthemed pin loads only up and down pictures, so hot stays empty and the hot cell
    // repeats the normal picture.
    normal.LoadFromBytes(vcl::LoadResource(u"ZKTBMPHEADERPINUP"));
    pressed.LoadFromBytes(vcl::LoadResource(u"ZKTBMPHEADERPINDOWN"));
  }

  // Cells in the button's state order: up, disabled (left olive), hot, and pressed as the fifth.
  const int w = normal.Width();
  // Example: a themed 17-pixel glyph has a pressed picture, so it gets 5 cells 85 pixels wide. The
  // unthemed cross has none, so it gets 3 cells 42 pixels wide.
  const int cells = IsEmpty(pressed) ? 3 : 5;
  vcl::TBitmap strip(w * cells, normal.Height());
  vcl::TCanvas& canvas = *strip.Canvas();
  canvas.Brush()->SetColor(vcl::clOlive);
  canvas.FillRect(vcl::Rect(0, 0, strip.Width(), strip.Height()));
  canvas.Draw(0, 0, normal);
  canvas.Draw(2 * w, 0, IsEmpty(hot) ? normal : hot);
  if (!IsEmpty(pressed)) canvas.Draw(4 * w, 0, pressed);
  sys_button_->SetGlyphBitmap(&strip);
  sys_button_->SetNumGlyphs(cells);
}

void TZKTCustomHeaderPanel::DoThemeChanged() {
  TZKTCustomPanelFill::DoThemeChanged();
  header_button_->SetThemeMode(ThemeMode());
  sys_button_->SetThemeMode(ThemeMode());
  // The themed pictures depend on the current theme, so the glyph is rebuilt.
  BuildSysGlyph();
}

// ---- Buttons ----

void TZKTCustomHeaderPanel::HeaderButtonMouseDown() {
  // When FireEvent returns false, nothing more happens. Otherwise pending messages are pumped
  // after the handler.
  if (!FireEvent(OnHeaderButtonClick, this)) return;
  vcl::Application->ProcessMessages();
}

void TZKTCustomHeaderPanel::SysButtonClick() {
  if (!FireEvent(OnSystemButtonClick, this)) return;
  // In pin mode the panel is unpinned, so the pin pins it. In close mode the button hides it.
  if (sys_btn_mode_ == sbPin) {
    OpenFixed();
  } else {
    Close();
  }
}

// ---- States ----

void TZKTCustomHeaderPanel::Open() {
  // A remembered parent must never be the pop-up itself.
  if (container_ != nullptr || Parent() == nullptr) return;
  SetSysButtonMode(sbPin);
  old_pos_ = {Left(), Top()};
  // The screen position is taken while the panel is still in its old parent, because the
  // coordinates are relative to that parent.
  const vcl::TPoint screen = Parent()->ClientToScreen(old_pos_);
  // A panel taller than its parent is first cut to the parent's height, and the pop-up is given
  // that size.
  if (Parent()->Height() < Height()) SetHeight(Parent()->Height());

  if (old_parent_control_ != nullptr) old_parent_control_->RemoveFreeNotification(this);
  old_parent_control_ = Parent();
  old_parent_control_->FreeNotification(this);
  old_transparent_ = Transparent();
  SetTransparent(false);

  // The current bevel is saved for Restore before the pop-up's raised-and-lowered frame replaces
  // it.
  old_bevel_->Assign(Bevel());
  TZKTBevel& bevel = *Bevel();
  bevel.BeginUpdate();
  bevel.SetMode(bmCustom);
  bevel.SetStyleInner(bvLowered);
  bevel.SetStyleOuter(bvRaised);
  bevel.SetWidthOuter(1);
  bevel.SetBorderWidth(2);
  bevel.SetBorderInnerWidth(0);
  bevel.EndUpdate(true);

  old_align_ = Align();
  // Alignment is turned off so that the explicit bounds inside the pop-up apply.
  SetAlign(vcl::alNone);

  // The pop-up form is owned by the former parent. The panel watches it so Notification can clear
  // container_ if it is freed elsewhere.
  container_ = new vcl::TForm(old_parent_control_);
  container_->AfterConstruction();
  container_->FreeNotification(this);
  container_->SetBorderStyle(vcl::bsNone);
  container_->SetPosition(vcl::poDesigned);
  // The size is read once and used for both the panel and the form, so the form wraps the panel
  // exactly at its old screen place.
  const int width = Width(), height = Height();
  SetParent(container_);
  SetBounds(0, 0, width, height);
  container_->SetBounds(screen.X, screen.Y, width, height);
  // Leaving the pop-up closes the panel through ContainerDeactivate.
  container_->OnDeactivate = [this](vcl::TObject*) { ContainerDeactivate(); };

  SetVisible(true);
  container_->Show();
  FireEvent(OnOpen, this);
}

void TZKTCustomHeaderPanel::Restore() {
  // If the former parent has been freed, Notification has already cleared the pointer. The panel
  // then keeps its place but still gets its looks back.
  if (old_parent_control_ != nullptr) {
    SetParent(old_parent_control_);
    SetBounds(old_pos_.X, old_pos_.Y, Width(), Height());
  }
  TZKTBevel& bevel = *Bevel();
  bevel.BeginUpdate();
  bevel.Assign(old_bevel_.get());
  bevel.EndUpdate(true);
  // Layout runs again because the restored bevel can change the extent the strip is inset by.
  LayoutStrip();
  SetTransparent(old_transparent_);
  SetAlign(old_align_);
  if (container_ != nullptr) {
    // Released once the messages queued now are handled, never from inside its own event.
    vcl::TForm* container = container_;
    container_ = nullptr;
    container->OnDeactivate = nullptr;
    container->RemoveFreeNotification(this);
    container->Release();
  }
}

void TZKTCustomHeaderPanel::OpenFixed() {
  if (sys_btn_mode_ == sbClose) return;
  SetSysButtonMode(sbClose);
  // A floating panel is hidden, put back into its parent, and then shown there.
  if (Visible() && container_ != nullptr) {
    SetVisible(false);
    Restore();
  }
  SetVisible(true);
  FireEvent(OnOpenFixed, this);
}

// Restoring undoes a float: a panel that is not floating keeps its own align, transparency
// and bevel, which may have changed since they were last remembered.
void TZKTCustomHeaderPanel::Close() {
  // The panel is hidden before it is restored. wasPinned is read before the mode is set to pin, so
  // OnClose learns which state was left.
  SetVisible(false);
  if (sys_btn_mode_ == sbPin && container_ != nullptr) Restore();
  const bool wasPinned = sys_btn_mode_ == sbClose;
  SetSysButtonMode(sbPin);
  FireEvent(OnClose, this, wasPinned);
}

void TZKTCustomHeaderPanel::ContainerDeactivate() {
  // Deactivation caused by the form's own destruction is ignored, so Close never runs on a dying
  // pop-up.
  if (container_ != nullptr && !container_->ComponentState().Contains(vcl::csDestroying)) Close();
}

// ---- Life cycle and messages ----

void TZKTCustomHeaderPanel::Loaded() {
  TZKTCustomPanelFill::Loaded();
  // Streamed values are recorded only after loading. Reassigning the mode builds the glyph and
  // tells the hook, and the loaded bevel becomes the one Restore goes back to.
  TakeOldState();
  SetSysButtonMode(sys_btn_mode_);
  old_bevel_->Assign(Bevel());
}

void TZKTCustomHeaderPanel::CreateWnd() {
  TZKTCustomPanelFill::CreateWnd();
  header_button_->SetCaption(Caption());
  LayoutStrip();
  // A panel made at run time has no glyph from loading yet.
  if (sys_button_->GlyphBitmap()->Width() == 0) BuildSysGlyph();
}

void TZKTCustomHeaderPanel::BoundsChanged(bool sized) {
  TZKTCustomPanelFill::BoundsChanged(sized);
  // The strip follows size changes only once a window handle exists; before that, CreateWnd lays
  // it out.
  if (sized && HandleAllocated()) LayoutStrip();
}

void TZKTCustomHeaderPanel::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomPanelFill::Notification(component, operation);
  if (operation != vcl::opRemove) return;
  if (component == drop_menu_) {
    drop_menu_ = nullptr;
    header_button_->SetDropDownMenu(nullptr);
  }
  // Each watched pointer is cleared when its component goes, so no later step uses a freed object.
  if (component == container_) container_ = nullptr;
  if (component == old_parent_control_) old_parent_control_ = nullptr;
}

void TZKTCustomHeaderPanel::GetChildren(const std::function<void(vcl::TComponent*)>& proc,
                                        vcl::TComponent* root) const {
  TZKTCustomPanelFill::GetChildren(
      [&](vcl::TComponent* child) {
        // The two strip buttons are filtered out of the child list before it reaches the caller.
        if (child != header_button_ && child != sys_button_) proc(child);
      },
      root);
}

void TZKTCustomHeaderPanel::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::CM_TEXTCHANGED:
      TZKTCustomPanelFill::Dispatch(message);
      // The caption is copied to the header button and laid out only when the panel has a parent.
      if (Parent() != nullptr) {
        header_button_->SetCaption(Caption());
        LayoutStrip();
      }
      return;
    case vcl::CM_ENABLEDCHANGED:
      TZKTCustomPanelFill::Dispatch(message);
      header_button_->SetEnabled(Enabled() && header_options_.Contains(hoHeaderButton));
      // The header button keeps its normal look while disabled by its option, and is greyed only
      // when the whole panel is disabled.
      header_button_->SetDisabledGrayed(!Enabled());
      return;
    default:
      TZKTCustomPanelFill::Dispatch(message);
  }
}

}  // namespace zkt
