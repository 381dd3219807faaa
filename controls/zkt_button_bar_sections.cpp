/*
 * Holds a button bar's sections and their per-section settings. Each section owns a glyph, layout,
 * item list, 3D caption and two fonts, and the glyph, layout, caption and fonts call Changed when
 * they change; the collection turns each item update into SectionsChanged on its host and each
 * non-addition notification into SectionsContentRemoving. Per-item section objects are kept by
 * item index and cleared by ItemRemoving. Item heights and sizes are asked of the owning bar, with
 * fixed fallbacks without one.
 */
#include "controls/zkt_button_bar_sections.h"

#include "controls/zkt_button_bar.h"
#include "core/zkt_caption.h"
#include "core/zkt_glyph_layout.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"

namespace zkt {

using vcl::String;
using S = TZKTButtonBarSection;

VCL_IMPLEMENT_CLASS(TZKTButtonBarSection, vcl::TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTButtonBarSections, vcl::TOwnedCollection)

VCL_PUBLISH(TZKTButtonBarSection, p) {
  p.Bool(u"Enabled", &S::Enabled, &S::SetEnabled).Default(true);
  p.Str(u"Caption", &S::Caption, &S::SetCaption);
  p.Int(u"Cursor", &S::Cursor, &S::SetCursor).Default(vcl::crArrow);
  // A font the section takes from the bar is not stored, so reading does not make it the
  // section's own.
  p.Object(u"Font", &S::Font).Stored(&S::IsFontStored);
  p.Object(u"Font3D", &S::Font3D);
  p.Int(u"HideHintPause", &S::HideHintPause, &S::SetHideHintPause).Default(2500);
  p.Str(u"Hint", &S::Hint, &S::SetHint);
  p.Int(u"HintPause", &S::HintPause, &S::SetHintPause).Default(50);
  p.Object(u"ItemFont", &S::ItemFont).Stored(&S::IsItemFontStored);
  p.Enum(u"ItemOrientation", &S::ItemOrientation, &S::SetItemOrientation).Default(ioAuto);
  p.Bool(u"ItemParentFont", &S::ItemParentFont, &S::SetItemParentFont).Default(true);
  p.Object(u"Items", &S::Items);
  p.Object(u"Layout", &S::Layout);
  p.Int(u"ListIndex", &S::ListIndex, &S::SetListIndex).Default(0);
  p.Bool(u"MultiLine", &S::MultiLine, &S::SetMultiLine).Default(false);
  p.Bool(u"ParentFont", &S::ParentFont, &S::SetParentFont).Default(true);
  p.Bool(u"ReadOnly", &S::ReadOnly, &S::SetReadOnly).Default(false);
  p.Int(u"ScrollPos", &S::ScrollPos, &S::SetScrollPos).Default(0);
  p.Bool(u"ShowHint", &S::ShowHint, &S::SetShowHint).Default(false);
  p.Bool(u"TransparentGlyphs", &S::TransparentGlyphs, &S::SetTransparentGlyphs).Default(true);
  p.Bool(u"UseSmallImages", &S::UseSmallImages, &S::SetUseSmallImages).Default(false);
  p.Bool(u"Visible", &S::Visible, &S::SetVisible).Default(true);
}

TZKTButtonBarSection::TZKTButtonBarSection(vcl::TCollection* collection)
    : vcl::TCollectionItem(collection),
      glyph_(std::make_unique<vcl::TBitmap>()),
      layout_(std::make_unique<TZKTGlyphTextLayout>(this)),
      items_(std::make_unique<TZKTButtonBarItems>(this)),
      font3d_(std::make_unique<TZKT3DCaption>(this)),
      font_(std::make_unique<vcl::TFont>()),
      item_font_(std::make_unique<vcl::TFont>()) {
  layout_->SetAlignment(agCenter);
  // This runs before the OnChange handlers are set below, so copying the bar's font here leaves
  // ParentFont and ItemParentFont as they are.
  if (TZKTButtonBar* bar = Sections() != nullptr ? Sections()->Bar() : nullptr) {
    font_->Assign(bar->Font());
    item_font_->Assign(bar->Font());
  }
  const auto changed = [this](vcl::TObject*) { Changed(); };
  glyph_->OnChange = changed;
  layout_->SetOnChange(changed);
  font3d_->SetOnChange(changed);
  // Any change to the section font, through SetFont or Assign, clears ParentFont; item_font_ does
  // the same for ItemParentFont.
  font_->OnChange = [this](vcl::TObject*) {
    parent_font_ = false;
    Changed();
  };
  item_font_->OnChange = [this](vcl::TObject*) {
    item_parent_font_ = false;
    Changed();
  };
}

// Clears the handlers that capture this before the members are destroyed.
TZKTButtonBarSection::~TZKTButtonBarSection() {
  glyph_->OnChange = nullptr;
  layout_->SetOnChange(nullptr);
  font3d_->SetOnChange(nullptr);
  font_->OnChange = nullptr;
  item_font_->OnChange = nullptr;
}

void TZKTButtonBarSection::SetCaption(const String& value) {
  if (caption_ == value) return;
  caption_ = value;
  Changed();
}

// Assign fires the glyph's OnChange, which calls Changed.
void TZKTButtonBarSection::SetGlyph(const vcl::TBitmap* value) {
  glyph_->Assign(value);
}

void TZKTButtonBarSection::SetItemOrientation(TZKTItemOrientation value) {
  if (item_orientation_ == value) return;
  item_orientation_ = value;
  Changed();
}

void TZKTButtonBarSection::SetMultiLine(bool value) {
  if (multi_line_ == value) return;
  multi_line_ = value;
  Changed();
}

void TZKTButtonBarSection::SetTransparentGlyphs(bool value) {
  if (transparent_glyphs_ == value) return;
  transparent_glyphs_ = value;
  Changed();
}

void TZKTButtonBarSection::SetParentFont(bool value) {
  if (parent_font_ == value) return;
  parent_font_ = value;
  Changed();
}

void TZKTButtonBarSection::SetItemParentFont(bool value) {
  if (item_parent_font_ == value) return;
  item_parent_font_ = value;
  Changed();
}

void TZKTButtonBarSection::SetUseSmallImages(bool value) {
  if (use_small_images_ == value) return;
  use_small_images_ = value;
  scroll_pos_ = 0;
  Changed();
}

void TZKTButtonBarSection::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  Changed();
}

