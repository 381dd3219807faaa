/*
 * Keeps one flag byte per line (check state plus a disabled bit) beside the inherited list box's
 * Items, and draws each line through DrawCheckLine. flags_ stays empty until some line gets
 * non-default flags. From then on, TrackLines snapshots the line texts, and every change of Items
 * runs CarryLineFlags, which matches the new lines against that snapshot so each byte follows its
 * text. Clicks on the glyph, Space, ToggleLine and the public setters all end in SetLineFlags.
 * Form files store the flags as two extra properties; these are read into loaded_flags_ and
 * applied only in Loaded.
 */
#include "controls/zkt_check_list_box.h"

#include <algorithm>
#include <unordered_map>

#include "controls/zkt_list_drawing.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCheckListBox, TZKTExtListBox)

using C = TZKTCheckListBox;
VCL_PUBLISH(TZKTCheckListBox, p) {
  p.Bool(u"AllowGrayed", &C::AllowGrayed, &C::SetAllowGrayed).Default(false);
  p.Bool(u"CheckOnClick", &C::CheckOnClick, &C::SetCheckOnClick).Default(false);
  p.Bool(u"Flat", &C::Flat, &C::SetFlat).Default(false);
  p.Int(u"GlyphNumber", &C::GlyphNumber, &C::SetGlyphNumber).Default(3);
  p.Reference(u"ImageList", &C::ImageList, &C::SetImageList);
  p.Int(u"ImageIndex", &C::ImageIndex, &C::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &C::ListIndex, &C::SetListIndex).Default(0);
  p.Enum(u"ThemeMode", &C::ThemeMode, &C::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"ThemeGlobalMode", &C::ThemeGlobalMode, &C::SetThemeGlobalMode).Default(false);
  p.Bool(u"ParentThemeMode", &C::ParentThemeMode, &C::SetParentThemeMode).Default(true);
  p.Event<vcl::TNotifyEvent>(u"OnClickCheck", &C::OnClickCheck);
}

// The previous OnChange handler of Items is kept and chained behind CarryLineFlags, so the flags
// are already on their new lines when the list box's own handling runs.
TZKTCheckListBox::TZKTCheckListBox(vcl::TComponent* owner)
    : TZKTExtListBox(owner),
      image_link_(*this, [this](vcl::TObject*) { ImageLinkChanged(); }),
      user_strip_(std::make_unique<vcl::TBitmap>()) {
  // The list box follows its Items through the list's change event; the lines' flags are
  // carried along first.
  auto& items = static_cast<vcl::TStringList&>(*Items());
  items_changed_ = items.OnChange;
  items.OnChange = [this](vcl::TObject* sender) {
    CarryLineFlags();
    if (items_changed_) items_changed_(sender);
  };
}

TZKTCheckListBox::~TZKTCheckListBox() {
  // Restores the chained handler, so later changes of Items no longer call into this box.
  static_cast<vcl::TStringList&>(*Items()).OnChange = items_changed_;
}

// ---- Lines ----

void TZKTCheckListBox::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw vcl::EListError(u"List index out of bounds (" + vcl::IntToStr(index) + u")");
}

uint8_t TZKTCheckListBox::LineFlags(int index) const {
  CheckIndex(index);
  // Lines past the end of flags_ read as 0, enabled and unchecked; flags_ is empty until a line
  // gets other flags, and again after a change that leaves every line at 0.
  return static_cast<size_t>(index) < flags_.size() ? flags_[static_cast<size_t>(index)] : 0;
}

void TZKTCheckListBox::SetLineFlags(int index, uint8_t flags) {
  // LineFlags checks the index, so a bad index raises before anything changes; writing the flags a
  // line already has does nothing and so never starts the tracking.
  if (LineFlags(index) == flags) return;
  // The snapshot must be taken before flags_ grows, so the next change of Items has the old texts
  // to match; virtual boxes are never tracked.
  if (!IsVirtual()) TrackLines();
  if (flags_.size() <= static_cast<size_t>(index)) flags_.resize(static_cast<size_t>(index) + 1);
  flags_[static_cast<size_t>(index)] = flags;
  Invalidate();
}

