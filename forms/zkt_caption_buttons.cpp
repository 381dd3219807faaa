/*
 * Draws extra buttons in the caption bar of the form it hooks, and turns the form's non-client
 * mouse messages into hover, press, click and hint behaviour for them. Each TZKTCaptionButton
 * holds its look and handlers, and its changes reach TZKTCapButtons::Update, which repaints the
 * frame. On WM_NCPAINT the previous procedure paints the frame, then LayoutButtons places the
 * buttons in the free caption area and PaintButton draws each; HitIndex maps mouse messages to a
 * button. mouse_above_ and to_release_ hold the hovered and pressed button by index, and since
 * handlers may delete buttons or the component, each handler call is followed by liveness checks
 * and lookups by ID.
 */
#include "forms/zkt_caption_buttons.h"

#include <algorithm>

#include "controls/zkt_list_drawing.h"
#include "core/zkt_application.h"
#include "core/zkt_button_styles.h"
#include "core/zkt_container.h"
#include "core/zkt_graph_bevels.h"
#include "core/zkt_graph_glyphs.h"
#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TCanvas;
using vcl::TMessage;
using vcl::TPoint;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCaptionButton, vcl::TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTCapButtons, vcl::TOwnedCollection)
VCL_IMPLEMENT_CLASS(TZKTCaptionButtons, TZKTWndProcComponent)

VCL_PUBLISH(TZKTCaptionButton, p) {
  using B = TZKTCaptionButton;
  p.Str(u"Caption", &B::Caption, &B::SetCaption);
  p.Color(u"Color", &B::Color, &B::SetColor).Default(vcl::clBtnFace);
  p.Int(u"Distance", &B::Distance, &B::SetDistance).Default(0);
  p.Bool(u"AutoSize", &B::AutoSize, &B::SetAutoSize).Default(false);
  p.Bool(u"Enabled", &B::Enabled, &B::SetEnabled).Default(true);
  p.Bool(u"Flat", &B::Flat, &B::SetFlat).Default(false);
  p.Object(u"Font", &B::Font);
  p.Object(u"Font3D", &B::Font3D);
  p.Object(u"Glyph", &B::Glyph);
  p.Int(u"GroupIndex", &B::GroupIndex, &B::SetGroupIndex).Default(0);
  p.Str(u"Hint", &B::Hint, &B::SetHint);
  p.Int(u"ImageIndex", &B::ImageIndex, &B::SetImageIndex).Default(-1);
  p.Object(u"Layout", &B::Layout);
  p.Bool(u"ShowHint", &B::ShowHint, &B::SetShowHint).Default(false);
  p.Bool(u"Transparent", &B::Transparent, &B::SetTransparent).Default(false);
  p.Bool(u"Visible", &B::Visible, &B::SetVisible).Default(true);
  p.Int(u"Width", &B::Width, &B::SetWidth).Default(-1);
  p.Reference(u"DropDownMenu", &B::DropDownMenu, &B::SetDropDownMenu);
  p.Reference(u"PopupMenu", &B::PopupMenu, &B::SetPopupMenu);
  p.Event(u"OnMouseEnter", &B::OnMouseEnter);
  p.Event(u"OnMouseExit", &B::OnMouseExit);
  p.Event(u"OnClick", &B::OnClick);
  p.Event(u"OnDblClick", &B::OnDblClick);
}

namespace {

// The reference is written only for a list without a global marker; for a marked list
// DefineProperties writes the marker instead, and reading it restores the list through
// SetImageList.
bool IsImageListStored(const TZKTCaptionButtons& c) {
  return MarkerOfList(dynamic_cast<const TZKTCustomImageList*>(c.ImageList())).empty();
}

}  // namespace

