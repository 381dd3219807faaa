/*
 * Implements the items of a parsed HTML text. Widths and heights are measured through the canvas
 * of the owning data's render, and text widths are cached until the text changes. Break items size
 * list markers and give a height only to empty lines. Input items keep radio groups exclusive and
 * report changes to the render. Control items own their hooked control and write their tag back
 * from the control's current property values.
 */
#include "controls/zkt_html_items.h"

#include <algorithm>
#include <cstdlib>

#include "controls/zkt_hook_component.h"
#include "controls/zkt_html_attributes.h"
#include "controls/zkt_html_control_painter.h"
#include "controls/zkt_html_data.h"
#include "controls/zkt_html_layout.h"
#include "controls/zkt_html_render.h"
#include "platform/base/color_names.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/ui/control.h"
#include "platform/ui/messages.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTHTMLItem, TObject)
VCL_IMPLEMENT_CLASS(TZKTHTMLBreakItem, TZKTHTMLItem)
VCL_IMPLEMENT_CLASS(TZKTHTMLInputItem, TZKTHTMLItem)
VCL_IMPLEMENT_CLASS(TZKTHTMLControlItem, TZKTHTMLItem)

uint16_t HTMLSize(int64_t value) {
  // Clamped so a negative or oversized value never wraps: -3 gives 0.
  return static_cast<uint16_t>(std::clamp<int64_t>(value, 0, kHTMLMaxSize));
}

bool IsHTMLLineStart(TZKTHTMLItemType type) {
  switch (type) {
    case hitSoftBreak:
    case hitBreak:
    case hitPara:
    case hitLI:
    case hitUL:
    case hitOL:
      return true;
    default:
      return false;
  }
}

// Double quotes are preferred and single quotes are used when the value holds a double quote. When
// it holds both, double quotes become single ones: a"b'c is written as "a'b'c".
String QuoteHTMLValue(const String& value) {
  if (value.find(u'"') == String::npos) return u"\"" + value + u"\"";
  if (value.find(u'\'') == String::npos) return u"'" + value + u"'";
  String safe = value;
  std::replace(safe.begin(), safe.end(), u'"', u'\'');
  return u"\"" + safe + u"\"";
}

namespace {

// The canvas of the render that measures the item, or nullptr.
vcl::TCanvas* MeasuringCanvas(const TZKTHTMLItem& item) {
  // Without an owner or a render there is nothing to measure with.
  if (item.FOwner == nullptr || item.FOwner->Render() == nullptr) return nullptr;
  return &item.FOwner->Render()->Canvas();
}

int LineGapOf(const TZKTHTMLItem& item) {
  return item.FOwner != nullptr ? item.FOwner->LineGap() : 0;
}

}  // namespace

// ---- TZKTHTMLItem ----

TZKTHTMLItem::TZKTHTMLItem(TZKTHTMLData* owner, TZKTHTMLItemType type)
    : FOwner(owner), FItemType(type) {}

void TZKTHTMLItem::SetText(const String& value) {
  FText = value;
  // Clears the cached width so the next GetWidth measures the new text.
  FTWidth = kHTMLNotMeasured;
}

int TZKTHTMLItem::GetWidth() {
  switch (FItemType) {
    case hitChar:
    case hitVar: {
      if (FTWidth != kHTMLNotMeasured) return FTWidth;
      vcl::TCanvas* canvas = MeasuringCanvas(*this);
      // Returns 0 without caching it, so the width is measured once a render is present.
      if (canvas == nullptr) return 0;
      // One pixel is added to the measured text width before clamping.
      FTWidth = HTMLSize(static_cast<int64_t>(HTMLTextWidth(*canvas, *this, FText)) + 1);
      return FTWidth;
    }
    case hitBitmap:
    case hitHR:
    case hitIndent:
    case hitInput:
    case hitControl:
      return FWidth;
    default:
      return 0;
  }
}