TCheckBoxState TZKTCheckListBox::State(int index) const {
  // A value above cbGrayed in the state bits reads as cbGrayed.
  return static_cast<TCheckBoxState>(std::min<int>(LineFlags(index) & kStateMask, cbGrayed));
}

void TZKTCheckListBox::SetState(int index, TCheckBoxState value) {
  // The new state replaces the low bits; the disabled bit is kept.
  SetLineFlags(index, static_cast<uint8_t>((LineFlags(index) & kDisabled) | value));
}

bool TZKTCheckListBox::ItemEnabled(int index) const {
  return (LineFlags(index) & kDisabled) == 0;
}

void TZKTCheckListBox::SetItemEnabled(int index, bool value) {
  const uint8_t flags = LineFlags(index) & kStateMask;
  // The state bits are kept and kDisabled is set or cleared.
  SetLineFlags(index, value ? flags : static_cast<uint8_t>(flags | kDisabled));
}

int TZKTCheckListBox::CheckedCount() const {
  // Only lines present in both flags_ and Items are counted, and grayed lines do not count as
  // checked.
  const size_t lines = std::min(flags_.size(), static_cast<size_t>(Count()));
  return static_cast<int>(std::count_if(flags_.begin(), flags_.begin() + lines,
                                        [](uint8_t f) { return (f & kStateMask) == cbChecked; }));
}

bool TZKTCheckListBox::ToggleLine(int index) {
  // A disabled box or line keeps its state and fires nothing; true, since the box still exists.
  if (!Enabled() || !ItemEnabled(index)) return true;
  SetState(index, NextCheckState(State(index), allow_grayed_));
  return FireEvent(OnClickCheck, this);
}

std::vector<vcl::String> TZKTCheckListBox::CurrentLines() const {
  std::vector<vcl::String> lines;
  lines.reserve(static_cast<size_t>(Items()->Count()));
  for (int i = 0; i < Items()->Count(); ++i) lines.push_back(Items()->Strings(i));
  return lines;
}

void TZKTCheckListBox::TrackLines() {
  // Once started, the snapshot is kept current by CarryLineFlags and must not be retaken.
  if (tracking_) return;
  tracked_ = CurrentLines();
  flags_.resize(tracked_.size(), 0);
  tracking_ = true;
}

// Lines before and after the changed stretch keep their flags; inside it a line takes the
// flags of an old line of the same text (so moved and sorted lines keep theirs), else of the
// line it replaced when the stretch kept its length (an edited text), else none.
void TZKTCheckListBox::CarryLineFlags() {
  // With no snapshot there is nothing to carry.
  if (!tracking_ || IsVirtual()) return;
  std::vector<vcl::String> lines = CurrentLines();
  const size_t oldCount = tracked_.size();
  const size_t newCount = lines.size();
  size_t head = 0;
  while (head < oldCount && head < newCount && tracked_[head] == lines[head]) ++head;
  size_t tail = 0;
  // tail never overlaps head: in the example it stops at 2 (C and B), leaving an old middle of 0
  // lines and a new middle of 1, so B's check moves from index 1 to 2.
  while (tail < oldCount - head && tail < newCount - head &&
         tracked_[oldCount - 1 - tail] == lines[newCount - 1 - tail])
    ++tail;
  std::vector<uint8_t> flags(newCount, 0);
  std::copy_n(flags_.begin(), head, flags.begin());
  std::copy_n(flags_.end() - static_cast<std::ptrdiff_t>(tail), tail,
              flags.end() - static_cast<std::ptrdiff_t>(tail));
  const size_t oldMiddle = oldCount - head - tail;
  const size_t newMiddle = newCount - head - tail;
  std::unordered_multimap<vcl::String, size_t> oldLines;
  for (size_t i = head; i < head + oldMiddle; ++i)
    if (flags_[i] != 0) oldLines.emplace(tracked_[i], i);
  // taken marks old indexes whose flags went to a line of the same text, given the new indexes
  // that received flags that way; the positional fallback skips both.
  std::vector<bool> taken(oldCount, false);
  std::vector<bool> given(newCount, false);
  for (size_t i = head; i < head + newMiddle; ++i) {
    // The first old line of that text, in order, that no new line took yet.
    auto [first, last] = oldLines.equal_range(lines[i]);
    auto best = last;
    for (auto it = first; it != last; ++it)
      if (best == last || it->second < best->second) best = it;
    if (best == last) continue;
    flags[i] = flags_[best->second];
    taken[best->second] = true;
    given[i] = true;
    oldLines.erase(best);
  }
  // Example: old C,A,B with C checked, sorted to A,B,C. C at 2 takes index 0's check. A at 0 gets
  // nothing from the fallback, because index 0 was taken. Renaming a checked single line A to A2
  // keeps its check through the fallback.
  if (oldMiddle == newMiddle)
    for (size_t i = head; i < head + newMiddle; ++i)
      if (!given[i] && !taken[i]) flags[i] = flags_[i];
  flags_ = std::move(flags);
  // With no flags left, tracking stops and both vectors are freed.
  if (std::all_of(flags_.begin(), flags_.end(), [](uint8_t f) { return f == 0; })) {
    flags_.clear();
    tracked_.clear();
    tracking_ = false;
    return;
  }
  tracked_ = std::move(lines);
}

