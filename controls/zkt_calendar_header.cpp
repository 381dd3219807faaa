/*
 * Publishes the calendar header's properties and its nine header objects, copies and resets them,
 * and paints one header button. The header owns its cell style, button font, font effect and
 * objects, and routes each one's change notice to GetChange; the destructor detaches those
 * handlers. Painting a button draws its frame and then at most one of: a picture from the image
 * list, a drawn arrow or drop-down symbol, or text, in that order of preference.
 */
#include "controls/zkt_calendar_header.h"

#include "controls/zkt_button_frame.h"
#include "controls/zkt_list_drawing.h"
#include "controls/zkt_panel_caption.h"
#include "core/zkt_graph_fills.h"
#include "core/zkt_graph_glyphs.h"
#include "core/zkt_graph_text3d.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTHeaderObject, TZKTObject)

VCL_PUBLISH(TZKTHeaderObject, p) {
  using P = TZKTHeaderObject;
  // These values depend on the element ResetObjects gave them, so no single default fits every
  // object.
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).NoDefault();
  p.Str(u"Caption", &P::Caption, &P::SetCaption).NoDefault();
  p.Enum(u"CaptionAlignment", &P::CaptionAlignment, &P::SetCaptionAlignment).Default(agCenter);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(-1);
  p.Int(u"Order", &P::Order, &P::SetOrder).NoDefault();
  p.Bool(u"UseCaption", &P::UseCaption, &P::SetUseCaption).NoDefault();
  p.Bool(u"UseGlyph", &P::UseGlyph, &P::SetUseGlyph).NoDefault();
}

// Fields are written directly rather than through the setters, inside one
// BeginUpdate/EndUpdate(true) bracket; any other source goes to the base class.
void TZKTHeaderObject::Assign(const vcl::TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTHeaderObject*>(source)) {
    BeginUpdate();
    alignment_ = other->alignment_;
    order_ = other->order_;
    image_index_ = other->image_index_;
    caption_ = other->caption_;
    caption_alignment_ = other->caption_alignment_;
    use_caption_ = other->use_caption_;
    use_glyph_ = other->use_glyph_;
    EndUpdate(true);
    return;
  }
  TZKTObject::Assign(source);
}

void TZKTHeaderObject::Reset(vcl::TAlignment alignment, int order, const String& caption,
                             bool captionShown) {
  BeginUpdate();
  alignment_ = alignment;
  order_ = order;
  caption_ = caption;
  use_caption_ = captionShown;
  // ImageIndex and CaptionAlignment are not reset. A caption element gets UseCaption without
  // UseGlyph, and a symbol element gets the reverse, so it shows a picture when one is set.
  use_glyph_ = !captionShown;
  EndUpdate(true);
}

VCL_IMPLEMENT_CLASS(TZKTCalendarHeader, TZKTObject)

VCL_PUBLISH(TZKTCalendarHeader, p) {
  using P = TZKTCalendarHeader;
  p.SetOf(u"Elements", &P::Elements, &P::SetElements).Default(TZKTHeaderElements{heMonthName});
  p.Int(u"MinHeight", &P::MinHeight, &P::SetMinHeight).Default(16);
  p.Int(u"YearListDelta", &P::YearListDelta, &P::SetYearListDelta).Default(5);
  p.Object(u"Style", &P::Style);
  p.Bool(u"UseLongMonthNames", &P::UseLongMonthNames, &P::SetUseLongMonthNames).Default(true);
  p.Color(u"ArrowsColor", &P::ArrowsColor, &P::SetArrowsColor).Default(vcl::clBlack);
  p.Object(u"ButtonFont", &P::ButtonFont);
  p.Object(u"ButtonFontFX", &P::ButtonFontFX);
  p.Bool(u"ButtonsToText", &P::ButtonsToText, &P::SetButtonsToText).Default(false);
  p.Int(u"ButtonWidth", &P::ButtonWidth, &P::SetButtonWidth).Default(16);
  p.Bool(u"RepeatedBtnClick", &P::RepeatedBtnClick, &P::SetRepeatedBtnClick).Default(true);
  p.Int(u"RepeatingInterval", &P::RepeatingInterval, &P::SetRepeatingInterval).Default(100);
  p.Object(u"MonthName", &P::MonthName);
  p.Object(u"YearValue", &P::YearValue);
  p.Object(u"MonthUp", &P::MonthUp);
  p.Object(u"MonthDn", &P::MonthDn);
  p.Object(u"YearUp", &P::YearUp);
  p.Object(u"YearDn", &P::YearDn);
  p.Object(u"MonthCombo", &P::MonthCombo);
  p.Object(u"YearCombo", &P::YearCombo);
  p.Object(u"Today", &P::Today);
}