VCL_PUBLISH(TZKTCaptionButtons, p) {
  using C = TZKTCaptionButtons;
  p.Str(u"About", &C::About, &C::SetAbout);
  p.Bool(u"Enabled", &C::Enabled, &C::SetEnabled).Default(true);
  p.Bool(u"DesignEnabled", &C::DesignEnabled, &C::SetDesignEnabled).Default(false);
  p.Object(u"Buttons", &C::Buttons);
  p.Enum(u"Alignment", &C::Alignment, &C::SetAlignment).Default(cbRight);
  p.Reference(u"ImageList", &C::ImageList, &C::SetImageList).Stored(&IsImageListStored);
  p.Int(u"ListIndex", &C::ListIndex, &C::SetListIndex).Default(0);
  p.Bool(u"UseGlobalTimer", &C::UseGlobalTimer, &C::SetUseGlobalTimer).Default(false);
  p.Event(u"OnMouseEnter", &C::OnMouseEnter);
  p.Event(u"OnMouseExit", &C::OnMouseExit);
  p.Event(u"OnClick", &C::OnClick);
  p.Event(u"OnDblClick", &C::OnDblClick);
}

// ---- TZKTCaptionButton

TZKTCaptionButton::TZKTCaptionButton(vcl::TCollection* collection)
    : vcl::TCollectionItem(collection),
      glyph_(std::make_unique<vcl::TBitmap>()),
      layout_(std::make_unique<TZKTButtonLayout>()),
      font_(std::make_unique<vcl::TFont>()),
      font3d_(std::make_unique<TZKT3DCaption>(nullptr)) {
  // Glyph, layout and fonts change a button's size only when it is auto sized, so only then is the
  // change reported as a layout change.
  glyph_->OnChange = [this](TObject*) { Changed(auto_size_); };
  layout_->SetOnChange([this](TObject*) { Changed(auto_size_); });
  font_->OnChange = [this](TObject*) { Changed(auto_size_); };
  font3d_->SetOnChange([this](TObject*) { Changed(auto_size_); });
}

TZKTCaptionButton::~TZKTCaptionButton() {
  // The callbacks are cut first, so the members' own destruction reports nothing to an item that
  // is going.
  glyph_->OnChange = nullptr;
  layout_->SetOnChange(nullptr);
  font_->OnChange = nullptr;
  font3d_->SetOnChange(nullptr);
}

TZKTCaptionButtons* TZKTCaptionButton::Component() const {
  auto* list = dynamic_cast<TZKTCapButtons*>(Collection());
  return list != nullptr ? list->Component() : nullptr;
}

void TZKTCaptionButton::Changed(bool layout) {
  TCollectionItem::Changed(layout);
}

void TZKTCaptionButton::SetGlyph(const vcl::TBitmap* value) {
  if (value == nullptr) {
    glyph_->SetSize(0, 0);
  } else {
    glyph_->Assign(value);
  }
}

void TZKTCaptionButton::SetPressed(bool value) {
  if (pressed_ == value) return;
  // Grouped buttons are exclusive: pressing one releases every other pressed button of the same
  // non-zero group directly, without calling SetPressed on it, and reports each as changed.
  // Buttons in group 0 press independently.
  if (value && group_index_ != 0 && Collection() != nullptr) {
    for (int i = 0; i < Collection()->Count(); ++i) {
      auto* other = static_cast<TZKTCaptionButton*>(Collection()->Items(i));
      if (other != this && other->group_index_ == group_index_ && other->pressed_) {
        other->pressed_ = false;
        other->Changed(false);
      }
    }
  }
  pressed_ = value;
  Changed(false);
}

void TZKTCaptionButton::SetDropDownMenu(vcl::TPopupMenu* value) {
  drop_down_menu_ = value;
  // The menu sends its free notification to the component, whose Notification clears this pointer
  // when the menu goes.
  if (value != nullptr && Component() != nullptr) value->FreeNotification(Component());
}

void TZKTCaptionButton::SetPopupMenu(vcl::TPopupMenu* value) {
  popup_menu_ = value;
  if (value != nullptr && Component() != nullptr) value->FreeNotification(Component());
}

