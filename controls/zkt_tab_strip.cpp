/*
 * Lays out, paints and drives a tab strip whose tabs live in an owned collection. LayoutTabs is a
 * pure function from measured tab lengths and settings to tab, strip, page and arrow rectangles.
 * The strip caches its result in layout_, and LayoutChanged drops the cache, realigning children
 * when the page rectangle moves. Item setters reach TabsChanged through the collection's Update,
 * while Notify adjusts tab_index_ as items leave, using -2 to mark a deleted active tab. Mouse,
 * key and accelerator input go through UserSelect and CloseTab, which fire events and watch
 * liveness because handlers may free the strip.
 */
#include "controls/zkt_tab_strip.h"

#include <algorithm>

#include "controls/zkt_face_controller.h"
#include "core/zkt_fill.h"
#include "platform/base/format.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/graphics/text/prefix_text.h"
#include "platform/ui/messages.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

using vcl::String;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTTabItem, vcl::TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTTabItems, vcl::TOwnedCollection)
VCL_IMPLEMENT_CLASS(TZKTCustomTabStrip, TZKTCustomControl)
VCL_IMPLEMENT_CLASS(TZKTTabControl, TZKTCustomTabStrip)

namespace {
// Caption margin inside a tab, the picture's gap and the close glyph's square.
constexpr int kTabMargin = 6;
constexpr int kImageGap = 4;
constexpr int kCloseSize = 11;
constexpr int kCloseGap = 4;
// The first tab of tsTabs starts this far in, so the raised active tab fits.
constexpr int kStripIndent = 2;

// Builds the same out-of-bounds list message a list uses, with the bad index in it.
[[noreturn]] void IndexError(int index) {
  throw vcl::EListError(vcl::Format(u"List index out of bounds (%d)", {index}));
}
}  // namespace

VCL_PUBLISH(TZKTTabItem, p) {
  using I = TZKTTabItem;
  p.Str(u"Caption", &I::Caption, &I::SetCaption);
  p.Bool(u"Closable", &I::Closable, &I::SetClosable).Default(false);
  p.Bool(u"Enabled", &I::Enabled, &I::SetEnabled).Default(true);
  p.Int(u"ImageIndex", &I::ImageIndex, &I::SetImageIndex).Default(-1);
  p.Bool(u"Visible", &I::Visible, &I::SetVisible).Default(true);
}

VCL_PUBLISH(TZKTTabControl, p) {
  using T = TZKTTabControl;
  p.Object(u"ActiveTabFill", &T::ActiveTabFill);
  // Color is written to a form file only when IsColorStored agrees, on top of its default.
  p.Color(u"Color", &T::Color, &T::SetColor).Default(vcl::clBtnFace).Stored(&T::IsColorStored);
  p.Reference(u"FaceController", &T::FaceController, &T::SetFaceController);
  p.Bool(u"HotTrack", &T::HotTrack, &T::SetHotTrack).Default(false);
  p.Reference(u"Images", &T::ImageList, &T::SetImageList);
  p.Int(u"MaxTabWidth", &T::MaxTabWidth, &T::SetMaxTabWidth).Default(0);
  p.Bool(u"MultiLine", &T::MultiLine, &T::SetMultiLine).Default(false);
  p.Object(u"TabFill", &T::TabFill);
  p.Int(u"TabIndex", &T::TabIndex, &T::SetTabIndex).Default(-1);
  p.Enum(u"TabPosition", &T::TabPosition, &T::SetTabPosition).Default(tpTop);
  p.Object(u"Tabs", &T::Tabs);
  p.Enum(u"TabStyle", &T::TabStyle, &T::SetTabStyle).Default(tsTabs);
  p.Int(u"TabWidth", &T::TabWidth, &T::SetTabWidth).Default(0);
  p.Bool(u"ThemeGlobalMode", &T::ThemeGlobalMode, &T::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &T::ThemeMode, &T::SetThemeMode).Default(ttmPlatform);
  p.Event<TZKTTabChangingEvent>(u"OnChanging", &T::OnChanging);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &T::OnChange);
  p.Event<TZKTCloseTabEvent>(u"OnCloseTab", &T::OnCloseTab);
  p.Event<TZKTDrawTabEvent>(u"OnDrawTab", &T::OnDrawTab);
}

// ---- Layout ----

