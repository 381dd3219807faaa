/*
 * Keeps a collection of extra buttons for a windowed owner: each item makes a speed button
 * parented to that owner, mirrors caption, hint, cursor, group, colour and theme onto it, and
 * pushes layout, fonts and PNG glyph across when they change. A click goes to the collection's
 * OnRouteClick, then the item's OnClick, then the owner's CustomButtonClick, stopping when a step
 * consumes it or frees the item. Each collection update renumbers tags, raises OnChange and may
 * trigger a relayout.
 */
#include "controls/zkt_special_buttons.h"

#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/png_image.h"
#include "platform/os/main_thread_queue.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace zkt {

using I = TZKTSpecialButton;

VCL_IMPLEMENT_CLASS(TZKTSpecialButton, vcl::TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTSpecialButtons, vcl::TOwnedCollection)

VCL_PUBLISH(TZKTSpecialButton, p) {
  p.Str(u"Hint", &I::Hint, &I::SetHint);
  p.Str(u"Caption", &I::Caption, &I::SetCaption);
  p.Int(u"Cursor", &I::Cursor, &I::SetCursor).Default(vcl::crArrow);
  p.Int(u"GroupIndex", &I::GroupIndex, &I::SetGroupIndex).Default(0);
  // AllowAllUp and the image properties below keep no copy in the item; their accessors go
  // straight to the speed button and yield false or 0 when there is none.
  p.Bool(u"AllowAllUp", &I::AllowAllUp, &I::SetAllowAllUp).Default(false);
  p.Bool(u"ParentFont", &I::ParentFont, &I::SetParentFont).Default(true);
  p.Bool(u"Enabled", &I::Enabled, &I::SetEnabled).Default(true);
  p.Object(u"Layout", &I::Layout);
  p.Object(u"Font", &I::Font);
  p.Object(u"FontFX", &I::FontFX);
  p.Enum(u"ThemeMode", &I::ThemeMode, &I::SetThemeMode).Default(ttmNone);
  p.Bool(u"UsePngGlyph", &I::UsePngGlyph, &I::SetUsePngGlyph).Default(false);
  p.Color(u"Color", &I::Color, &I::SetColor).Default(vcl::clWindow);
  p.Enum(u"Alignment", &I::Alignment, &I::SetAlignment).Default(vcl::taRightJustify);
  p.Reference(u"ImageList", &I::ImageList, &I::SetImageList);
  p.Int(u"ImageIndex", &I::ImageIndex, &I::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &I::ListIndex, &I::SetListIndex).Default(0);
}

// ---- TZKTSpecialButton ----

TZKTSpecialButton::TZKTSpecialButton(vcl::TCollection* collection)
    : vcl::TCollectionItem(collection),
      layout_(std::make_unique<TZKTButtonLayout>(nullptr)),
      font_(std::make_unique<vcl::TFont>()),
      font_fx_(std::make_unique<TZKTFxCaption>(nullptr)),
      png_glyph_(std::make_unique<vcl::TPngImage>()) {
  // The owner comes from the collection if the item already belongs to one; otherwise the button
  // is created ownerless and left without a parent.
  TZKTSpecialButtons* buttons = Buttons();
  vcl::TWinControl* owner = buttons != nullptr ? buttons->Owner() : nullptr;
  btn_ = new TZKTSpeedButton(owner);
  btn_watch_.emplace(btn_->Watch());
  btn_->SetThemeMode(theme_mode_);
  btn_->SetColor(vcl::clBtnFace);
  btn_->SetCursor(vcl::crArrow);
  btn_->SetEnabled(true);
  // Hints show even where the global setting would hide them.
  btn_->SetParentShowHint(false);
  btn_->SetShowHint(true);
  btn_->SetTag(Index());
  btn_->OnClick = [this](vcl::TObject*) { ButtonClick(); };
  if (owner != nullptr) btn_->SetParent(owner);
  // One handler serves layout, effect font and font; a change coming from the font also clears
  // ParentFont in LookChanged.
  const auto changed = [this](vcl::TObject* sender) { LookChanged(sender); };
  layout_->SetOnChange(changed);
  font_fx_->SetOnChange(changed);
  font_->OnChange = changed;
}

