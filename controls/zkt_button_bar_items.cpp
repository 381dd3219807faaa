/*
 * Holds one section item's caption, glyphs, flags and painted rectangles, and the collection that
 * keeps a section's items. Setters that change what is drawn call Changed(false), and the bitmaps'
 * OnChange hooks do the same, so glyph edits report like field edits. The collection's Update
 * passes every such change on to the owning section's ItemsChanged. Its Notify calls the section's
 * ItemRemoving before any notification other than an addition. The filer stores the two glyphs as
 * binary properties next to the published fields.
 */
#include "controls/zkt_button_bar_items.h"

#include "controls/zkt_button_bar_sections.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"

namespace zkt {

using vcl::String;
using I = TZKTButtonBarItem;

VCL_IMPLEMENT_CLASS(TZKTButtonBarItem, vcl::TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTButtonBarItems, vcl::TOwnedCollection)

VCL_PUBLISH(TZKTButtonBarItem, p) {
  p.Str(u"Caption", &I::Caption, &I::SetCaption);
  p.Int(u"Cursor", &I::Cursor, &I::SetCursor).Default(vcl::crArrow);
  p.Bool(u"Enabled", &I::Enabled, &I::SetEnabled).Default(true);
  p.Str(u"Hint", &I::Hint, &I::SetHint);
  p.Int(u"ImageIndex", &I::ImageIndex, &I::SetImageIndex).Default(-1);
  p.Int(u"Tag", &I::Tag, &I::SetTag).Default(0);
  p.Bool(u"Visible", &I::Visible, &I::SetVisible).Default(true);
  p.Event<vcl::TNotifyEvent>(u"OnClick", &I::OnClick);
}

namespace {

// The binary property is only written when the glyph is not empty, so items without their own
// picture store nothing for it.
void DefineGlyph(vcl::TFiler& filer, const char16_t* name, vcl::TBitmap& glyph) {
  filer.DefineBinaryProperty(
      name, [&glyph](vcl::TStream& stream) { glyph.LoadFromStream(stream); },
      [&glyph](vcl::TStream& stream) { glyph.SaveToStream(stream); }, !glyph.Empty());
}

}  // namespace

// The item owns both bitmaps for its whole life, so LargeGlyph and SmallGlyph are never null.
TZKTButtonBarItem::TZKTButtonBarItem(vcl::TCollection* collection)
    : vcl::TCollectionItem(collection),
      large_glyph_(std::make_unique<vcl::TBitmap>()),
      small_glyph_(std::make_unique<vcl::TBitmap>()) {
  large_glyph_->OnChange = [this](vcl::TObject*) { Changed(false); };
  small_glyph_->OnChange = [this](vcl::TObject*) { Changed(false); };
}

// The hooks capture this; clearing them first keeps any change raised while the bitmaps are torn
// down from reaching an item that is being destroyed.
TZKTButtonBarItem::~TZKTButtonBarItem() {
  large_glyph_->OnChange = nullptr;
  small_glyph_->OnChange = nullptr;
}

void TZKTButtonBarItem::SetCaption(const String& value) {
  if (caption_ == value) return;
  caption_ = value;
  Changed(false);
}

void TZKTButtonBarItem::SetLargeGlyph(const vcl::TBitmap* value) {
  large_glyph_->Assign(value);
}

void TZKTButtonBarItem::SetSmallGlyph(const vcl::TBitmap* value) {
  small_glyph_->Assign(value);
}

void TZKTButtonBarItem::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  Changed(false);
}

void TZKTButtonBarItem::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Changed(false);
}

void TZKTButtonBarItem::SetImageIndex(int value) {
  if (image_index_ == value) return;
  image_index_ = value;
  Changed(false);
}

// Negative values mean the section's item height; see ItemHeight.
void TZKTButtonBarItem::SetHeight(int value) {
  if (height_ == value) return;
  height_ = value;
  Changed(false);
}

// This does not call Changed, so recording where a paint put things does not notify the section.
void TZKTButtonBarItem::SetPaintedRects(const vcl::TRect& glyph, const vcl::TRect& text,
                                        const vcl::TRect& item) {
  glyph_rect_ = glyph;
  text_rect_ = text;
  display_rect_ = item;
}

TZKTButtonBarSection* TZKTButtonBarItem::Section() const {
  auto* items = dynamic_cast<TZKTButtonBarItems*>(Collection());
  return items != nullptr ? items->Section() : nullptr;
}

// An own height of 0 or more wins; otherwise the section's height is used, e.g. height -1 in a
// section with item height 24 gives 24, and an item outside any section gives 0.
int TZKTButtonBarItem::ItemHeight() const {
  if (height_ >= 0) return height_;
  const TZKTButtonBarSection* section = Section();
  return section != nullptr ? section->ItemHeight() : 0;
}

// Falls back to the base name only for an empty caption.
String TZKTButtonBarItem::DisplayName() const {
  return caption_.empty() ? vcl::TCollectionItem::DisplayName() : caption_;
}

void TZKTButtonBarItem::DefineProperties(vcl::TFiler& filer) {
  vcl::TCollectionItem::DefineProperties(filer);
  DefineGlyph(filer, u"LargeGlyph", *large_glyph_);
  DefineGlyph(filer, u"SmallGlyph", *small_glyph_);
}

// Copies every stored field, including the link object pointer and the click handler, but not the
// painted rectangles, then reports one change at the end; any other source goes to the base
// Assign.
void TZKTButtonBarItem::Assign(const vcl::TPersistent* source) {
  const auto* item = dynamic_cast<const TZKTButtonBarItem*>(source);
  if (item == nullptr) return vcl::TCollectionItem::Assign(source);
  hint_ = item->hint_;
  caption_ = item->caption_;
  large_glyph_->Assign(item->large_glyph_.get());
  small_glyph_->Assign(item->small_glyph_.get());
  cursor_ = item->cursor_;
  visible_ = item->visible_;
  enabled_ = item->enabled_;
  height_ = item->height_;
  tag_ = item->tag_;
  image_index_ = item->image_index_;
  link_object_ = item->link_object_;
  OnClick = item->OnClick;
  Changed(false);
}

// ---- items

TZKTButtonBarItems::TZKTButtonBarItems(TZKTButtonBarSection* section)
    : vcl::TOwnedCollection(section, TZKTButtonBarItem::StaticClassInfo()), section_(section) {}

int TZKTButtonBarItems::VisibleCount() const {
  int count = 0;
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Visible()) ++count;
  return count;
}

// Any change to any item is reported to the section as a whole.
void TZKTButtonBarItems::Update(vcl::TCollectionItem*) {
  if (section_ != nullptr) section_->ItemsChanged();
}

// Runs before the base handling, so the section still sees the item in the collection while it
// reacts.
void TZKTButtonBarItems::Notify(vcl::TCollectionItem* item, vcl::TCollectionNotification action) {
  if (action != vcl::cnAdded && section_ != nullptr) section_->ItemRemoving();
  vcl::TOwnedCollection::Notify(item, action);
}

}  // namespace zkt
