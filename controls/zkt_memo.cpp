// The memo: its rectangles and scroll bars, the keys that move by rows, the line operations,
// painting of rows, ruled lines and the margin.

#include "controls/zkt_memo.h"

#include <algorithm>

#include "controls/zkt_edit_units.h"
#include "controls/zkt_scroll_bar.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "core/zkt_graph_text3d.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pen.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/ui/edit_messages.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"

namespace zkt {

namespace {

// Private message that CheckRowEvents posts. row_check_posted_ allows only one in flight, so the
// row events fire once, after the current batch of work, when Dispatch handles it.
constexpr vcl::UINT kRowCheck = vcl::WM_APP + 0x5C1;
// Pixels each visible scroll bar takes, both when UpdateRects trims the text area and when
// PlaceBars sizes the bars.
constexpr int kBarThickness = 16;
constexpr char16_t kLineBreak[] = u"\r\n";

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTMarginObject, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTMemoStrings, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTCustomMemo, TZKTBaseEdit)
VCL_IMPLEMENT_CLASS(TZKTMemo, TZKTCustomMemo)

VCL_PUBLISH(TZKTMarginObject, p) {
  using M = TZKTMarginObject;
  p.Enum(u"Alignment", &M::Alignment, &M::SetAlignment).Default(maLeft);
  p.Object(u"FillObject", &M::FillObject);
  p.Int(u"Width", &M::Width, &M::SetWidth).Default(0);
}

VCL_PUBLISH(TZKTMemoStrings, p) {
  using S = TZKTMemoStrings;
  p.Bool(u"AdditiveLoadFrom", &S::AdditiveLoadFrom, &S::SetAdditiveLoadFrom).Default(false);
}

VCL_PUBLISH(TZKTMemo, p) {
  using P = TZKTMemo;
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(vcl::taLeftJustify);
  p.Bool(u"AskForLoop", &P::AskForLoop, &P::SetAskForLoop).Default(true);
  p.Object(u"Bevel", &P::Bevel);
  p.Object(u"Caret", &P::Caret);
  p.Int(u"Cursor", &P::Cursor, &P::SetCursor).Default(vcl::crIBeam);
  p.Bool(u"DraggingAllowed", &P::DraggingAllowed, &P::SetDraggingAllowed).Default(true);
  p.Bool(u"Flat", &P::Flat, &P::SetFlat).Default(false);
  p.Bool(u"FocusOnMouseAbove", &P::FocusOnMouseAbove, &P::SetFocusOnMouseAbove).Default(false);
  p.Object(u"Font3D", &P::Font3D);
  p.Bool(u"HideSelection", &P::HideSelection, &P::SetHideSelection).Default(true);
  p.Color(u"HighlightBack", &P::HighlightBack, &P::SetHighlightBack).Default(vcl::clHighlight);
  p.Color(u"HighlightText", &P::HighlightText, &P::SetHighlightText).Default(vcl::clHighlightText);
  p.Object(u"HorizScrollBar", &P::HorizScrollBar);
  p.Bool(u"IgnoreLastEmptyLine", &P::IgnoreLastEmptyLine, &P::SetIgnoreLastEmptyLine)
      .Default(false);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Bool(u"Lined", &P::Lined, &P::SetLined).Default(false);
  p.Object(u"Lines", &P::Lines);
  p.Int(u"LineGap", &P::LineGap, &P::SetLineGap).Default(2);
  p.Object(u"LineStyle", &P::LineStyle);
  p.Object(u"Margin", &P::Margin);
  p.Bool(u"ReadOnly", &P::ReadOnly, &P::SetReadOnly).Default(false);
  p.Enum(u"ScrollBars", &P::ScrollBars, &P::SetScrollBars).Default(TZKTMemoScrollBarKind::skNone);
  p.Reference(u"SpellChecker", &P::SpellChecker, &P::SetSpellChecker);
  p.Bool(u"Spelling", &P::Spelling, &P::SetSpelling).Default(false);
  p.Int(u"TabChars", &P::TabChars, &P::SetTabChars).Default(8);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Str(u"Text", &P::Text, &P::SetText);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Object(u"VertScrollBar", &P::VertScrollBar);
  p.Bool(u"WantReturns", &P::WantReturns, &P::SetWantReturns).Default(true);
  p.Bool(u"WantTabs", &P::WantTabs, &P::SetWantTabs).Default(false);
  p.Bool(u"WordWrap", &P::WordWrap, &P::SetWordWrap).Default(true);
  p.Event<vcl::TNotifyEvent>(u"OnAfterEnter", &P::OnAfterEnter);
  p.Event<vcl::TNotifyEvent>(u"OnAfterExit", &P::OnAfterExit);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<vcl::TNotifyEvent>(u"OnCurrentRowChanged", &P::OnCurrentRowChanged);
  p.Event<vcl::TNotifyEvent>(u"OnCursorPosChanged", &P::OnCursorPosChanged);
  p.Event<TZKTOnMarginRowPaint>(u"OnMarginRowPaint", &P::OnMarginRowPaint);
  p.Event<vcl::TNotifyEvent>(u"OnModified", &P::OnModified);
  p.Event<vcl::TNotifyEvent>(u"OnRowCountChanged", &P::OnRowCountChanged);
  p.Event<TZKTTextChangeEvent>(u"OnTextChangedAt", &P::OnTextChangedAt);
}

// ---- Margin ----

TZKTMarginObject::TZKTMarginObject(vcl::TPersistent* owner)
    : TZKTObject(owner), fill_object_(std::make_unique<TZKTFillObject>(this)) {
  // A fill change goes on as the margin's own change; the memo's constructor hooks that change to
  // UpdateRects and a relayout.
  fill_object_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
}

TZKTMarginObject::~TZKTMarginObject() = default;

void TZKTMarginObject::SetFillObject(const TZKTFillObject* value) {
  fill_object_->Assign(value);
}

void TZKTMarginObject::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTMarginObject*>(source);
  // Any source that is not a margin falls back to the base Assign.
  if (other == nullptr) return TZKTObject::Assign(source);
  // Wrapped in an update so the three copied fields raise one change, at EndUpdate, and not one
  // per field.
  BeginUpdate();
  fill_object_->Assign(other->fill_object_.get());
  width_ = other->width_;
  alignment_ = other->alignment_;
  TZKTObject::EndUpdate(true);
}