// ---- Glyph sources ----

void TZKTCheckListBox::SetFlat(bool value) {
  // Each glyph-source setter redraws only on a real change.
  if (flat_ == value) return;
  flat_ = value;
  Invalidate();
}

void TZKTCheckListBox::SetThemeMode(TZKTThemeMode value) {
  if (theme_mode_ == value) return;
  theme_mode_ = value;
  Invalidate();
}

void TZKTCheckListBox::SetThemeGlobalMode(bool value) {
  if (theme_global_mode_ == value) return;
  theme_global_mode_ = value;
  Invalidate();
}

void TZKTCheckListBox::SetParentThemeMode(bool value) {
  if (parent_theme_mode_ == value) return;
  parent_theme_mode_ = value;
  Invalidate();
}

bool TZKTCheckListBox::IsThemed() const {
  // EffectiveThemeMode resolves the box's mode with the global switch and ParentThemeMode;
  // ThemeModeThemes tells whether that result draws themed.
  return ThemeModeThemes(
      EffectiveThemeMode(*this, theme_mode_, theme_global_mode_, parent_theme_mode_));
}

void TZKTCheckListBox::SetGlyphNumber(int value) {
  // Example: 5 is stored as 3, 0 as 1.
  value = std::clamp(value, 1, 3);
  if (glyph_number_ == value) return;
  glyph_number_ = value;
  Invalidate();
}

void TZKTCheckListBox::ImageLinkChanged() {
  // A picture that can't be loaded leaves a 0 by 0 strip, which GlyphSource's users treat as no
  // user strip.
  if (!LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, user_strip_.get()))
    user_strip_->SetSize(0, 0);
  Invalidate();
}

TZKTCheckGlyphSource TZKTCheckListBox::GlyphSource() const {
  return {IsThemed(), flat_, user_strip_.get(), glyph_number_};
}

void TZKTCheckListBox::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTExtListBox::Notification(component, operation);
  image_link_.Notification(component, operation);
}

// ---- Drawing and input ----

void TZKTCheckListBox::DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
  // With owner drawing and an OnDrawItem handler the base class draws the line, without a glyph.
  if (IsOwnerDraw() && OnDrawItem) {
    TZKTExtListBox::DrawItem(index, rect, state);
    return;
  }
  vcl::TCanvas& canvas = *Canvas();
  TZKTCheckLineLook look;
  look.State = State(index);
  // A line shows disabled when either it or the box is disabled.
  look.Enabled = Enabled() && ItemEnabled(index);
  look.Selected = state.Contains(vcl::odSelected);
  look.Text = ItemText(index);
  look.Color = Color();
  // When the box is transparent and PaintBackground reports it painted, clNone keeps that
  // background under the line.
  if (Transparent() && PaintBackground(rect)) look.Color = vcl::clNone;
  DrawCheckLine(canvas, rect, GlyphSource(), look);
}

