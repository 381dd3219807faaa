#pragma once
// A collection of speed buttons that a windowed control owns: each item creates one speed
// button on the collection's owner and passes its settings on. Button panels arrange them in
// a grid; an edit places them at its left and right edges through IZKTSpecialButtonsHost.

#include <functional>
#include <memory>
#include <optional>

#include "controls/zkt_speed_button.h"
#include "core/zkt_caption.h"
#include "core/zkt_glyph_layout.h"
#include "platform/base/collection.h"
#include "platform/base/liveness.h"
#include "platform/ui/header_control.h"

namespace vcl {
class TFont;
class TPngImage;
class TWinControl;
}  // namespace vcl

namespace zkt {

class TZKTSpecialButton;
class TZKTSpecialButtons;

// Which edge of an edit a button belongs to: taLeftJustify or taRightJustify.
using TLeftRight = vcl::TAlignment;
using TZKTSpecialButtonClickEvent = std::function<void(vcl::TObject* sender, int index)>;

// What an owner that places the buttons itself (an edit) offers the collection: it hears the
// clicks, and it lays its buttons out again on a posted WM_SIZE (SIZE_RESTORED).
class IZKTSpecialButtonsHost {
 public:
  virtual ~IZKTSpecialButtonsHost() = default;
  virtual void CustomButtonClick(TZKTSpeedButton* button, int index) = 0;
};

class TZKTSpecialButton : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTSpecialButton)

  explicit TZKTSpecialButton(vcl::TCollection* collection);
  ~TZKTSpecialButton() override;

  void Assign(const vcl::TPersistent* source) override;
  void DefineProperties(vcl::TFiler& filer) override;

  const String& Hint() const { return hint_; }
  void SetHint(const String& value);
  const String& Caption() const { return caption_; }
  void SetCaption(const String& value);
  int Cursor() const { return cursor_; }
  void SetCursor(int value);
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int value);
  // Read back from the button.
  bool ParentFont() const;
  void SetParentFont(bool value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  TZKTButtonLayout* Layout() const { return layout_.get(); }
  void SetLayout(const TZKTButtonLayout* value);
  vcl::TFont* Font() const { return font_.get(); }
  void SetFont(const vcl::TFont* value);
  TZKTFxCaption* FontFX() const { return font_fx_.get(); }
  void SetFontFX(const TZKTFxCaption* value);
  TZKTThemeMode ThemeMode() const { return theme_mode_; }
  void SetThemeMode(TZKTThemeMode value);
  vcl::TPngImage* PngGlyph() const { return png_glyph_.get(); }
  void SetPngGlyph(const vcl::TPngImage* value);
  bool UsePngGlyph() const { return use_png_glyph_; }
  void SetUsePngGlyph(bool value);
  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value);
  TLeftRight Alignment() const { return alignment_; }
  void SetAlignment(TLeftRight value);
  // The button; nullptr once something else freed it. Assigning copies into it.
  TZKTSpeedButton* Btn() const { return btn_watch_ && *btn_watch_ ? btn_ : nullptr; }
  void SetBtn(const TZKTSpeedButton* value);

  // Settings that live only in the button.
  bool AllowAllUp() const;
  void SetAllowAllUp(bool value);
  vcl::TCustomImageList* ImageList() const;
  void SetImageList(vcl::TCustomImageList* value);
  int ImageIndex() const;
  void SetImageIndex(int value);
  int ListIndex() const;
  void SetListIndex(int value);
  bool Pressed() const;
  void SetPressed(bool value);
  // True when the button's theme mode is ttmPlatform.
  bool CtlXP() const;
  void SetCtlXP(bool value);

  TZKTSpecialButtonClickEvent OnClick;

  TZKTSpecialButtons* Buttons() const;

 private:
  void ButtonClick();
  void CopyLook();
  void LookChanged(vcl::TObject*);

  String hint_;
  String caption_;
  int cursor_ = 0;  // crArrow
  int group_index_ = 0;
  bool parent_font_ = true;
  bool enabled_ = true;
  std::unique_ptr<TZKTButtonLayout> layout_;
  std::unique_ptr<vcl::TFont> font_;
  std::unique_ptr<TZKTFxCaption> font_fx_;
  TZKTThemeMode theme_mode_ = ttmNone;
  std::unique_ptr<vcl::TPngImage> png_glyph_;
  bool use_png_glyph_ = false;
  vcl::TColor color_ = vcl::clWindow;
  TLeftRight alignment_ = vcl::taRightJustify;
  TZKTSpeedButton* btn_ = nullptr;
  std::optional<vcl::TLiveness::TWatch> btn_watch_;
  int clicking_ = 0;
  vcl::TLiveness liveness_;
};

class TZKTSpecialButtons : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTSpecialButtons)

  // owner receives the buttons; with inform it hears about every change.
  TZKTSpecialButtons(vcl::TWinControl* owner, bool inform);

  TZKTSpecialButton* Add() { return static_cast<TZKTSpecialButton*>(TCollection::Add()); }
  TZKTSpecialButton* Insert(int index) {
    return static_cast<TZKTSpecialButton*>(TCollection::Insert(index));
  }
  TZKTSpecialButton* Items(int index) const { return ItemsAs<TZKTSpecialButton>(index); }
  vcl::TWinControl* Owner() const { return owner_; }
  bool Inform() const { return inform_; }

  int LeftCount() const;
  int RightCount() const;

  vcl::TNotifyEvent OnChange;
  // The button panel lays its buttons out again here.
  std::function<void()> OnLayout;
  // The button panel takes the clicks of its buttons here while it has a handler for them;
  // true when it took the click.
  std::function<bool(TZKTSpeedButton* button)> OnRouteClick;

 protected:
  void Update(vcl::TCollectionItem* item) override;
  void Notify(vcl::TCollectionItem* item, vcl::TCollectionNotification action) override;

 private:
  // Each button's Tag follows its item's index.
  void RenumberTags();

  vcl::TWinControl* owner_;
  bool inform_;
};

}  // namespace zkt