// ---- The memo ----

TZKTCustomMemo::TZKTCustomMemo(vcl::TComponent* owner) : TZKTBaseEdit(owner) {
  // UpdateRects and DoChanges return early while margin_ or display_text_ is still null, so the
  // calls made during construction before these exist do nothing.
  display_text_ = std::make_unique<TZKTMemoTextLayout>(this);
  strings_ = std::make_unique<TZKTMemoStrings>(this);
  h_scroll_obj_ = std::make_unique<TZKTScrollBarObject>(this);
  v_scroll_obj_ = std::make_unique<TZKTScrollBarObject>(this);
  // A change to the bar settings object is copied at once onto the live bar.
  h_scroll_obj_->SetOnChange(
      [this](vcl::TObject*) { h_scroll_obj_->AssignToScrollBar(h_scroll_); });
  v_scroll_obj_->SetOnChange(
      [this](vcl::TObject*) { v_scroll_obj_->AssignToScrollBar(v_scroll_); });
  margin_ = std::make_unique<TZKTMarginObject>(this);
  // The margin's width and side move the text rectangle, so a margin change recomputes the
  // rectangles before the relayout.
  margin_->SetOnChange([this](vcl::TObject*) {
    UpdateRects();
    Changed({euTextLayout});
  });
  line_style_ = std::make_unique<vcl::TPen>();
  // The pen only shows in ruled lines, so its changes relay the text only while lined_ is set.
  line_style_->OnChange = [this](vcl::TObject*) {
    if (lined_) Changed({euTextLayout});
  };
  SetDelimiters(u"\t\n\r !,.;=?");
  SetBounds(Left(), Top(), 185, 89);
}

TZKTCustomMemo::~TZKTCustomMemo() {
  EndLiveness();
  // The bars are children of this memo; they go before the objects their handlers use.
  delete h_scroll_;
  delete v_scroll_;
  // Cleared so that no handler running after this point sees a deleted bar.
  h_scroll_ = v_scroll_ = nullptr;
}

void TZKTCustomMemo::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseEdit::Notification(component, operation);
  if (operation != vcl::opRemove) return;
  // A bar freed by someone else is forgotten here, so MakeBars, UpdateRects and PlaceBars do not
  // use a freed pointer.
  if (component == h_scroll_) h_scroll_ = nullptr;
  if (component == v_scroll_) v_scroll_ = nullptr;
}

// ---- Settings ----

void TZKTCustomMemo::SetScrollBars(TZKTMemoScrollBarKind value) {
  if (scroll_bars_ == value) return;
  scroll_bars_ = value;
  MakeBars();
}

void TZKTCustomMemo::SetHorizScrollBar(const TZKTScrollBarObject* value) {
  h_scroll_obj_->Assign(value);
}

void TZKTCustomMemo::SetVertScrollBar(const TZKTScrollBarObject* value) {
  v_scroll_obj_->Assign(value);
}

void TZKTCustomMemo::SetWordWrap(bool value) {
  if (word_wrap_ == value) return;
  word_wrap_ = value;
  // Wrapping removes horizontal overflow; the flag is cleared so UpdateBarsShowing works out the
  // bar again.
  h_needed_ = false;
  Changed({euTextLayout});
}

void TZKTCustomMemo::SetMargin(const TZKTMarginObject* value) {
  margin_->Assign(value);
}

void TZKTCustomMemo::SetLineStyle(const vcl::TPen* value) {
  line_style_->Assign(value);
}

void TZKTCustomMemo::SetTabChars(int value) {
  // Values outside 1 to 128 are ignored, and nothing is reported.
  if (value < 1 || value > 128 || value == tab_chars_) return;
  tab_chars_ = value;
  // The posted font-change message reaches Dispatch, which then relays the text.
  if (HandleAllocated()) vcl::TWindowSystem::Current().PostMessage(Handle(), vcl::CM_FONTCHANGED);
}

void TZKTCustomMemo::SetLined(bool value) {
  if (lined_ == value) return;
  lined_ = value;
  Changed({euTextLayout});
}

void TZKTCustomMemo::SetLineGap(int value) {
  if (line_gap_ == value) return;
  line_gap_ = value;
  Changed({euTextLayout});
}

int TZKTCustomMemo::RowHeight() {
  // Example: a base row height of 15, a gap of 2 and a lined pen of width 1 give 18. A pen width
  // of 0 still counts as 1, and the result is never below 1.
  const int lines = lined_ ? std::max(1, line_style_->Width()) : 0;
  return std::max(1, TZKTBaseEdit::RowHeight() + line_gap_ + lines);
}