void TZKTCaptionButton::Assign(const vcl::TPersistent* source) {
  auto* other = dynamic_cast<const TZKTCaptionButton*>(source);
  if (other == nullptr) {
    TCollectionItem::Assign(source);
    return;
  }
  caption_ = other->caption_;
  hint_ = other->hint_;
  glyph_->Assign(other->glyph_.get());
  enabled_ = other->enabled_;
  visible_ = other->visible_;
  transparent_ = other->transparent_;
  distance_ = other->distance_;
  show_hint_ = other->show_hint_;
  flat_ = other->flat_;
  color_ = other->color_;
  font_->Assign(other->font_.get());
  font3d_->Assign(other->font3d_.get());
  layout_->Assign(other->layout_.get());
  width_ = other->width_;
  auto_size_ = other->auto_size_;
  OnMouseEnter = other->OnMouseEnter;
  OnMouseExit = other->OnMouseExit;
  OnClick = other->OnClick;
  OnDblClick = other->OnDblClick;
  // The menus go through the setters so that the copied menus are watched as well.
  SetPopupMenu(other->popup_menu_);
  SetDropDownMenu(other->drop_down_menu_);
  Changed(true);
}

// ---- TZKTCapButtons

TZKTCapButtons::TZKTCapButtons(TZKTCaptionButtons* owner)
    : vcl::TOwnedCollection(owner, TZKTCaptionButton::StaticClassInfo()), owner_(owner) {}

void TZKTCapButtons::Update(vcl::TCollectionItem*) {
  // Every change repaints through the frame: the buttons are painted only there.
  if (owner_ != nullptr) owner_->NCPaint();
}

// ---- TZKTCaptionButtons

TZKTCaptionButtons::TZKTCaptionButtons(TComponent* owner)
    : TZKTWndProcComponent(owner), buttons_(std::make_unique<TZKTCapButtons>(this)) {
  // Any change in the linked image list repaints the frame.
  link_.OnChange = [this](TObject*) { NCPaint(); };
}

TZKTCaptionButtons::~TZKTCaptionButtons() {
  link_.OnChange = nullptr;
  if (ImageList() != nullptr) ImageList()->UnRegisterChanges(&link_);
  // Both timers, the running and the retired one, are freed before the window is unhooked.
  timer_.reset();
  retired_.reset();
  // The handle is read before unhooking because the frame is redrawn afterwards; while the owner
  // is going, no redraw is made.
  const bool repaint = !OwnerGoing();
  const vcl::HWND handle = repaint ? WndHandle() : 0;
  TZKTWndProcComponent::UnhookWindow();
  // The frame shows no buttons of a component that is gone.
  if (handle != 0) vcl::RedrawFrame(handle);
}

void TZKTCaptionButtons::SetAlignment(TZKTCaptionButtonAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  NCPaint();
}

void TZKTCaptionButtons::SetImageList(vcl::TCustomImageList* value) {
  if (vcl::TCustomImageList* old = ImageList()) {
    old->UnRegisterChanges(&link_);
    old->RemoveFreeNotification(this);
  }
  linked_list_ = value;
  if (value != nullptr) {
    value->RegisterChanges(&link_);
    value->FreeNotification(this);
  }
  NCPaint();
}

void TZKTCaptionButtons::SetListIndex(int value) {
  // Negative indexes are ignored.
  if (value < 0 || value == list_index_) return;
  list_index_ = value;
  NCPaint();
}

void TZKTCaptionButtons::DefineProperties(vcl::TFiler& filer) {
  TZKTWndProcComponent::DefineProperties(filer);
  DefineGlobalListMarker(filer, ImageList(),
                         [this](TZKTCustomImageList* list) { SetImageList(list); });
}

void TZKTCaptionButtons::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTWndProcComponent::Notification(component, operation);
  // Clears every pointer to the component being freed: the linked image list (unregistering the
  // change link), the hint window, and the menus of every button.
  if (operation != vcl::opRemove || component == nullptr) return;
  if (component == linked_list_) {
    if (ImageList() == component) ImageList()->UnRegisterChanges(&link_);
    linked_list_ = nullptr;
  }
  if (component == hint_window_) hint_window_ = nullptr;
  for (int i = 0; i < buttons_->Count(); ++i) {
    TZKTCaptionButton* b = buttons_->Items(i);
    if (b->drop_down_menu_ == component) b->drop_down_menu_ = nullptr;
    if (b->popup_menu_ == component) b->popup_menu_ = nullptr;
  }
}