TZKTTabLayout LayoutTabs(const TZKTTabLayoutInput& in) {
  // Every tab gets an entry. A hidden tab keeps row -1 and an empty rect, and a scrolled-off tab
  // keeps row 0 and an empty rect; later steps and callers skip both by these marks.
  TZKTTabLayout out;
  const int count = static_cast<int>(in.Lengths.size());
  out.Rects.assign(count, TRect{});
  out.Row.assign(count, -1);
  const bool vertical = in.Position == tpLeft || in.Position == tpRight;
  // extent is the strip's length along its own direction: height for side tabs, width otherwise,
  // with negative sizes counted as 0.
  const int extent = std::max(0, vertical ? in.Height : in.Width);
  const bool tabs = in.Style == tsTabs;
  const int gap = tabs ? 0 : kTabButtonGap;
  const int indent = tabs ? kStripIndent : 0;
  // Visible may be shorter than Lengths; tabs past its end count as visible.
  const auto visible = [&](int i) {
    return i < static_cast<int>(in.Visible.size()) ? static_cast<bool>(in.Visible[i]) : true;
  };
  // A fixed TabWidth replaces each natural length, MaxTabWidth caps it, and no tab is shorter than
  // 1. With TabWidth 0, MaxTabWidth 80 and a natural 120 the tab is 80.
  const auto length = [&](int i) {
    int l = in.TabWidth > 0 ? in.TabWidth : in.Lengths[i];
    if (in.MaxTabWidth > 0) l = std::min(l, in.MaxTabWidth);
    return std::max(1, l);
  };

  // Positions along the strip, row by row, and what stretching adds to each tab.
  std::vector<int> along(count, 0);
  std::vector<int> stretch(count, 0);
  std::vector<int> shown;
  shown.reserve(count);
  for (int i = 0; i < count; ++i)
    if (visible(i)) shown.push_back(i);
  int rows = shown.empty() ? 0 : 1;
  // A tab starts a new row when it would pass extent minus indent, but the first tab of a row is
  // placed even when it alone is too long. With extent 200, indent 2, gap 0 and three tabs of 90,
  // they go at 2 and 92, then 182 + 90 > 198 starts row 1 at 2.
  if (in.MultiLine) {
    std::vector<int> rowStart;  // index into shown of each row's first tab
    int pos = indent;
    for (size_t k = 0; k < shown.size(); ++k) {
      const int i = shown[k];
      const int l = length(i);
      if (k == 0) {
        rowStart.push_back(0);
      } else if (pos + l > extent - indent) {
        rowStart.push_back(static_cast<int>(k));
        pos = indent;
      }
      along[i] = pos;
      out.Row[i] = static_cast<int>(rowStart.size()) - 1;
      pos += l + gap;
    }
    rows = static_cast<int>(rowStart.size());
    // On many rows tabs stretch each row across the strip.
    if (tabs && rows > 1) {
      rowStart.push_back(static_cast<int>(shown.size()));
      for (int r = 0; r < rows; ++r) {
        const int first = rowStart[r], end = rowStart[r + 1];
        const int last = shown[end - 1];
        // used ends at the row's last tab, so spare is what is left before the far indent.
        const int used = along[last] + length(last);
        const int spare = std::max(0, extent - indent - used);
        const int n = end - first;
        int shift = 0;
        for (int k = first; k < end; ++k) {
          const int extra = spare / n + (k - first < spare % n ? 1 : 0);
          along[shown[k]] += shift;
          stretch[shown[k]] = extra;
          shift += extra;
        }
      }
    }
  } else {
    // One row; when it overflows the row scrolls and the arrows take its end.
    int total = indent;
    for (int i : shown) total += length(i) + gap;
    total -= shown.empty() ? 0 : gap;
    const int n = static_cast<int>(shown.size());
    out.Scrolling = total > extent && n > 1;
    int room = extent;
    if (out.Scrolling) {
      // The two arrows take 2 * ArrowSize at the strip's far end.
      room = std::max(0, extent - 2 * in.ArrowSize);
      // The largest offset whose tabs still fill the room from the right.
      int fill = indent, first = n;
      while (first > 0 && fill + length(shown[first - 1]) <= room) {
        fill += length(shown[first - 1]) + gap;
        --first;
      }
      out.MaxScrollOffset = std::min(first, n - 1);
      // The asked offset is clamped here, so callers may pass any value and read back the one
      // used.
      out.ScrollOffset = std::clamp(in.ScrollOffset, 0, out.MaxScrollOffset);
    }
    int pos = indent;
    for (int k = 0; k < n; ++k) {
      const int i = shown[k];
      out.Row[i] = 0;
      // Tabs before the offset are marked -1 and do not advance pos, so the offset-th shown tab
      // starts at the indent.
      if (k < out.ScrollOffset) {
        along[i] = -1;
        continue;
      }
      along[i] = pos;
      pos += length(i) + gap;
    }
    // Tabs beyond the room are not shown.
    for (int k = out.ScrollOffset; k < n; ++k)
      if (along[shown[k]] + length(shown[k]) > room && k > out.ScrollOffset) along[shown[k]] = -1;
  }
  out.Rows = rows;

  // Rows across the strip: tsTabs puts the active tab's row next to the page.
  const int th = in.RowThickness;
  // activeRow falls back to 0 when there is no active tab or the active one is hidden.
  const int activeRow = in.TabIndex >= 0 && in.TabIndex < count && out.Row[in.TabIndex] >= 0
                            ? out.Row[in.TabIndex]
                            : 0;
  const auto depthOf = [&](int row) {
    // 0 = the row farthest from the page.
    int order = row;
    // With several tsTabs rows the rows rotate so the active row gets the largest order, which
    // places it nearest the page. With 3 rows and active row 0, rows 1, 2, 0 get orders 0, 1, 2.
    if (tabs && rows > 1) order = (row - activeRow - 1 + 2 * rows) % rows;
    return order;
  };
  // The strip is all rows deep, plus kTabRaise for tsTabs, or plus one button gap for button
  // styles when any row exists.
  const int stripDepth =
      rows * th + (tabs ? kTabRaise : 0) + (rows > 0 && !tabs ? kTabButtonGap : 0);
  const int W = in.Width, H = in.Height;
  // For tpBottom depth counts up from the bottom edge and for tpRight in from the right; on the
  // sides the along axis runs down the control.
  const auto place = [&](int a0, int a1, int d0, int d1) -> TRect {
    // a: along the strip, d: depth from the control's edge.
    switch (in.Position) {
      case tpTop:
        return vcl::Rect(a0, d0, a1, d1);
      case tpBottom:
        return vcl::Rect(a0, H - d1, a1, H - d0);
      case tpLeft:
        return vcl::Rect(d0, a0, d1, a1);
      case tpRight:
        return vcl::Rect(W - d1, a0, W - d0, a1);
    }
    return {};
  };
  for (int i = 0; i < count; ++i) {
    if (out.Row[i] < 0 || along[i] < 0) continue;
    const int d0 = (tabs ? kTabRaise : 0) + depthOf(out.Row[i]) * th;
    out.Rects[i] = place(along[i], along[i] + length(i) + stretch[i], d0, d0 + th);
  }
  // The page runs from the strip's inner edge to the far edge, or covers the whole control when
  // there are no rows. A control too small gets its right and bottom pulled back to left and top,
  // giving an empty page rather than a reversed one.
  out.Strip = rows > 0 ? place(0, extent, 0, stripDepth) : TRect{};
  const int pageDepth = rows > 0 ? stripDepth : 0;
  out.Page = place(0, extent, pageDepth, vertical ? W : H);
  if (out.Page.Right < out.Page.Left) out.Page.Right = out.Page.Left;
  if (out.Page.Bottom < out.Page.Top) out.Page.Bottom = out.Page.Top;
  if (out.Scrolling) {
    // The arrows sit at the page-side end of the single row's band, no thicker than the row.
    const int d0 = (tabs ? kTabRaise : 0) + std::max(0, th - in.ArrowSize);
    const int d1 = d0 + std::min(th, in.ArrowSize);
    out.ArrowBack = place(extent - 2 * in.ArrowSize, extent - in.ArrowSize, d0, d1);
    out.ArrowForward = place(extent - in.ArrowSize, extent, d0, d1);
  }
  return out;
}

