/*
 * Lays out and paints styled text through an HTML renderer and ties it to a text container.
 * Measure builds the default look from the host font and the container's Default style. The
 * renderer then asks for each class name through ResolveClass, which resolves the class's look,
 * caches it and gives it a tag. Painting looks that tag up again to draw fills and shadows. After
 * each layout the link runs are collected, so hover and keyboard focus can recolour them in place.
 * Changes of text, container or container content reach the host through changed_.
 */
#include "controls/zkt_text_object.h"

#include <algorithm>

#include "controls/zkt_html_paint.h"
#include "controls/zkt_html_render.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/text_engine.h"

namespace zkt {

namespace {

// Left and inherit map to the same renderer value; only centre and right differ.
int HTMLAlignment(TZKTTextStyleAlignment value) {
  switch (value) {
    case tsaCenter:
      return 1;
    case tsaRight:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

// Draws a run's fill behind it and its shadow under it, as the look of its class says.
class TZKTTextObject::TPaintTarget : public THTMLPaintTarget {
 public:
  TPaintTarget(vcl::TCanvas& canvas, const TZKTTextObject& owner, bool enabled)
      : THTMLPaintTarget(canvas), owner_(owner), enabled_(enabled) {}

  void Run(const TZKTHTMLItem& item, int x, int y, vcl::StringView text, vcl::TColor color,
           vcl::TColor bkColor) override {
    // Runs carry their class's tag; tag 0, or a tag outside the cache, falls back to the default
    // look.
    const TZKTTextLook& look = owner_.LookOfTag(item.FClassTag);
    vcl::TCanvas& canvas = Canvas();
    if (look.Fill != nullptr) {
      const vcl::TTextMetric metric = vcl::GetTextMetrics(*canvas.Font());
      // The fill box spans the run's width and the font's ascent to descent around the baseline y.
      const vcl::TRect box = vcl::Rect(
          x, y - metric.Ascent, x + vcl::TextWidth(*canvas.Font(), text), y + metric.Descent);
      look.Fill->FillCanvas(canvas, box, bkColor == vcl::clNone ? vcl::clWindow : bkColor);
      // Once the fill is painted, the run's own background is not painted again, so it cannot
      // cover the fill.
      bkColor = vcl::clNone;
    }
    // Disabled text gets no shadow. The shadow copy is drawn first, moved right and down by the
    // depth (a depth of 2 moves it 2 pixels each way), so the text lies on top of it.
    if (enabled_ && look.Shadow != nullptr) {
      const int depth = look.Shadow->Depth();
      Text(x + depth, y + depth, text, look.Shadow->Color(), vcl::clNone);
    }
    Text(x, y, text, color, bkColor);
  }

 private:
  const TZKTTextObject& owner_;
  bool enabled_;
};

TZKTTextObject::TZKTTextObject(vcl::TComponent& host, std::function<void()> changed)
    : host_(host),
      changed_(std::move(changed)),
      render_(std::make_unique<TZKTHTMLRender>()),
      link_(std::make_unique<TZKTChangeLink>()) {
  render_->SetDoubleBuffered(false);
  // Each class name in the text is resolved through the container's styles.
  render_->OnClassNeeded = [this](vcl::TObject*, const vcl::String& name, TZKTHTMLClassLook& look) {
    return ResolveClass(name, look);
  };
  // Pictures come from the container by name. Without a container the picture is left unchanged.
  render_->OnImageNeededEx = [this](vcl::TObject*, const vcl::String& src, vcl::TPicture* picture) {
    if (TZKTTextContainer* container = Container(); container != nullptr && picture != nullptr) {
      container->GetPicture(src, *picture);
    }
  };
  link_->SetOnChange([this](vcl::TObject*) { ContainerChanged(); });
}

// The host's free notification is left in place: other text objects of the same host (the
// lines of a list) may rely on it, and a notification about a container no longer held is
// ignored.
TZKTTextObject::~TZKTTextObject() {
  if (TZKTTextContainer* container = Container()) container->UnRegisterChanges(link_.get());
}

void TZKTTextObject::SetText(const vcl::String& value) {
  // Setting an equal text neither lays out again nor tells the host.
  if (value == text_) return;
  text_ = value;
  changed_();
}

TZKTTextContainer* TZKTTextObject::Container() const {
  // A container is reported only while the change link has a sender; otherwise the result is
  // nullptr.
  return link_->Sender() != nullptr ? container_ : nullptr;
}

void TZKTTextObject::SetContainer(TZKTTextContainer* value) {
  if (value == Container()) return;
  if (TZKTTextContainer* old = Container()) old->UnRegisterChanges(link_.get());
  container_ = value;
  if (value != nullptr) {
    value->RegisterChanges(link_.get());
    // The host, not this object, gets the free notification. The host must forward its
    // Notification here, so that container_ is cleared when the container is freed.
    value->FreeNotification(&host_);
  }
  changed_();
}

void TZKTTextObject::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  // Only the removal of the container held here matters; the host forwards notifications about
  // every component.
  if (operation != vcl::opRemove || component == nullptr || component != container_) return;
  if (link_->Sender() != nullptr) link_->Sender()->UnRegisterChanges(link_.get());
  container_ = nullptr;
  changed_();
}

void TZKTTextObject::ContainerChanged() {
  changed_();
}

// ---- Layout

vcl::TSize TZKTTextObject::Measure(const vcl::TFont& font, int width, bool wordWrap) {
  default_look_ = TZKTTextLook{};
  default_look_.TakeFont(font);
  // Class looks cached so far were built on the old default look, so they are dropped along with
  // their tags.
  class_looks_.clear();
  class_tags_.clear();
  const TZKTTextContainer* container = Container();
  // The container's Default style, when there is one, lies over the host font.
  if (container != nullptr) container->ResolveStyle(kZKTDefaultTextStyle, default_look_);

  TZKTHTMLData& data = *render_->Data();
  data.SetDefaultFont(default_look_.FontName);
  data.SetDefaultHeight(default_look_.FontHeight);
  data.SetDefaultStyle(default_look_.FontStyle);
  data.SetDefaultColor(default_look_.Color);
  data.SetDefaultBgColor(default_look_.BackColor);
  data.SetCharset(font.Charset());
  data.SetLinkColor(link_color_);
  data.SetLineGap(default_look_.LineSpacing);
  data.SetDefaultAlignment(HTMLAlignment(default_look_.Alignment));
  data.SetDefaultIndent(default_look_.Indent);
  // Wrapping needs a positive width; otherwise the text is laid out at the renderer's maximum
  // width.
  const bool wrap = wordWrap && width > 0;
  render_->PrepareText(text_, wrap ? width : kHTMLMaxSize, wrap);
  // Links are collected before hover and focus are checked, and indexes that no longer exist are
  // dropped before the colours are set.
  CollectLinks();
  if (hovered_ >= LinkCount()) hovered_ = -1;
  if (focused_ >= LinkCount()) focused_ = -1;
  ColourLinks();
  return Size();
}

vcl::TSize TZKTTextObject::Size() const {
  return render_->Data()->TextSize();
}

std::vector<int> TZKTTextObject::LineTops() const {
  const TZKTHTMLData& data = *render_->Data();
  std::vector<int> tops;
  int y = 0;
  for (int i = 0; i < data.ItemCount(); ++i) {
    const TZKTHTMLItem& item = *data.Item(i);
    if (!IsHTMLLineStart(item.FItemType)) continue;
    tops.push_back(y);
    y += item.FHeight + data.LineGap();
  }
  tops.push_back(y);
  return tops;
}

int TZKTTextObject::LineHeight() const {
  const std::vector<int> tops = LineTops();
  // With at least one line, the first line's step is used. With no lines, the default font's
  // height is measured. The result is never below 1.
  if (tops.size() >= 2) return std::max(tops[1] - tops[0], 1);
  vcl::TFont font;
  font.SetName(default_look_.FontName);
  font.SetHeight(default_look_.FontHeight);
  return std::max(vcl::GetTextMetrics(font).Height, 1);
}

const TZKTHTMLData& TZKTTextObject::Data() const {
  return *render_->Data();
}

vcl::String TZKTTextObject::PlainText() const {
  return render_->AsText();
}

bool TZKTTextObject::ResolveClass(const vcl::String& name, TZKTHTMLClassLook& look) {
  // Names are keyed without case. Tags start at 1, so tag 0 means no class and tag n picks
  // class_looks_[n - 1].
  auto [at, added] = class_tags_.try_emplace(vcl::LowerCase(name), 0);
  if (added) {
    // Each new class starts from the default look, so a style without a base takes that look.
    TZKTTextLook resolved = default_look_;
    if (const TZKTTextContainer* container = Container()) container->ResolveStyle(name, resolved);
    class_looks_.push_back(resolved);
    at->second = static_cast<int>(class_looks_.size());
  }
  const TZKTTextLook& resolved = class_looks_[static_cast<size_t>(at->second - 1)];
  look.FontName = resolved.FontName;
  look.FontHeight = resolved.FontHeight;
  look.FontStyle = resolved.FontStyle;
  look.Color = resolved.Color;
  look.BgColor = resolved.BackColor;
  look.Alignment = HTMLAlignment(resolved.Alignment);
  look.Indent = resolved.Indent;
  look.Tag = at->second;
  // Unknown names also succeed; they get the default look.
  return true;
}

const TZKTTextLook& TZKTTextObject::LookOfTag(int tag) const {
  if (tag <= 0 || tag > static_cast<int>(class_looks_.size())) return default_look_;
  return class_looks_[static_cast<size_t>(tag - 1)];
}

// ---- Painting

void TZKTTextObject::Draw(vcl::TCanvas& canvas, const vcl::TRect& rect, vcl::TPoint scroll,
                          bool enabled) const {
  TZKTHTMLPaintColors colors;
  if (!enabled) {
    // Texts are lightened away from black, as on the pack's other disabled texts.
    colors = {true, vcl::clGrayText, vcl::clNone, vcl::clNone, vcl::clNone, vcl::clBlack};
  }
  TPaintTarget target(canvas, *this, enabled);
  render_->PaintTo(target, scroll, rect, colors);
}

// ---- Links

void TZKTTextObject::CollectLinks() {
  links_.clear();
  const TZKTHTMLData& data = *render_->Data();
  TZKTHTMLItem* previous = nullptr;
  for (int i = 0; i < data.ItemCount(); ++i) {
    TZKTHTMLItem* item = data.Item(i);
    // Any item that is not a link ends the current link, so two runs to the same target with plain
    // text between them count as two links.
    if (!item->IsLink()) {
      previous = nullptr;
      continue;
    }
    // A link's runs follow one another, its soft breaks among them.
    if (previous == nullptr || previous->FLinkRef != item->FLinkRef) {
      links_.push_back({item->FLinkRef, {}, {}});
    }
    links_.back().runs.push_back(item);
    // The laid-out colours are kept for each run, so ColourLinks can restore them when hover or
    // focus moves away.
    links_.back().colours.emplace_back(item->FontColor, item->FontBgColor);
    previous = item;
  }
}

void TZKTTextObject::ColourLinks() {
  for (int i = 0; i < LinkCount(); ++i) {
    TLinkRuns& link = links_[static_cast<size_t>(i)];
    for (size_t r = 0; r < link.runs.size(); ++r) {
      TZKTHTMLItem& run = *link.runs[r];
      // Each run first gets its laid-out colours back. Focus then wins over hover.
      std::tie(run.FontColor, run.FontBgColor) = link.colours[r];
      if (i == focused_) {
        run.FontColor = vcl::clHighlightText;
        run.FontBgColor = vcl::clHighlight;
      } else if (i == hovered_ && hover_color_ != vcl::clNone) {
        run.FontColor = hover_color_;
      }
    }
  }
}

int TZKTTextObject::LinkIndexAt(vcl::TPoint point, const vcl::TRect& rect,
                                vcl::TPoint scroll) const {
  // The renderer finds the item under the point; its link index is found by searching each link's
  // runs.
  const TZKTHTMLItem* item = render_->ItemAt(point, scroll, rect);
  if (item == nullptr || !item->IsLink()) return -1;
  for (int i = 0; i < LinkCount(); ++i) {
    const auto& runs = links_[static_cast<size_t>(i)].runs;
    if (std::find(runs.begin(), runs.end(), item) != runs.end()) return i;
  }
  return -1;
}

bool TZKTTextObject::LinkAt(vcl::TPoint point, const vcl::TRect& rect, vcl::TPoint scroll,
                            vcl::String& href) const {
  const int index = LinkIndexAt(point, rect, scroll);
  if (index < 0) return false;
  href = links_[static_cast<size_t>(index)].href;
  return true;
}

bool TZKTTextObject::HoverAt(vcl::TPoint point, const vcl::TRect& rect, vcl::TPoint scroll) {
  const int index = LinkIndexAt(point, rect, scroll);
  if (index == hovered_) return false;
  hovered_ = index;
  ColourLinks();
  // Reports true only when the hovered link changed and a hover colour makes that change visible.
  return hover_color_ != vcl::clNone;
}

bool TZKTTextObject::ClearHover() {
  if (hovered_ < 0) return false;
  hovered_ = -1;
  ColourLinks();
  return hover_color_ != vcl::clNone;
}

bool TZKTTextObject::FocusLink(bool forward) {
  const int count = LinkCount();
  int next = -1;
  if (focused_ < 0) {
    // Example: with 3 links and none focused, forward goes to 0 and backward to 2. Stepping past
    // either end clears the focus and returns false.
    next = forward ? 0 : count - 1;
  } else {
    next = focused_ + (forward ? 1 : -1);
  }
  focused_ = next >= 0 && next < count ? next : -1;
  ColourLinks();
  return focused_ >= 0;
}

void TZKTTextObject::ClearFocusedLink() {
  if (focused_ < 0) return;
  focused_ = -1;
  ColourLinks();
}

vcl::String TZKTTextObject::FocusedLinkRef() const {
  return focused_ >= 0 ? links_[static_cast<size_t>(focused_)].href : vcl::String();
}

bool TZKTTextObject::FocusedLinkRows(int& top, int& bottom) const {
  if (focused_ < 0) return false;
  const auto& runs = links_[static_cast<size_t>(focused_)].runs;
  const TZKTHTMLData& data = *render_->Data();
  int y = 0;
  int lineHeight = 0;
  bool found = false;
  for (int i = 0; i < data.ItemCount(); ++i) {
    const TZKTHTMLItem* item = data.Item(i);
    // Line tops are summed the same way as in LineTops. top is the top of the first line holding a
    // run of the focused link, and bottom is the bottom of the last such line.
    if (IsHTMLLineStart(item->FItemType)) {
      if (i > 0) y += lineHeight + data.LineGap();
      lineHeight = item->FHeight;
    }
    if (std::find(runs.begin(), runs.end(), item) == runs.end()) continue;
    if (!found) top = y;
    bottom = y + lineHeight;
    found = true;
  }
  return found;
}

}  // namespace zkt
