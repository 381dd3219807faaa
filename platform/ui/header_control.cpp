/*
 * Implements a header bar whose sections live in an owned collection. Section widths stay within
 * their limits, and each section's position is the sum of the widths before it; the collection's
 * Update re-shares width among AutoSize sections and repaints. The mouse handlers keep a click in
 * pressed_, a divider drag in tracking_ and trackOffset_, and hot tracking in hot_, and fire
 * events through overridable methods. Paint draws each section themed, flat or by its owner, then
 * fills the rest.
 */
#include "platform/ui/header_control.h"

#include <algorithm>

#include "platform/base/published.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/themes/theme_services.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(THeaderSection, TCollectionItem)
VCL_IMPLEMENT_CLASS(THeaderSections, TOwnedCollection)
VCL_IMPLEMENT_CLASS(THeaderControl, TCustomControl)

using S = THeaderSection;
VCL_PUBLISH(THeaderSection, p) {
  p.Enum(u"Alignment", &S::Alignment, &S::SetAlignment).Default(taLeftJustify);
  p.Bool(u"AllowClick", &S::AllowClick, &S::SetAllowClick).Default(true);
  p.Bool(u"AutoSize", &S::AutoSize, &S::SetAutoSize).Default(false);
  p.Int(u"MaxWidth", &S::MaxWidth, &S::SetMaxWidth).Default(10000);
  p.Int(u"MinWidth", &S::MinWidth, &S::SetMinWidth).Default(0);
  p.Enum(u"Style", &S::Style, &S::SetStyle).Default(hsText);
  p.Str(u"Text", &S::Text, &S::SetText);
  p.Int(u"Width", &S::Width, &S::SetWidth);
}

VCL_PUBLISH(THeaderControl, p) {
  p.Object(u"Sections", &THeaderControl::Sections);
  p.Bool(u"HotTrack", &THeaderControl::HotTrack, &THeaderControl::SetHotTrack).Default(false);
  p.Enum(u"Style", &THeaderControl::Style, &THeaderControl::SetStyle).Default(hsButtons);
}

// ---- THeaderSection ----

THeaderSection::THeaderSection(TCollection* collection) : TCollectionItem(collection) {}

void THeaderSection::SetText(const String& value) {
  if (text_ == value) return;
  text_ = value;
  Changed(false);
}

void THeaderSection::SetWidth(int value) {
  // The upper bound is never below minWidth_, which std::clamp needs. With limits 20 .. 100, 150
  // becomes 100 and 5 becomes 20.
  value = std::clamp(value, minWidth_, std::max(minWidth_, maxWidth_));
  if (width_ == value) return;
  width_ = value;
  Changed(true);
}

void THeaderSection::SetMinWidth(int value) {
  // Negative minimums become 0, maxWidth_ is raised to match, and the width is re-clamped: a
  // minimum of 120 with maximum 100 and width 50 gives 120, 120 and 120.
  minWidth_ = std::max(value, 0);
  if (maxWidth_ < minWidth_) maxWidth_ = minWidth_;
  SetWidth(width_);
}

void THeaderSection::SetMaxWidth(int value) {
  maxWidth_ = std::max(value, minWidth_);
  SetWidth(width_);
}

void THeaderSection::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Changed(false);
}

void THeaderSection::SetAutoSize(bool value) {
  if (autoSize_ == value) return;
  autoSize_ = value;
  Changed(true);
}

void THeaderSection::SetStyle(THeaderSectionStyle value) {
  if (style_ == value) return;
  style_ = value;
  Changed(false);
}

int THeaderSection::Left() const {
  int left = 0;
  // Sums the widths of the earlier sections, so each call walks the collection; a section outside
  // any collection is at 0.
  if (const TCollection* sections = Collection())
    for (int i = 0; i < Index(); ++i) left += static_cast<S*>(sections->Items(i))->width_;
  return left;
}

void THeaderSection::Assign(const TPersistent* source) {
  // Fields are copied directly, without the setters' clamping, and one change is reported for all
  // of them; other source types go to the base class.
  if (const auto* other = dynamic_cast<const THeaderSection*>(source)) {
    text_ = other->text_;
    minWidth_ = other->minWidth_;
    maxWidth_ = other->maxWidth_;
    width_ = other->width_;
    alignment_ = other->alignment_;
    autoSize_ = other->autoSize_;
    allowClick_ = other->allowClick_;
    style_ = other->style_;
    Changed(true);
    return;
  }
  TCollectionItem::Assign(source);
}

// ---- THeaderSections ----

THeaderSections::THeaderSections(THeaderControl* header)
    : TOwnedCollection(header, THeaderSection::StaticClassInfo()), header_(header) {}