// ---- Tabs ----

TZKTTabItem::TZKTTabItem(vcl::TCollection* collection) : vcl::TCollectionItem(collection) {
  // The collection heard of the item before it was a tab; now it is one.
  Changed(true);
}

void TZKTTabItem::SetCaption(const String& value) {
  // Each setter returns early on an unchanged value, so no change is reported. Enabled passes
  // false to Changed; the setters that affect size or visibility pass true.
  if (caption_ == value) return;
  caption_ = value;
  Changed(true);
}

void TZKTTabItem::SetImageIndex(int value) {
  if (image_index_ == value) return;
  image_index_ = value;
  Changed(true);
}

void TZKTTabItem::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Changed(false);
}

void TZKTTabItem::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  Changed(true);
}

void TZKTTabItem::SetClosable(bool value) {
  if (closable_ == value) return;
  closable_ = value;
  Changed(true);
}

void TZKTTabItem::Assign(const vcl::TPersistent* source) {
  // Copies all five fields directly and reports a single change; any other source goes to the base
  // class.
  if (const auto* other = dynamic_cast<const TZKTTabItem*>(source)) {
    caption_ = other->caption_;
    image_index_ = other->image_index_;
    enabled_ = other->enabled_;
    visible_ = other->visible_;
    closable_ = other->closable_;
    Changed(true);
    return;
  }
  vcl::TCollectionItem::Assign(source);
}

TZKTTabItems::TZKTTabItems(TZKTCustomTabStrip* strip)
    : vcl::TOwnedCollection(strip, TZKTTabItem::StaticClassInfo()), strip_(strip) {}

TZKTTabItem* TZKTTabItems::Add(const String& caption) {
  // The item is added first and captioned after, so the caption reaches TabsChanged like any other
  // edit.
  TZKTTabItem* item = Add();
  item->SetCaption(caption);
  return item;
}

void TZKTTabItems::Update(vcl::TCollectionItem* item) {
  vcl::TOwnedCollection::Update(item);
  // adding_, set by Notify, skips exactly one Update, the one that arrives for an item just added.
  // The item's own Changed from its constructor then reaches TabsChanged.
  if (adding_) {
    adding_ = false;
    return;
  }
  if (strip_ != nullptr) strip_->TabsChanged();
}

void TZKTTabItems::Notify(vcl::TCollectionItem* item, vcl::TCollectionNotification action) {
  vcl::TOwnedCollection::Notify(item, action);
  // A new item is not a tab yet: its own constructor reports it.
  if (action == vcl::cnAdded) {
    // Inside an update block the flag stays false, so the single Update at the end of the block is
    // not skipped.
    adding_ = UpdateCount() == 0;
    return;
  }
  // A tab leaving before or at the active one moves the index; Update follows.
  if (strip_ == nullptr || action != vcl::cnExtracting) return;
  const int index = item->Index();
  int& active = strip_->tab_index_;
  // With active tab 3, extracting tab 1 makes it 2. Extracting tab 3 parks the index at -2 and
  // keeps 3 in loaded_index_, which TabsChanged then settles to the nearest visible tab from 3
  // onward, else before it.
  if (index < active) {
    --active;
  } else if (index == active) {
    active = -2;  // settled by TabsChanged once the item is gone
    strip_->loaded_index_ = index;
  }
}

// ---- The strip ----

TZKTCustomTabStrip::TZKTCustomTabStrip(vcl::TComponent* owner)
    : TZKTCustomControl(owner),
      tabs_(std::make_unique<TZKTTabItems>(this)),
      tab_fill_(std::make_unique<TZKTFillObject>()),
      active_fill_(std::make_unique<TZKTFillObject>()) {
  // No fill: the look's own face.
  tab_fill_->SetStyle(sfNone);
  active_fill_->SetStyle(sfNone);
  // Any change to either fill repaints the strip.
  tab_fill_->SetOnChange([this](vcl::TObject*) { Invalidate(); });
  active_fill_->SetOnChange([this](vcl::TObject*) { Invalidate(); });
  // csAcceptsControls lets child controls be placed on the strip's page.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csAcceptsControls, vcl::csOpaque});
  SetColor(vcl::clBtnFace);
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
}

TZKTCustomTabStrip::~TZKTCustomTabStrip() {
  Destroying();
  EndLiveness();
  tabs_->Detach();
  // The fill handlers are cleared so a later change of a fill does not call Invalidate on the
  // strip being destroyed.
  tab_fill_->SetOnChange(nullptr);
  active_fill_->SetOnChange(nullptr);
}

void TZKTCustomTabStrip::SetTabs(const TZKTTabItems* value) {
  // The strip keeps ownership of tabs and fills; these setters copy into the objects it owns.
  tabs_->Assign(value);
}

void TZKTCustomTabStrip::SetTabFill(const TZKTFillObject* value) {
  tab_fill_->Assign(value);
}

void TZKTCustomTabStrip::SetActiveTabFill(const TZKTFillObject* value) {
  active_fill_->Assign(value);
}

bool TZKTCustomTabStrip::Selectable(int index) const {
  // Only a visible, enabled tab within range can be chosen by the user.
  if (index < 0 || index >= tabs_->Count()) return false;
  const TZKTTabItem& tab = *tabs_->Items(index);
  return tab.Visible() && tab.Enabled();
}