bool TZKTCaptionButtons::Showing() const {
  // At design time the buttons show only with DesignEnabled; otherwise they need Enabled and a
  // valid owner window.
  if (Designing() && !DesignEnabled()) return false;
  return Enabled() && ValidOwner();
}

void TZKTCaptionButtons::NCPaint() {
  if (!ValidOwner()) return;
  vcl::RedrawFrame(WndHandle());
}

void TZKTCaptionButtons::Loaded() {
  TZKTWndProcComponent::Loaded();
  NCPaint();
}

void TZKTCaptionButtons::EnabledChanged() {
  // Our frames are drawn by the pack's platform, never by a compositor: there is no
  // compositor rendering to switch off, only the frame to repaint.
  NCPaint();
  // Disabling clears the hint, the hover and any pending release, so nothing still refers to a
  // button when the buttons are enabled again.
  if (!Enabled()) {
    HideHint();
    mouse_above_ = -1;
    to_release_ = -1;
  }
}

void TZKTCaptionButtons::DesignEnabledChanged() {
  TZKTWndProcComponent::DesignEnabledChanged();
  NCPaint();
}

// ---- Layout and painting

vcl::TBitmap* TZKTCaptionButtons::PictureOf(const TZKTCaptionButton& button,
                                            vcl::TBitmap& scratch) const {
  // The button's own glyph comes first; otherwise an image list entry is loaded into scratch, so
  // the returned pointer may point at scratch and is valid only while scratch lives.
  if (!button.glyph_->Empty()) return button.glyph_.get();
  if (ImageList() != nullptr && button.image_index_ >= 0 &&
      LoadListBitmap(ImageList(), list_index_, button.image_index_, vcl::clNone, &scratch))
    return &scratch;
  return nullptr;
}

int TZKTCaptionButtons::MeasureWidth(TZKTCaptionButton& button, int height) {
  // The text is only measured: dtCalculate on a 1 x 1 bitmap returns the rectangle that glyph and
  // caption need, up to 1000 pixels wide, at the caption's height.
  vcl::TBitmap measure(1, 1);
  TCanvas& canvas = *measure.Canvas();
  canvas.Font()->Assign(button.font_.get());
  vcl::TBitmap scratch;
  const TRect result = DrawGlyphAndTextBitmap(
      canvas, button.caption_, button.font3d_.get(), vcl::DT_SINGLELINE | vcl::DT_NOPREFIX,
      TZKTDrawTextStyles{dtCalculate, dtEnabled}, {}, false, false, *button.layout_,
      PictureOf(button, scratch), TRect{0, 0, 1000, height});
  return std::max(0, result.Width());
}

void TZKTCaptionButtons::LayoutButtons() {
  // Without a valid owner both rectangles are empty, so every button gets an empty rectangle.
  const vcl::HWND handle = ValidOwner() ? WndHandle() : 0;
  TRect c = handle != 0 ? vcl::CaptionBarRect(handle) : TRect{};
  const TRect a = handle != 0 ? vcl::FreeCaptionRect(handle) : TRect{};
  // The bar is inset by 2 pixels on each side, so the buttons keep a margin above and below.
  c = TRect{c.Left + 2, c.Top + 2, c.Right - 2, c.Bottom - 2};
  // Without a caption bar, or with no room left in it, every button is empty.
  const bool room = c.Height() > 0 && a.Width() > 0;
  // Buttons are placed from the free area's left edge going right, or from its right edge going
  // left, each after its Distance.
  int x = alignment_ == cbLeft ? a.Left : a.Right;
  for (int i = 0; i < buttons_->Count(); ++i) {
    TZKTCaptionButton& b = *buttons_->Items(i);
    if (!room || !b.visible_) {
      b.rect_ = TRect{};
      continue;
    }
    // The width is the inset bar's height plus 2 by default, Width when it is 0 or more, and the
    // measured width when AutoSize is on, which wins over both.
    int w = c.Height() + 2;
    if (b.width_ >= 0) w = b.width_;
    if (b.auto_size_) w = MeasureWidth(b, c.Height());
    TRect r;
    if (alignment_ == cbLeft) {
      x += b.distance_;
      r = TRect{x, c.Top, x + w, c.Bottom};
      x += w;
    } else {
      // Example: a free area ending at 400, Distance 3 and width 20 give x 397 and the rectangle
      // 377..397, and the next button starts at 377.
      x -= b.distance_;
      r = TRect{x - w, c.Top, x, c.Bottom};
      x -= w;
    }
    // Nothing reaches beyond the free area: the frame's own buttons stay usable.
    r.Left = std::max(r.Left, a.Left);
    r.Right = std::min(r.Right, a.Right);
    // A button pushed wholly outside the free area gets an empty rectangle and is not painted.
    b.rect_ = r.Width() > 0 ? r : TRect{};
  }
}