void THeaderSections::Update(TCollectionItem* item) {
  // A null item or a finished section re-shares the AutoSize widths; an item still inside its base
  // constructor fails the cast and only repaints.
  if (!item || dynamic_cast<THeaderSection*>(item)) header_->AdjustAutoSizeSections();
  header_->Invalidate();
}

// ---- THeaderControl ----

THeaderControl::THeaderControl(TComponent* owner)
    : TCustomControl(owner), sections_(std::make_unique<THeaderSections>(this)) {
  // The header takes and releases the mouse itself in MouseDown and MouseUp.
  SetControlStyle(ControlStyle() - TControlStyle{csCaptureMouse, csSetCaption});
  SetAlign(alTop);
  SetBounds(Left(), Top(), 170, 17);
  SetColor(clBtnFace);
}

THeaderControl::~THeaderControl() = default;

void THeaderControl::SetHotTrack(bool value) {
  hotTrack_ = value;
  if (!value) SetHot(-1);
}

void THeaderControl::SetStyle(THeaderStyle value) {
  if (style_ == value) return;
  style_ = value;
  Invalidate();
}

void THeaderControl::AdjustAutoSizeSections(const THeaderSection* keep) {
  // SetWidth below reports a change; the flag keeps any call back into this method from re-sharing
  // midway.
  if (adjusting_) return;
  std::vector<THeaderSection*> sharing;
  int fixed = 0;
  for (int i = 0; i < sections_->Count(); ++i) {
    // A section still being made announces itself before it is one.
    auto* s = dynamic_cast<THeaderSection*>(sections_->TCollection::Items(i));
    if (!s) continue;
    // keep, the section being dragged, counts as fixed so the drag does not resize it.
    if (s->autoSize_ && s != keep)
      sharing.push_back(s);
    else
      fixed += s->width_;
  }
  if (sharing.empty()) return;
  adjusting_ = true;
  // When the fixed sections already exceed the client width, the sharing ones get 0, raised to
  // their minimums by SetWidth.
  int left = std::max(ClientWidth() - fixed, 0);
  for (size_t i = 0; i < sharing.size(); ++i) {
    // Each share divides what remains among those still waiting, so the remainder goes to the
    // later ones: 100 pixels over three sections gives 33, 33 and 34.
    const int share = left / static_cast<int>(sharing.size() - i);
    sharing[i]->SetWidth(share);
    left -= share;
  }
  adjusting_ = false;
}

void THeaderControl::BoundsChanged(bool sized) {
  TCustomControl::BoundsChanged(sized);
  if (sized) AdjustAutoSizeSections();
}

TRect THeaderControl::SectionRect(int index) const {
  const THeaderSection* s = sections_->Items(index);
  return Rect(s->Left(), 0, s->Right(), ClientHeight());
}

int THeaderControl::SectionAt(int x) const {
  // Each range is half-open, so x on a boundary belongs to the right-hand section and a zero-width
  // section is never hit: with widths 50 and 50, x = 50 gives 1.
  for (int i = 0, left = 0; i < sections_->Count(); ++i) {
    const int right = left + sections_->Items(i)->width_;
    if (x >= left && x < right) return i;
    left = right;
  }
  return -1;
}

int THeaderControl::DividerAt(int x) const {
  // The last divider within reach wins, so a section shrunk to nothing can grow again.
  int found = -1;
  for (int i = 0, right = 0; i < sections_->Count(); ++i) {
    right += sections_->Items(i)->width_;
    // Reach runs from 3 pixels left of the edge to 2 right of it. With widths 50, 0, 50 both first
    // edges lie at 50, and x = 49 gives 1, the empty section.
    if (x >= right - 3 && x <= right + 2) found = i;
  }
  return found;
}

void THeaderControl::SetHot(int index) {
  if (hot_ == index) return;
  hot_ = index;
  Invalidate();
}

void THeaderControl::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Font()->Assign(Font());
  int right = 0;
  for (int i = 0; i < sections_->Count(); ++i) {
    THeaderSection* s = sections_->Items(i);
    const TRect r = SectionRect(i);
    right = r.Right;
    if (r.IsEmpty()) continue;
    DrawSection(s, r, i == pressed_);
  }
  const TRect rest = Rect(right, 0, ClientWidth(), ClientHeight());
  if (!rest.IsEmpty()) {
    if (style_ == hsFlat) {
      canvas.Brush()->SetColor(Color());
      canvas.FillRect(rest);
    } else {
      ThemeServices().DrawElement(canvas, {TThemedPart::HeaderItem, TThemedState::Normal}, rest);
    }
  }
}