int TZKTCustomTabStrip::NearestVisible(int index) const {
  const int count = tabs_->Count();
  if (count == 0) return -1;
  // Searches forward from the clamped index first, then backward. With five tabs and only tab 1
  // visible, index 3 gives 1; an index past the end starts at the last tab.
  index = std::clamp(index, 0, count - 1);
  for (int i = index; i < count; ++i)
    if (tabs_->Items(i)->Visible()) return i;
  for (int i = index - 1; i >= 0; --i)
    if (tabs_->Items(i)->Visible()) return i;
  return -1;
}

void TZKTCustomTabStrip::StoreTabIndex(int value) {
  // Negative values mean no tab; others settle on the nearest visible tab, which may differ from
  // value. The layout is dropped before ScrollIntoView so it sees the new active tab, and
  // TabIndexChanged runs only when the settled index differs.
  const int settled = value < 0 ? -1 : NearestVisible(value);
  const bool changed = settled != tab_index_;
  tab_index_ = settled;
  LayoutChanged();
  if (!ComponentState().Contains(vcl::csLoading)) ScrollIntoView(settled);
  if (changed) TabIndexChanged();
}

void TZKTCustomTabStrip::SetTabIndex(int value) {
  // While loading, the value is held in loaded_index_ without any range check, since the tabs may
  // be read later. Otherwise only -1 to Count() - 1 is accepted and anything else throws.
  if (ComponentState().Contains(vcl::csLoading)) {
    // Read from a form file: settled once the tabs are there too.
    loaded_index_ = value;
    return;
  }
  if (value < -1 || value >= tabs_->Count()) IndexError(value);
  StoreTabIndex(value);
}

void TZKTCustomTabStrip::Loaded() {
  TZKTCustomControl::Loaded();
  // Takes the held value, else a tab_index_ set while loading, capped to the last tab. tab_index_
  // is reset to -1 first so StoreTabIndex reports a change; with no tabs the result is -1.
  if (loaded_index_ != -1 || tab_index_ != -1) {
    const int wanted = loaded_index_ != -1 ? loaded_index_ : tab_index_;
    loaded_index_ = -1;
    tab_index_ = -1;
    StoreTabIndex(wanted < 0 ? -1 : std::min(wanted, tabs_->Count() - 1));
  }
}

void TZKTCustomTabStrip::TabsChanged() {
  // -2 comes from Notify when the active tab is extracted; loaded_index_ then holds its old index.
  if (tab_index_ == -2) {
    // The active tab was deleted: the one now in its place, else the one before.
    tab_index_ = -1;
    const int wanted = loaded_index_;
    loaded_index_ = -1;
    StoreTabIndex(wanted);
    return;
  }
  if (ComponentState().Contains(vcl::csLoading)) {
    LayoutChanged();
    return;
  }
  // An index past the end shrinks to the last tab, or to -1 when no tabs remain, without firing
  // TabIndexChanged.
  if (tab_index_ >= tabs_->Count()) tab_index_ = tabs_->Count() - 1;
  // A hidden active tab hands over.
  if (tab_index_ >= 0 && !tabs_->Items(tab_index_)->Visible())
    StoreTabIndex(tab_index_);
  else
    LayoutChanged();
}

void TZKTCustomTabStrip::SetTabPosition(TZKTTabPosition value) {
  if (position_ == value) return;
  position_ = value;
  LayoutChanged();
}

void TZKTCustomTabStrip::SetTabStyle(TZKTTabStyle value) {
  if (style_ == value) return;
  style_ = value;
  LayoutChanged();
}

void TZKTCustomTabStrip::SetMultiLine(bool value) {
  if (multi_line_ == value) return;
  multi_line_ = value;
  LayoutChanged();
}

void TZKTCustomTabStrip::SetTabWidth(int value) {
  value = std::max(0, value);
  if (tab_width_ == value) return;
  tab_width_ = value;
  LayoutChanged();
}

void TZKTCustomTabStrip::SetMaxTabWidth(int value) {
  value = std::max(0, value);
  if (max_tab_width_ == value) return;
  max_tab_width_ = value;
  LayoutChanged();
}

void TZKTCustomTabStrip::SetScrollOffset(int value) {
  value = std::max(0, value);
  if (scroll_offset_ == value) return;
  scroll_offset_ = value;
  LayoutChanged();
  // The layout clamps the offset, so scroll_offset_ takes back the value it used: asking for 9
  // with a maximum of 2 stores 2.
  scroll_offset_ = Layout().ScrollOffset;
}

void TZKTCustomTabStrip::LayoutChanged() {
  // A cache that was not valid counts as an empty page before. Only a moved page realigns
  // children, and while loading no layout is computed here.
  const vcl::TRect before = layout_valid_ ? layout_.Page : TRect{};
  layout_valid_ = false;
  if (!ComponentState().Contains(vcl::csLoading) && Layout().Page != before) Realign();
  Invalidate();
}

void TZKTCustomTabStrip::BoundsChanged(bool sized) {
  // Only a size change drops the cache; a move keeps it, since all rects are relative to the
  // control.
  if (sized) layout_valid_ = false;
  TZKTCustomControl::BoundsChanged(sized);
}

// The tallest of text (font height + 6), a picture (image height + 4) and, when any tab is
// closable, the close glyph (kCloseSize + 6 = 17). A font 13 pixels high with no images gives 19.
int TZKTCustomTabStrip::RowThickness() const {
  vcl::TFont font;
  font.Assign(Font());
  const int text = std::abs(font.Height()) + 6;
  int image = 0;
  if (ImageList() != nullptr) image = ImageList()->Height() + 4;
  int close = 0;
  for (int i = 0; i < tabs_->Count() && close == 0; ++i)
    if (tabs_->Items(i)->Closable()) close = kCloseSize + 6;
  return std::max({text, image, close});
}

int TZKTCustomTabStrip::NaturalLength(vcl::TCanvas& canvas, int index) const {
  const TZKTTabItem& tab = *tabs_->Items(index);
  // Measures the caption without its accelerator prefixes, plus a margin on each side, the picture
  // and its gap when there is one, and the close glyph and its gap.
  int l = 2 * kTabMargin + canvas.TextWidth(vcl::text::StripPrefixes(tab.Caption()).Text);
  if (ImageList() != nullptr && tab.ImageIndex() >= 0) l += ImageList()->Width() + kImageGap;
  if (tab.Closable()) l += kCloseSize + kCloseGap;
  return l;
}

