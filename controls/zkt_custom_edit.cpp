// The single-line edit: its rectangles, layout hooks, buttons, auto-size and painting.

#include "controls/zkt_custom_edit.h"

#include <algorithm>

#include "controls/zkt_edit_units.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_graph_text3d.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCustomEdit, TZKTBaseEdit)

TZKTCustomEdit::TZKTCustomEdit(vcl::TComponent* owner) : TZKTBaseEdit(owner) {
  // UpdateRects, LayoutButtons and DoChanges check these pointers for null, so layout calls that
  // arrive before this point skip the text and the buttons.
  display_text_ = std::make_unique<TZKTEditTextLayout>(this);
  custom_buttons_ = std::make_unique<TZKTSpecialButtons>(this, true);
  cursor2end_on_select_all_ = true;
  SetWidth(121);
}

TZKTCustomEdit::~TZKTCustomEdit() {
  EndLiveness();
  // The buttons are children of this edit; the collection lets go of them first.
  custom_buttons_.reset();
}

void TZKTCustomEdit::SetPasswordChar(char16_t value) {
  if (password_char_ == value) return;
  password_char_ = value;
  // A zero character turns password mode off and any other turns it on; the masked text has other
  // widths, so the layout is redone.
  SetPasswordMode(value != 0);
  Changed({euTextLayout});
}

void TZKTCustomEdit::SetCueBanner(const String& value) {
  if (cue_banner_ == value) return;
  cue_banner_ = value;
  // The banner shows only while the text is empty, so only then is a repaint needed.
  if (Text().empty()) Changed({euTextAppearance});
}

void TZKTCustomEdit::SetCustomButtons(const TZKTSpecialButtons* value) {
  custom_buttons_->Assign(value);
}

void TZKTCustomEdit::SetCustomButtonWidth(int value) {
  // Negative widths are clamped to zero.
  value = std::max(0, value);
  if (custom_button_width_ == value) return;
  custom_button_width_ = value;
  LayoutButtons();
}

void TZKTCustomEdit::SetCustomButtonsStyle(TZKTUserButtonStyle value) {
  if (custom_button_style_ == value) return;
  custom_button_style_ = value;
  LayoutButtons();
}

void TZKTCustomEdit::SetCustomButtonParentCtlXP(bool value) {
  if (custom_xp_ == value) return;
  custom_xp_ = value;
  LayoutButtons();
}

void TZKTCustomEdit::CorrectWidth() {
  // The width of one "Q" is added to the text width as a margin.
  SetWidth(vcl::TextWidth(*Font(), u"Q") + display_text_->TextWidth());
}

void TZKTCustomEdit::CustomButtonClick(TZKTSpeedButton* button, int index) {
  FireEvent(OnBtnClick, this, button, index);
}

// ---- Rectangles and buttons ----

void TZKTCustomEdit::UpdateRects() {
  TZKTBaseEdit::UpdateRects();
  if (custom_buttons_) {
    // Example: a paint rectangle 2..119 with one left and two right buttons of width 18 becomes
    // 20..83; when the buttons leave no room, Right is clamped to Left.
    paint_rect_.Left += custom_buttons_->LeftCount() * custom_button_width_;
    paint_rect_.Right -= custom_buttons_->RightCount() * custom_button_width_;
    if (paint_rect_.Right < paint_rect_.Left) paint_rect_.Right = paint_rect_.Left;
    text_rect_ = vcl::Rect(paint_rect_.Left + 1, paint_rect_.Top + text_rect_border_y_,
                           paint_rect_.Right - 1, paint_rect_.Bottom - text_rect_border_y_);
    // The text rectangle is inset 1 pixel horizontally and text_rect_border_y_ vertically, then
    // moved 1 pixel right and down when themed.
    if (IsThemed()) text_rect_ = vcl::OffsetRect(text_rect_, 1, 1);
  }
  if (display_text_) display_text_->Invalidate();
}

