#pragma once
// The items of a button bar section: a caption with a large and a small picture (own glyphs
// or pictures of the bar's image lists), shown in the open section's item area.

#include <memory>

#include "platform/base/collection.h"
#include "platform/base/geometry.h"
#include "platform/ui/control_types.h"

namespace vcl {
class TBitmap;
}

namespace zkt {

class TZKTButtonBarSection;

class TZKTButtonBarItem : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTButtonBarItem)

  explicit TZKTButtonBarItem(vcl::TCollection* collection);
  ~TZKTButtonBarItem() override;

  const vcl::String& Hint() const { return hint_; }
  void SetHint(const vcl::String& value) { hint_ = value; }
  const vcl::String& Caption() const { return caption_; }
  void SetCaption(const vcl::String& value);
  vcl::TBitmap* LargeGlyph() const { return large_glyph_.get(); }
  void SetLargeGlyph(const vcl::TBitmap* value);
  vcl::TBitmap* SmallGlyph() const { return small_glyph_.get(); }
  void SetSmallGlyph(const vcl::TBitmap* value);
  vcl::TCursor Cursor() const { return cursor_; }
  void SetCursor(vcl::TCursor value) { cursor_ = value; }
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  int Tag() const { return tag_; }
  void SetTag(int value) { tag_ = value; }
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value);
  // The item's own height; -1 takes the section's item height.
  int Height() const { return height_; }
  void SetHeight(int value);
  vcl::TObject* LinkObject() const { return link_object_; }
  void SetLinkObject(vcl::TObject* value) { link_object_ = value; }

  // Where the last paint put the picture, the caption and the item (bar coordinates).
  const vcl::TRect& GlyphRect() const { return glyph_rect_; }
  const vcl::TRect& TextRect() const { return text_rect_; }
  const vcl::TRect& DisplayRect() const { return display_rect_; }
  void SetPaintedRects(const vcl::TRect& glyph, const vcl::TRect& text, const vcl::TRect& item);

  // The height the item takes in its section.
  int ItemHeight() const;
  TZKTButtonBarSection* Section() const;

  vcl::TNotifyEvent OnClick;

  vcl::String DisplayName() const override;
  void Assign(const vcl::TPersistent* source) override;
  void DefineProperties(vcl::TFiler& filer) override;

 private:
  vcl::String hint_;
  vcl::String caption_;
  std::unique_ptr<vcl::TBitmap> large_glyph_;
  std::unique_ptr<vcl::TBitmap> small_glyph_;
  vcl::TCursor cursor_ = vcl::crArrow;
  bool visible_ = true;
  bool enabled_ = true;
  vcl::TRect glyph_rect_, text_rect_, display_rect_;
  int height_ = -1;
  int tag_ = 0;
  int image_index_ = -1;
  vcl::TObject* link_object_ = nullptr;
};

class TZKTButtonBarItems : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTButtonBarItems)

  explicit TZKTButtonBarItems(TZKTButtonBarSection* section);

  TZKTButtonBarItem* Add() { return static_cast<TZKTButtonBarItem*>(TCollection::Add()); }
  TZKTButtonBarItem* Items(int index) const { return ItemsAs<TZKTButtonBarItem>(index); }
  int VisibleCount() const;
  TZKTButtonBarSection* Section() const { return section_; }

 protected:
  void Update(vcl::TCollectionItem* item) override;
  void Notify(vcl::TCollectionItem* item, vcl::TCollectionNotification action) override;

 private:
  TZKTButtonBarSection* section_;
};

}  // namespace zkt