const TZKTTabLayout& TZKTCustomTabStrip::Layout() const {
  if (layout_valid_) return layout_;
  TZKTTabLayoutInput in;
  // Tabs are measured on a 1×1 bitmap carrying the control's font, so no window canvas is needed.
  // Hidden tabs get length 0 and LayoutTabs skips them; when ShowsTabs is false no tabs go in and
  // the page becomes the whole control.
  const int count = ShowsTabs() ? tabs_->Count() : 0;
  in.Lengths.resize(count);
  in.Visible.resize(count);
  vcl::TBitmap scratch(1, 1);
  scratch.Canvas()->Font()->Assign(Font());
  for (int i = 0; i < count; ++i) {
    in.Visible[i] = tabs_->Items(i)->Visible();
    in.Lengths[i] = in.Visible[i] ? NaturalLength(*scratch.Canvas(), i) : 0;
  }
  in.Width = Width();
  in.Height = Height();
  in.RowThickness = RowThickness();
  in.Position = position_;
  in.Style = style_;
  in.MultiLine = multi_line_;
  in.TabWidth = tab_width_;
  in.MaxTabWidth = max_tab_width_;
  in.TabIndex = tab_index_;
  in.ScrollOffset = scroll_offset_;
  // Arrows are 16 pixels at most, less on thinner rows.
  in.ArrowSize = std::min(16, in.RowThickness);
  layout_ = LayoutTabs(in);
  if (!ShowsTabs()) layout_.Page = vcl::Rect(0, 0, Width(), Height());
  // The page frame of tsTabs takes two pixels on each side.
  if (ShowsTabs() && style_ == tsTabs) layout_.Page = vcl::InflateRect(layout_.Page, -2, -2);
  // The inset can reverse a tiny page, so it is clamped again.
  if (layout_.Page.Right < layout_.Page.Left) layout_.Page.Right = layout_.Page.Left;
  if (layout_.Page.Bottom < layout_.Page.Top) layout_.Page.Bottom = layout_.Page.Top;
  layout_valid_ = true;
  return layout_;
}

void TZKTCustomTabStrip::AdjustClientRect(vcl::TRect& rect) {
  // The rect that children are aligned in comes from DisplayRect.
  rect = DisplayRect();
}

int TZKTCustomTabStrip::IndexOfTabAt(int x, int y) const {
  const TZKTTabLayout& l = Layout();
  const vcl::TPoint p{x, y};
  // Arrow areas take precedence over tabs; hidden and scrolled-off tabs have empty rects and never
  // match.
  if (l.Scrolling && (l.ArrowBack.Contains(p) || l.ArrowForward.Contains(p))) return -1;
  for (int i = 0; i < static_cast<int>(l.Rects.size()); ++i)
    if (!l.Rects[i].IsEmpty() && l.Rects[i].Contains(p)) return i;
  return -1;
}

TRect TZKTCustomTabStrip::CloseRect(int index) const {
  const TZKTTabLayout& l = Layout();
  if (index < 0 || index >= static_cast<int>(l.Rects.size())) return {};
  if (!tabs_->Items(index)->Closable() || l.Rects[index].IsEmpty()) return {};
  const TRect r = l.Rects[index];
  if (Vertical()) {
    const int cx = (r.Left + r.Right - kCloseSize) / 2;
    // Side captions run upwards on the left and downwards on the right: the glyph ends them.
    const int cy =
        position_ == tpLeft ? r.Top + kTabMargin - 2 : r.Bottom - kTabMargin + 2 - kCloseSize;
    return vcl::Bounds(cx, cy, kCloseSize, kCloseSize);
  }
  // The glyph is centred across the tab and ends kTabMargin - 2 before the tab's end. For a top
  // tab spanning 0 to 100 its left is 100 - 6 + 2 - 11 = 85.
  const int cy = (r.Top + r.Bottom - kCloseSize) / 2;
  return vcl::Bounds(r.Right - kTabMargin + 2 - kCloseSize, cy, kCloseSize, kCloseSize);
}

bool TZKTCustomTabStrip::UserSelect(int index) {
  // Returns true only when the tab ends up active and the strip still exists. An already active
  // tab returns true without events, and OnChanging can veto through allow.
  if (!Selectable(index)) return false;
  if (index == tab_index_) return true;
  bool allow = true;
  if (!FireEvent(OnChanging, this, index, allow)) return false;
  if (!allow) return false;
  // A handler may have removed or hidden the tab meanwhile.
  if (!Selectable(index)) return false;
  // Showing the new page may move the focus, whose handlers may free the strip.
  const vcl::TLiveness::TWatch alive = Watch();
  StoreTabIndex(index);
  if (!alive) return false;
  return FireEvent(OnChange, this);
}

void TZKTCustomTabStrip::ScrollIntoView(int index) {
  const TZKTTabLayout& l = Layout();
  if (index < 0 || index >= static_cast<int>(l.Rects.size())) return;
  if (!l.Scrolling || !l.Rects[index].IsEmpty()) return;
  // k is the tab's place among visible tabs. Before the offset, the offset jumps straight to it;
  // otherwise the offset steps up one at a time until the tab gets a rect or the maximum is
  // reached.
  int k = 0;
  for (int i = 0; i < index; ++i) k += tabs_->Items(i)->Visible() ? 1 : 0;
  if (k < l.ScrollOffset) return SetScrollOffset(k);
  for (int offset = l.ScrollOffset + 1; offset <= l.MaxScrollOffset; ++offset) {
    SetScrollOffset(offset);
    if (!Layout().Rects[index].IsEmpty()) return;
  }
}

bool TZKTCustomTabStrip::SelectNextTab(bool forward) {
  const int count = tabs_->Count();
  if (count == 0) return false;
  int i = tab_index_;
  for (int step = 0; step < count; ++step) {
    // Wraps around: from -1, forward starts at 0 and backward at the last tab. Returns false when
    // the only choosable tab is the active one.
    i = forward ? (i + 1) % count : (i <= 0 ? count - 1 : i - 1);
    if (Selectable(i)) return i != tab_index_ && UserSelect(i);
  }
  return false;
}

