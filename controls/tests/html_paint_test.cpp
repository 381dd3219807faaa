// Painting HTML items, recorded call by call with the box test font (12 pixels high: cells 6
// wide, baseline 9 below the top of a 12-pixel line): line positions, baselines, list markers,
// indents, rules, pictures, input boxes and embedded controls, colours, and what a paint
// leaves alone.

#include "controls/tests/html_paint_support.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/std_controls/edit.h"

namespace zkt::testing {
namespace {

using vcl::Rect;

TEST_F(HTMLPaintTest, LinesStartWhereTheirAlignmentPutsThem) {
  // A centred line after a wider one is centred by its own width in R (100 wide).
  EXPECT_EQ(Paint(u"abcdefgh<p align=center>ab<p align=right>abc", Rect(10, 20, 110, 120)),
            (Items{"text 10,29 \"abcdefgh\" h-12 clWindowText/none",
                   "text 53,41 \"ab\" h-12 clWindowText/none",
                   "text 91,53 \"abc\" h-12 clWindowText/none"}));
  // A right-aligned line wider than R starts one pixel left of it; a centred one at its left.
  EXPECT_EQ(Paint(u"<p align=right>abcdefghij<p align=center>abcdefghij", Rect(0, 0, 40, 40)),
            (Items{"text -1,9 \"abcdefghij\" h-12 clWindowText/none",
                   "text 0,21 \"abcdefghij\" h-12 clWindowText/none"}));
}

TEST_F(HTMLPaintTest, SubscriptsDropAndSuperscriptsRiseFromTheSharedBaseline) {
  // Line: height 16 (the superscript's 10 + 6), baseline depth 4 (the subscript's 2 + 2).
  EXPECT_EQ(
      Paint(u"a<sub>b</sub><sup>c</sup>d", Rect(0, 0, 100, 50)),
      (Items{"text 0,12 \"a\" h-12 clWindowText/none", "text 7,14 \"b\" h-10 clWindowText/none",
             "text 13,7 \"c\" h-10 clWindowText/none", "text 19,12 \"d\" h-12 clWindowText/none"}));
}

TEST_F(HTMLPaintTest, LeadingSpacesAreSkippedOnlyAtTheLeftEdge) {
  EXPECT_EQ(Paint(u"<b> ab</b> cd", Rect(0, 0, 100, 20)),
            (Items{"text 0,9 \"ab\" h-12 +b clWindowText/none",
                   "text 19,9 \" cd\" h-12 clWindowText/none"}));
}

TEST_F(HTMLPaintTest, ListEntriesDrawBulletsAndNumbersInTheCanvasFont) {
  // List starts add empty lines of no height. The entry's own width is 6: the marker box ends
  // a pixel left of the text, bullets sit 5 further left. Numbers push the text right by their
  // width in the font the canvas holds, here the 20-pixel font of the run painted before them
  // (cells 10 wide).
  EXPECT_EQ(
      Paint(u"<ul><li>ab</ul><font size=\"20px\">X</font><ol><li>cd<li>e</ol>",
            Rect(0, 0, 100, 100)),
      (Items{"bullet -6,1,0,7 clWindowText", "text 6,9 \"ab\" h-12 clWindowText/none",
             "text 0,27 \"X\" h20 clWindowText/none", "text 6,41 \"1.\" h20 clWindowText/none",
             "text 26,41 \"cd\" h-12 clWindowText/none", "text 6,53 \"2.\" h-12 clWindowText/none",
             "text 18,53 \"e\" h-12 clWindowText/none"}));
}

TEST_F(HTMLPaintTest, IndentsMoveTheTextRelativelyOrAbsolutely) {
  EXPECT_EQ(
      Paint(u"a<ind width=20>b<ind width=4 pos=abs>c<p indent=9>d", Rect(0, 0, 100, 40)),
      (Items{"text 0,9 \"a\" h-12 clWindowText/none", "text 27,9 \"b\" h-12 clWindowText/none",
             "text 4,9 \"c\" h-12 clWindowText/none", "text 9,21 \"d\" h-12 clWindowText/none"}));
}

TEST_F(HTMLPaintTest, ARuleIsARaisedRingTwoPixelsHigh) {
  const Items log = Paint(u"a<hr>b<hr width=30>", Rect(10, 10, 110, 100));
  EXPECT_EQ(log, (Items{"text 10,19 \"a\" h-12 clWindowText/none", "rule 10,22,111,24",
                        "text 10,31 \"b\" h-12 clWindowText/none", "rule 10,34,40,36"}));
  const vcl::TColor face = vcl::ColorToRGB(vcl::clBtnFace);
  const vcl::TColor shadow = vcl::ColorToRGB(vcl::clBtnShadow);
  // A rule's line has no height of its own, so its band lies on the top of the next line.
  EXPECT_EQ(Pixel(60, 22), face);
  EXPECT_EQ(Pixel(60, 23), shadow);
  EXPECT_EQ(Pixel(109, 23), shadow);
  EXPECT_EQ(Pixel(110, 22), vcl::clWhite);  // the band's last column lies outside R
  EXPECT_EQ(Pixel(10, 35), face);
  EXPECT_EQ(Pixel(11, 34), face);
  EXPECT_EQ(Pixel(39, 35), shadow);
  EXPECT_EQ(Pixel(40, 34), vcl::clWhite);
}

TEST_F(HTMLPaintTest, PicturesAreDrawnTransparentAtTheLineTopOrStretchedToTheBaseOfTheLine) {
  // A 4 x 3 picture: red with a white bottom row, whose left pixel is the transparent colour.
  vcl::TBitmap picture;
  picture.SetSize(4, 3);
  picture.Canvas()->Brush()->SetColor(vcl::clRed);
  picture.Canvas()->FillRect(Rect(0, 0, 4, 3));
  picture.Canvas()->Brush()->SetColor(vcl::clLime);
  picture.Canvas()->FillRect(Rect(0, 2, 4, 3));
  int requests = 0;
  render_.OnImageNeeded = [&](TObject*, const String&, vcl::TBitmap*& image) {
    ++requests;
    image = &picture;
  };
  bitmap_.Canvas()->Brush()->SetColor(vcl::clBlue);
  bitmap_.Canvas()->FillRect(Rect(0, 0, 200, 150));
  EXPECT_EQ(
      Paint(u"<img src=p>a<img src=q transparent=solid width=8 height=6>", Rect(0, 0, 100, 40)),
      (Items{"picture 0,0 4x3 key clLime", "text 5,9 \"a\" h-12 clWindowText/none",
             "stretch 12,6,20,12"}));
  EXPECT_EQ(requests, 4);  // two to measure, two to paint
  EXPECT_EQ(Pixel(0, 0), vcl::clRed);
  EXPECT_EQ(Pixel(3, 1), vcl::clRed);
  EXPECT_EQ(Pixel(0, 2), vcl::clBlue);  // the transparent row
  EXPECT_EQ(Pixel(12, 6), vcl::clRed);
  EXPECT_EQ(Pixel(19, 9), vcl::clRed);
  EXPECT_EQ(Pixel(19, 11), vcl::clLime);
  EXPECT_EQ(Pixel(20, 11), vcl::clBlue);
}

TEST_F(HTMLPaintTest, InputBoxesKeepTheirOwnHeightAtTheBaseOfTheLine) {
  // Beside taller text the box is neither squashed nor turned upside down.
  EXPECT_EQ(Paint(u"ab<input type=checkbox checked=true><font size=\"30px\">X</font>"
                  u"<input type=radio>",
                  Rect(0, 0, 150, 60)),
            (Items{"text 0,23 \"ab\" h-12 clWindowText/none", "input 13,13,30,30 on",
                   "text 30,23 \"X\" h30 clWindowText/none", "input 46,13,63,30 off"}));
  // A line gap lifts the line but the box keeps 17 pixels.
  Data().SetLineGap(2);
  EXPECT_EQ(Paint(u"<input type=checkbox>", Rect(0, 0, 150, 60)), (Items{"input 0,2,17,19 off"}));
}

TEST_F(HTMLPaintTest, PaintingStopsAfterTheFirstLineBelowTheRectangle) {
  const String text = u"a<br>b<br>c<br>d<br>e<br>f<br>g";
  EXPECT_EQ(Paint(text, Rect(0, 0, 50, 24)), (Items{"text 0,9 \"a\" h-12 clWindowText/none",
                                                    "text 0,21 \"b\" h-12 clWindowText/none",
                                                    "text 0,33 \"c\" h-12 clWindowText/none"}));
  // Scrolled down two lines, the lines above are walked but not drawn.
  EXPECT_EQ(
      Repaint(Rect(0, 0, 50, 24), {0, 24}),
      (Items{"text 0,-3 \"b\" h-12 clWindowText/none", "text 0,9 \"c\" h-12 clWindowText/none",
             "text 0,21 \"d\" h-12 clWindowText/none", "text 0,33 \"e\" h-12 clWindowText/none"}));
}

TEST_F(HTMLPaintTest, ARepaintUsesTheCachedMeasuresAndNeverParses) {
  int tags = 0;
  Parse(u"<b>ab</b>cd");
  render_.OnTagFound = [&](TObject*, String&, TZKTHTMLItem*&, vcl::TStringList*&, bool, bool) {
    ++tags;
  };
  Data().Item(1)->FWidth = 40;  // stands in for a width measured earlier
  EXPECT_EQ(Repaint(Rect(0, 0, 100, 20)), (Items{"text 0,9 \"ab\" h-12 +b clWindowText/none",
                                                 "text 40,9 \"cd\" h-12 clWindowText/none"}));
  EXPECT_EQ(tags, 0);
  // Nothing is measured with the render's canvas either: its font stays as set here.
  Parse(u"<ol><li><b>ab</b><li><sup>c</sup><img src=x width=3 height=3></ol>");
  render_.Canvas().Font()->SetName(u"Untouched");
  EXPECT_EQ(Repaint(Rect(0, 0, 100, 40)).size(), 4u);
  EXPECT_EQ(render_.Canvas().Font()->Name(), u"Untouched");
}

TEST_F(HTMLPaintTest, NothingOutsideTheRectangleChanges) {
  vcl::TCanvas& canvas = *bitmap_.Canvas();
  const vcl::TColor back = vcl::RGB(1, 2, 3);
  canvas.Brush()->SetColor(back);
  canvas.FillRect(Rect(0, 0, 200, 150));
  Parse(u"<font bgcolor=#FF0000>abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz</font>");
  for (bool buffered : {true, false}) {
    render_.SetDoubleBuffered(buffered);
    render_.DrawText(canvas, {0, 0}, Rect(10, 10, 40, 20), vcl::clNone);
    for (int x = 0; x < 60; ++x) {
      for (int y = 0; y < 40; ++y) {
        const bool inside = x >= 10 && x < 40 && y >= 10 && y < 20;
        if (!inside) {
          ASSERT_EQ(canvas.Pixel(x, y), back) << x << "," << y;
        }
      }
    }
    EXPECT_EQ(canvas.Pixel(37, 15), vcl::clRed);
    // Empty and inverted rectangles paint nothing.
    render_.DrawText(canvas, {0, 0}, Rect(50, 30, 50, 60), vcl::clNone);
    render_.DrawText(canvas, {0, 0}, Rect(60, 30, 50, 20), vcl::clNone);
    EXPECT_EQ(canvas.Pixel(50, 30), back);
    EXPECT_EQ(canvas.Pixel(55, 25), back);
  }
}

TEST_F(HTMLPaintTest, ATallTextBuffersOnlyWhatCanBeSeen) {
  String text;
  for (int i = 0; i < 3000; ++i) text += u"line<br>";
  Parse(text);
  vcl::TCanvas& canvas = *bitmap_.Canvas();
  canvas.IntersectClipRect(Rect(0, 0, 200, 150));
  // A buffer of the whole rectangle would take gigabytes.
  render_.DrawText(canvas, {0, 0}, Rect(0, 0, 30000, 36000), vcl::clNone);
  EXPECT_NE(canvas.Pixel(0, 0), vcl::clWhite);  // the first glyph's frame
  EXPECT_EQ(Data().Rect(), Rect(0, 0, 30000, 36000));
}

// ---- colours

struct ColourCase {
  const char* name;
  TZKTHTMLPaintColors colors;
  char selected;  // the text of the selected item, or 0
  Items expected;
};

TEST_F(HTMLPaintTest, RunsTakeSelectedExplicitOverrideOrLinkColours) {
  const String markup = u"a<font color=red>b</font><a href=x>c</a><a href=y color=clLime>d</a>";
  const ColourCase cases[] = {
      {"own colours",
       {},
       0,
       {"a clWindowText/none", "b clRed/none", "c clBlue/none", "d clLime/none"}},
      {"override colours",
       {true, vcl::clMaroon, vcl::clYellow},
       0,
       {"a clMaroon/clYellow", "b clRed/none", "c clBlue/clYellow", "d clLime/clYellow"}},
      {"selected, own",
       {},
       'a',
       {"a clHighlightText/clHighlight", "b clRed/none", "c clBlue/none", "d clLime/none"}},
      {"selected, override",
       {true, vcl::clMaroon, vcl::clYellow, vcl::clNavy, vcl::clAqua},
       'c',
       {"a clMaroon/clYellow", "b clRed/none", "c clNavy/clAqua", "d clLime/clYellow"}},
  };
  auto run = [&](char text) -> TZKTHTMLItem* {
    for (int i = 0; i < Data().ItemCount(); ++i) {
      if (Data().Item(i)->FText == String(1, static_cast<char16_t>(text))) return Data().Item(i);
    }
    return nullptr;
  };
  for (const ColourCase& c : cases) {
    Parse(markup);
    Data().SetSelectedItem(run(c.selected));
    Items colours;
    for (const std::string& line : Repaint(Rect(0, 0, 100, 20), {0, 0}, c.colors)) {
      colours.push_back(line.substr(line.find('"') + 1, 1) + line.substr(line.rfind(' ')));
    }
    EXPECT_EQ(colours, c.expected) << c.name;
  }
  // A link without a colour of its own takes the data's link colour.
  Parse(markup);
  run('c')->FontColor = vcl::clNone;
  Data().SetLinkColor(vcl::clPurple);
  const std::string c = Repaint(Rect(0, 0, 100, 20))[2];
  EXPECT_EQ(c.substr(c.find('"')), "\"c\" h-12 +u clPurple/none");
}

TEST(HTMLColourAdjustment, LightensBelowLightness161AndDarkensAbove) {
  const vcl::TColor at160 = vcl::RGB(223, 150, 100);
  const vcl::TColor at161 = vcl::RGB(225, 150, 100);
  EXPECT_EQ(HTMLLightness(at160), 160);
  EXPECT_EQ(HTMLLightness(at161), 161);
  EXPECT_EQ(HTMLLightness(vcl::clWhite), 252);
  EXPECT_EQ(HTMLLightness(vcl::clBlack), 0);
  const vcl::TColor text = vcl::RGB(10, 100, 201);
  EXPECT_EQ(AdjustHTMLColor(text, at160), vcl::RGB(132, 177, 228));
  EXPECT_EQ(AdjustHTMLColor(text, at161), vcl::RGB(5, 50, 100));
  EXPECT_EQ(AdjustHTMLColor(text, vcl::clNone), text);
  // System colours are taken by their present value.
  EXPECT_EQ(AdjustHTMLColor(vcl::clGrayText, vcl::clBlack),
            AdjustHTMLColor(vcl::ColorToRGB(vcl::clGrayText), vcl::clBlack));
}

TEST_F(HTMLPaintTest, AdjustmentReachesEveryTextColourButNumbers) {
  const TZKTHTMLPaintColors disabled{true,        vcl::clGray, vcl::clNone,
                                     vcl::clNone, vcl::clNone, vcl::clBlack};
  Parse(u"<ol><li>a<a href=x>b</a></ol>");
  const Items log = Repaint(Rect(0, 0, 100, 40), {0, 0}, disabled);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].substr(log[0].rfind(' ')), " clWindowText/none");  // the number
  EXPECT_EQ(log[1].substr(log[1].rfind(' ')), " $00BFBFBF/none");     // gray, lightened
  EXPECT_EQ(log[2].substr(log[2].rfind(' ')), " $00FF7F7F/none");     // blue, lightened
}