void TZKTCaptionButtons::PaintAll(TCanvas& canvas) {
  // Layout runs on every paint, so the buttons follow the frame's current size.
  LayoutButtons();
  for (int i = 0; i < buttons_->Count(); ++i) PaintButton(canvas, i);
}

void TZKTCaptionButtons::PaintButton(TCanvas& canvas, int index) {
  TZKTCaptionButton& b = *buttons_->Items(index);
  TRect r = b.rect_;
  if (r.IsEmpty()) return;
  // A transparent button needs no saved background: it is painted right after the frame,
  // over the freshly drawn caption bar.
  if (!b.transparent_) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(b.color_);
    canvas.FillRect(r);
  }
  const bool hovered = index == mouse_above_;
  if (Themed()) {
    // The theme's blank title-bar button: normal, hot while hovered, pushed while pressed.
    const vcl::TThemedState state = b.pressed_ ? vcl::TThemedState::Pressed
                                    : hovered  ? vcl::TThemedState::Hot
                                               : vcl::TThemedState::Normal;
    vcl::ThemeServices().DrawElement(canvas, {vcl::TThemedPart::CaptionBlankButton, state}, r);
  } else if (b.pressed_) {
    DrawStandardBorder(canvas, r, lsLoweredExt, 0);
  } else if (!b.flat_ || hovered) {
    DrawStandardBorder(canvas, r, lsRaisedExt, 0);
  }
  r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  // The content may use the whole inner rectangle, and the border ring's first pixel.
  r = TRect{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1};
  canvas.Font()->Assign(b.font_.get());
  vcl::TBitmap scratch;
  vcl::TBitmap* picture = PictureOf(b, scratch);
  vcl::TBitmap copy;
  // The button's own glyph is drawn from a copy, and a 32-bit copy has its alpha marked as
  // defined, so the stored glyph is left as it is.
  if (picture != nullptr && picture == b.glyph_.get()) {
    copy.Assign(picture);
    if (copy.PixelFormat() == vcl::pf32bit) copy.SetAlphaFormat(vcl::afDefined);
    picture = &copy;
  }
  const TZKTGlyphTransparency transparency =
      picture != nullptr ? TransparencyOf(*picture) : TZKTGlyphTransparency{};
  TZKTDrawTextStyles flags{dtClip};
  if (b.enabled_) flags << dtEnabled;
  canvas.Brush()->SetStyle(vcl::bsClear);
  // Drawing is clipped to the button, and the clip is dropped afterwards so later buttons are not
  // cut.
  canvas.IntersectClipRect(r);
  DrawGlyphAndTextBitmap(canvas, b.caption_, b.font3d_.get(), vcl::DT_SINGLELINE | vcl::DT_NOPREFIX,
                         flags, transparency, false, false, *b.layout_, picture, r);
  canvas.SelectClipRegion(nullptr);
}

// ---- Mouse

int TZKTCaptionButtons::ButtonAt(TPoint p) const {
  // The first button whose rectangle holds the point wins.
  for (int i = 0; i < buttons_->Count(); ++i)
    if (buttons_->Items(i)->rect_.Contains(p)) return i;
  return -1;
}

