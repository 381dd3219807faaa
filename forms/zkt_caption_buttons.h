#pragma once
// Extra buttons in the title bar of the owner form, beside the frame's own buttons: laid out
// from the free part of the caption bar, painted after the frame in each non-client paint,
// and answering hover, presses, clicks, double clicks, drop-down and context menus and
// delayed hints themselves.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/zkt_caption.h"
#include "core/zkt_glyph_layout.h"
#include "forms/zkt_wnd_proc_component.h"
#include "platform/base/collection.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

namespace vcl {
class TPopupMenu;
class THintWindow;
}  // namespace vcl

namespace zkt {

class TZKTCaptionButtons;
class TZKTTimer;

enum TZKTCaptionButtonAlignment { cbLeft, cbRight };
VCL_ENUM_IDENTS(TZKTCaptionButtonAlignment, cbLeft, cbRight)

using TZKTCaptionButtonClickEvent = std::function<void(vcl::TObject* sender, int index)>;

class TZKTCaptionButton : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTCaptionButton)

  explicit TZKTCaptionButton(vcl::TCollection* collection);
  ~TZKTCaptionButton() override;
  void Assign(const vcl::TPersistent* source) override;

  vcl::TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(const vcl::TBitmap* value);
  TZKTButtonLayout* Layout() const { return layout_.get(); }
  void SetLayout(const TZKTButtonLayout* value) { layout_->Assign(value); }
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value) { Set(image_index_, value, auto_size_); }
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int value) { Set(group_index_, value, true); }
  // -1 (or any value below it) is automatic.
  int Width() const { return width_; }
  void SetWidth(int value) { Set(width_, value < -1 ? -1 : value, true); }
  int Distance() const { return distance_; }
  void SetDistance(int value) { Set(distance_, value, true); }
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value) { Set(auto_size_, value, true); }
  bool Flat() const { return flat_; }
  void SetFlat(bool value) { Set(flat_, value, false); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { Set(transparent_, value, false); }
  bool Pressed() const { return pressed_; }
  // Pressing a grouped button releases the others of its group.
  void SetPressed(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { Set(visible_, value, true); }
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool value) { show_hint_ = value; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { Set(enabled_, value, false); }
  const vcl::String& Hint() const { return hint_; }
  void SetHint(const vcl::String& value) { hint_ = value; }
  const vcl::String& Caption() const { return caption_; }
  void SetCaption(const vcl::String& value) { Set(caption_, value, auto_size_); }
  vcl::TFont* Font() const { return font_.get(); }
  void SetFont(const vcl::TFont* value) { font_->Assign(value); }
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value) { font3d_->Assign(value); }
  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value) { Set(color_, value, false); }
  vcl::TPopupMenu* DropDownMenu() const { return drop_down_menu_; }
  void SetDropDownMenu(vcl::TPopupMenu* value);
  vcl::TPopupMenu* PopupMenu() const { return popup_menu_; }
  void SetPopupMenu(vcl::TPopupMenu* value);
  // Window coordinates; empty while invisible or without room.
  const vcl::TRect& DisplayRect() const { return rect_; }

  vcl::TNotifyEvent OnMouseEnter;
  vcl::TNotifyEvent OnMouseExit;
  vcl::TNotifyEvent OnClick;
  vcl::TNotifyEvent OnDblClick;

 private:
  friend class TZKTCaptionButtons;
  TZKTCaptionButtons* Component() const;
  template <typename T>
  void Set(T& field, const T& value, bool layout) {
    if (field == value) return;
    field = value;
    Changed(layout);
  }
  void Changed(bool layout);

  std::unique_ptr<vcl::TBitmap> glyph_;
  std::unique_ptr<TZKTButtonLayout> layout_;
  int image_index_ = -1;
  int group_index_ = 0;
  int width_ = -1;
  int distance_ = 0;
  bool auto_size_ = false;
  bool flat_ = false;
  bool transparent_ = false;
  bool pressed_ = false;
  bool visible_ = true;
  bool show_hint_ = false;
  bool enabled_ = true;
  vcl::String hint_;
  vcl::String caption_;
  std::unique_ptr<vcl::TFont> font_;
  std::unique_ptr<TZKT3DCaption> font3d_;
  vcl::TColor color_ = vcl::clBtnFace;
  vcl::TPopupMenu* drop_down_menu_ = nullptr;
  vcl::TPopupMenu* popup_menu_ = nullptr;
  vcl::TRect rect_;
};