bool TZKTCustomTabStrip::CloseTab(int index) {
  // Hidden or disabled tabs can still be closed here. The handler may delete tabs itself, hence
  // the recheck of index against Count().
  if (index < 0 || index >= tabs_->Count() || !tabs_->Items(index)->Closable()) return false;
  bool canClose = true;
  if (!FireEvent(OnCloseTab, this, index, canClose)) return false;
  if (!canClose || index >= tabs_->Count()) return false;
  const vcl::TLiveness::TWatch alive = Watch();
  DoCloseTab(index);
  return static_cast<bool>(alive);
}

void TZKTCustomTabStrip::DoCloseTab(int index) {
  // Deleting sends the collection notifications that move tab_index_.
  tabs_->Delete(index);
}

// ---- Input ----

void TZKTCustomTabStrip::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  // The base handler may run user code that frees the strip, so each later step checks the watch
  // first.
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomControl::MouseDown(button, shift, x, y);
  if (!alive || !ShowsTabs()) return;
  const TZKTTabLayout& l = Layout();
  const vcl::TPoint p{x, y};
  // An arrow click scrolls by one tab and does nothing else.
  if (button == vcl::mbLeft && l.Scrolling) {
    if (l.ArrowBack.Contains(p)) return SetScrollOffset(scroll_offset_ - 1);
    if (l.ArrowForward.Contains(p)) return SetScrollOffset(scroll_offset_ + 1);
  }
  const int index = IndexOfTabAt(x, y);
  if (index < 0) return;
  // A middle click closes the closable tab under the pointer without taking focus.
  if (button == vcl::mbMiddle) {
    CloseTab(index);
    return;
  }
  if (button != vcl::mbLeft) return;
  if (CloseRect(index).Contains(p)) {
    CloseTab(index);
    return;
  }
  // Focus is taken first, and its handlers may free the strip.
  if (CanFocus() && !Focused()) {
    SetFocus();
    if (!alive) return;
  }
  UserSelect(index);
}

void TZKTCustomTabStrip::MouseMove(vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomControl::MouseMove(shift, x, y);
  if (!alive || !hot_track_) return;
  const int hot = IndexOfTabAt(x, y);
  // Repaints only when the tab under the pointer changes; -1 means none.
  if (hot != hot_index_) {
    hot_index_ = hot;
    Invalidate();
  }
}

void TZKTCustomTabStrip::MouseExit() {
  TZKTCustomControl::MouseExit();
  if (hot_index_ != -1) {
    hot_index_ = -1;
    Invalidate();
  }
}

void TZKTCustomTabStrip::DoEnter() {
  // Repaints the focus look only when the strip outlives the base handler.
  if (!Survives([this] { TZKTCustomControl::DoEnter(); })) return;
  Invalidate();
}

void TZKTCustomTabStrip::DoExit() {
  if (!Survives([this] { TZKTCustomControl::DoExit(); })) return;
  Invalidate();
}

bool TZKTCustomTabStrip::DoMouseWheel(vcl::TShiftState shift, int wheelDelta,
                                      vcl::TPoint mousePos) {
  const vcl::TLiveness::TWatch alive = Watch();
  if (TZKTCustomControl::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
  // The wheel is claimed only while the row scrolls; a positive delta shows earlier tabs.
  if (!alive || !Layout().Scrolling || wheelDelta == 0) return false;
  // Away from the user shows the tabs before.
  SetScrollOffset(scroll_offset_ + (wheelDelta > 0 ? -1 : 1));
  return true;
}

void TZKTCustomTabStrip::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomControl::KeyDown(key, shift);
  // Ctrl and Alt combinations are left to ChildKey. Arrow keys skip tabs that cannot be chosen and
  // do not wrap; Home and End take the first and last choosable tab.
  if (!alive || key == 0 || !ShowsTabs() || shift.Contains(vcl::ssCtrl) ||
      shift.Contains(vcl::ssAlt))
    return;
  const int count = tabs_->Count();
  int target = -1;
  switch (key) {
    case vcl::VK_LEFT:
    case vcl::VK_UP:
      for (int i = tab_index_ - 1; i >= 0 && target < 0; --i)
        if (Selectable(i)) target = i;
      break;
    case vcl::VK_RIGHT:
    case vcl::VK_DOWN:
      for (int i = tab_index_ + 1; i < count && target < 0; ++i)
        if (Selectable(i)) target = i;
      break;
    case vcl::VK_HOME:
      for (int i = 0; i < count && target < 0; ++i)
        if (Selectable(i)) target = i;
      break;
    case vcl::VK_END:
      for (int i = count - 1; i >= 0 && target < 0; --i)
        if (Selectable(i)) target = i;
      break;
    default:
      return;
  }
  // A handled key is cleared even when no tab qualifies.
  key = 0;
  if (target >= 0) UserSelect(target);
}

bool TZKTCustomTabStrip::ChildKey(uint16_t key) {
  if (!ShowsTabs()) return false;
  const vcl::TShiftState shift = vcl::KeyboardStateToShiftState();
  // Ctrl+Tab and Ctrl+Page Down step forward, Ctrl+Shift+Tab and Ctrl+Page Up back, with
  // wrap-around; the key is claimed even when no step happens.
  if (!shift.Contains(vcl::ssCtrl) || shift.Contains(vcl::ssAlt)) return false;
  switch (key) {
    case vcl::VK_TAB:
      SelectNextTab(!shift.Contains(vcl::ssShift));
      return true;
    case vcl::VK_NEXT:
      SelectNextTab(true);
      return true;
    case vcl::VK_PRIOR:
      SelectNextTab(false);
      return true;
    default:
      return false;
  }
}