int TZKTCaptionButtons::HitIndex(const TMessage& message) const {
  auto* form = WndOwner();
  if (form == nullptr) return -1;
  // LParam carries the screen point as two signed 16-bit halves. Subtracting the form's top left
  // corner gives window coordinates: a point (130, 108) on a form at (100, 100) tests (30, 8).
  const TPoint screen{static_cast<int16_t>(message.LParam & 0xFFFF),
                      static_cast<int16_t>((message.LParam >> 16) & 0xFFFF)};
  const vcl::TRect bounds = form->BoundsRect();
  return ButtonAt(TPoint{screen.X - bounds.Left, screen.Y - bounds.Top});
}

TZKTCaptionButton* TZKTCaptionButtons::Alive(int id, int& index) const {
  // Buttons are found again by ID because a handler may have deleted or moved items; index
  // receives the item's present position, or -1.
  vcl::TCollectionItem* item = buttons_->FindItemID(id);
  index = item != nullptr ? item->Index() : -1;
  return static_cast<TZKTCaptionButton*>(item);
}

void TZKTCaptionButtons::Release() {
  // A stale index is dropped without touching any button.
  if (to_release_ < 0 || to_release_ >= buttons_->Count()) {
    to_release_ = -1;
    return;
  }
  TZKTCaptionButton* b = buttons_->Items(to_release_);
  to_release_ = -1;
  // A grouped button stays down until another of its group goes down.
  if (b->group_index_ == 0) b->SetPressed(false);
}

void TZKTCaptionButtons::SetHover(int index) {
  if (index == mouse_above_) return;
  // Moving off a button ends its hint and releases any press still held on it.
  HideHint();
  Release();
  const int old = mouse_above_;
  mouse_above_ = -1;
  if (old >= 0 && old < buttons_->Count()) {
    const int id = buttons_->Items(old)->ID();
    // The old button's own exit handler runs first, then the component's. After each one the
    // method stops if the component is gone, and the button is found again by ID before it is
    // used; flat and themed buttons look different when hovered, so they are repainted.
    if (!FireEvent(buttons_->Items(old)->OnMouseExit, buttons_->Items(old))) return;
    int now = -1;
    if (Alive(id, now) != nullptr && !FireEvent(OnMouseExit, this, now)) return;
    if (Alive(id, now) != nullptr && (buttons_->Items(now)->flat_ || Themed())) NCPaint();
  }
  if (index < 0 || index >= buttons_->Count()) return;
  mouse_above_ = index;
  TZKTCaptionButton* b = buttons_->Items(index);
  const int id = b->ID();
  // A hint needs both hint text and ShowHint. Its rectangle sits at the button's lower right
  // corner in screen coordinates, 4 pixels wider, and it appears after the hint pause.
  if (!b->hint_.empty() && b->show_hint_) {
    EnsureHintWindow();
    auto* form = WndOwner();
    if (hint_window_ != nullptr && form != nullptr) {
      TRect r = hint_window_->CalcHintRect(1000, b->hint_);
      const vcl::TRect bounds = WndOwner()->BoundsRect();
      r = TRect{r.Left + b->rect_.Right + bounds.Left, r.Top + b->rect_.Bottom + bounds.Top,
                r.Right + b->rect_.Right + bounds.Left + 4,
                r.Bottom + b->rect_.Bottom + bounds.Top};
      hint_rect_ = r;
      hint_text_ = b->hint_;
      StartTimer(true);
    }
  }
  // The component's enter handler runs before the button's, and each is followed by a lookup by
  // ID; a deleted button clears the hover.
  if (!FireEvent(OnMouseEnter, this, index)) return;
  int now = -1;
  if (Alive(id, now) == nullptr) {
    mouse_above_ = -1;
    return;
  }
  mouse_above_ = now;
  if (!FireEvent(buttons_->Items(now)->OnMouseEnter, buttons_->Items(now))) return;
  if (Alive(id, now) == nullptr) {
    mouse_above_ = -1;
    return;
  }
  mouse_above_ = now;
  if (buttons_->Items(now)->flat_ || Themed()) NCPaint();
}

