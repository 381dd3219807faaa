#pragma once
// The sections of a button bar: a button with a caption and a glyph, and the items shown
// while the section is open, with their fonts, effect, picture mode and scroll position.

#include <memory>
#include <vector>

#include "controls/zkt_button_bar_items.h"
#include "controls/zkt_button_bar_types.h"

namespace vcl {
class TFont;
}

namespace zkt {

class TZKT3DCaption;
class TZKTGlyphTextLayout;

// What the sections tell the control that shows them.
class IZKTButtonBarSectionsHost {
 public:
  // A section or item changed what the bar shows.
  virtual void SectionsChanged() = 0;
  // A section or item is about to be freed: hover, selection and drag state must not keep it.
  virtual void SectionsContentRemoving() = 0;

 protected:
  ~IZKTButtonBarSectionsHost() = default;
};

class TZKTButtonBarSections;

class TZKTButtonBarSection : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTButtonBarSection)

  explicit TZKTButtonBarSection(vcl::TCollection* collection);
  ~TZKTButtonBarSection() override;

  const vcl::String& Hint() const { return hint_; }
  void SetHint(const vcl::String& value) { hint_ = value; }
  const vcl::String& Caption() const { return caption_; }
  void SetCaption(const vcl::String& value);
  vcl::TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(const vcl::TBitmap* value);
  vcl::TCursor Cursor() const { return cursor_; }
  void SetCursor(vcl::TCursor value) { cursor_ = value; }
  TZKTItemOrientation ItemOrientation() const { return item_orientation_; }
  void SetItemOrientation(TZKTItemOrientation value);
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value);
  bool TransparentGlyphs() const { return transparent_glyphs_; }
  void SetTransparentGlyphs(bool value);
  // The section button takes the bar's font and effect.
  bool ParentFont() const { return parent_font_; }
  bool IsFontStored() const { return !parent_font_; }
  void SetParentFont(bool value);
  // The items take the bar's font.
  bool ItemParentFont() const { return item_parent_font_; }
  bool IsItemFontStored() const { return !item_parent_font_; }
  void SetItemParentFont(bool value);
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool value) { show_hint_ = value; }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }
  bool UseSmallImages() const { return use_small_images_; }
  void SetUseSmallImages(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  TZKTGlyphTextLayout* Layout() const { return layout_.get(); }
  void SetLayout(const TZKTGlyphTextLayout* value);
  TZKTButtonBarItems* Items() const { return items_.get(); }
  void SetItems(const TZKTButtonBarItems* value);
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value);
  vcl::TFont* Font() const { return font_.get(); }
  void SetFont(const vcl::TFont* value);
  vcl::TFont* ItemFont() const { return item_font_.get(); }
  void SetItemFont(const vcl::TFont* value);
  int HintPause() const { return hint_pause_; }
  void SetHintPause(int value) { hint_pause_ = value; }
  int HideHintPause() const { return hide_hint_pause_; }
  void SetHideHintPause(int value) { hide_hint_pause_ = value; }
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value);
  int ScrollPos() const { return scroll_pos_; }
  void SetScrollPos(int value);
  int BtnMinHeight() const { return btn_min_height_; }
  void SetBtnMinHeight(int value) { btn_min_height_ = value; }

  // The section button, and the item area while the section is open (bar coordinates).
  const vcl::TRect& DisplayRect() const { return display_rect_; }
  void SetDisplayRect(const vcl::TRect& value) { display_rect_ = value; }
  const vcl::TRect& ClientRect() const { return client_rect_; }
  void SetClientRect(const vcl::TRect& value) { client_rect_ = value; }
  const vcl::TRect& ScrollUpRect() const { return scroll_up_rect_; }
  const vcl::TRect& ScrollDownRect() const { return scroll_down_rect_; }
  void SetScrollRects(const vcl::TRect& up, const vcl::TRect& down);

  // Objects linked to items by index.
  vcl::TObject* GetSectionObject(int index) const;
  void SetSectionObject(int index, vcl::TObject* value);

  // The height of one item: the bar's large or small item height, or computed from the
  // pictures and the caption font when that is -1. Without a bar, the defaults.
  int ItemHeight() const;
  // The size one item's picture and caption need, for an item area w pixels wide.
  vcl::TSize GetItemSize(int index) const;
  int ItemsHeight() const;

  TZKTButtonBarSections* Sections() const;

  vcl::String DisplayName() const override;
  void Assign(const vcl::TPersistent* source) override;
  void DefineProperties(vcl::TFiler& filer) override;

  // An item or a picture changed.
  void ItemsChanged();
  void ItemRemoving();

 private:
  void Changed() { vcl::TCollectionItem::Changed(false); }

  vcl::String hint_;
  vcl::String caption_;
  std::unique_ptr<vcl::TBitmap> glyph_;
  vcl::TCursor cursor_ = vcl::crArrow;
  TZKTItemOrientation item_orientation_ = ioAuto;
  bool multi_line_ = false;
  bool transparent_glyphs_ = true;
  bool parent_font_ = true;
  bool item_parent_font_ = true;
  bool show_hint_ = false;
  bool read_only_ = false;
  bool use_small_images_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  std::unique_ptr<TZKTGlyphTextLayout> layout_;
  std::unique_ptr<TZKTButtonBarItems> items_;
  std::unique_ptr<TZKT3DCaption> font3d_;
  std::unique_ptr<vcl::TFont> font_;
  std::unique_ptr<vcl::TFont> item_font_;
  int hint_pause_ = 50;
  int hide_hint_pause_ = 2500;
  int list_index_ = 0;
  int scroll_pos_ = 0;
  int btn_min_height_ = 30;
  vcl::TRect scroll_up_rect_, scroll_down_rect_;
  vcl::TRect display_rect_, client_rect_;
  std::vector<vcl::TObject*> section_objects_;
};

class TZKTButtonBar;

class TZKTButtonBarSections : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTButtonBarSections)

  // owner is the bar or the store component; host (may be nullptr) hears of changes.
  TZKTButtonBarSections(vcl::TPersistent* owner, IZKTButtonBarSectionsHost* host);

  TZKTButtonBarSection* Add() { return static_cast<TZKTButtonBarSection*>(TCollection::Add()); }
  TZKTButtonBarSection* Items(int index) const { return ItemsAs<TZKTButtonBarSection>(index); }
  int VisibleCount() const;
  // Visible sections with an index up to and including index.
  int VisibleUpTo(int index) const;
  // The bar showing the sections, or nullptr.
  TZKTButtonBar* Bar() const;
  IZKTButtonBarSectionsHost* Host() const { return host_; }

 protected:
  void Update(vcl::TCollectionItem* item) override;
  void Notify(vcl::TCollectionItem* item, vcl::TCollectionNotification action) override;

 private:
  IZKTButtonBarSectionsHost* host_;
};

}  // namespace zkt