// ---- Rows ----

int TZKTCustomMemo::Row() {
  return display_text_->CharPosToRow(CurrentChar());
}

int TZKTCustomMemo::Column() {
  return display_text_->CharPosToCol(Row(), CurrentChar());
}

int TZKTCustomMemo::Columns() {
  return display_text_->GetRowInfo(Row()).CharCount;
}

int TZKTCustomMemo::PageRows() {
  // One row less than is visible, so paging keeps one row of overlap. It is at least 1, even when
  // one row or none is visible.
  return std::max(1, display_text_->VisibleRows() - 1);
}

void TZKTCustomMemo::ScrollRows(int count) {
  // The first row is clamped at 0. The -1 for the column is the value BarScroll passes for the
  // axis it does not move.
  display_text_->ScheduleScrollTo(std::max(0, FirstRow() + count), -1);
  Changed({euCursorAppearance, euTextAppearance});
}

// ---- Rectangles and bars ----

void TZKTCustomMemo::UpdateRects() {
  TZKTBaseEdit::UpdateRects();
  if (!margin_ || !display_text_) return;
  const bool hShows = h_scroll_ && h_scroll_->Visible();
  const bool vShows = v_scroll_ && v_scroll_->Visible();
  // The margin is never wider than the paint area, and a negative paint width counts as 0.
  const int width = std::min(margin_->Width(), std::max(0, paint_rect_.Width()));
  const bool right = margin_->Alignment() == maRight;
  // Trims the margin from the area, then 1 pixel on each side and text_rect_border_y_ top and
  // bottom. An inverted result collapses to zero size. Example: area 0..185 with a 20-pixel left
  // margin gives Left 21 and Right 184.
  const auto textIn = [&](vcl::TRect area) {
    if (right)
      area.Right -= width;
    else
      area.Left += width;
    vcl::TRect r = vcl::Rect(area.Left + 1, area.Top + text_rect_border_y_, area.Right - 1,
                             area.Bottom - text_rect_border_y_);
    if (r.Right < r.Left) r.Right = r.Left;
    if (r.Bottom < r.Top) r.Bottom = r.Top;
    return IsThemed() ? vcl::OffsetRect(r, 1, 1) : r;
  };
  vcl::TRect area = paint_rect_;
  // Worked out before any bar space is removed: the room text has with no bars, which
  // UpdateBarsShowing measures against.
  full_text_rect_ = textIn(area);
  // Bar space comes off only for a visible bar. The max keeps the area from inverting when it is
  // thinner than a bar.
  if (vShows) area.Right = std::max(area.Left, area.Right - kBarThickness);
  if (hShows) area.Bottom = std::max(area.Top, area.Bottom - kBarThickness);
  margin_rect_ = width <= 0 ? vcl::TRect()
                 : right    ? vcl::Rect(area.Right - width, area.Top, area.Right, area.Bottom)
                            : vcl::Rect(area.Left, area.Top, area.Left + width, area.Bottom);
  text_rect_ = textIn(area);
  // The layout is invalidated so it is rebuilt against the new text rectangle; the bars are then
  // placed over the new rectangles.
  display_text_->Invalidate({euTextLayout});
  PlaceBars();
}

void TZKTCustomMemo::MakeBars() {
  using K = TZKTMemoScrollBarKind;
  // skAuto wants both bars but creates them hidden; UpdateBarsShowing later shows whichever the
  // content needs.
  const bool wantH =
      scroll_bars_ == K::skHorizontal || scroll_bars_ == K::skBoth || scroll_bars_ == K::skAuto;
  const bool wantV =
      scroll_bars_ == K::skVertical || scroll_bars_ == K::skBoth || scroll_bars_ == K::skAuto;
  const bool automatic = scroll_bars_ == K::skAuto;
  const auto make = [this, automatic](TZKTScrollBarKind kind, const TZKTScrollBarObject& look) {
    auto* bar = new TZKTScrollBar(this);
    bar->SetKind(kind);
    bar->SetCanBeFocused(false);
    bar->SetTabStop(false);
    bar->SetThumbMode(tmAuto);
    look.AssignToScrollBar(bar);
    bar->SetVisible(!automatic);
    // Both bars share this handler; BarScroll tells them apart by sender.
    bar->OnScroll = [this](vcl::TObject* sender, vcl::TScrollCode code, int& pos) {
      BarScroll(sender, code, pos);
    };
    bar->SetParent(this);
    return bar;
  };
  // The member is nulled before the delete, so Notification or any handler run during the deletion
  // finds no bar to use.
  const auto drop = [](TZKTScrollBar*& bar) {
    TZKTScrollBar* gone = bar;
    bar = nullptr;
    delete gone;
  };
  if (wantH && !h_scroll_) h_scroll_ = make(skHorizontal, *h_scroll_obj_);
  if (!wantH && h_scroll_) drop(h_scroll_);
  if (wantV && !v_scroll_) v_scroll_ = make(skVertical, *v_scroll_obj_);
  if (!wantV && v_scroll_) drop(v_scroll_);
  // Bars kept from the earlier setting get their visibility reset too; going from skAuto to skBoth
  // shows bars that were hidden.
  for (TZKTScrollBar* bar : {h_scroll_, v_scroll_})
    if (bar) bar->SetVisible(!automatic);
  // Clearing the needed flags makes the next UpdateBarsShowing compare afresh.
  h_needed_ = v_needed_ = false;
  UpdateRects();
  Changed({euTextLayout});
}