bool TZKTCaptionButtons::Themed() {
  return ZKTApplication != nullptr && ZKTApplication->UseXPThemes();
}

void TZKTCaptionButtons::Press(int index) {
  TZKTCaptionButton* b = buttons_->Items(index);
  if (auto* form = WndOwner(); form != nullptr && form->CanFocus()) form->SetFocus();
  HideHint();
  // Focusing the form and hiding the hint may run other code, so the index is checked again and
  // must still name the same item.
  if (index >= buttons_->Count() || buttons_->Items(index) != b) return;
  b->SetPressed(true);
  // The index is kept so that a button up or a move away releases it.
  to_release_ = index;
  if (b->drop_down_menu_ != nullptr) {
    const vcl::TRect bounds = WndOwner()->BoundsRect();
    const int id = b->ID();
    // The drop-down opens under the button's left edge in screen coordinates. Once it returns, a
    // button deleted meanwhile is not released, and the hover is cleared.
    if (!Survives([&] {
          b->drop_down_menu_->Popup(bounds.Left + b->rect_.Left, bounds.Top + b->rect_.Bottom);
        }))
      return;
    int now = -1;
    if (Alive(id, now) == nullptr) to_release_ = -1;
    // The menu took the mouse: the press and the hover are over.
    SetHover(-1);
  }
}

void TZKTCaptionButtons::ButtonUp(int index) {
  if (to_release_ < 0 || to_release_ >= buttons_->Count()) {
    to_release_ = -1;
    return;
  }
  const int pressed = to_release_;
  TZKTCaptionButton* b = buttons_->Items(pressed);
  const int id = b->ID();
  // A click counts only when the mouse is released over the button that was pressed. The button's
  // OnClick runs before the component's, which gets the button's current index.
  if (index == pressed) {
    if (!FireEvent(b->OnClick, b)) return;
    int now = -1;
    if (Alive(id, now) == nullptr) {
      to_release_ = -1;
      return;
    }
    if (!FireEvent(OnClick, this, now)) return;
    if (Alive(id, now) == nullptr) {
      to_release_ = -1;
      return;
    }
    to_release_ = now;
  }
  // Release then lifts an ungrouped button; a grouped one stays down.
  Release();
}

void TZKTCaptionButtons::DoubleClick(int index) {
  TZKTCaptionButton* b = buttons_->Items(index);
  const int id = b->ID();
  // The component's handler runs only if the button still exists after its own, and it gets the
  // button's current index.
  if (!FireEvent(b->OnDblClick, b)) return;
  int now = -1;
  if (Alive(id, now) == nullptr) return;
  FireEvent(OnDblClick, this, now);
}

// ---- Hints

void TZKTCaptionButtons::EnsureHintWindow() {
  if (hint_window_ != nullptr || vcl::Application == nullptr) return;
  // The hint window is created once, on demand, and watched, so Notification clears the pointer if
  // the window is freed.
  hint_window_ = vcl::Application->CreateHintWindow(this);
  if (hint_window_ != nullptr) {
    hint_window_->SetColor(vcl::Application->HintColor());
    hint_window_->FreeNotification(this);
  }
}

void TZKTCaptionButtons::StopTimer() {
  if (!timer_) return;
  timer_->SetEnabled(false);
  // Perhaps inside this timer's own tick: freed only at the next stop or with the component.
  retired_ = std::move(timer_);
}

void TZKTCaptionButtons::StartTimer(bool show) {
  StopTimer();
  if (vcl::Application == nullptr) return;
  // The application's pause sets the delay: HintPause before showing, HintHidePause before hiding,
  // clamped to 1..65535 to fit the timer's interval.
  const int pause = show ? vcl::Application->HintPause() : vcl::Application->HintHidePause();
  const auto interval = static_cast<uint16_t>(std::clamp(pause, 1, 65535));
  try {
    timer_ = std::make_unique<TZKTTimer>(
        interval,
        [this, show](TObject*) {
          if (show) {
            ShowHintNow();
          } else {
            HideHint();
          }
        },
        true, use_global_timer_);
  } catch (const vcl::Exception&) {
    timer_.reset();  // no timer, no hint
  }
}