void TZKTCustomTabStrip::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::CM_CHILDKEY:
      if (ChildKey(static_cast<uint16_t>(message.WParam))) {
        message.Result = 1;
        return;
      }
      break;
    case vcl::CM_DIALOGCHAR:
      // Picks the first choosable tab whose caption has this character as its accelerator,
      // focusing the strip first if it can.
      if (ShowsTabs() && Showing()) {
        const auto ch = static_cast<char16_t>(message.WParam);
        for (int i = 0; i < tabs_->Count(); ++i) {
          if (!Selectable(i) || !vcl::IsAccel(ch, tabs_->Items(i)->Caption())) continue;
          message.Result = 1;
          if (CanFocus() && !Focused()) {
            const vcl::TLiveness::TWatch alive = Watch();
            SetFocus();
            if (!alive) return;
          }
          UserSelect(i);
          return;
        }
      }
      break;
    case vcl::WM_GETDLGCODE:
      // Asks the dialog to pass arrow keys to the strip instead of moving focus.
      message.Result = vcl::DLGC_WANTARROWS;
      return;
    case vcl::CM_FONTCHANGED:
      // The cache is dropped before the base handler, and the layout is rebuilt after it once the
      // new font is in place.
      layout_valid_ = false;
      break;
    default:
      break;
  }
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomControl::Dispatch(message);
  if (alive && message.Msg == vcl::CM_FONTCHANGED) LayoutChanged();
}

// ---- Painting ----

void TZKTCustomTabStrip::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  const bool themed = IsThemed();
  PaintBackground(canvas);
  if (!ShowsTabs()) return;
  PaintFrame(canvas, themed);
  const TZKTTabLayout& l = Layout();
  const vcl::TLiveness::TWatch alive = Watch();
  // Inactive tabs are painted first. An OnDrawTab handler may free the strip, hence the watch
  // after each tab.
  for (int i = 0; i < static_cast<int>(l.Rects.size()); ++i) {
    if (i == tab_index_ || l.Rects[i].IsEmpty()) continue;
    PaintTab(canvas, i, themed);
    if (!alive) return;
  }
  // The active tab last: it stands over its neighbours.
  if (tab_index_ >= 0 && tab_index_ < static_cast<int>(l.Rects.size()) &&
      !l.Rects[tab_index_].IsEmpty())
    PaintTab(canvas, tab_index_, themed);
  if (!alive) return;
  PaintArrows(canvas, themed);
}

void TZKTCustomTabStrip::PaintFrame(vcl::TCanvas& canvas, bool themed) {
  if (style_ != tsTabs) return;
  // Only tsTabs has a page frame, drawn two pixels outside the page to match the inset taken in
  // Layout.
  const TRect frame = vcl::InflateRect(Layout().Page, 2, 2);
  if (frame.IsEmpty()) return;
  if (themed) {
    vcl::ThemeServices().DrawElement(canvas, {vcl::TThemedPart::TabPane}, frame);
    return;
  }
  TRect r = frame;
  canvas.DrawEdge(r, vcl::EDGE_RAISED, vcl::BF_RECT);
}