TZKTSpecialButton::~TZKTSpecialButton() {
  // Ending liveness first makes a ButtonClick still on the stack see the item as gone, so it
  // touches no member once its handler returns.
  liveness_.End();
  layout_->SetOnChange(nullptr);
  font_fx_->SetOnChange(nullptr);
  font_->OnChange = nullptr;
  TZKTSpeedButton* button = Btn();
  if (button == nullptr) return;
  button->OnClick = nullptr;
  // clicking_ is non-zero only while ButtonClick runs for this item, so outside a click the button
  // is deleted at once.
  if (clicking_ == 0) {
    delete button;
    return;
  }
  // Deleted from inside its own click: the button is still running that click, so it goes
  // once the click has returned.
  button->SetVisible(false);
  // The posted task deletes the button only if its watch still holds, so a button freed meanwhile
  // is not deleted a second time.
  vcl::MainThreadQueue::Instance().Post([button, watch = button->Watch()] {
    if (watch) delete button;
  });
}

TZKTSpecialButtons* TZKTSpecialButton::Buttons() const {
  return dynamic_cast<TZKTSpecialButtons*>(Collection());
}

void TZKTSpecialButton::ButtonClick() {
  TZKTSpeedButton* button = Btn();
  TZKTSpecialButtons* buttons = Buttons();
  const vcl::TLiveness::TWatch alive = liveness_.Watch();
  ++clicking_;
  // A route handler returning true consumes the click: neither OnClick nor the host sees it.
  if (buttons != nullptr && buttons->OnRouteClick && buttons->OnRouteClick(button)) {
    if (alive) --clicking_;
    return;
  }
  if (OnClick) {
    const TZKTSpecialButtonClickEvent handler = OnClick;
    handler(this, Index());
    // If OnClick freed the item, clicking_ stays raised; the destructor has already seen that and
    // deferred deleting the button, so nothing here may be touched.
    if (!alive) return;
  }
  --clicking_;
  buttons = Buttons();
  if (buttons == nullptr || Btn() == nullptr) return;
  if (auto* host = dynamic_cast<IZKTSpecialButtonsHost*>(buttons->Owner()))
    host->CustomButtonClick(Btn(), Index());
}

void TZKTSpecialButton::SetHint(const String& value) {
  hint_ = value;
  if (Btn()) Btn()->SetHint(value);
}

void TZKTSpecialButton::SetCaption(const String& value) {
  caption_ = value;
  if (Btn()) Btn()->SetCaption(value);
}

void TZKTSpecialButton::SetCursor(int value) {
  cursor_ = value;
  if (Btn()) Btn()->SetCursor(value);
}

void TZKTSpecialButton::SetGroupIndex(int value) {
  group_index_ = value;
  if (Btn()) Btn()->SetGroupIndex(value);
}

bool TZKTSpecialButton::ParentFont() const {
  return Btn() ? Btn()->ParentFont() : parent_font_;
}

void TZKTSpecialButton::SetParentFont(bool value) {
  parent_font_ = value;
  if (Btn()) Btn()->SetParentFont(value);
}

void TZKTSpecialButton::SetEnabled(bool value) {
  enabled_ = value;
  if (Btn()) Btn()->SetEnabled(value);
}

void TZKTSpecialButton::SetLayout(const TZKTButtonLayout* value) {
  layout_->Assign(value);
}

void TZKTSpecialButton::SetFont(const vcl::TFont* value) {
  font_->Assign(value);
}

void TZKTSpecialButton::SetFontFX(const TZKTFxCaption* value) {
  font_fx_->Assign(value);
}

void TZKTSpecialButton::SetThemeMode(TZKTThemeMode value) {
  theme_mode_ = value;
  if (Btn()) Btn()->SetThemeMode(value);
}

void TZKTSpecialButton::SetPngGlyph(const vcl::TPngImage* value) {
  png_glyph_->Assign(value);
  LookChanged(this);
}