void TZKTCustomMemo::PlaceBars() {
  const bool hShows = h_scroll_ && h_scroll_->Visible();
  const bool vShows = v_scroll_ && v_scroll_->Visible();
  if (!hShows && !vShows) return;
  vcl::TRect box = inner_rect_;
  // Without a theme the bars sit 1 pixel inside the inner rectangle.
  if (!IsThemed()) box = vcl::Rect(box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1);
  const bool designing = ComponentState().Contains(vcl::csDesigning);
  // The vertical bar is shortened by a bar's thickness when the horizontal one shows, or at design
  // time, which leaves the corner square empty.
  if (vShows)
    v_scroll_->SetBounds(box.Right - kBarThickness, box.Top, kBarThickness,
                         std::max(0, box.Height() - (hShows || designing ? kBarThickness : 0)));
  if (hShows)
    h_scroll_->SetBounds(box.Left, box.Bottom - kBarThickness,
                         std::max(0, box.Width() - (vShows ? kBarThickness : 0)), kBarThickness);
}

bool TZKTCustomMemo::UpdateBarsShowing() {
  // Only skAuto with both bars created decides visibility here; every other setting leaves the
  // bars as MakeBars set them.
  if (scroll_bars_ != TZKTMemoScrollBarKind::skAuto || !h_scroll_ || !v_scroll_) return false;
  const int height = display_text_->Height(), width = display_text_->Width();
  bool v = false, h = false;
  // Two passes, because showing one bar takes room from the other. Example: text as high as the
  // area but too wide gives h true in pass 0; in pass 1 the height less 16 may then be too small,
  // so v turns true. Within a call the flags only go from false to true.
  for (int pass = 0; pass < 2; ++pass) {
    v = v || full_text_rect_.Height() - (h ? kBarThickness : 0) < height;
    h = h || (!word_wrap_ && full_text_rect_.Width() - (v ? kBarThickness : 0) < width);
  }
  // Answering false when nothing changed spares a relayout and keeps CaretPoint from forcing a
  // redraw.
  if (v == v_needed_ && h == h_needed_ && v_scroll_->Visible() == v && h_scroll_->Visible() == h)
    return false;
  v_needed_ = v;
  h_needed_ = h;
  v_scroll_->SetVisible(v);
  h_scroll_->SetVisible(h);
  UpdateRects();
  return true;
}

void TZKTCustomMemo::UpdateBarsParams() {
  if (v_scroll_) {
    // The vertical bar counts in pixels. Example: row height 18, 30 rows and 10 visible give max
    // 360 and large change 162 with PageRows 9. The bar is disabled when all rows fit.
    const int rh = RowHeight(), rows = Rows(), visible = display_text_->VisibleRows();
    v_scroll_->SetMin(0);
    v_scroll_->SetMax(std::max(0, rh * (rows - visible)));
    v_scroll_->SetPosition(rh * FirstRow());
    v_scroll_->SetSmallChange(rh);
    v_scroll_->SetLargeChange(rh * PageRows());
    v_scroll_->SetEnabled(rows > visible);
  }
  if (h_scroll_) {
    const int w = text_rect_.Width(), t = display_text_->Width();
    h_scroll_->SetMin(0);
    // With word wrap the horizontal bar only gets its minimum and is disabled. Returning is safe
    // because the vertical bar was handled first.
    if (word_wrap_) {
      h_scroll_->SetEnabled(false);
      return;
    }
    // Pixels of layout width beyond the text rectangle; 0 when the text fits.
    h_scroll_->SetMax(std::max(0, t - w));
    h_scroll_->SetPosition(std::max(0, display_text_->ScrollOffset()));
    h_scroll_->SetLargeChange(std::max(1, w));
    h_scroll_->SetEnabled(t > w);
  }
}

void TZKTCustomMemo::BarScroll(vcl::TObject* sender, vcl::TScrollCode code, int& pos) {
  // Every code from the horizontal bar uses pos as the new pixel offset.
  if (sender == h_scroll_) {
    display_text_->ScheduleScrollTo(-1, std::max(0, pos));
    Changed({euCursorAppearance, euTextAppearance});
    return;
  }
  switch (code) {
    case vcl::scLineUp:
      return ScrollRows(-1);
    case vcl::scLineDown:
      return ScrollRows(1);
    case vcl::scPageUp:
      return ScrollRows(-PageRows());
    case vcl::scPageDown:
      return ScrollRows(PageRows());
    case vcl::scPosition:
    case vcl::scTrack:
      // The thumb's pixel position divided by the row height gives the first row; pos 100 with row
      // height 18 scrolls to row 5.
      display_text_->ScheduleScrollTo(std::max(0, pos) / RowHeight(), -1);
      Changed({euCursorAppearance, euTextAppearance});
      return;
    default:
      return;
  }
}

bool TZKTCustomMemo::DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) {
  bool handled = false;
  // When Survives answers false, the method returns at once without touching this memo's state.
  if (!Survives([&] { handled = TZKTBaseEdit::DoMouseWheel(shift, wheelDelta, mousePos); }))
    return true;
  // A wheel the base did not handle scrolls one row: down for a delta of zero or below, up
  // otherwise.
  if (!handled) ScrollRows(wheelDelta <= 0 ? 1 : -1);
  return true;
}