void TZKTCustomTabStrip::PaintTab(vcl::TCanvas& canvas, int index, bool themed) {
  const TZKTTabItem& tab = *tabs_->Items(index);
  const bool active = index == tab_index_;
  const bool hot = hot_track_ && index == hot_index_;
  TRect r = Layout().Rects[index];
  // content keeps the laid-out rect for text, glyph and focus, while r may grow for the active
  // tsTabs tab.
  const TRect content = r;
  if (style_ == tsTabs) {
    // The active tab stands out towards the strip's edge and its sides, and its page-side
    // edge opens into the page frame.
    if (active) {
      r = vcl::InflateRect(r, kTabRaise, 0);
      if (Vertical()) r = vcl::InflateRect(Layout().Rects[index], 0, kTabRaise);
      switch (position_) {
        // The page-side reach covers both lines of the page frame, joining tab and page.
        case tpTop:
          r.Top -= kTabRaise, r.Bottom += kTabRaise;
          break;
        case tpBottom:
          r.Bottom += kTabRaise, r.Top -= kTabRaise;
          break;
        case tpLeft:
          r.Left -= kTabRaise, r.Right += kTabRaise;
          break;
        case tpRight:
          r.Right += kTabRaise, r.Left -= kTabRaise;
          break;
      }
    }
    if (themed) {
      using P = vcl::TThemedPart;
      vcl::TThemedElementDetails d{position_ == tpTop      ? P::TabItem
                                   : position_ == tpBottom ? P::TabItemBottom
                                   : position_ == tpLeft   ? P::TabItemLeft
                                                           : P::TabItemRight};
      d.State = !tab.Enabled() ? vcl::TThemedState::Disabled
                : active       ? vcl::TThemedState::Pressed
                : hot          ? vcl::TThemedState::Hot
                               : vcl::TThemedState::Normal;
      vcl::ThemeServices().DrawElement(canvas, d, r);
    } else {
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Brush()->SetColor(Color());
      canvas.FillRect(r);
      TRect edge = r;
      // open lists the three edges away from the page, so the page-side edge is not drawn.
      const unsigned open = position_ == tpTop      ? vcl::BF_LEFT | vcl::BF_TOP | vcl::BF_RIGHT
                            : position_ == tpBottom ? vcl::BF_LEFT | vcl::BF_BOTTOM | vcl::BF_RIGHT
                            : position_ == tpLeft   ? vcl::BF_LEFT | vcl::BF_TOP | vcl::BF_BOTTOM
                                                    : vcl::BF_RIGHT | vcl::BF_TOP | vcl::BF_BOTTOM;
      canvas.DrawEdge(edge, vcl::EDGE_RAISED, open);
    }
  } else {
    // tsFlatButtons draw as tool buttons, checked when active; the other button style draws as
    // push buttons, the active one sunken and lighter.
    const bool flat = style_ == tsFlatButtons;
    if (themed) {
      vcl::TThemedElementDetails d{vcl::TThemedPart::ToolButton};
      if (!flat) d.Part = vcl::TThemedPart::PushButton;
      d.State = !tab.Enabled() ? vcl::TThemedState::Disabled
                : active       ? vcl::TThemedState::Pressed
                : hot          ? vcl::TThemedState::Hot
                               : vcl::TThemedState::Normal;
      if (active && flat) d.Check = vcl::TThemedCheck::Checked;
      vcl::ThemeServices().DrawElement(canvas, d, r);
    } else {
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Brush()->SetColor(active && !flat ? vcl::clBtnHighlight : Color());
      canvas.FillRect(r);
      TRect edge = r;
      if (active)
        canvas.DrawEdge(edge, flat ? vcl::BDR_SUNKENOUTER : vcl::EDGE_SUNKEN, vcl::BF_RECT);
      else if (!flat)
        canvas.DrawEdge(edge, vcl::EDGE_RAISED, vcl::BF_RECT);
      else if (hot)
        canvas.DrawEdge(edge, vcl::BDR_RAISEDINNER, vcl::BF_RECT);
    }
  }
  // The fills go inside the frame.
  const TZKTFillObject& fill = active ? *active_fill_ : *tab_fill_;
  // Fills are painted two pixels inside the tab shape, over the face.
  if (fill.Style() != sfNone) fill.ClipFill(canvas, vcl::InflateRect(r, -2, -2), Color(), 0);

  // With a handler set, the handler draws caption, picture, close glyph and focus itself; the
  // strip draws none of them.
  if (OnDrawTab) {
    FireEvent(OnDrawTab, this, &canvas, index, content, active);
    return;
  }
  TRect text = vcl::InflateRect(content, 0, 0);
  canvas.Font()->Assign(Font());
  canvas.Font()->SetColor(!tab.Enabled()   ? vcl::clGrayText
                          : hot && !active ? vcl::clHotLight
                          : themed ? vcl::ThemeServices().TextColor({vcl::TThemedPart::TabItem})
                                   : Font()->Color());
  canvas.Brush()->SetStyle(vcl::bsClear);
  const String caption = tab.Caption();
  vcl::TCustomImageList* images = ImageList();
  const bool picture = images != nullptr && tab.ImageIndex() >= 0;
  // The caption stops short of the close glyph's room.
  const int closeRoom = tab.Closable() ? kCloseSize + kCloseGap : 0;
  if (!Vertical()) {
    int x = text.Left + kTabMargin;
    if (picture) {
      images->Draw(canvas, x, (text.Top + text.Bottom - images->Height()) / 2, tab.ImageIndex(),
                   tab.Enabled());
      x += images->Width() + kImageGap;
    }
    TRect cap = vcl::Rect(x, text.Top, text.Right - kTabMargin - closeRoom, text.Bottom);
    canvas.DrawText(caption, cap,
                    vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_LEFT | vcl::DT_END_ELLIPSIS);
  } else {
    // Side captions turn: upwards on the left, downwards on the right.
    const bool up = position_ == tpLeft;
    const String shown = vcl::text::StripPrefixes(caption).Text;
    const int h = canvas.TextHeight(shown);
    canvas.IntersectClipRect(text);
    int along = up ? text.Bottom - kTabMargin : text.Top + kTabMargin;
    if (picture) {
      const int ix = (text.Left + text.Right - images->Width()) / 2;
      images->Draw(canvas, ix, up ? along - images->Height() : along, tab.ImageIndex(),
                   tab.Enabled());
      along += (up ? -1 : 1) * (images->Height() + kImageGap);
    }
    // Orientation is in tenths of a degree: 900 runs text upwards and 2700 downwards. It is reset
    // afterwards so later text is level.
    canvas.Font()->SetOrientation(up ? 900 : 2700);
    // Turned text extends sideways from its origin, so the origin is offset by the text height:
    // towards the left for upward text, towards the right for downward.
    if (up)
      canvas.TextOut((text.Left + text.Right - h) / 2, along, shown);
    else
      canvas.TextOut((text.Left + text.Right + h) / 2, along, shown);
    canvas.Font()->SetOrientation(0);
    canvas.SelectClipRegion(nullptr);
  }
  if (tab.Closable()) {
    const TRect c = CloseRect(index);
    canvas.Pen()->SetColor(tab.Enabled() ? Font()->Color() : vcl::clGrayText);
    // Two one-pixel diagonals side by side make a cross two pixels thick.
    for (int k = 0; k < 2; ++k) {
      canvas.MoveTo(c.Left + 2 + k, c.Top + 2);
      canvas.LineTo(c.Right - 2 + k, c.Bottom - 2);
      canvas.MoveTo(c.Right - 3 + k, c.Top + 2);
      canvas.LineTo(c.Left - 1 + k, c.Bottom - 2);
    }
  }
  if (active && Focused()) {
    // The focus rectangle sits three pixels inside the laid-out tab.
    TRect focus = vcl::InflateRect(content, -3, -3);
    canvas.DrawFocusRect(focus);
  }
}

void TZKTCustomTabStrip::PaintArrows(vcl::TCanvas& canvas, bool themed) {
  const TZKTTabLayout& l = Layout();
  if (!l.Scrolling) return;
  (void)themed;
  using P = vcl::TThemedPart;
  // The arrows are drawn through the theme in every case; each one shows as disabled at its end of
  // the offset range.
  const P back = Vertical() ? P::ScrollArrowUp : P::ScrollArrowLeft;
  const P forward = Vertical() ? P::ScrollArrowDown : P::ScrollArrowRight;
  vcl::TThemedElementDetails d{back};
  d.State = l.ScrollOffset > 0 ? vcl::TThemedState::Normal : vcl::TThemedState::Disabled;
  vcl::ThemeServices().DrawElement(canvas, d, l.ArrowBack);
  d.Part = forward;
  d.State =
      l.ScrollOffset < l.MaxScrollOffset ? vcl::TThemedState::Normal : vcl::TThemedState::Disabled;
  vcl::ThemeServices().DrawElement(canvas, d, l.ArrowForward);
}

TZKTTabControl::TZKTTabControl(vcl::TComponent* owner) : TZKTCustomTabStrip(owner) {}

}  // namespace zkt