int TZKTHTMLItem::GetHeight(int& baseLine) {
  // Text height is the absolute font height with the descent as baseline; sized items use FHeight.
  // Every kind gets the line gap added.
  baseLine = 0;
  int height = 0;
  switch (FItemType) {
    case hitChar:
    case hitVar:
      if (vcl::TCanvas* canvas = MeasuringCanvas(*this)) {
        SelectHTMLFont(*canvas, *this);
        const vcl::TTextMetric& metric = vcl::GetTextMetrics(*canvas->Font());
        height = std::abs(metric.Height);
        baseLine = metric.Descent;
      }
      break;
    case hitBitmap:
    case hitInput:
    case hitControl:
      height = FHeight;
      break;
    default:
      break;
  }
  return height + LineGapOf(*this);
}

// Copies only formatting, link and font references and state; text, type and sizes stay as they
// are.
void TZKTHTMLItem::Assign(const TZKTHTMLItem& source) {
  FontStyle = source.FontStyle;
  FontHeight = source.FontHeight;
  FontBgColor = source.FontBgColor;
  FontColor = source.FontColor;
  FLinkRef = source.FLinkRef;
  FFontRef = source.FFontRef;
  FIndent = source.FIndent;
  FFntCnt = source.FFntCnt;
  FClassTag = source.FClassTag;
  FBoolState = source.FBoolState;
}

// ---- TZKTHTMLBreakItem ----

TZKTHTMLBreakItem::TZKTHTMLBreakItem(TZKTHTMLData* owner, TZKTHTMLItemType type)
    : TZKTHTMLItem(owner, type) {}

int TZKTHTMLBreakItem::GetWidth() {
  // Only list items have a marker width.
  if (FItemType != hitUL && FItemType != hitOL && FItemType != hitLI) return 0;
  // Cached like a text width: painting asks again for the list marker's size.
  if (FTWidth != kHTMLNotMeasured) return FTWidth;
  vcl::TCanvas* canvas = MeasuringCanvas(*this);
  if (canvas == nullptr) return 0;
  SelectHTMLFont(*canvas, *this);
  const vcl::TTextMetric& metric = vcl::GetTextMetrics(*canvas->Font());
  // A list item uses the average character width; a list start uses the maximum.
  FTWidth = HTMLSize(FItemType == hitLI ? metric.AveCharWidth : metric.MaxCharWidth);
  return FTWidth;
}

int TZKTHTMLBreakItem::GetHeight(int& baseLine) {
  bool lineEmpty = true;
  if (FOwner != nullptr) {
    // Finds its own index by scanning the list. The line counts as empty when this is the last
    // item or the next item starts a line.
    for (int i = 0; i < FOwner->ItemCount(); ++i) {
      if (FOwner->Item(i) != this) continue;
      lineEmpty = i + 1 == FOwner->ItemCount() || IsHTMLLineStart(FOwner->Item(i + 1)->FItemType);
      break;
    }
  }
  return GetLineHeight(baseLine, lineEmpty);
}

int TZKTHTMLBreakItem::GetLineHeight(int& baseLine, bool lineEmpty) {
  baseLine = 0;
  int height = 0;
  const bool measured = FItemType == hitSoftBreak || FItemType == hitBreak || FItemType == hitLI;
  vcl::TCanvas* canvas = MeasuringCanvas(*this);
  // Only soft breaks, breaks and list items on an empty line take the font's height. LineSpacing
  // then acts as a floor: font 13 with spacing 16 gives 16, plus the gap.
  if (measured && lineEmpty && canvas != nullptr) {
    SelectHTMLFont(*canvas, *this);
    const vcl::TTextMetric& metric = vcl::GetTextMetrics(*canvas->Font());
    height = std::abs(metric.Height);
    baseLine = metric.Descent;
  }
  if (FOwner != nullptr && FOwner->LineSpacing() != 0) {
    height = std::max(height, FOwner->LineSpacing());
  }
  return height + LineGapOf(*this);
}

void TZKTHTMLBreakItem::Assign(const TZKTHTMLItem& source) {
  TZKTHTMLItem::Assign(source);
  if (const auto* other = dynamic_cast<const TZKTHTMLBreakItem*>(&source)) {
    AssignBreakProps(*other);
    // Unlike AssignBreakProps, drops the two lowest bits of the source's params.
    FParams &= ~3u;
  }
}