// ---- Layout hooks ----

void TZKTCustomMemo::DoChanges(TZKTEditChanges changes, int pos) {
  TZKTBaseEdit::DoChanges(changes, pos);
  if (!display_text_) return;
  display_text_->Invalidate(changes);
  // The remembered column is kept only while MoveRows moves the caret, so Up and Down keep their
  // column across short rows.
  if (changes.Contains(euCursorChanged) && !moving_rows_) goal_x_ = -1;
}

void TZKTCustomMemo::TextReset() {
  TZKTBaseEdit::TextReset();
  // Announces the reset text as a change from position 1.
  Changed({euTextChanged}, 1);
}

int TZKTCustomMemo::CharAtPoint(vcl::TPoint point) {
  return display_text_->GetCharNear(point.X, point.Y);
}

vcl::TPoint TZKTCustomMemo::CharPosToPoint(int pos) {
  int row = 0;
  const int y = display_text_->CharPosToY(pos, row);
  // Layout coordinates become client coordinates: add the text rectangle's origin, then take off
  // the horizontal offset and the pixel height of the rows scrolled past.
  return {display_text_->CharPosToX(row, pos) + text_rect_.Left - display_text_->ScrollOffset(),
          y + text_rect_.Top - display_text_->TopRow() * RowHeight()};
}

void TZKTCustomMemo::CaretPoint(int& x, int& y, bool& scrolled, bool& redraw) {
  // Order matters: bar visibility may change the rectangles, so it runs before the caret position
  // is read, a reshape forces a redraw, and the bar ranges are set from the final layout.
  const bool reshaped = UpdateBarsShowing();
  display_text_->GetCaretPos(x, y, redraw, scrolled);
  if (reshaped) redraw = true;
  UpdateBarsParams();
  CheckRowEvents();
}

void TZKTCustomMemo::CheckRowEvents() {
  // Posts at most one check at a time, only with a window handle, and only when the row or row
  // count differs from the last one seen.
  if (row_check_posted_ || !HandleAllocated()) return;
  if (Row() == last_row_ && Rows() == last_row_count_) return;
  row_check_posted_ = true;
  vcl::TWindowSystem::Current().PostMessage(Handle(), kRowCheck);
}

String TZKTCustomMemo::CleanInsertText(const String& value) const {
  String out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const char16_t c = value[i];
    // Removes control characters other than CR, LF and tab, and DEL.
    if ((c < 32 && c != u'\r' && c != u'\n' && c != u'\t') || c == 0x7F) continue;
    const bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
    // A high surrogate followed by a low one is kept as a pair, and the index steps past the low
    // half.
    if (high && i + 1 < value.size() && value[i + 1] >= 0xDC00 && value[i + 1] <= 0xDFFF) {
      out += c;
      out += value[++i];
      continue;
    }
    if (high || low) continue;  // a lone half of a pair is no character
    out += c;
  }
  return out;
}

void TZKTCustomMemo::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case kRowCheck: {
      // Cleared first so handlers of the events below can post a new check.
      row_check_posted_ = false;
      const int row = Row(), count = Rows();
      const bool rowChanged = row != last_row_, countChanged = count != last_row_count_;
      last_row_ = row;
      last_row_count_ = count;
      // When FireEvent answers false after the row-count event, the current-row event is not
      // fired.
      if (countChanged && !FireEvent(OnRowCountChanged, this)) return;
      if (rowChanged) FireEvent(OnCurrentRowChanged, this);
      return;
    }
    case vcl::EM_GETLINECOUNT:
    case vcl::EM_LINEINDEX:
    case vcl::EM_LINEFROMCHAR:
    case vcl::EM_LINELENGTH:
    case vcl::EM_GETLINE:
    case vcl::EM_GETFIRSTVISIBLELINE:
    case vcl::EM_LINESCROLL:
    case vcl::EM_SCROLLCARET:
      LineMessage(message);
      return;
    case vcl::WM_GETDLGCODE:
      TZKTBaseEdit::Dispatch(message);
      // Asks the dialog code to pass Tab and Return through to the memo, as WantTabs and
      // WantReturns set.
      if (want_tabs_) message.Result |= vcl::DLGC_WANTTAB;
      if (want_returns_) message.Result |= vcl::DLGC_WANTALLKEYS;
      return;
    case vcl::CM_FONTCHANGED:
      if (!Survives([&] { TZKTBaseEdit::Dispatch(message); })) return;
      Changed({euTextLayout});
      return;
    default:
      TZKTBaseEdit::Dispatch(message);
  }
}