// ---- hit tests

TEST_F(HTMLPaintTest, HitTestsFindTheItemsWherePaintingPutThem) {
  const vcl::TRect r = Rect(30, 40, 130, 140);
  Parse(
      u"abcdefgh<p align=center>ab<p align=right>abc<a href=z>L</a>"
      u"<p>x<ind width=50 pos=abs>y<sup>s</sup><ol><li>n</ol>"
      u"<p align=right>abcdefghijklmnopqrstuvwxyz");
  TRecordingTarget target(*bitmap_.Canvas());
  render_.PaintTo(target, {0, 0}, r, {});
  int texts = 0;
  for (const std::string& line : target.Log) {
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "text %d,%d", &x, &y), 2) << line;
    const std::string text = line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
    TZKTHTMLItem* item = render_.ItemAt({x + 2, y - 2}, {0, 0}, r);
    if (text == "1.") {
      EXPECT_EQ(item, nullptr) << line;
      continue;
    }
    ASSERT_NE(item, nullptr) << line;
    EXPECT_EQ(vcl::StringToUtf8(item->FText), text) << line;
    ++texts;
  }
  EXPECT_EQ(texts, 9);
  String href;
  EXPECT_TRUE(render_.IsCursorOverLink({30 + 100 - 7 + 2, 40 + 24 + 7}, {0, 0}, href, r));
  EXPECT_EQ(href, u"z");
  // An empty rectangle means the last painted one.
  EXPECT_TRUE(render_.IsCursorOverLink({30 + 100 - 7 + 2, 40 + 24 + 7}, {0, 0}, href, {}));
  EXPECT_FALSE(render_.IsCursorOverLink({30 + 2, 40 + 24 + 7}, {0, 0}, href, r));
  EXPECT_EQ(href, u"");
  EXPECT_EQ(render_.ItemAt({30, 300}, {0, 0}, r), nullptr);
}

