#pragma once
// The items of a parsed HTML text: runs of text with one style, line starts, pictures, rules,
// indents, check boxes and embedded controls, with the metrics that lay them out.

#include <cstdint>
#include <memory>

#include "platform/base/color.h"
#include "platform/base/liveness.h"
#include "platform/base/object.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/ui/control_types.h"

namespace vcl {
class TControl;
}

namespace zkt {

using vcl::String;
using vcl::TColor;
using vcl::TFontStyles;
using vcl::TObject;

class TZKTHTMLControlPainter;
class TZKTHTMLData;
class TZKTHookComponent;

enum TZKTHTMLItemType : uint8_t {
  hitChar,
  hitSoftBreak,
  hitBreak,
  hitPara,
  hitBitmap,
  hitHR,
  hitLI,
  hitUL,
  hitOL,
  hitIndent,
  hitInput,
  hitControl,
  hitVar
};

enum TZKTHTMLInputType : uint8_t { itCheckBox, itRadioButton };

// Bits of FBoolState.
constexpr uint32_t kHTMLLinkState = 1;
constexpr uint32_t kHTMLSubState = 2;
constexpr uint32_t kHTMLSuperState = 4;
constexpr uint32_t kHTMLAbsoluteIndentState = 8;
constexpr uint32_t kHTMLParaCloseState = 0x80000000u;

// FTWidth of a text that is not measured yet; widths and heights never exceed kHTMLMaxSize.
constexpr uint16_t kHTMLNotMeasured = 0xFFFF;
constexpr int kHTMLMaxSize = 0xFFFE;

// Clamps a size into the 16-bit fields: negative sizes become 0, large ones kHTMLMaxSize.
uint16_t HTMLSize(int64_t value);

// Whether an item of this type starts a line.
bool IsHTMLLineStart(TZKTHTMLItemType type);

// One run of the item list. The fields are the record the parser fills and the painter reads.
class TZKTHTMLItem : public vcl::TObject {
  VCL_DECLARE_CLASS(TZKTHTMLItem)

  explicit TZKTHTMLItem(TZKTHTMLData* owner, TZKTHTMLItemType type = hitChar);

  TZKTHTMLData* FOwner;
  TZKTHTMLItemType FItemType;
  String FText;
  TFontStyles FontStyle;
  int FontHeight = 0;
  TColor FontBgColor = vcl::clNone;
  TColor FontColor = vcl::clNone;
  String FLinkRef;
  String FFontRef;
  int FFntCnt = 0;
  uint16_t FTWidth = kHTMLNotMeasured;
  uint16_t FWidth = 0;
  uint16_t FHeight = 0;
  int FIndent = 0;
  uint32_t FBoolState = 0;
  bool FTransparent = false;
  int FTag = 0;
  // What the class of the span or paragraph around the run named (0: none), for the paint.
  int FClassTag = 0;

  TZKTHTMLItemType ItemType() const { return FItemType; }
  bool IsLink() const { return (FBoolState & kHTMLLinkState) != 0; }
  void SetIsLink(bool value) { SetState(kHTMLLinkState, value); }
  bool IsSub() const { return (FBoolState & kHTMLSubState) != 0; }
  void SetIsSub(bool value) { SetState(kHTMLSubState, value); }
  bool IsSuper() const { return (FBoolState & kHTMLSuperState) != 0; }
  void SetIsSuper(bool value) { SetState(kHTMLSuperState, value); }
  const String& LinkRef() const { return FLinkRef; }
  void SetLinkRef(const String& value) { FLinkRef = value; }
  const String& Text() const { return FText; }
  // A new text is measured again.
  void SetText(const String& value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value) { FTransparent = value; }

  // The markup that makes this item again; empty for items that are not tags of their own.
  virtual String TagText() const { return {}; }
  // Width with the owner's render (0 without one); text widths are cached in FTWidth.
  virtual int GetWidth();
  // Height including the line gap; baseLine: how far the baseline lies above the item's
  // bottom (the font's descent for text).
  virtual int GetHeight(int& baseLine);
  // Copies the style: font, colours, link, indent, font count, class tag and state bits.
  virtual void Assign(const TZKTHTMLItem& source);

