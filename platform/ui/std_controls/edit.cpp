/*
 * A single-line text editor that paints itself. sel_start_ is the caret and sel_length_ the
 * characters selected after it. Key and character handlers build the new string and pass it to
 * Edit, which sets the caret and then calls SetText. SetText clamps the caret, drops the selection
 * and fires OnChange. Paint draws the text, then overlays either the selection in highlight
 * colours or, when focused, a caret line. A mouse press puts the caret at the character edge
 * nearest the click.
 */
#include "platform/ui/std_controls/edit.h"

#include <algorithm>

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/text_engine.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TEdit, TCustomControl)

VCL_PUBLISH(TEdit, p) {
  p.Str(u"Text", &TEdit::Text, &TEdit::SetText);
  p.Int(u"MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength).Default(0);
  p.Bool(u"ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly).Default(false);
  p.Color(u"Color", &TEdit::Color, &TEdit::SetColor)
      .Default(clWindow)
      .Stored(&TEdit::IsColorStored);
  p.Bool(u"ParentColor", &TEdit::ParentColor, &TEdit::SetParentColor).Default(false);
  p.Bool(u"TabStop", &TEdit::TabStop, &TEdit::SetTabStop).Default(true);
  p.Event(u"OnChange", &TEdit::OnChange);
}

TEdit::TEdit(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque} - TControlStyle{csSetCaption});
  SetParentColor(false);
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 21);
}

void TEdit::SetSelStart(int value) {
  // Clamped to 0 .. the text length. Moving the caret always collapses the selection; the same
  // position with nothing selected skips the repaint.
  value = std::clamp(value, 0, static_cast<int>(Text().size()));
  if (value == sel_start_ && sel_length_ == 0) return;
  sel_start_ = value;
  sel_length_ = 0;
  Invalidate();
}

void TEdit::SetSelLength(int value) {
  // Limited to the characters after the caret: with a 10-character text and the caret at 7, a
  // value of 5 becomes 3.
  value = std::clamp(value, 0, static_cast<int>(Text().size()) - sel_start_);
  if (value == sel_length_) return;
  sel_length_ = value;
  Invalidate();
}

void TEdit::SelectAll() {
  sel_start_ = 0;
  sel_length_ = static_cast<int>(Text().size());
  Invalidate();
}

bool TEdit::DeleteSelection() {
  // Returns false with nothing selected or when read-only, so callers fall back to deleting a
  // single character.
  if (sel_length_ == 0 || read_only_) return false;
  const auto start = static_cast<size_t>(sel_start_), length = static_cast<size_t>(sel_length_);
  sel_length_ = 0;
  // The caret stays at sel_start_, which is the start of the removed range.
  Edit(String(Text()).erase(start, length), sel_start_);
  return true;
}

void TEdit::SetText(const String& text) {
  // Identical text fires no OnChange and leaves the caret and selection as they are.
  if (text == Text()) return;
  TCustomControl::SetText(text);
  // The caret moves back to the new end if the text is shorter: a caret at 12 on a 5-character
  // text becomes 5.
  sel_start_ = std::min(sel_start_, static_cast<int>(text.size()));
  sel_length_ = 0;
  if (OnChange) OnChange(this);
}

void TEdit::Edit(const String& text, int caret) {
  // The caret is set before SetText so that SetText clamps it against the new text and OnChange
  // sees the final caret.
  sel_start_ = caret;
  SetText(text);
  Invalidate();
}

void TEdit::Paint() {
  TCanvas& canvas = *Canvas();
  TRect r = ClientRect();
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(r);
  canvas.DrawEdge(r, EDGE_SUNKEN, BF_RECT);
  canvas.Font()->Assign(Font());
  // The height of "Wg" covers both tall and descending letters and is used to centre the line
  // vertically.
  const int height = canvas.TextHeight(u"Wg");
  const int top = (ClientHeight() - height) / 2;
  canvas.Brush()->SetStyle(bsClear);
  canvas.TextOut(kTextMargin, top, Text());
  if (sel_length_ > 0) {
    const StringView text(Text());
    // The selection is drawn again over the plain text, starting at the width of the text before
    // it, then the font is reset.
    const int left = kTextMargin + canvas.TextWidth(text.substr(0, sel_start_));
    const StringView selected = text.substr(sel_start_, sel_length_);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clHighlight);
    canvas.Font()->SetColor(clHighlightText);
    canvas.TextOut(left, top, selected);
    canvas.Font()->Assign(Font());
  } else if (Focused()) {
    const int x = kTextMargin + canvas.TextWidth(StringView(Text()).substr(0, sel_start_));
    canvas.Pen()->SetColor(Font()->Color());
    canvas.MoveTo(x, top);
    canvas.LineTo(x, top + height);
  }
}

void TEdit::DoEnter() {
  Invalidate();
  TCustomControl::DoEnter();
}

void TEdit::DoExit() {
  Invalidate();
  TCustomControl::DoExit();
}

void TEdit::KeyDown(uint16_t& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  const String& text = Text();
  switch (key) {
    case VK_LEFT:
      SetSelStart(sel_start_ - 1);
      break;
    case VK_RIGHT:
      SetSelStart(sel_start_ + 1);
      break;
    case VK_HOME:
      SetSelStart(0);
      break;
    case VK_END:
      SetSelStart(static_cast<int>(text.size()));
      break;
    case VK_DELETE:
      if (DeleteSelection()) break;
      // Without a selection, Delete removes the character after the caret, and the caret stays
      // where it is.
      if (!read_only_ && sel_start_ < static_cast<int>(text.size())) {
        Edit(String(text).erase(static_cast<size_t>(sel_start_), 1), sel_start_);
      }
      break;
    default:
      // Keys not handled here keep their value for further handling.
      return;
  }
  key = 0;
}

void TEdit::KeyPress(char16_t& key) {
  TCustomControl::KeyPress(key);
  const String& text = Text();
  if (key == VK_BACK) {
    // Backspace removes the selection, or else the character before the caret, moving the caret
    // back one.
    if (!DeleteSelection() && !read_only_ && sel_start_ > 0) {
      Edit(String(text).erase(static_cast<size_t>(sel_start_ - 1), 1), sel_start_ - 1);
    }
  } else if (key >= u' ' && !read_only_ &&
             (max_length_ == 0 || static_cast<int>(text.size()) - sel_length_ < max_length_)) {
    DeleteSelection();
    // Text() is read again after DeleteSelection so that the insert works on the text without the
    // selection.
    Edit(String(Text()).insert(static_cast<size_t>(sel_start_), 1, key), sel_start_ + 1);
  } else {
    return;
  }
  key = 0;
}

void TEdit::Dispatch(TMessage& message) {
  if (message.Msg == WM_GETDLGCODE) {
    // Answered here without the base, so the arrow keys and characters reach this control.
    message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
    return;
  }
  TCustomControl::Dispatch(message);
}

void TEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    // The caret goes to the character edge nearest the click.
    const std::vector<int> edges = CumulativeExtents(*Font(), Text());
    int caret = 0;
    int left = 0;
    for (size_t i = 0; i < edges.size(); ++i) {
      // The caret passes character i when the click is at or past that character's midpoint. With
      // edges {7, 14, 20} and a click at 11 past the margin, the midpoints are 4, 11 and 17, so
      // the caret lands at 2.
      if (x - kTextMargin >= (left + edges[i] + 1) / 2) caret = static_cast<int>(i) + 1;
      left = edges[i];
    }
    SetSelStart(caret);
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

}  // namespace vcl