void TZKTHTMLBreakItem::AssignBreakProps(const TZKTHTMLBreakItem& source) {
  FParams = source.FParams;
  FListLevel = source.FListLevel;
  FListItemN = source.FListItemN;
}

// ---- TZKTHTMLInputItem ----

TZKTHTMLInputItem::TZKTHTMLInputItem(TZKTHTMLData* owner) : TZKTHTMLItem(owner, hitInput) {
  // Every input starts as a check box with its painter.
  SetInputType(itCheckBox);
}

TZKTHTMLInputItem::~TZKTHTMLInputItem() = default;

void TZKTHTMLInputItem::SetInputType(TZKTHTMLInputType value) {
  FInputType = value;
  // The painter is remade on each type change and owned by the item.
  FControlPainter = std::make_unique<TZKTHTMLCheckBoxPainter>(this);
}

namespace {

// Raises one of the render's input events, then its Change, unless the handler freed the item
// (by setting the host's text anew) or the render.
void ReportInputChange(const TZKTHTMLInputItem& item, TZKTHTMLRender* render,
                       TZKTHTMLInputItemChangedEvent TZKTHTMLRender::*event) {
  // Without a handler, Change is still raised.
  if (render == nullptr) return;
  if (const TZKTHTMLInputItemChangedEvent handler = render->*event) {
    const vcl::TLiveness::TWatch itemAlive = item.Watch(), renderAlive = render->Watch();
    handler(render, const_cast<TZKTHTMLInputItem*>(&item));
    if (!itemAlive || !renderAlive) return;
  }
  render->Change();
}

}  // namespace

void TZKTHTMLInputItem::SetChecked(bool value) {
  // Tag 0 is never a group, since group numbers start at 1. Other radio buttons with the same tag
  // are cleared first, each only if it is still in the current list.
  if (value && FInputType == itRadioButton && FTag != 0 && FOwner != nullptr) {
    // A copy: a handler may change the list, or free every item with this one.
    const vcl::TLiveness::TWatch alive = Watch();
    const std::vector<TZKTHTMLItem*> controls = FOwner->ControlsArray();
    for (TZKTHTMLItem* item : controls) {
      const std::vector<TZKTHTMLItem*>& now = FOwner->ControlsArray();
      if (std::find(now.begin(), now.end(), item) == now.end()) continue;
      auto* other = dynamic_cast<TZKTHTMLInputItem*>(item);
      if (other != nullptr && other != this && other->FInputType == itRadioButton &&
          other->FTag == FTag) {
        other->SetChecked(false);
        if (!alive) return;
      }
    }
  }
  // Nothing is reported when the state does not change.
  if (value == FChecked) return;
  FChecked = value;
  ReportInputChange(*this, FOwner != nullptr ? FOwner->Render() : nullptr,
                    &TZKTHTMLRender::OnInputItemChecked);
}

void TZKTHTMLInputItem::SetValue(const String& value) {
  if (value == FValue) return;
  FValue = value;
  ReportInputChange(*this, FOwner != nullptr ? FOwner->Render() : nullptr,
                    &TZKTHTMLRender::OnInputItemTextChanged);
}

void TZKTHTMLInputItem::Click() {
  // Toggles both kinds, so clicking a checked radio button clears it.
  SetChecked(!FChecked);
}

void TZKTHTMLInputItem::KeyDownTransfer(uint16_t& key, vcl::TShiftState shift) {
  (void)shift;
  if (key != vcl::VK_SPACE) return;
  // Space toggles a check box but only ever checks a radio button.
  SetChecked(FInputType == itCheckBox ? !FChecked : true);
}