void TZKTCaptionButtons::ShowHintNow() {
  StopTimer();
  EnsureHintWindow();
  if (hint_window_ == nullptr || hint_text_.empty()) return;
  // After showing, a hide timer is started, so the hint goes away after HintHidePause.
  hint_window_->ActivateHint(hint_rect_, hint_text_);
  StartTimer(false);
}

void TZKTCaptionButtons::HideHint() {
  StopTimer();
  // Hiding releases the window's handle, and only when the window is visible.
  if (hint_window_ != nullptr && hint_window_->Visible()) hint_window_->ReleaseHandle();
}

// ---- Messages

void TZKTCaptionButtons::WndProc(TMessage& message) {
  // Messages pass straight on while the buttons are not shown or while the owner or the component
  // is going.
  if (!Showing() || OwnerGoing() || ComponentState().Contains(vcl::csDestroying)) {
    TZKTWndProcComponent::WndProc(message);
    return;
  }
  switch (message.Msg) {
    case vcl::WM_KILLFOCUS:
      // Losing focus clears the hover first, then any pending press and the hint.
      if (!Survives([&] { SetHover(-1); })) return;
      Release();
      HideHint();
      break;
    case vcl::WM_NCPAINT: {
      // The previous procedure paints the frame first, and the buttons are drawn over it on the
      // canvas passed in WParam.
      CallPreviousWndProc(message);
      if (message.WParam != 0 && Showing()) PaintAll(*reinterpret_cast<TCanvas*>(message.WParam));
      return;
    }
    case vcl::WM_NCACTIVATE:
      // A change of activation releases any press and repaints the frame.
      CallPreviousWndProc(message);
      Release();
      NCPaint();
      return;
    case vcl::WM_THEMECHANGED:
      // The buttons take the new look with the frame.
      CallPreviousWndProc(message);
      NCPaint();
      return;
    case vcl::WM_NCMOUSEMOVE:
      if (!Survives([&] { SetHover(HitIndex(message)); })) return;
      break;
    case vcl::WM_MOUSEMOVE:
    case vcl::WM_MOUSELEAVE:
    case vcl::WM_NCMOUSELEAVE:
      if (!Survives([&] { SetHover(-1); })) return;
      break;
    case vcl::WM_NCLBUTTONDOWN: {
      // A press on an enabled button is handled here and not passed on; a press elsewhere, or on a
      // disabled button, goes to the previous procedure.
      const int index = HitIndex(message);
      if (index >= 0 && buttons_->Items(index)->enabled_) {
        Survives([&] { Press(index); });
        return;
      }
      break;
    }
    case vcl::WM_NCLBUTTONUP:
      // A handler that frees the form ends the message here.
      if (!Survives([&] { ButtonUp(HitIndex(message)); })) return;
      break;
    case vcl::WM_NCLBUTTONDBLCLK: {
      // A double click on any button, disabled ones included, is handled here and not passed on.
      const int index = HitIndex(message);
      if (index >= 0) {
        Survives([&] { DoubleClick(index); });
        return;
      }
      break;
    }
    case vcl::WM_NCRBUTTONDOWN: {
      const int index = HitIndex(message);
      if (index >= 0 && buttons_->Items(index)->popup_menu_ != nullptr) {
        // A right press on a button with a popup menu opens the menu at the mouse's screen point
        // and is not passed on.
        const TPoint screen{static_cast<int16_t>(message.LParam & 0xFFFF),
                            static_cast<int16_t>((message.LParam >> 16) & 0xFFFF)};
        vcl::TPopupMenu* menu = buttons_->Items(index)->popup_menu_;
        Survives([&] { menu->Popup(screen.X, screen.Y); });
        return;
      }
      break;
    }
    default:
      break;
  }
  // Every message not returned above, including mouse moves after the hover update, reaches the
  // previous handler.
  TZKTWndProcComponent::WndProc(message);
}

}  // namespace zkt
