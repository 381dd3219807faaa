#pragma once
// The text container: the named styles and pictures that styled text refers to by name, kept in
// one place so that a change restyles every linked control at once. Styles build on each
// other through BasedOn; a style without a base builds on the text's default look (the style
// named "Default" when there is one, else the control's own font).

#include <memory>

#include "controls/zkt_image_list_link.h"
#include "core/zkt_controller.h"
#include "platform/base/collection.h"
#include "platform/base/enum_info.h"
#include "platform/base/exceptions.h"
#include "platform/graphics/font.h"

namespace vcl {
class TPicture;
}

namespace zkt {

class TZKTFillObject;
class TZKTShadow;
class TZKTTextContainer;

// A base that would make a style its own ancestor.
class EZKTTextStyleError : public vcl::Exception {
 public:
  using vcl::Exception::Exception;
};

// tsaInherit takes the alignment of the base (left at the end of the chain).
enum TZKTTextStyleAlignment { tsaInherit, tsaLeft, tsaCenter, tsaRight };
VCL_ENUM_IDENTS(TZKTTextStyleAlignment, tsaInherit, tsaLeft, tsaCenter, tsaRight)

// The name every text's unstyled runs and unknown class names take.
inline constexpr vcl::StringView kZKTDefaultTextStyle = u"Default";

// The look a style comes to once its bases are applied. Fill and shadow point into the style
// that set them last (nullptr: none); they live as long as that style.
struct TZKTTextLook {
  vcl::String FontName;
  int FontHeight = 0;
  vcl::TFontStyles FontStyle;
  vcl::TColor Color = vcl::clNone;
  vcl::TColor BackColor = vcl::clNone;
  const TZKTFillObject* Fill = nullptr;
  const TZKTShadow* Shadow = nullptr;
  TZKTTextStyleAlignment Alignment = tsaLeft;
  int Indent = 0;
  // Extra pixels between lines.
  int LineSpacing = 0;

  // Takes the face, height, style and colour of font.
  void TakeFont(const vcl::TFont& font);
};

class TZKTTextStyle : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTTextStyle)

  explicit TZKTTextStyle(vcl::TCollection* collection);
  ~TZKTTextStyle() override;

  // Names compare without case; the first style of a name wins.
  const vcl::String& Name() const { return name_; }
  void SetName(const vcl::String& value);
  // The style this one builds on; a name that would close a cycle raises EZKTTextStyleError
  // (while a form file is read it is taken, and Loaded drops it). Unknown names build on the
  // default look.
  const vcl::String& BasedOn() const { return based_on_; }
  void SetBasedOn(const vcl::String& value);
  // With ParentFont the base's font is taken and Font is not stored; setting Font clears it.
  vcl::TFont* Font() const { return font_.get(); }
  void SetFont(const vcl::TFont* value);
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool value);
  // clNone takes the base's colour.
  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value);
  vcl::TColor BackColor() const { return back_color_; }
  void SetBackColor(vcl::TColor value);
  // Painted behind the style's runs; style sfNone (the default) takes the base's fill.
  TZKTFillObject* Fill() const { return fill_.get(); }
  void SetFill(const TZKTFillObject* value);
  // Style hssNone (the default) takes the base's shadow.
  TZKTShadow* Shadow() const { return shadow_.get(); }
  void SetShadow(const TZKTShadow* value);
  TZKTTextStyleAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZKTTextStyleAlignment value);
  // Pixels; -1 takes the base's.
  int Indent() const { return indent_; }
  void SetIndent(int value);
  int LineSpacing() const { return line_spacing_; }
  void SetLineSpacing(int value);

  bool IsFontStored() const { return !parent_font_; }
  vcl::String DisplayName() const override;
  void Assign(const vcl::TPersistent* source) override;

 private:
  friend class TZKTTextContainer;
  void Changed() { vcl::TCollectionItem::Changed(false); }

  vcl::String name_;
  vcl::String based_on_;
  std::unique_ptr<vcl::TFont> font_;
  bool parent_font_ = true;
  vcl::TColor color_ = vcl::clNone;
  vcl::TColor back_color_ = vcl::clNone;
  std::unique_ptr<TZKTFillObject> fill_;
  std::unique_ptr<TZKTShadow> shadow_;
  TZKTTextStyleAlignment alignment_ = tsaInherit;
  int indent_ = -1;
  int line_spacing_ = -1;
};

class TZKTTextStyles : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTTextStyles)

  explicit TZKTTextStyles(TZKTTextContainer* owner);

  TZKTTextStyle* Style(int index) const { return ItemsAs<TZKTTextStyle>(index); }
  TZKTTextStyle* AddStyle(const vcl::String& name);
  // The first style of the name (case ignored); nullptr when none.
  TZKTTextStyle* Find(vcl::StringView name) const;

 protected:
  void Update(vcl::TCollectionItem* item) override;
};

// A picture the text shows by name: an image of an image list.
class TZKTTextPicture : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTTextPicture)

  explicit TZKTTextPicture(vcl::TCollection* collection);

  const vcl::String& Name() const { return name_; }
  void SetName(const vcl::String& value);
  vcl::TCustomImageList* ImageList() const { return link_->ImageList(); }
  void SetImageList(vcl::TCustomImageList* value) { link_->SetImageList(value); }
  int ImageIndex() const { return link_->ImageIndex(); }
  void SetImageIndex(int value) { link_->SetImageIndex(value); }

  // Copies the image into picture; false (picture untouched) without a list or with an index
  // outside it.
  bool GetPicture(vcl::TPicture& picture) const;
  vcl::String DisplayName() const override;
  void Assign(const vcl::TPersistent* source) override;

 private:
  friend class TZKTTextContainer;
  vcl::String name_;
  std::unique_ptr<TZKTImageListLink> link_;
};

class TZKTTextPictures : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTTextPictures)

  explicit TZKTTextPictures(TZKTTextContainer* owner);

  TZKTTextPicture* Picture(int index) const { return ItemsAs<TZKTTextPicture>(index); }
  TZKTTextPicture* AddPicture(const vcl::String& name, vcl::TCustomImageList* list, int index);
  TZKTTextPicture* Find(vcl::StringView name) const;

 protected:
  void Update(vcl::TCollectionItem* item) override;
};

class TZKTTextContainer : public TZKTBaseController {
  VCL_DECLARE_CLASS(TZKTTextContainer)

  explicit TZKTTextContainer(vcl::TComponent* owner);
  ~TZKTTextContainer() override;

  TZKTTextStyles* Styles() const { return styles_.get(); }
  void SetStyles(const TZKTTextStyles* value);
  TZKTTextPictures* Pictures() const { return pictures_.get(); }
  void SetPictures(const TZKTTextPictures* value);

  // The look of style name over base (the text's default look): its chain of bases applied
  // from the farthest. False, base unchanged, for an unknown name.
  bool ResolveStyle(vcl::StringView name, TZKTTextLook& look) const;
  // Copies the picture of name into picture; false when there is none.
  bool GetPicture(vcl::StringView name, vcl::TPicture& picture) const;
  // Whether naming baseName as the base of style would make the style its own ancestor.
  bool WouldCycle(const TZKTTextStyle& style, vcl::StringView baseName) const;

  // Tells the linked controls; inside a BeginUpdate/EndUpdate bracket once, at its end.
  // Nothing is told while the container or its owner is being freed.
  void Changed();

 protected:
  void Loaded() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  std::unique_ptr<TZKTTextStyles> styles_;
  std::unique_ptr<TZKTTextPictures> pictures_;
};

}  // namespace zkt