// Per-element defaults: arrows on the outer sides with Order 15 and -15 for months and 20 and -20
// for years, the name and year centred, and the combos and Today on the left.
void TZKTCalendarHeader::ResetObjects() {
  MonthName()->Reset(vcl::taCenter, 0, {}, true);
  YearValue()->Reset(vcl::taCenter, 0, {}, true);
  MonthUp()->Reset(vcl::taRightJustify, 15, u">", false);
  MonthDn()->Reset(vcl::taLeftJustify, -15, u"<", false);
  YearUp()->Reset(vcl::taRightJustify, 20, u">>", false);
  YearDn()->Reset(vcl::taLeftJustify, -20, u"<<", false);
  MonthCombo()->Reset(vcl::taLeftJustify, 0, {}, false);
  YearCombo()->Reset(vcl::taLeftJustify, 0, {}, false);
  Today()->Reset(vcl::taLeftJustify, 0, u"Today", true);
}

TZKTCalendarHeader::TZKTCalendarHeader(vcl::TPersistent* owner)
    : TZKTObject(owner),
      style_(std::make_unique<TZKTCalendarCell>(this)),
      button_font_(std::make_unique<vcl::TFont>()),
      button_font_fx_(std::make_unique<TZKTFxCaption>(this)) {
  style_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  button_font_->OnChange = [this](vcl::TObject* sender) { GetChange(sender); };
  button_font_fx_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  // All nine objects must exist before ResetObjects, which reaches them through the named
  // accessors.
  for (auto& object : objects_) {
    object = std::make_unique<TZKTHeaderObject>(this);
    object->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  }
  ResetObjects();
}

void TZKTCalendarHeader::DefineProperties(vcl::TFiler& filer) {
  TZKTObject::DefineProperties(filer);
  // ButtonStyle is not in the published list; it is streamed through this custom property with
  // ubsWin40 as its default, and a read value is applied through SetButtonStyle.
  DefineButtonStyleProperty(filer, u"ButtonStyle", button_style_, ubsWin40,
                            [this](TZKTStoredButtonStyle stored) { SetButtonStyle(stored.Style); });
}

// Each handler captures this, so clearing them first keeps a member that changes while being
// destroyed from calling back into the dying header.
TZKTCalendarHeader::~TZKTCalendarHeader() {
  style_->SetOnChange(nullptr);
  button_font_->OnChange = nullptr;
  button_font_fx_->SetOnChange(nullptr);
  for (auto& object : objects_) object->SetOnChange(nullptr);
}

void TZKTCalendarHeader::Assign(const vcl::TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTCalendarHeader*>(source)) {
    BeginUpdate();
    style_->Assign(other->style_.get());
    elements_ = other->elements_;
    long_names_ = other->long_names_;
    min_height_ = other->min_height_;
    year_list_delta_ = other->year_list_delta_;
    buttons_to_text_ = other->buttons_to_text_;
    repeated_click_ = other->repeated_click_;
    repeating_interval_ = other->repeating_interval_;
    button_width_ = other->button_width_;
    arrows_color_ = other->arrows_color_;
    button_style_ = other->button_style_;
    button_font_->Assign(other->button_font_.get());
    button_font_fx_->Assign(other->button_font_fx_.get());
    // The count 9 matches objects_; each object copies through TZKTHeaderObject::Assign, inside
    // its own update bracket.
    for (int i = 0; i < 9; ++i) objects_[i]->Assign(other->objects_[i].get());
    EndUpdate(true);
    return;
  }
  TZKTObject::Assign(source);
}

