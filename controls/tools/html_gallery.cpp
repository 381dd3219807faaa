// Shows what the HTML parser measures, for people to look at: sample texts laid out from their
// item lists (each item's box outlined, text on its line's baseline, line starts marked), and
// the standard controls a control tag can make, in their states.
//   html_gallery [output.png]

#include <cstdio>
#include <string>

#include "controls/zkt_html_layout.h"
#include "controls/zkt_html_render.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls/button.h"
#include "platform/ui/std_controls/check_box.h"
#include "platform/ui/std_controls/edit.h"

using namespace zkt;

namespace {

// kGap serves both as the spacing between views and as each view's inner margin.
constexpr int kViewWidth = 300;
constexpr int kGap = 10;

// Draws a parsed text from its measured items alone.
class TLayoutView : public vcl::TCustomControl {
 public:
  // Only stores the markup and the wrap flag; nothing is parsed until Prepare.
  TLayoutView(vcl::TComponent* owner, const String& markup, bool wrap)
      : TCustomControl(owner), markup_(markup), wrap_(wrap) {}

  // Must be called after the width is set, because the text is laid out to Width() - 2*kGap, which
  // is 280 for a 300-pixel view. The height then becomes the measured text height plus both
  // margins.
  void Prepare() {
    render_.PrepareText(markup_, Width() - 2 * kGap, wrap_);
    SetHeight(render_.Data()->TextSize().cy + 2 * kGap);
  }

 protected:
  // Walks the items in order, keeping the current line's top, height and baseline depth and the
  // pen position x. Each break item starts a new line and takes no width itself.
  void Paint() override {
    vcl::TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(vcl::clWhite);
    canvas.FillRect(ClientRect());
    canvas.Brush()->SetColor(vcl::RGB(200, 200, 220));
    canvas.FrameRect(vcl::Rect(kGap - 1, kGap - 1, Width() - kGap + 1, Height() - kGap + 1));
    const TZKTHTMLData& data = *render_.Data();
    int lineTop = kGap;
    int lineHeight = 0;
    int depth = 0;
    int x = kGap;
    for (int i = 0; i < data.ItemCount(); ++i) {
      TZKTHTMLItem& item = *data.Item(i);
      if (auto* start = dynamic_cast<TZKTHTMLBreakItem*>(&item)) {
        // The first break adds nothing, because lineHeight starts at 0.
        lineTop += lineHeight;
        lineHeight = start->FHeight;
        depth = start->BaselineDepth();
        const int free = Width() - 2 * kGap - start->FWidth;
        x = kGap +
            (start->Alignment() == 1   ? free / 2
             : start->Alignment() == 2 ? free
                                       : 0) +
            (start->Alignment() == 0 ? start->FIndent : 0);
        canvas.Brush()->SetColor(vcl::clRed);
        // A red mark in the left margin for each line start, at least one pixel high even for an
        // empty line.
        canvas.FillRect(vcl::Rect(2, lineTop, 6, lineTop + std::max(1, lineHeight)));
        // A numbered item gets its number drawn 2 pixels left of x; an unnumbered one gets a 4 x 4
        // black square, centred on the line.
        if (start->FItemType == hitLI && start->FListItemN > 0) {
          SelectHTMLFont(canvas, *start);
          canvas.SetBackgroundMode(vcl::bmTransparent);
          const String number = vcl::IntToStr(start->FListItemN) + u".";
          canvas.TextOut(x - canvas.TextWidth(number) - 2, lineTop, number);
        } else if (start->FItemType == hitLI) {
          canvas.Brush()->SetColor(vcl::clBlack);
          canvas.FillRect(
              vcl::Rect(x - 6, lineTop + lineHeight / 2 - 2, x - 2, lineTop + lineHeight / 2 + 2));
        }
        continue;
      }
      // The baseline is the line bottom raised by the depth. Each box is aligned to the line
      // bottom with the item's own height, and zero-width boxes are not framed.
      const int bottom = lineTop + lineHeight - depth;
      const vcl::TRect box(x, lineTop + lineHeight - item.FHeight, x + item.FWidth,
                           lineTop + lineHeight);
      canvas.Brush()->SetColor(vcl::RGB(150, 190, 150));
      if (item.FWidth > 0) canvas.FrameRect(box);
      if (item.FItemType == hitChar || item.FItemType == hitVar) {
        SelectHTMLFont(canvas, item);
        canvas.Font()->SetColor(item.IsLink() ? data.LinkColor() : item.FontColor);
        canvas.SetTextAlign(vcl::TA_BASELINE);
        canvas.SetBackgroundMode(vcl::bmTransparent);
        // Subscripts move down a quarter of the item height and superscripts up a half. For
        // FHeight 16 that is +4 and -8.
        const int shift = item.IsSub() ? item.FHeight / 4 : item.IsSuper() ? -item.FHeight / 2 : 0;
        canvas.TextOut(x, bottom + shift, item.FText);
        // Restores top alignment, so list numbers on later lines are drawn from their line's top.
        canvas.SetTextAlign(vcl::TA_TOP);
      } else if (item.FItemType == hitInput) {
        vcl::TRect frame = box;
        canvas.DrawFrameControl(frame, vcl::DFC_BUTTON,
                                static_cast<TZKTHTMLInputItem&>(item).Checked()
                                    ? vcl::DFCS_BUTTONCHECK | vcl::DFCS_CHECKED
                                    : vcl::DFCS_BUTTONCHECK);
      } else if (item.FItemType == hitHR) {
        canvas.Brush()->SetColor(vcl::clGray);
        // A rule with no width runs to the right margin. continue leaves x where it was.
        const int right = item.FWidth > 0 ? x + item.FWidth : Width() - kGap;
        canvas.FillRect(
            vcl::Rect(x, lineTop + lineHeight / 2, right, lineTop + lineHeight / 2 + 2));
        continue;
      } else if (item.FItemType == hitIndent && (item.FBoolState & kHTMLAbsoluteIndentState)) {
        // An absolute indent sets x from the left margin rather than advancing it; a width of 150
        // puts x at 160.
        x = kGap + item.FWidth;
        continue;
      }
      x += item.FWidth;
    }
  }