void TZKTCustomEdit::CreateWnd() {
  TZKTBaseEdit::CreateWnd();
  // Buttons added before the window was there had no size message to place them.
  LayoutButtons();
}

void TZKTCustomEdit::LayoutButtons() {
  // UpdateRects runs first so paint_rect_ matches the current button count.
  UpdateRects();
  if (!custom_buttons_) return;
  const bool standard = Bevel()->Mode() == bmStandard && !IsThemed();
  // With a standard, unthemed bevel the buttons take the full height; otherwise they are inset by
  // 1 pixel at the top and the bottom.
  const int top = standard ? paint_rect_.Top : paint_rect_.Top + 1;
  const int height = standard ? paint_rect_.Height() : paint_rect_.Height() - 2;
  int left = inner_rect_.Left, right = inner_rect_.Right;
  for (int i = 0; i < custom_buttons_->Count(); ++i) {
    TZKTSpecialButton* item = custom_buttons_->Items(i);
    TZKTSpeedButton* button = item->Btn();
    if (!button) continue;
    button->SetButtonStyle(custom_button_style_);
    // Left buttons are stacked rightward from inner_rect_.Left in collection order and right
    // buttons leftward from inner_rect_.Right, so the first right-aligned item ends up rightmost.
    if (item->Alignment() == vcl::taLeftJustify) {
      button->SetBounds(left, top, custom_button_width_, std::max(0, height));
      left += custom_button_width_;
    } else {
      right -= custom_button_width_;
      button->SetBounds(right, top, custom_button_width_, std::max(0, height));
    }
  }
  Changed({euTextLayout});
}

void TZKTCustomEdit::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_SIZE:
      if (!Survives([&] { TZKTBaseEdit::Dispatch(message); })) return;
      // The buttons are laid out after the base handler has applied the new size.
      LayoutButtons();
      return;
    case vcl::CM_FONTCHANGED:
      if (!Survives([&] { TZKTBaseEdit::Dispatch(message); })) return;
      Changed({euTextLayout});
      AdjustSize();
      return;
    default:
      TZKTBaseEdit::Dispatch(message);
  }
}

bool TZKTCustomEdit::CanAutoSize(int& newWidth, int& newHeight) {
  const int row = RowHeight();
  // Example: a row of 16 gives 16*5/4+5 = 25 with a standard bevel; integer division turns a row
  // of 13 into 16+5 = 21.
  if (Bevel()->Mode() == bmStandard)
    newHeight = row * 5 / 4 + 5;
  else
    newHeight = row * 5 / 4 + 2 * Bevel()->BevelExtend();
  // The width is at least the buttons plus 30. Example: two buttons of width 18 need 66.
  newWidth = std::max(newWidth, custom_buttons_->Count() * custom_button_width_ + 30);
  return true;
}

// ---- Layout hooks ----

void TZKTCustomEdit::DoChanges(TZKTEditChanges changes, int pos) {
  TZKTBaseEdit::DoChanges(changes, pos);
  if (!display_text_) return;
  // A layout change re-lays the text, a cursor change scrolls the caret into view, and with
  // AutoSize a layout change also resizes.
  if (changes.Contains(euTextLayout)) display_text_->TextChanged();
  if (changes.Contains(euCursorChanged)) display_text_->RequestCaretIntoView();
  if (changes.Contains(euTextLayout) && AutoSize()) AdjustSize();
}

void TZKTCustomEdit::TextReset() {
  TZKTBaseEdit::TextReset();
  Changed({euTextChanged}, 1);
}

int TZKTCustomEdit::TextTop() {
  // Example: a text rectangle 21 high with a row of 16 puts the text 2 pixels down; a row taller
  // than the rectangle is aligned to the top.
  return text_rect_.Top + std::max(0, (text_rect_.Height() - RowHeight()) / 2);
}

int TZKTCustomEdit::CharAtPoint(vcl::TPoint point) {
  return display_text_->CharAtX(point.X);
}

vcl::TPoint TZKTCustomEdit::CharPosToPoint(int pos) {
  return {display_text_->ScreenX(pos), TextTop()};
}