namespace {

// A filled triangle pointing left or right: size columns, the widest 2 size - 1 high.
void DrawSideArrow(vcl::TCanvas& canvas, int x, int y, int size, bool forward) {
  // The column i steps from the tip is 2 i + 1 pixels high, centred on row y + size - 1. For size
  // 3 pointing forward, columns x+2, x+1 and x get 1, 3 and 5 pixels; LineTo leaves out its end
  // point, hence y + size + i.
  for (int i = 0; i < size; ++i) {
    const int column = forward ? x + size - 1 - i : x + i;
    canvas.MoveTo(column, y + size - 1 - i);
    canvas.LineTo(column, y + size + i);
  }
}

// The symbol's size in pixels for a button content of the given size.
int SymbolSize(const vcl::TRect& content) {
  // The size is a third of the shorter side, held between 2 and 5: a 16 by 12 content gives 4, and
  // a 30 by 30 one gives 5.
  return std::clamp(std::min(content.Width(), content.Height()) / 3, 2, 5);
}

void DrawSymbol(vcl::TCanvas& canvas, TZKTHeaderSymbol symbol, const vcl::TRect& content,
                TZKTAlignment alignment, vcl::TColor color, bool enabled) {
  const int size = SymbolSize(content);
  if (symbol == TZKTHeaderSymbol::DropDown) {
    // The drop-down arrow's box is 2 size - 1 wide and size high, placed by the caption alignment.
    const vcl::TRect at = AlignBitmapRect(alignment, vcl::Rect(0, 0, 2 * size - 1, size), content);
    DrawDropDownArrow(canvas, at.Left, at.Top, enabled, true, color, size);
    return;
  }
  const bool two = symbol == TZKTHeaderSymbol::TwoBack || symbol == TZKTHeaderSymbol::TwoForward;
  const bool forward =
      symbol == TZKTHeaderSymbol::OneForward || symbol == TZKTHeaderSymbol::TwoForward;
  const vcl::TRect at =
      AlignBitmapRect(alignment, vcl::Rect(0, 0, (two ? 2 : 1) * size, 2 * size - 1), content);
  const auto draw = [&](int dx, vcl::TColor ink) {
    canvas.Pen()->SetColor(ink);
    for (int arrow = 0; arrow < (two ? 2 : 1); ++arrow)
      DrawSideArrow(canvas, at.Left + dx + arrow * size, at.Top + dx, size, forward);
  };
  // Pen style, mode and width are forced for the one-pixel strokes and restored afterwards so the
  // caller's canvas state is kept.
  canvas.SaveState();
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Pen()->SetMode(vcl::pmCopy);
  canvas.Pen()->SetWidth(1);
  if (enabled) {
    draw(0, color);
  } else {
    // Disabled: a highlight copy one pixel right and down, with a grey copy drawn over it, gives
    // an etched look.
    draw(1, vcl::clHighlightText);
    draw(0, vcl::clGrayText);
  }
  canvas.RestoreState();
}

}  // namespace

void PaintCalendarHeaderButton(vcl::TCanvas& canvas, const TZKTCalendarHeader& header,
                               const TZKTHeaderButtonFace& face, TZKTThemeMode themeMode,
                               vcl::TColor color, const vcl::TCustomImageList* images,
                               int listIndex) {
  const TZKTUserButtonStyle style = header.ButtonStyle();
  const bool hot = face.State == bsMouseOver;
  // Every button is drawn as a framed speed button; hover and themed drawing are added from the
  // state and theme mode.
  unsigned flags = bfFrame | bfSpeedButton;
  if (hot) flags |= bfHover;
  if (themeMode != ttmNone) flags |= bfThemed;
  vcl::TRect frame = face.Rect;
  DrawButtonFrame(canvas, hot, themeMode, color, flags, face.State, style, frame);
  const int inset = ButtonStyleFrameWidth(style);
  // The content lies inside the style's frame width and moves one pixel right and down when
  // pressed so it appears to sink.
  vcl::TRect content = vcl::InflateRect(face.Rect, -inset, -inset);
  if (IsPressedLook(face.State)) content = vcl::OffsetRect(content, 1, 1);
  // When the frame leaves no room, only the frame is painted.
  if (content.Width() <= 0 || content.Height() <= 0) return;
  const TZKTHeaderObject& object = *face.Object;
  const TZKTAlignment alignment = object.CaptionAlignment();
  // Only the two disabled states count as disabled; every other state paints enabled.
  const bool enabled = face.State != bsDisabledUp && face.State != bsDisabledDown;

  vcl::TBitmap picture;
  // The picture wins only when UseGlyph is set, ImageIndex is not negative and the list yields a
  // bitmap. The clip keeps a picture larger than the button inside the content.
  if (object.UseGlyph() && object.ImageIndex() >= 0 &&
      LoadListBitmap(images, listIndex, object.ImageIndex(), vcl::clNone, &picture)) {
    const vcl::TRect at =
        AlignBitmapRect(alignment, vcl::Rect(0, 0, picture.Width(), picture.Height()), content);
    canvas.SaveState();
    canvas.IntersectClipRect(content);
    canvas.Draw(at.Left, at.Top, picture);
    canvas.RestoreState();
    return;
  }
  // A symbol face with no text draws the symbol in ArrowsColor; a Text face, or any face with
  // text, falls through to the caption.
  if (face.Symbol != TZKTHeaderSymbol::Text && face.Text.empty()) {
    DrawSymbol(canvas, face.Symbol, content, alignment, header.ArrowsColor(), enabled);
    return;
  }
  // Text uses the button font over a clear brush so the frame shows behind it. It is clipped to
  // the content, kept on one line, aligned by CaptionAlignment, and & is shown as written.
  canvas.Font()->Assign(header.ButtonFont());
  canvas.Brush()->SetStyle(vcl::bsClear);
  Draw3DText(canvas, face.Text, header.ButtonFontFX(), &content,
             (enabled ? k3DTextEnabled : 0) | k3DTextClip,
             AlignmentTextFormat(alignment) | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX, content);
}

}  // namespace zkt