 private:
  TZKTHTMLRender render_;
  String markup_;
  bool wrap_;
};

const char16_t* const kSamples[] = {
    u"<p align=center><b>Centred title</b></p>Plain text, <b>bold</b>, <i>italic</i>, "
    u"<u>underlined</u>, <s>struck</s> and <a href=\"x\">a link</a> wrapping at the edge of "
    u"its box &amp; entities: &copy; &euro; &frac12; &#8364;.",
    u"<ul><li>first entry<li>second entry<ul><li>nested entry</ul><li>third</ul>"
    u"<ol><li>one<li>two</ol>after the lists",
    u"H<sub>2</sub>O and x<sup>2</sup>, <font size=5 color=navy>large</font> "
    u"<font size=1>small</font><hr width=120>col 1\tcol 2\tcol 3<br>"
    u"<input type=checkbox checked=true> check <ind width=150 pos=abs>at 150",
    u"averyveryverylongwordthathastobreakinsideitself and then short words",
};

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "html_gallery.png";
  vcl::THeadlessSession session({1280, 1024});
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::clBtnFace);
  form->SetBoundsRect(vcl::Bounds(0, 0, 2 * kViewWidth + 3 * kGap, 560));

  int top = kGap;
  int column = 0;
  int columnTop[2] = {kGap, kGap};
  // Views fill two columns alternately. Each goes at its column's current top, which then grows by
  // the view's height plus the gap.
  for (const char16_t* sample : kSamples) {
    auto* view = new TLayoutView(form, sample, true);
    view->SetParent(form);
    // The height of 100 is only a starting value; Prepare replaces it.
    view->SetBounds(kGap + column * (kViewWidth + kGap), columnTop[column], kViewWidth, 100);
    view->Prepare();
    columnTop[column] += view->Height() + kGap;
    column = 1 - column;
  }
  // The controls row goes below the taller column.
  top = std::max(columnTop[0], columnTop[1]);

  auto* edit = new vcl::TEdit(form);
  edit->SetParent(form);
  edit->SetBounds(kGap, top, 140, 21);
  edit->SetText(u"Typed text");
  auto* button = new vcl::TButton(form);
  button->SetParent(form);
  button->SetBounds(kGap + 150, top, 75, 25);
  button->SetCaption(u"Button");
  auto* check = new vcl::TCheckBox(form);
  check->SetParent(form);
  check->SetBounds(kGap + 235, top, 90, 17);
  check->SetCaption(u"Checked");
  check->SetChecked(true);
  auto* radio = new vcl::TRadioButton(form);
  radio->SetParent(form);
  radio->SetBounds(kGap + 330, top, 90, 17);
  radio->SetCaption(u"Radio on");
  radio->SetChecked(true);
  auto* other = new vcl::TRadioButton(form);
  other->SetParent(form);
  other->SetBounds(kGap + 430, top, 90, 17);
  other->SetCaption(u"Radio off");
  // 25 is the button's height, the tallest in the row, so the form ends kGap below it.
  form->SetHeight(top + 25 + kGap);
  form->Show();
  edit->SetFocus();
  // The caret goes after the fifth character.
  edit->SetSelStart(5);
  // Lets the form paint before its window is written.
  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(form->Handle(), vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
  return 0;
}