void THeaderControl::DrawSection(THeaderSection* section, const TRect& rect, bool pressed) {
  TCanvas& canvas = *Canvas();
  const int index = section->Index();
  if (section->style_ == hsOwnerDraw && OnDrawSection) {
    OnDrawSection(this, section, rect, pressed);
    return;
  }
  // Disabled outranks pressed, and pressed outranks hot; hot also needs hot tracking on.
  const TThemedState state = !Enabled()                   ? TThemedState::Disabled
                             : pressed                    ? TThemedState::Pressed
                             : hotTrack_ && index == hot_ ? TThemedState::Hot
                                                          : TThemedState::Normal;
  if (style_ == hsFlat) {
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(rect);
    canvas.Pen()->SetColor(clBtnShadow);
    canvas.MoveTo(rect.Right - 1, rect.Top + 2);
    canvas.LineTo(rect.Right - 1, rect.Bottom - 2);
  } else {
    ThemeServices().DrawElement(canvas, {TThemedPart::HeaderItem, state}, rect);
  }
  TRect text = Rect(rect.Left + 4, rect.Top, rect.Right - 4, rect.Bottom);
  if (pressed && style_ != hsFlat) text = OffsetRect(text, 1, 1);
  // Indexed by TAlignment, whose order is left, right, centre.
  static constexpr unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  canvas.Brush()->SetStyle(bsClear);
  canvas.Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
  canvas.DrawText(
      section->text_, text,
      DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | kAlign[section->alignment_]);
  canvas.Brush()->SetStyle(bsSolid);
}

void THeaderControl::SectionResize(THeaderSection* section) {
  FireEvent(OnSectionResize, this, section);
}

void THeaderControl::SectionClick(THeaderSection* section) {
  FireEvent(OnSectionClick, this, section);
}

void THeaderControl::SectionTrack(THeaderSection* section, int width, TSectionTrackState state) {
  FireEvent(OnSectionTrack, this, section, width, state);
}

// A handler may free this header: each step after one checks.
void THeaderControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!Survives([&] { TCustomControl::MouseDown(button, shift, x, y); })) return;
  if (button != mbLeft) return;
  SetMouseCapture(true);
  // A divider takes precedence over the section under it, so a press near an edge starts a drag
  // rather than a click.
  if (const int divider = DividerAt(x); divider >= 0) {
    tracking_ = divider;
    THeaderSection* s = sections_->Items(divider);
    // Keeps the pointer's distance from the divider: a press at 101 on a section ending at 100
    // gives 1.
    trackOffset_ = x - s->Right();
    SectionTrack(s, s->width_, tsTrackBegin);
    return;
  }
  pressed_ = SectionAt(x);
  if (pressed_ >= 0 && !sections_->Items(pressed_)->allowClick_) pressed_ = -1;
  Invalidate();
}

void THeaderControl::MouseMove(TShiftState shift, int x, int y) {
  if (!Survives([&] { TCustomControl::MouseMove(shift, x, y); })) return;
  // The index is checked because a handler can remove sections during a drag.
  if (tracking_ >= 0 && tracking_ < sections_->Count()) {
    THeaderSection* s = sections_->Items(tracking_);
    // Puts the divider trackOffset_ left of the pointer: left 50, offset 1 and x = 121 give a
    // width of 70, then clamped.
    s->SetWidth(x - trackOffset_ - s->Left());
    AdjustAutoSizeSections(s);
    SectionTrack(s, s->width_, tsTrackMove);
    return;
  }
  SetCursor(DividerAt(x) >= 0 ? crHSplit : crDefault);
  if (hotTrack_) SetHot(SectionAt(x));
}

void THeaderControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  SetMouseCapture(false);
  if (tracking_ >= 0) {
    const int index = tracking_;
    // The drag is ended before the events, so their handlers see no drag in progress.
    tracking_ = -1;
    if (index < sections_->Count()) {
      THeaderSection* s = sections_->Items(index);
      if (!Survives([&] { SectionTrack(s, s->width_, tsTrackEnd); })) return;
      // Checked again, since the track-end handler may have removed sections.
      if (index < sections_->Count() && !Survives([&] { SectionResize(sections_->Items(index)); }))
        return;
    }
  } else if (pressed_ >= 0) {
    const int index = pressed_;
    pressed_ = -1;
    Invalidate();
    // A click needs the release over the same section and inside the header's height; releasing
    // elsewhere cancels it.
    if (index < sections_->Count() && SectionAt(x) == index && y >= 0 && y < Height() &&
        !Survives([&] { SectionClick(sections_->Items(index)); }))
      return;
  }
  TCustomControl::MouseUp(button, shift, x, y);
}

void THeaderControl::Dispatch(TMessage& message) {
  if (message.Msg == CM_MOUSELEAVE) SetHot(-1);
  TCustomControl::Dispatch(message);
}

}  // namespace vcl