void TZKTCheckListBox::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  // The line is found before the base handler runs, so it is the one under the press.
  const int index = ItemAtPos({x, y}, true);
  if (!Survives([&] { TZKTExtListBox::MouseDown(button, shift, x, y); })) return;
  if (button != vcl::mbLeft || index < 0 || index >= Count()) return;
  const vcl::TRect line = ItemRect(index);
  // The glyph area reaches half the gap toward the text: if the text starts at x 19, a press at x
  // 16 toggles and one at x 17 toggles only with CheckOnClick.
  const bool onGlyph = x < CheckLineTextLeft(line, GlyphSource()) - kCheckLineGap / 2;
  if (onGlyph || check_on_click_) ToggleLine(index);
}

void TZKTCheckListBox::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  // Only a bare Space with a caret line toggles; key is cleared so the base class doesn't act on
  // it as well.
  if (key == vcl::VK_SPACE && shift.Empty() && ItemIndex() >= 0) {
    key = 0;
    ToggleLine(ItemIndex());
    return;
  }
  TZKTExtListBox::KeyDown(key, shift);
}

// ---- Form files ----

void TZKTCheckListBox::DefineProperties(vcl::TFiler& filer) {
  TZKTExtListBox::DefineProperties(filer);
  // Nothing is stored for a virtual box or while every line has default flags.
  const bool stored = !IsVirtual() && !flags_.empty();
  filer.DefineProperty(
      u"ItemStates",
      [this](vcl::TReader& reader) {
        reader.ReadListBegin();
        for (size_t i = 0; !reader.EndOfList(); ++i) {
          const auto value = vcl::EnumInfo<TCheckBoxState>().ValueOf(reader.ReadIdent());
          if (loaded_flags_.size() <= i) loaded_flags_.resize(i + 1, 0);
          // Names are taken by position and an unknown name gives cbUnchecked. The whole byte is
          // assigned here and DisabledItems ORs kDisabled in afterwards, so a line keeps both when
          // the properties come in the order written.
          loaded_flags_[i] = static_cast<uint8_t>(value.value_or(cbUnchecked));
        }
        reader.ReadListEnd();
      },
      [this](vcl::TWriter& writer) {
        writer.WriteListBegin();
        // One name for every line, unchecked ones too, so positions match on reading.
        for (int i = 0; i < Count(); ++i)
          writer.WriteIdent(*vcl::EnumInfo<TCheckBoxState>().NameOf(State(i)));
        writer.WriteListEnd();
      },
      stored && std::any_of(flags_.begin(), flags_.end(),
                            [](uint8_t f) { return (f & kStateMask) != 0; }));
  filer.DefineProperty(
      u"DisabledItems",
      [this](vcl::TReader& reader) {
        reader.ReadListBegin();
        while (!reader.EndOfList()) {
          const int64_t index = reader.ReadInteger();
          // Lines past those the file holds are left alone.
          if (index < 0 || index >= 1 << 24) continue;
          if (loaded_flags_.size() <= static_cast<size_t>(index))
            loaded_flags_.resize(static_cast<size_t>(index) + 1, 0);
          loaded_flags_[static_cast<size_t>(index)] |= kDisabled;
        }
        reader.ReadListEnd();
      },
      [this](vcl::TWriter& writer) {
        writer.WriteListBegin();
        for (int i = 0; i < Count(); ++i)
          if (!ItemEnabled(i)) writer.WriteInteger(i);
        writer.WriteListEnd();
      },
      stored && std::any_of(flags_.begin(), flags_.end(), [](uint8_t f) { return f & kDisabled; }));
}

void TZKTCheckListBox::Loaded() {
  TZKTExtListBox::Loaded();
  // The moved-from vector is cleared so it is empty whatever the move left in it.
  const std::vector<uint8_t> loaded = std::move(loaded_flags_);
  loaded_flags_.clear();
  // Entries past the loaded lines are dropped; SetLineFlags starts the tracking at the first
  // non-default line.
  for (size_t i = 0; i < loaded.size() && i < static_cast<size_t>(Count()); ++i)
    SetLineFlags(static_cast<int>(i), loaded[i]);
}

}  // namespace zkt