void TZKTButtonBarSection::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Changed();
}

void TZKTButtonBarSection::SetLayout(const TZKTGlyphTextLayout* value) {
  layout_->Assign(value);
}

void TZKTButtonBarSection::SetItems(const TZKTButtonBarItems* value) {
  items_->Assign(value);
}

void TZKTButtonBarSection::SetFont3D(const TZKT3DCaption* value) {
  font3d_->Assign(value);
}

void TZKTButtonBarSection::SetFont(const vcl::TFont* value) {
  font_->Assign(value);
}

void TZKTButtonBarSection::SetItemFont(const vcl::TFont* value) {
  item_font_->Assign(value);
}

void TZKTButtonBarSection::SetListIndex(int value) {
  if (list_index_ == value) return;
  list_index_ = value;
  Changed();
}

void TZKTButtonBarSection::SetScrollPos(int value) {
  if (scroll_pos_ == value) return;
  scroll_pos_ = value < 0 ? 0 : value;
  Changed();
}

// No Changed here: the rectangles are only stored for the painting code.
void TZKTButtonBarSection::SetScrollRects(const vcl::TRect& up, const vcl::TRect& down) {
  scroll_up_rect_ = up;
  scroll_down_rect_ = down;
}

// nullptr for negative indexes and any index never set.
vcl::TObject* TZKTButtonBarSection::GetSectionObject(int index) const {
  return index >= 0 && index < static_cast<int>(section_objects_.size()) ? section_objects_[index]
                                                                         : nullptr;
}

// Only indexes of existing items are taken; the list grows on demand with nullptr in the gaps.
void TZKTButtonBarSection::SetSectionObject(int index, vcl::TObject* value) {
  if (index < 0 || index >= items_->Count()) return;
  if (static_cast<int>(section_objects_.size()) <= index) section_objects_.resize(index + 1);
  section_objects_[index] = value;
}

// Without a bar the height is fixed at 24 for small images and 60 for large.
int TZKTButtonBarSection::ItemHeight() const {
  if (TZKTButtonBar* bar = Sections() != nullptr ? Sections()->Bar() : nullptr)
    return bar->SectionItemHeight(*this);
  return use_small_images_ ? 24 : 60;
}

vcl::TSize TZKTButtonBarSection::GetItemSize(int index) const {
  if (TZKTButtonBar* bar = Sections() != nullptr ? Sections()->Bar() : nullptr)
    return bar->SectionItemSize(*this, index);
  return {};
}