void TZKTSpecialButton::SetUsePngGlyph(bool value) {
  use_png_glyph_ = value;
  LookChanged(this);
}

void TZKTSpecialButton::SetColor(vcl::TColor value) {
  color_ = value;
  if (Btn()) Btn()->SetColor(value);
}

// Alignment is not forwarded to the button; Changed(false) reaches the collection's Update, which
// renumbers tags, raises OnChange and may ask the owner to lay out again.
void TZKTSpecialButton::SetAlignment(TLeftRight value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Changed(false);
}

void TZKTSpecialButton::SetBtn(const TZKTSpeedButton* value) {
  if (Btn() && value) Btn()->Assign(value);
}

bool TZKTSpecialButton::AllowAllUp() const {
  return Btn() && Btn()->AllowAllUp();
}

void TZKTSpecialButton::SetAllowAllUp(bool value) {
  if (Btn()) Btn()->SetAllowAllUp(value);
}

vcl::TCustomImageList* TZKTSpecialButton::ImageList() const {
  return Btn() ? Btn()->ImageList() : nullptr;
}

void TZKTSpecialButton::SetImageList(vcl::TCustomImageList* value) {
  if (Btn()) Btn()->SetImageList(value);
}

int TZKTSpecialButton::ImageIndex() const {
  return Btn() ? Btn()->ImageIndex() : 0;
}

void TZKTSpecialButton::SetImageIndex(int value) {
  if (Btn()) Btn()->SetImageIndex(value);
}

int TZKTSpecialButton::ListIndex() const {
  return Btn() ? Btn()->ListIndex() : 0;
}

void TZKTSpecialButton::SetListIndex(int value) {
  if (Btn()) Btn()->SetListIndex(value);
}

bool TZKTSpecialButton::Pressed() const {
  return Btn() && Btn()->Pressed();
}

void TZKTSpecialButton::SetPressed(bool value) {
  if (Btn()) Btn()->SetPressed(value);
}

// True only when the button's theme is ttmPlatform; without a button it is false whatever
// theme_mode_ holds.
bool TZKTSpecialButton::CtlXP() const {
  return Btn() && Btn()->ThemeMode() == ttmPlatform;
}

void TZKTSpecialButton::SetCtlXP(bool value) {
  SetThemeMode(value ? ttmPlatform : ttmNone);
}

// The item's font is copied only when ParentFont is off, so a button following its parent's font
// keeps it.
void TZKTSpecialButton::CopyLook() {
  TZKTSpeedButton* button = Btn();
  if (button == nullptr) return;
  button->SetButtonLayout(layout_.get());
  button->SetFontFX(font_fx_.get());
  if (!parent_font_) button->Font()->Assign(font_.get());
  button->SetPngGlyph(png_glyph_.get());
  button->SetUsePngGlyph(use_png_glyph_);
}

void TZKTSpecialButton::LookChanged(vcl::TObject* sender) {
  if (sender == font_.get()) parent_font_ = false;
  CopyLook();
  Changed(false);
}

// The glyph bitmap is copied straight between the two buttons, and the PNG fields are set without
// LookChanged; the closing CopyLook and Changed bring the button up to date with every copied
// field.
void TZKTSpecialButton::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTSpecialButton*>(source);
  if (other == nullptr) return vcl::TCollectionItem::Assign(source);
  SetCaption(other->caption_);
  SetHint(other->hint_);
  if (Btn() && other->Btn()) Btn()->SetGlyphBitmap(other->Btn()->GlyphBitmap());
  SetEnabled(other->enabled_);
  SetCursor(other->cursor_);
  SetGroupIndex(other->group_index_);
  layout_->Assign(other->layout_.get());
  font_->Assign(other->font_.get());
  font_fx_->Assign(other->font_fx_.get());
  SetParentFont(other->ParentFont());
  OnClick = other->OnClick;
  use_png_glyph_ = other->use_png_glyph_;
  png_glyph_->Assign(other->png_glyph_.get());
  SetImageList(other->ImageList());
  SetImageIndex(other->ImageIndex());
  SetListIndex(other->ListIndex());
  CopyLook();
  Changed(false);
}