// ---- embedded controls

class HTMLControlPaintTest : public HTMLPaintTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(Rect(0, 0, 300, 200));
    render_.SetControl(form_);
  }
  vcl::TForm* form_ = nullptr;
};

TEST_F(HTMLControlPaintTest, ControlsArePlacedInTheirBoxesOnceAndShown) {
  Parse(u"ab<control vclclass=TEdit width=50 height=20>");
  auto* edit = static_cast<TZKTHTMLControlItem*>(Data().Item(2))->Control();
  ASSERT_NE(edit, nullptr);
  std::vector<vcl::TControl*> asked;
  render_.OnAdjustControlPosition = [&](TObject*, vcl::TControl* control, void* data, int& x,
                                        int& y) {
    asked.push_back(control);
    EXPECT_EQ(data, &asked);
    x = 3;
    y = 4;
  };
  Data().SetAuxData(&asked);
  Data().SetHOffset(100);
  Repaint(Rect(10, 20, 110, 120));
  EXPECT_EQ(asked, std::vector<vcl::TControl*>{edit});
  EXPECT_EQ(edit->BoundsRect(), vcl::Bounds(3 + 10 + 13 + 100, 4 + 20, 50, 20));
  EXPECT_TRUE(edit->Visible());

  // The same place again changes nothing, so nothing is repainted.
  int messages = 0;
  const vcl::TWindowHookId hook =
      edit->AddWindowHook([&](vcl::TMessage& m, const vcl::TWndMethod& next) {
        ++messages;
        next(m);
      });
  Repaint(Rect(10, 20, 110, 120));
  EXPECT_EQ(messages, 0);
  edit->RemoveWindowHook(hook);

  render_.OnSetControlVisibility = [](TObject*, vcl::TControl*, void*, bool& visible) {
    visible = false;
  };
  Repaint(Rect(10, 20, 110, 120));
  EXPECT_FALSE(edit->Visible());
}

}  // namespace
}  // namespace zkt::testing