// The edit messages that name lines: lines of the text (not rows), indexes from 0.
void TZKTCustomMemo::LineMessage(vcl::TMessage& message) {
  TZKTMemoTextLayout& layout = *display_text_;
  const auto wParam = static_cast<intptr_t>(message.WParam);
  const int lines = layout.LineCount(), length = GetLength();
  // The line holding a 0-based character index (-1: the caret's).
  const auto lineOf = [&](intptr_t index) {
    // A 0-based index becomes a 1-based character position, capped at the text length; index 0
    // gives position 1 and a negative index uses the caret.
    const int pos =
        index < 0 ? CurrentChar() : static_cast<int>(std::min<intptr_t>(index, length)) + 1;
    const int line = layout.GetRowInfo(layout.CharPosToRow(pos)).Line;
    return line;
  };
  int start = 0, count = 0;
  switch (message.Msg) {
    case vcl::EM_GETLINECOUNT:
      message.Result = lines;
      return;
    case vcl::EM_LINEINDEX: {
      // A negative line means the caret's line; a larger one is capped at the line count.
      const int line =
          wParam < 0 ? lineOf(-1) : static_cast<int>(std::min<intptr_t>(wParam, lines));
      layout.GetLineInfo(line, false, start, count);
      // GetLineInfo's start is 1-based and is turned 0-based here; a start of 0 answers -1.
      message.Result = start > 0 ? start - 1 : -1;
      return;
    }
    case vcl::EM_LINEFROMCHAR:
      message.Result = lineOf(wParam);
      return;
    case vcl::EM_LINELENGTH:
      layout.GetLineInfo(lineOf(wParam), false, start, count);
      message.Result = count;
      return;
    case vcl::EM_GETLINE: {
      message.Result = 0;
      // Needs a String pointer in LParam and a line in range; otherwise the answer is 0
      // characters.
      if (!message.LParam || wParam < 0 || wParam >= lines) return;
      const String line = layout.GetLines(static_cast<int>(wParam));
      *reinterpret_cast<String*>(message.LParam) = line;
      message.Result = static_cast<vcl::LRESULT>(line.size());
      return;
    }
    case vcl::EM_GETFIRSTVISIBLELINE:
      message.Result = layout.GetRowInfo(layout.TopRow()).Line;
      return;
    case vcl::EM_LINESCROLL: {
      const auto rows = static_cast<intptr_t>(message.LParam);
      const int columns = static_cast<int>(std::clamp<intptr_t>(wParam, -100000, 100000));
      // The row target is clamped to 0 through RowCount. Each column counts as half a row height
      // in pixels; with word wrap the horizontal offset is left alone.
      layout.ScheduleScrollTo(
          static_cast<int>(std::clamp<intptr_t>(layout.TopRow() + rows, 0, layout.RowCount())),
          word_wrap_ ? -1 : std::max(0, layout.ScrollOffset() + columns * RowHeight() / 2));
      Changed({euCursorAppearance, euTextAppearance});
      message.Result = 1;
      return;
    }
    default:  // EM_SCROLLCARET
      layout.ScheduleCaretIntoView();
      Changed({euCursorAppearance});
      message.Result = 1;
      return;
  }
}

// ---- Keys ----

void TZKTCustomMemo::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  // One batch for the key: its events come at the end, when nothing of it is left to run.
  const vcl::TLiveness::TWatch alive = Watch();
  // Kept for MapKey and MoveTo, which read the modifiers after the base has dispatched the key.
  key_shift_ = shift;
  BeginUpdate();
  TZKTBaseEdit::KeyDown(key, shift);
  // When the key's handling destroyed the memo, EndUpdate is skipped because the watch reports it
  // gone.
  if (!alive) return;
  EndUpdate();
}

void TZKTCustomMemo::MoveTo(int pos) {
  const bool mode = SelMode();
  // Shift extends the selection by turning selection mode on for the move; the caller's mode is
  // restored after.
  SetSelMode(mode || key_shift_.Contains(vcl::ssShift));
  SetCurrentChar(pos);
  SetSelMode(mode);
}

void TZKTCustomMemo::MoveRows(int count) {
  const int row = Row();
  // The target is clamped to the existing rows. The goal column is taken only on the first
  // vertical move, so Down from x 120 through a short row lands back at x 120 on a longer one.
  const int target = std::clamp(row + count, 0, std::max(0, Rows() - 1));
  if (goal_x_ < 0) goal_x_ = display_text_->CharPosToX(row, CurrentChar());
  if (target == row) return;
  moving_rows_ = true;
  // The flag stops DoChanges from dropping the goal column for this caret change.
  MoveTo(display_text_->CharInRow(target, goal_x_));
  moving_rows_ = false;
}

void TZKTCustomMemo::MapKey(uint16_t& key) {
  const bool ctrl = key_shift_.Contains(vcl::ssCtrl), alt = key_shift_.Contains(vcl::ssAlt);
  switch (key) {
    case vcl::VK_UP:
      MoveRows(-1);
      break;
    case vcl::VK_DOWN:
      MoveRows(1);
      break;
    case vcl::VK_PRIOR:
      // Page keys scroll the view and move the caret by the same number of rows.
      ScrollRows(-PageRows());
      MoveRows(-PageRows());
      break;
    case vcl::VK_NEXT:
      ScrollRows(PageRows());
      MoveRows(PageRows());
      break;
    case vcl::VK_HOME: {
      const TZKTMemoRow row = display_text_->GetRowInfo(Row());
      // Ctrl+Home goes to position 1; Home alone goes to the row's first character.
      MoveTo(ctrl ? 1 : row.CharPos);
      break;
    }
    case vcl::VK_END: {
      if (ctrl) {
        MoveTo(GetLength() + 1);
        break;
      }
      const int index = Row();
      const TZKTMemoRow row = display_text_->GetRowInfo(index);
      // The end of a row the line goes on after is before its last character.
      const bool continues = index + 1 < Rows() &&
                             display_text_->GetRowInfo(index + 1).Line == row.Line &&
                             row.CharCount > 0;
      // Example: a row at position 10 with 5 characters ends at 14 when the line wraps on to the
      // next row, and at 15 when it does not.
      MoveTo(row.CharPos + row.CharCount - (continues ? 1 : 0));
      break;
    }
    case vcl::VK_RETURN:
      // Return inserts a break only with WantReturns or Ctrl, and never with Alt. An unhandled key
      // returns with key unchanged so the base still sees it.
      if (alt || !(want_returns_ || ctrl)) return;
      if (SelLength() > 0)
        SetSelText(kLineBreak);
      else
        Insert(CurrentChar(), kLineBreak);
      break;
    case vcl::VK_TAB:
      if (!want_tabs_ || ctrl || alt) return;
      if (SelLength() > 0)
        SetSelText(u"\t");
      else
        Insert(CurrentChar(), u"\t");
      break;
    default:
      return;
  }
  // A handled key is zeroed so nothing later processes it again.
  key = 0;
}