// Hidden items add nothing: three visible items 24 high give 72 whatever the hidden ones measure.
int TZKTButtonBarSection::ItemsHeight() const {
  int height = 0;
  for (int i = 0; i < items_->Count(); ++i)
    if (items_->Items(i)->Visible()) height += items_->Items(i)->ItemHeight();
  return height;
}

TZKTButtonBarSections* TZKTButtonBarSection::Sections() const {
  return dynamic_cast<TZKTButtonBarSections*>(Collection());
}

String TZKTButtonBarSection::DisplayName() const {
  return caption_.empty() ? vcl::TCollectionItem::DisplayName() : caption_;
}

void TZKTButtonBarSection::Assign(const vcl::TPersistent* source) {
  const auto* section = dynamic_cast<const TZKTButtonBarSection*>(source);
  if (section == nullptr) return vcl::TCollectionItem::Assign(source);
  // Copies the settings but not the section objects or scroll rectangles, and signals one change
  // at the end.
  hint_ = section->hint_;
  caption_ = section->caption_;
  glyph_->Assign(section->glyph_.get());
  cursor_ = section->cursor_;
  item_orientation_ = section->item_orientation_;
  multi_line_ = section->multi_line_;
  transparent_glyphs_ = section->transparent_glyphs_;
  show_hint_ = section->show_hint_;
  read_only_ = section->read_only_;
  use_small_images_ = section->use_small_images_;
  visible_ = section->visible_;
  enabled_ = section->enabled_;
  layout_->Assign(section->layout_.get());
  items_->Assign(section->items_.get());
  font3d_->Assign(section->font3d_.get());
  font_->Assign(section->font_.get());
  item_font_->Assign(section->item_font_.get());
  // Set after the fonts, because assigning them fires their OnChange, which turns these flags off.
  parent_font_ = section->parent_font_;
  item_parent_font_ = section->item_parent_font_;
  hint_pause_ = section->hint_pause_;
  hide_hint_pause_ = section->hide_hint_pause_;
  list_index_ = section->list_index_;
  scroll_pos_ = section->scroll_pos_;
  btn_min_height_ = section->btn_min_height_;
  Changed();
}

void TZKTButtonBarSection::DefineProperties(vcl::TFiler& filer) {
  vcl::TCollectionItem::DefineProperties(filer);
  // The glyph is written as binary data only when it is not empty.
  filer.DefineBinaryProperty(
      u"Glyph", [this](vcl::TStream& stream) { glyph_->LoadFromStream(stream); },
      [this](vcl::TStream& stream) { glyph_->SaveToStream(stream); }, !glyph_->Empty());
}

void TZKTButtonBarSection::ItemsChanged() {
  Changed();
}

void TZKTButtonBarSection::ItemRemoving() {
  // Every section object goes, since they are kept by item index.
  section_objects_.clear();
  if (TZKTButtonBarSections* sections = Sections(); sections && sections->Host())
    sections->Host()->SectionsContentRemoving();
}

// ---- sections

TZKTButtonBarSections::TZKTButtonBarSections(vcl::TPersistent* owner,
                                             IZKTButtonBarSectionsHost* host)
    : vcl::TOwnedCollection(owner, TZKTButtonBarSection::StaticClassInfo()), host_(host) {}

// With no sections this asks for index -1 and gets 0.
int TZKTButtonBarSections::VisibleCount() const {
  return VisibleUpTo(Count() - 1);
}

// Counts visible sections from 0 through index, index included: for visibility true, false, true,
// VisibleUpTo(1) is 1 and VisibleUpTo(2) is 2.
int TZKTButtonBarSections::VisibleUpTo(int index) const {
  int count = 0;
  for (int i = 0; i <= index && i < Count(); ++i)
    if (Items(i)->Visible()) ++count;
  return count;
}

TZKTButtonBar* TZKTButtonBarSections::Bar() const {
  // nullptr when the owner is not a button bar.
  return dynamic_cast<TZKTButtonBar*>(GetOwner());
}

void TZKTButtonBarSections::Update(vcl::TCollectionItem*) {
  // Every item update, whichever item, reaches the host as SectionsChanged.
  if (host_ != nullptr) host_->SectionsChanged();
}

void TZKTButtonBarSections::Notify(vcl::TCollectionItem* item,
                                   vcl::TCollectionNotification action) {
  // Anything other than an addition is reported to the host before the base class handles it.
  if (action != vcl::cnAdded && host_ != nullptr) host_->SectionsContentRemoving();
  vcl::TOwnedCollection::Notify(item, action);
}

}  // namespace zkt