 protected:
  void SetState(uint32_t bit, bool value) {
    FBoolState = value ? (FBoolState | bit) : (FBoolState & ~bit);
  }
};

// An item that starts a line: soft and hard breaks, paragraphs, list entries and list starts.
class TZKTHTMLBreakItem : public TZKTHTMLItem {
  VCL_DECLARE_CLASS(TZKTHTMLBreakItem)

  TZKTHTMLBreakItem(TZKTHTMLData* owner, TZKTHTMLItemType type);

  // Low word: alignment (0 left, 1 centre, 2 right); high word: the line's baseline depth.
  uint32_t FParams = 0;
  int FListLevel = 0;
  // Number of an ordered-list entry; below 1 a bullet.
  int FListItemN = 0;
  // How far the last paint moved the line's text for the entry's number (numbers are measured
  // in the font the canvas held then); hit testing starts the line there too.
  int FNumberWidth = 0;

  int Alignment() const { return static_cast<int>(FParams & 0xFFFF); }
  void SetAlignment(int value) { FParams = (FParams & 0xFFFF0000u) | (value & 0xFFFF); }
  int BaselineDepth() const { return static_cast<int>(FParams >> 16); }

  int GetWidth() override;
  int GetHeight(int& baseLine) override;
  // As GetHeight, told whether the line holds nothing but this line start.
  int GetLineHeight(int& baseLine, bool lineEmpty);
  void Assign(const TZKTHTMLItem& source) override;
  // Copies only alignment, list level and entry number.
  void AssignBreakProps(const TZKTHTMLBreakItem& source);
};

// A check box or radio button.
class TZKTHTMLInputItem : public TZKTHTMLItem {
  VCL_DECLARE_CLASS(TZKTHTMLInputItem)

  explicit TZKTHTMLInputItem(TZKTHTMLData* owner);
  ~TZKTHTMLInputItem() override;

  bool FChecked = false;
  TZKTHTMLInputType FInputType = itCheckBox;
  String FName;
  String FValue;
  std::unique_ptr<TZKTHTMLControlPainter> FControlPainter;

  bool Checked() const { return FChecked; }
  // Checking a radio button of a group first unchecks the others of the group; a change
  // raises the render's OnInputItemChecked, then its Change.
  void SetChecked(bool value);
  const String& Name() const { return FName; }
  const String& Value() const { return FValue; }
  // A change raises the render's OnInputItemTextChanged, then its Change.
  void SetValue(const String& value);
  TZKTHTMLInputType InputType() const { return FInputType; }
  // Makes the painter of the type.
  void SetInputType(TZKTHTMLInputType value);
  // A check box toggles; a radio button toggles too, so a checked one is unchecked.
  void Click();
  // Space toggles a check box and checks a radio button.
  void KeyDownTransfer(uint16_t& key, vcl::TShiftState shift);
  String TagText() const override;
  // False once this item is freed: a handler of the render may set its host's text anew.
  vcl::TLiveness::TWatch Watch() const { return liveness_.Watch(); }

 private:
  vcl::TLiveness liveness_;
};

// A platform control shown in the text. The item owns the control and its hook.
class TZKTHTMLControlItem : public TZKTHTMLItem {
  VCL_DECLARE_CLASS(TZKTHTMLControlItem)

  explicit TZKTHTMLControlItem(TZKTHTMLData* owner);
  ~TZKTHTMLControlItem() override;

  std::unique_ptr<TZKTHookComponent> FControlHook;
  String FControlClass;
  std::unique_ptr<vcl::TStringList> FControlPropList;

  // The control, or nullptr when none was made or it is already gone.
  vcl::TControl* Control() const;
  // Binds a newly made control to the item.
  void AttachControl(vcl::TControl* control);
  String TagText() const override;
};

// A font the parser keeps current and stacks for nested font tags.
struct TFontSettings {
  String FontName;
  int Height = 0;
  TColor Color = vcl::clNone;
  TColor BgColor = vcl::clNone;
};

// An attribute value as markup writes it: in double quotes, or in single quotes when it holds a
// double quote; a value holding both loses its double quotes to single ones.
String QuoteHTMLValue(const String& value);

}  // namespace zkt
