#pragma once
// A text object: styled text that a control owns and lays out where it shows text. The text is
// the pack's HTML subset; `<span class="Name">` and `<p class="Name">` take the style of that
// name from the linked text container, `<img src="Name">` shows its picture of that name.
// Runs outside any class take the container's "Default" style; an unknown class name takes
// it too, an unknown picture draws nothing; without a container (or once it is freed) the
// text shows in the control's own font.
//
// How a control uses one:
//   TZKTTextObject text_{*this, [this] { TextChanged(); }};   // re-measure and repaint
//   text_.SetText(u"<span class=\"Title\">Hello</span>");
//   text_.SetContainer(container);
//   const vcl::TSize size = text_.Measure(*Font(), width, wordWrap);
//   text_.Draw(*Canvas(), rect, scroll, Enabled());
//   String href; if (text_.LinkAt(point, rect, scroll, href)) ...
// The control forwards its Notification so that a freed container is let go (several text
// objects may share one host and one container), and calls
// Measure again whenever changed runs (the text, the container or one of its styles or
// pictures changed). Links are reached from the keyboard by FocusLink and shown under the
// mouse by HoverAt.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "controls/zkt_text_container.h"
#include "platform/base/geometry.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

class TZKTHTMLData;
class TZKTHTMLItem;
class TZKTHTMLRender;
class TZKTChangeLink;
struct TZKTHTMLClassLook;

class TZKTTextObject {
 public:
  // changed runs when the text or its look changed; it may re-measure and repaint.
  TZKTTextObject(vcl::TComponent& host, std::function<void()> changed);
  ~TZKTTextObject();
  TZKTTextObject(const TZKTTextObject&) = delete;
  TZKTTextObject& operator=(const TZKTTextObject&) = delete;

  const vcl::String& Text() const { return text_; }
  void SetText(const vcl::String& value);
  // nullptr once the container is freed.
  TZKTTextContainer* Container() const;
  void SetContainer(TZKTTextContainer* value);
  // The host passes on its removal notifications.
  void Notification(vcl::TComponent* component, vcl::TOperation operation);

  vcl::TColor LinkColor() const { return link_color_; }
  void SetLinkColor(vcl::TColor value) { link_color_ = value; }
  // The colour of the link under the mouse; clNone keeps its own.
  vcl::TColor HoverColor() const { return hover_color_; }
  void SetHoverColor(vcl::TColor value) { hover_color_ = value; }

  // Lays the text out in font (the look without a container or "Default" style) for width
  // pixels; without wordWrap (or with no width) lines break only where the text breaks them.
  // Answers the text's size.
  vcl::TSize Measure(const vcl::TFont& font, int width, bool wordWrap);
  vcl::TSize Size() const;
  // Height of the first line; the font's for an empty text.
  int LineHeight() const;
  // The text's lines as drawn: the top of each and, last, the text's bottom.
  std::vector<int> LineTops() const;
  // Paints the last layout into rect; scroll is the text point shown at rect's top-left.
  // Disabled text is grey. Nothing outside rect changes.
  void Draw(vcl::TCanvas& canvas, const vcl::TRect& rect, vcl::TPoint scroll = {},
            bool enabled = true) const;
  // The runs of the last layout, for an owner that looks into them.
  const TZKTHTMLData& Data() const;
  // The plain text of the last layout.
  vcl::String PlainText() const;

  // ---- Links: point, rect and scroll as for Draw ----
  bool LinkAt(vcl::TPoint point, const vcl::TRect& rect, vcl::TPoint scroll,
              vcl::String& href) const;
  int LinkCount() const { return static_cast<int>(links_.size()); }
  // Shows the link under point in HoverColor; true when what shows changed.
  bool HoverAt(vcl::TPoint point, const vcl::TRect& rect, vcl::TPoint scroll);
  bool ClearHover();
  // Moves the keyboard's link to the next (or previous) one; false, with none chosen, past
  // either end. The chosen link shows in the highlight colours.
  bool FocusLink(bool forward);
  void ClearFocusedLink();
  // -1 for none.
  int FocusedLink() const { return focused_; }
  vcl::String FocusedLinkRef() const;
  // The text rows the focused link covers: top and bottom in text coordinates.
  bool FocusedLinkRows(int& top, int& bottom) const;

 private:
  // A link: its runs in a row (soft breaks among them) and their own colours.
  struct TLinkRuns {
    vcl::String href;
    std::vector<TZKTHTMLItem*> runs;
    std::vector<std::pair<vcl::TColor, vcl::TColor>> colours;
  };
  class TPaintTarget;
  void ContainerChanged();
  // Rebuilds the list of links (runs of one target in a row) from the layout.
  void CollectLinks();
  // Paints the links' runs in their hover and focus colours.
  void ColourLinks();
  int LinkIndexAt(vcl::TPoint point, const vcl::TRect& rect, vcl::TPoint scroll) const;
  // Answers the look of a class for the parser; the runs carry its place in class_looks_ + 1.
  bool ResolveClass(const vcl::String& name, TZKTHTMLClassLook& look);
  // The look a run's class tag stands for; the default look for 0.
  const TZKTTextLook& LookOfTag(int tag) const;

  vcl::TComponent& host_;
  std::function<void()> changed_;
  vcl::String text_;
  std::unique_ptr<TZKTHTMLRender> render_;
  std::unique_ptr<TZKTChangeLink> link_;
  // Compared with removed components; Container() asks the link whether it still stands.
  TZKTTextContainer* container_ = nullptr;
  TZKTTextLook default_look_;
  std::vector<TZKTTextLook> class_looks_;
  std::unordered_map<vcl::String, int> class_tags_;
  vcl::TColor link_color_ = 0xFF0000;
  vcl::TColor hover_color_ = vcl::clRed;
  std::vector<TLinkRuns> links_;
  int hovered_ = -1;
  int focused_ = -1;
};

}  // namespace zkt