void TZKTSpecialButton::DefineProperties(vcl::TFiler& filer) {
  vcl::TCollectionItem::DefineProperties(filer);
  TZKTSpeedButton* button = Btn();
  // Glyph is stored only when a button exists with a non-empty bitmap, so the writer never runs
  // without a button; the reader still checks, since an item may be loaded without one.
  filer.DefineBinaryProperty(
      u"Glyph",
      [button](vcl::TStream& stream) {
        if (button) button->GlyphBitmap()->LoadFromStream(stream);
      },
      [button](vcl::TStream& stream) { button->GlyphBitmap()->SaveToStream(stream); },
      button != nullptr && !button->GlyphBitmap()->Empty());
  filer.DefineBinaryProperty(
      u"PngGlyph",
      [this](vcl::TStream& stream) {
        png_glyph_->LoadFromStream(stream);
        // The PNG image has no change handler attached, so the loaded glyph is pushed to the
        // button here.
        CopyLook();
      },
      [this](vcl::TStream& stream) { png_glyph_->SaveToStream(stream); }, !png_glyph_->Empty());
  // Older forms stored the theme as a switch.
  filer.DefineProperty(
      u"CtlXP", [this](vcl::TReader& reader) { SetCtlXP(reader.ReadBoolean()); }, nullptr, false);
}

// ---- TZKTSpecialButtons ----

TZKTSpecialButtons::TZKTSpecialButtons(vcl::TWinControl* owner, bool inform)
    : vcl::TOwnedCollection(owner, TZKTSpecialButton::StaticClassInfo()),
      owner_(owner),
      inform_(inform) {}

// Items are sorted to a side only by Alignment; an item that fails the cast counts for neither
// side, here or in RightCount.
int TZKTSpecialButtons::LeftCount() const {
  int count = 0;
  for (int i = 0; i < Count(); ++i)
    if (auto* item = dynamic_cast<TZKTSpecialButton*>(TCollection::Items(i)))
      count += item->Alignment() == vcl::taLeftJustify;
  return count;
}

int TZKTSpecialButtons::RightCount() const {
  int count = 0;
  for (int i = 0; i < Count(); ++i)
    if (auto* item = dynamic_cast<TZKTSpecialButton*>(TCollection::Items(i)))
      count += item->Alignment() == vcl::taRightJustify;
  return count;
}

// Each button's tag is set to its item's current index, so after a move or delete the tags match
// positions again.
void TZKTSpecialButtons::RenumberTags() {
  // An item still being made is no special button yet.
  for (int i = 0; i < Count(); ++i)
    if (auto* item = dynamic_cast<TZKTSpecialButton*>(TCollection::Items(i)))
      if (TZKTSpeedButton* button = item->Btn()) button->SetTag(i);
}

void TZKTSpecialButtons::Notify(vcl::TCollectionItem* item, vcl::TCollectionNotification action) {
  vcl::TOwnedCollection::Notify(item, action);
}

// Tags are renumbered before OnChange runs, so its handler sees current indices; the relayout
// below happens only when inform_ is set.
void TZKTSpecialButtons::Update(vcl::TCollectionItem* item) {
  vcl::TOwnedCollection::Update(item);
  RenumberTags();
  if (OnChange) {
    const vcl::TNotifyEvent handler = OnChange;
    handler(this);
  }
  if (!inform_) return;
  // An OnLayout handler replaces the default relayout entirely.
  if (OnLayout) {
    OnLayout();
    return;
  }
  // Without a handler, an owner that has a window and implements the host interface gets a posted
  // WM_SIZE with SIZE_RESTORED, so it lays out its buttons later from its message queue rather
  // than inside this update.
  if (owner_ != nullptr && owner_->HandleAllocated() &&
      dynamic_cast<IZKTSpecialButtonsHost*>(owner_) != nullptr)
    if (vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull())
      system->PostMessage(owner_->Handle(), vcl::WM_SIZE, vcl::SIZE_RESTORED, 0);
}

}  // namespace zkt