class TZKTCapButtons : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTCapButtons)

  explicit TZKTCapButtons(TZKTCaptionButtons* owner);
  TZKTCaptionButton* Items(int index) const { return ItemsAs<TZKTCaptionButton>(index); }
  TZKTCaptionButton* Add() { return static_cast<TZKTCaptionButton*>(vcl::TCollection::Add()); }
  TZKTCaptionButtons* Component() const { return owner_; }

 protected:
  void Update(vcl::TCollectionItem* item) override;

 private:
  TZKTCaptionButtons* owner_;
};

class TZKTCaptionButtons : public TZKTWndProcComponent {
  VCL_DECLARE_CLASS(TZKTCaptionButtons)

  explicit TZKTCaptionButtons(TComponent* owner);
  ~TZKTCaptionButtons() override;

  TZKTCapButtons* Buttons() const { return buttons_.get(); }
  void SetButtons(const TZKTCapButtons* value) { buttons_->Assign(value); }
  TZKTCaptionButtonAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZKTCaptionButtonAlignment value);
  vcl::TCustomImageList* ImageList() const { return link_.Sender(); }
  void SetImageList(vcl::TCustomImageList* value);
  int ListIndex() const { return list_index_; }
  // Only 0 or more.
  void SetListIndex(int value);
  bool UseGlobalTimer() const { return use_global_timer_; }
  void SetUseGlobalTimer(bool value) { use_global_timer_ = value; }
  int MouseAbove() const { return mouse_above_; }
  int ToRelease() const { return to_release_; }
  // The window made on first use from the application's hint-window class.
  vcl::THintWindow* HintWindow() const { return hint_window_; }

  TZKTCaptionButtonClickEvent OnMouseEnter;
  TZKTCaptionButtonClickEvent OnMouseExit;
  TZKTCaptionButtonClickEvent OnDblClick;
  TZKTCaptionButtonClickEvent OnClick;

  // Asks the owner's window to paint its frame (and so the buttons) again.
  void NCPaint();
  // The button at a point in window coordinates; -1 for none.
  int ButtonAt(vcl::TPoint window) const;
  // Lays the buttons out for the owner's window as it is now.
  void LayoutButtons();
  void Loaded() override;
  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  void WndProc(vcl::TMessage& message) override;
  void EnabledChanged() override;
  void DesignEnabledChanged() override;
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  friend class TZKTCaptionButton;
  bool Showing() const;
  void PaintAll(vcl::TCanvas& canvas);
  void PaintButton(vcl::TCanvas& canvas, int index);
  // The pack draws with the theme: buttons take the theme's blank title-bar button.
  static bool Themed();
  vcl::TBitmap* PictureOf(const TZKTCaptionButton& button, vcl::TBitmap& scratch) const;
  int MeasureWidth(TZKTCaptionButton& button, int height);
  int HitIndex(const vcl::TMessage& message) const;
  void SetHover(int index);
  void Release();
  void Press(int index);
  void ButtonUp(int index);
  void DoubleClick(int index);
  void StartTimer(bool show);
  void StopTimer();
  void ShowHintNow();
  void HideHint();
  void EnsureHintWindow();
  // The button of id, when it still exists.
  TZKTCaptionButton* Alive(int id, int& index) const;

  std::unique_ptr<TZKTCapButtons> buttons_;
  TZKTCaptionButtonAlignment alignment_ = cbRight;
  std::unique_ptr<TZKTTimer> timer_;
  // A timer stopped inside its own tick, freed later.
  std::unique_ptr<TZKTTimer> retired_;
  int mouse_above_ = -1;
  int to_release_ = -1;
  vcl::TChangeLink link_;
  const vcl::TComponent* linked_list_ = nullptr;
  int list_index_ = 0;
  vcl::THintWindow* hint_window_ = nullptr;
  vcl::String hint_text_;
  vcl::TRect hint_rect_;
  bool use_global_timer_ = false;
};

}  // namespace zkt