// ---- Line operations ----

void TZKTCustomMemo::ReplaceRange(int start, int count, const String& s) {
  Replace(start, count, s);
}

void TZKTCustomMemo::GetLineParas(int index, int& start, int& count) {
  start = count = 0;
  // A negative index or an empty text answers start 0 and count 0. An index past the last line
  // answers the position just after the text, with count 0.
  if (index < 0 || GetLength() == 0) return;
  if (index >= display_text_->LineCount()) {
    start = GetLength() + 1;
    return;
  }
  display_text_->GetLineInfo(index, true, start, count);
}

String TZKTCustomMemo::GetLine(int index) {
  return display_text_->GetLines(index);
}

void TZKTCustomMemo::SetLine(int index, const String& s) {
  if (index < 0 || index >= display_text_->LineCount()) return;
  int start = 0, count = 0;
  display_text_->GetLineInfo(index, false, start, count);
  ReplaceRange(start, count, s);
}

void TZKTCustomMemo::AddLine(const String& s) {
  // An empty memo gets no leading break. With "a" as the text, AddLine("b") gives "a\r\nb".
  if (GetLength() == 0)
    ReplaceRange(1, 0, s);
  else
    ReplaceRange(GetLength() + 1, 0, kLineBreak + s);
}

void TZKTCustomMemo::InsertAtLine(int index, const String& s) {
  index = std::max(0, index);
  // An index past the last line appends s as a new last line.
  if (index >= display_text_->LineCount()) {
    ReplaceRange(GetLength() + 1, 0, kLineBreak + s);
    return;
  }
  int start = 0, count = 0;
  display_text_->GetLineInfo(index, false, start, count);
  ReplaceRange(start, 0, s + kLineBreak);
}

void TZKTCustomMemo::DeleteLine(int index) {
  const int lines = display_text_->LineCount();
  if (index < 0 || index >= lines) return;
  int start = 0, count = 0;
  display_text_->GetLineInfo(index, true, start, count);
  if (index > 0 && index == lines - 1) {
    // The last line has no break of its own: the one before it goes, so the count drops.
    int before = 0, length = 0, withBreak = 0;
    display_text_->GetLineInfo(index - 1, false, before, length);
    display_text_->GetLineInfo(index - 1, true, before, withBreak);
    start = before + length;
    count += withBreak - length;
  }
  ReplaceRange(start, count, String());
}

void TZKTCustomMemo::MoveLine(int curIndex, int newIndex) {
  const int lines = display_text_->LineCount();
  if (curIndex < 0 || curIndex >= lines) return;
  newIndex = std::clamp(newIndex, 0, lines - 1);
  if (newIndex == curIndex) return;
  const String line = GetLine(curIndex);
  // Delete and insert run in one update, so observers see a single change.
  BeginUpdate();
  DeleteLine(curIndex);
  InsertAtLine(newIndex, line);
  EndUpdate();
}

void TZKTCustomMemo::ExchangeLines(int index1, int index2) {
  const int lines = display_text_->LineCount();
  if (index1 < 0 || index2 < 0 || index1 >= lines || index2 >= lines || index1 == index2) return;
  const int low = std::min(index1, index2), high = std::max(index1, index2);
  const String first = GetLine(low), second = GetLine(high);
  BeginUpdate();
  SetLine(high, first);  // the later line first, so the earlier one keeps its place
  SetLine(low, second);
  EndUpdate();
}

void TZKTCustomMemo::LoadFromFile(const String& fileName, const vcl::TEncoding* encoding) {
  strings_->LoadFromFile(fileName, encoding);
}

void TZKTCustomMemo::SaveToFile(const String& fileName, const vcl::TEncoding* encoding) {
  strings_->SaveToFile(fileName, encoding);
}

// ---- Painting ----

void TZKTCustomMemo::DrawRow(vcl::TCanvas& canvas, int row, const vcl::TRect& clip,
                             vcl::TColor color) {
  const String text = display_text_->GetRows(row);
  // An empty row draws nothing.
  if (text.empty()) return;
  const TZKTMemoRow info = display_text_->GetRowInfo(row);
  const int rh = RowHeight();
  // The same minus-one origin as the selection bands in PaintText, so the highlighted text lies
  // exactly over the plain text.
  const int x = display_text_->CharPosToX(row, info.CharPos) - 1 + text_rect_.Left -
                display_text_->ScrollOffset();
  const int y = text_rect_.Top + (row - display_text_->TopRow()) * rh;
  canvas.Font()->Assign(Font());
  canvas.Font()->SetColor(color);
  canvas.Brush()->SetStyle(vcl::bsClear);
  // Very wide so the row is never cut short by its own rectangle; the clip rectangle limits what
  // shows.
  const vcl::TRect where = vcl::Rect(x, y, x + 0x3FFFFFFF / 2, y + rh);
  Draw3DText(canvas, text, Font3D(), &clip, (Enabled() ? k3DTextEnabled : 0u) | k3DTextClip,
             kSimpleTextOutput, where);
}