String TZKTHTMLInputItem::TagText() const {
  String tag = FInputType == itCheckBox ? u"<input type=\"checkbox\" " : u"<input type=\"radio\" ";
  // Empty name and value and an unchecked state are left out of the tag.
  if (!FName.empty()) tag += u"name=" + QuoteHTMLValue(FName) + u" ";
  if (FChecked) tag += u"checked=\"True\" ";
  if (!FValue.empty()) tag += u"value=" + QuoteHTMLValue(FValue) + u" ";
  return tag + u">";
}

// ---- TZKTHTMLControlItem ----

TZKTHTMLControlItem::TZKTHTMLControlItem(TZKTHTMLData* owner) : TZKTHTMLItem(owner, hitControl) {}

TZKTHTMLControlItem::~TZKTHTMLControlItem() {
  // The hook tells whether the control still lives (its owner may have freed it already); a
  // re-layout frees the old items, so their controls go with them.
  vcl::TControl* control = Control();
  FControlHook.reset();
  delete control;
}

vcl::TControl* TZKTHTMLControlItem::Control() const {
  return FControlHook != nullptr ? FControlHook->Control() : nullptr;
}

void TZKTHTMLControlItem::AttachControl(vcl::TControl* control) {
  // The hook has no owner; the item alone frees it.
  FControlHook = std::make_unique<TZKTHookComponent>(nullptr);
  FControlHook->SetControl(control);
}

namespace {

String SetToText(const vcl::TPropInfo& info, int64_t bits) {
  String text = u"[";
  for (const auto& member : info.Enum->Members()) {
    // Lists the members whose bit is set, in the same form SetValue reads back: 0b101 gives
    // "[a,c]".
    if ((bits >> member.Value) & 1) {
      if (text.size() > 1) text += u",";
      text += member.Name;
    }
  }
  return text + u"]";
}

// A property's value in the form a control tag reads back.
String PropertyText(const vcl::TObject& object, const vcl::TPropInfo& info) {
  switch (info.Kind) {
    case vcl::TPropKind::Integer:
      return vcl::IntToStr(info.GetOrdinal(object));
    case vcl::TPropKind::Color:
      return vcl::ColorToString(static_cast<TColor>(info.GetOrdinal(object)));
    case vcl::TPropKind::Boolean:
      return info.GetOrdinal(object) != 0 ? u"True" : u"False";
    case vcl::TPropKind::Enumeration: {
      const String* name = info.Enum->NameOf(info.GetOrdinal(object));
      // A value that is not a named member falls back to its number.
      return name != nullptr ? *name : vcl::IntToStr(info.GetOrdinal(object));
    }
    case vcl::TPropKind::Set:
      return SetToText(info, info.GetOrdinal(object));
    case vcl::TPropKind::Float:
      return vcl::FloatToStr(info.GetFloat(object));
    case vcl::TPropKind::String:
      return info.GetString(object);
    default:
      return {};
  }
}

bool IsValueKind(vcl::TPropKind kind) {
  // Object references, references and events are never written into a tag.
  return kind != vcl::TPropKind::Object && kind != vcl::TPropKind::Reference &&
         kind != vcl::TPropKind::Event;
}

}  // namespace

String TZKTHTMLControlItem::TagText() const {
  String tag = u"<control vclclass=\"" + FControlClass + u"\" ";
  const vcl::TClassInfo* cls = vcl::GetClass(FControlClass);
  // If the class is not registered, only the class attribute is written.
  if (FControlPropList != nullptr && cls != nullptr) {
    const vcl::TControl* control = Control();
    for (int i = 0; i < FControlPropList->Count(); ++i) {
      const String name = FControlPropList->Names(i);
      const vcl::TPropInfo* info = vcl::FindProperty(*cls, name);
      if (info == nullptr || !IsValueKind(info->Kind)) continue;
      // A live control supplies its current value, so changes made since creation appear in the
      // tag. Without one, the stored attribute is unquoted and quoted again.
      const String value = control != nullptr
                               ? PropertyText(*control, *info)
                               : UnquoteHTMLValue(FControlPropList->ValueFromIndex(i));
      tag += name + u"=" + QuoteHTMLValue(value) + u" ";
    }
  }
  return tag + u">";
}

}  // namespace zkt