void TZKTCustomEdit::CaretPoint(int& x, int& y, bool& scrolled, bool& redraw) {
  display_text_->CaretPoint(x, y, scrolled, redraw);
}

void TZKTCustomEdit::MapKey(uint16_t& key) {
  // In a single line, up and down move the caret like left and right.
  if (key == vcl::VK_UP) key = vcl::VK_LEFT;
  if (key == vcl::VK_DOWN) key = vcl::VK_RIGHT;
}

// ---- Painting ----

void TZKTCustomEdit::DrawTextRun(vcl::TCanvas& canvas, const vcl::TRect& clip, vcl::TColor color) {
  // Only the characters that can show are drawn, from the start of a whole character.
  const String& text = display_text_->Text();
  int first = 0, last = 0;
  display_text_->VisibleRange(first, last);
  // The range is widened to whole characters: first moves back to a boundary, and last becomes the
  // end of the character that holds last-1.
  first = edit_units::BoundaryAtOrBefore(text, first);
  last = edit_units::NextBoundary(text, std::max(first, last - 1));
  if (last <= first) return;
  const int x = text_rect_.Left + display_text_->ScrollOffset() + display_text_->Extent(first);
  const vcl::StringView run =
      vcl::StringView(text).substr(static_cast<size_t>(first), static_cast<size_t>(last - first));
  canvas.Font()->Assign(Font());
  canvas.Font()->SetColor(color);
  canvas.Brush()->SetStyle(vcl::bsClear);
  // The far right edge keeps the target rectangle from cutting the run, so the clip alone limits
  // the output.
  const vcl::TRect where = vcl::Rect(x, TextTop(), x + 0x3FFFFFFF / 2, TextTop() + RowHeight());
  Draw3DText(canvas, run, Font3D(), &clip, (Enabled() ? k3DTextEnabled : 0u) | k3DTextClip,
             kSimpleTextOutput, where);
}

void TZKTCustomEdit::PaintText(vcl::TCanvas& canvas) {
  // Nothing is drawn when the text and paint rectangles do not overlap.
  const vcl::TRect textClip = vcl::IntersectRect(text_rect_, paint_rect_);
  if (textClip.IsEmpty()) return;
  const bool themed = IsThemed() && vcl::ThemeServices().Enabled();
  if (Text().empty()) {
    // The cue banner shows in gray only while the control is unfocused.
    if (!Focused() && !cue_banner_.empty()) {
      canvas.Font()->Assign(Font());
      canvas.Font()->SetColor(vcl::clGray);
      canvas.Brush()->SetStyle(vcl::bsClear);
      canvas.TextRect(textClip, text_rect_.Left + 1, TextTop(), cue_banner_);
    }
    return;
  }
  vcl::TColor color = Font()->Color();
  if (themed) {
    vcl::TThemedElementDetails details;
    details.Part = vcl::TThemedPart::EditFrame;
    details.State = Enabled() ? vcl::TThemedState::Normal : vcl::TThemedState::Disabled;
    color = vcl::ThemeServices().TextColor(details);
  }
  // A disabled control uses clGrayText, overriding both the font color and the theme color.
  if (!Enabled()) color = vcl::clGrayText;
  DrawTextRun(canvas, textClip, color);
  // The selection is drawn over the normal run: the band is filled with the highlight color, then
  // the text is redrawn, clipped to the band, in the highlight text color.
  if (SelLength() > 0 && !NoSelection()) {
    const int x1 = display_text_->ScreenX(SelStart()) - 1;
    const int x2 = display_text_->ScreenX(SelStart() + SelLength()) - 1;
    const vcl::TRect band =
        vcl::IntersectRect(textClip, vcl::Rect(x1, textClip.Top, x2, textClip.Bottom));
    if (band.IsEmpty()) return;
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(HighlightBack());
    canvas.FillRect(band);
    DrawTextRun(canvas, band, HighlightText());
  }
}

}  // namespace zkt