void TZKTCustomMemo::PaintText(vcl::TCanvas& canvas) {
  const vcl::TRect clip = vcl::IntersectRect(text_rect_, paint_rect_);
  const int rh = RowHeight();
  const int top = display_text_->TopRow(), rows = display_text_->RowCount();
  if (!clip.IsEmpty()) {
    vcl::TColor color = Font()->Color();
    if (IsThemed() && vcl::ThemeServices().Enabled()) {
      vcl::TThemedElementDetails details;
      details.Part = vcl::TThemedPart::EditFrame;
      details.State = Enabled() ? vcl::TThemedState::Normal : vcl::TThemedState::Disabled;
      color = vcl::ThemeServices().TextColor(details);
    }
    // The theme's text colour is used when it applies, but a disabled memo always paints in gray.
    if (!Enabled()) color = vcl::clGrayText;
    const int selStart = SelStart(), selEnd = SelStart() + SelLength();
    const int offset = display_text_->ScrollOffset();
    const int breakWidth = std::max(1, vcl::TextWidth(*Font(), u" "));
    for (int row = top; row < rows; ++row) {
      const int y = text_rect_.Top + (row - top) * rh;
      // Stops at the first row that starts below the text rectangle.
      if (y >= text_rect_.Bottom) break;
      DrawRow(canvas, row, clip, color);
      if (SelLength() == 0 || NoSelection()) continue;
      const TZKTMemoRow info = display_text_->GetRowInfo(row);
      const int rowEnd = info.CharPos + info.CharCount;
      const int a = std::max(selStart, info.CharPos);
      const int b = std::min(selEnd, rowEnd);
      // A selected line break shows as a space's width after its line's last row.
      const bool lineEnds = row + 1 < rows && display_text_->GetRowInfo(row + 1).Line != info.Line;
      // Example: a row covering positions 10 to 14 (rowEnd 15) with a selection from 12 to 20
      // gives a 12 and b 15; the selection passes the line's end, so the band grows by a space's
      // width.
      const bool breakSelected = lineEnds && selStart <= rowEnd && selEnd > rowEnd;
      if (a >= b && !breakSelected) continue;
      const int x1 = display_text_->CharPosToX(row, a) - 1 + text_rect_.Left - offset;
      const int x2 = display_text_->CharPosToX(row, b) - 1 + text_rect_.Left - offset +
                     (breakSelected ? breakWidth : 0);
      const vcl::TRect band = vcl::IntersectRect(clip, vcl::Rect(x1, y, x2, y + rh));
      if (band.IsEmpty()) continue;
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Brush()->SetColor(HighlightBack());
      canvas.FillRect(band);
      // The row is drawn again, clipped to the band, in the highlight text colour over the fill.
      DrawRow(canvas, row, band, HighlightText());
    }
  }
  if (lined_) {
    canvas.Pen()->Assign(line_style_.get());
    const int half = line_style_->Width() / 2;
    // One rule per row boundary, raised by half the pen width plus 1, so it sits in the row's gap.
    for (int y = text_rect_.Top + rh; y < text_rect_.Bottom; y += rh) {
      canvas.MoveTo(text_rect_.Left, y - half - 1);
      canvas.LineTo(text_rect_.Right, y - half - 1);
    }
    // The pen is reset so the margin separator lines below draw solid and 1 pixel wide.
    canvas.Pen()->SetMode(vcl::pmCopy);
    canvas.Pen()->SetStyle(vcl::psSolid);
    canvas.Pen()->SetWidth(1);
  }
  if (margin_->Width() <= 0 || margin_rect_.IsEmpty()) return;
  const vcl::TRect& m = margin_rect_;
  if (margin_->FillObject()->Style() != sfNone)
    margin_->FillObject()->FillCanvas(canvas, m, Color());
  const auto vertical = [&](int x, vcl::TColor color) {
    canvas.Pen()->SetColor(color);
    canvas.MoveTo(x, m.Top);
    canvas.LineTo(x, m.Bottom);
  };
  // The gray and white separator pair is on the margin's edge that faces the text.
  if (margin_->Alignment() == maRight) {
    vertical(m.Left, vcl::clGray);
    vertical(m.Left + 1, vcl::clWhite);
  } else {
    vertical(m.Right - 1, vcl::clGray);
    vertical(m.Right - 2, vcl::clWhite);
  }
  if (!OnMarginRowPaint) return;
  for (int row = top; row < rows; ++row) {
    const int y = text_rect_.Top + (row - top) * rh;
    if (y >= text_rect_.Bottom) break;
    const TZKTMemoRow info = display_text_->GetRowInfo(row);
    const vcl::TRect r = vcl::Rect(m.Left + 2, y, m.Right - 1, y + rh);
    // Each visible row gets the margin's width less 2 pixels on the left and 1 on the right. The
    // loop stops when FireEvent answers false.
    if (!FireEvent(OnMarginRowPaint, this, &canvas, r, info.CharPos, info.CharCount)) return;
  }
}

}  // namespace zkt
