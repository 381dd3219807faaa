// Styled text: class names and picture names resolved against a text container, one style
// change reaching exactly the linked controls, links by mouse and keyboard, the text scroller on
// the virtual clock and a line in two styles drawn cell by cell. With the box test font at
// height 4 every character is a solid block of 2 x 4 pixels.

#include <gtest/gtest.h>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_html_data.h"
#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_text_container.h"
#include "controls/zkt_text_label.h"
#include "controls/zkt_text_panel.h"
#include "controls/zkt_text_scroll.h"
#include "core/zkt_caption.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/ui/std_controls/edit.h"

namespace zkt::testing {
namespace {

using vcl::String;
using vcl::testing::MatchesGrid;

// Each test starts from a white form at (100, 100), 160 x 80, and a container named "Looks" with
// three styles. "Title" is red, bold, in the box font at height 4. "Sub" is blue and based on
// "Title". "Plain" sets nothing.
class TextObjectsTest : public ControlsTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(vcl::Bounds(100, 100, 160, 80));
    form_->SetColor(vcl::clWhite);
    container_ = new TZKTTextContainer(form_);
    container_->SetName(u"Looks");
    TZKTTextStyle* title = container_->Styles()->AddStyle(u"Title");
    title->SetColor(vcl::clRed);
    // Assigning the form's font before the changes keeps every other font property of the form, so
    // only name, height and bold set Title apart.
    title->Font()->Assign(form_->Font());
    title->Font()->SetName(u"ZKT Box Test");
    title->Font()->SetHeight(4);
    title->Font()->SetStyle({vcl::fsBold});
    TZKTTextStyle* sub = container_->Styles()->AddStyle(u"Sub");
    // The base is named by string. Sub sets no font of its own, yet the first test expects its
    // runs bold, so the font reaches it through this base.
    sub->SetBasedOn(u"Title");
    sub->SetColor(vcl::clBlue);
    // Plain changes nothing, and the first test expects its runs in the label's own black,
    // non-bold font.
    container_->Styles()->AddStyle(u"Plain");
  }
  template <typename Control>
  Control* Make(const vcl::TRect& bounds) {
    auto* control = new Control(form_);
    control->Font()->SetName(u"ZKT Box Test");
    control->Font()->SetHeight(4);
    control->Font()->SetColor(vcl::clBlack);
    control->SetBoundsRect(bounds);
    control->SetParent(form_);
    Pump();
    return control;
  }
  // Advances the virtual clock one step at a time and pumps after each step. Timers then fire once
  // per step, not once for the whole span.
  void Ticks(int steps, int ms) {
    for (int i = 0; i < steps; ++i) {
      clock_.Advance(ms);
      Pump();
    }
  }
  void MoveTo(vcl::TControl& control, int x, int y) {
    // Input works in screen coordinates, so the client point is converted first.
    const vcl::TPoint at = control.ClientToScreen({x, y});
    Input().MouseMove(at.X, at.Y);
    Pump();
  }

  // Maps the characters of the expected grids to the colours MatchesGrid compares against.
  const vcl::testing::Legend legend_{
      {'.', vcl::clWhite}, {'#', vcl::clBlack}, {'r', vcl::clRed}, {'b', vcl::clBlue}};
  vcl::TForm* form_ = nullptr;
  TZKTTextContainer* container_ = nullptr;
};

// The text runs of a layout with their colour and whether they are bold.
std::vector<std::tuple<String, vcl::TColor, bool>> Runs(const TZKTTextObject& text) {
  // Collects the character items of the layout. Items that are only white space are skipped and
  // the rest are trimmed, so the space between words never forms a run.
  std::vector<std::tuple<String, vcl::TColor, bool>> runs;
  const TZKTHTMLData& data = text.Data();
  for (int i = 0; i < data.ItemCount(); ++i) {
    const TZKTHTMLItem& item = *data.Item(i);
    if (item.FItemType != hitChar || vcl::Trim(item.FText).empty()) continue;
    runs.emplace_back(vcl::Trim(item.FText), item.FontColor, item.FontStyle.Contains(vcl::fsBold));
  }
  return runs;
}

// Class names resolve to styles of the container, and a style takes what it leaves unset from its
// base. Unknown, empty or missing classes leave the label's font.
TEST_F(TextObjectsTest, MarkupTakesTheStylesOfItsClassesThroughTheirBases) {
  struct Case {
    const char16_t* markup;
    std::vector<std::tuple<String, vcl::TColor, bool>> runs;
  };
  const vcl::TColor black = vcl::clBlack;
  // "title" in lower case still finds Title. The stray closing tag in the fifth case is ignored.
  // The last case shows that a class works on a paragraph as well as on a span.
  const Case cases[] = {
      {u"plain", {{u"plain", black, false}}},
      {u"<span class=\"title\">T</span>x", {{u"T", vcl::clRed, true}, {u"x", black, false}}},
      {u"<span class=\"Sub\">S</span>", {{u"S", vcl::clBlue, true}}},
      {u"<span class=\"Title\">a<span class=\"Sub\">b</span>c</span>d",
       {{u"a", vcl::clRed, true},
        {u"b", vcl::clBlue, true},
        {u"c", vcl::clRed, true},
        {u"d", black, false}}},
      {u"<span class=\"Nothing\">n</span><span>m</span></span>",
       {{u"n", black, false}, {u"m", black, false}}},
      {u"<span class=\"Plain\">p</span>", {{u"p", black, false}}},
      {u"<p class=\"Sub\">p</p>q", {{u"p", vcl::clBlue, true}, {u"q", black, false}}},
  };
  // 150 x 40 holds every case on one line.
  auto* label = Make<TZKTTextLabel>(vcl::Bounds(0, 0, 150, 40));
  label->SetContainer(container_);
  for (const Case& c : cases) {
    // Each SetText lays the text out again. The streamed markup names the failing case.
    label->SetText(c.markup);
    EXPECT_EQ(Runs(label->TextObject()), c.runs) << vcl::StringToUtf8(c.markup);
  }
  // A "Default" style dresses the runs outside any class and unknown names.
  container_->Styles()->AddStyle(String(kZKTDefaultTextStyle))->SetColor(vcl::clGreen);
  // With Default present, both the run outside any class and the run of the unknown class
  // "Nothing" turn green.
  label->SetText(u"d<span class=\"Nothing\">n</span>");
  EXPECT_EQ(Runs(label->TextObject()),
            (std::vector<std::tuple<String, vcl::TColor, bool>>{{u"d", vcl::clGreen, false},
                                                                {u"n", vcl::clGreen, false}}));
  // Without a container the text keeps the label's own font.
  label->SetContainer(nullptr);
  // Title exists but no container is linked, so the span falls back to black, not bold.
  label->SetText(u"<span class=\"Title\">t</span>");
  EXPECT_EQ(Runs(label->TextObject()),
            (std::vector<std::tuple<String, vcl::TColor, bool>>{{u"t", black, false}}));
}

// SetBasedOn refuses any base that would lead back to the style itself. When a form is read from
// text, a cyclic base is dropped instead of raising an error.
TEST_F(TextObjectsTest, ABaseThatClosesACycleIsRefusedAndDroppedWhenReadFromAForm) {
  TZKTTextStyle* title = container_->Styles()->Find(u"Title");
  // Sub is based on Title, so Title based on Sub would close the loop Title -> Sub -> Title.
  EXPECT_THROW(title->SetBasedOn(u"Sub"), EZKTTextStyleError);
  EXPECT_THROW(title->SetBasedOn(u"Title"), EZKTTextStyleError);
  // A refused base leaves the old, empty one in place.
  EXPECT_TRUE(title->BasedOn().empty());
  // Plain has no base, so this is accepted. It also puts the "BasedOn = 'Plain'" line into the
  // text that is rewritten below.
  EXPECT_NO_THROW(title->SetBasedOn(u"Plain"));

  auto* label = Make<TZKTTextLabel>(vcl::Bounds(0, 0, 150, 40));
  label->SetName(u"Caption");
  label->SetContainer(container_);
  label->SetText(u"<span class=\"Sub\">s</span>");
  form_->SetName(u"Stored");
  // Writes the form, its container and the label, with their styles and the container link, as
  // form text.
  String text = vcl::ComponentToText(form_);
  // A form file written elsewhere may hold a cycle.
  text = vcl::StringReplaceAll(text, u"BasedOn = 'Plain'", u"BasedOn = 'Sub'");
  // Without the replacement the load would hold no cycle and the test would prove nothing.
  ASSERT_NE(text.find(u"BasedOn = 'Sub'"), String::npos);
  const std::string utf8 = vcl::StringToUtf8(text);
  vcl::TForm loaded(nullptr);
  // The text is read into a fresh form that has no owner, so the original container is not
  // involved.
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()),
                         &loaded);
  auto* looks = dynamic_cast<TZKTTextContainer*>(loaded.FindComponent(u"Looks"));
  auto* caption = dynamic_cast<TZKTTextLabel*>(loaded.FindComponent(u"Caption"));
  ASSERT_NE(looks, nullptr);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->Container(), looks);
  // The refused base drops no style: all three are still there, and Title keeps its font height.
  EXPECT_EQ(looks->Styles()->Count(), 3);
  // Title's cyclic base 'Sub' was dropped, while Sub keeps 'Title' and with it the bold font.
  EXPECT_TRUE(looks->Styles()->Find(u"Title")->BasedOn().empty());
  EXPECT_EQ(looks->Styles()->Find(u"Sub")->BasedOn(), u"Title");
  EXPECT_EQ(looks->Styles()->Find(u"Title")->Font()->Height(), 4);
  EXPECT_EQ(Runs(caption->TextObject()),
            (std::vector<std::tuple<String, vcl::TColor, bool>>{{u"s", vcl::clBlue, true}}));
}

// Counts Paint calls, so a test can tell how often a change repaints each label.
class TCountingLabel : public TZKTTextLabel {
 public:
  using TZKTTextLabel::TZKTTextLabel;
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    TZKTTextLabel::Paint();
  }
};

// Three changes inside one update bracket give a single OnChange and one repaint of each linked
// label. A label that is not linked is not repainted at all.
TEST_F(TextObjectsTest, AStyleChangeRepaintsTheLinkedControlsOnceABracket) {
  auto* first = Make<TCountingLabel>(vcl::Bounds(0, 0, 60, 20));
  auto* second = Make<TCountingLabel>(vcl::Bounds(0, 30, 60, 20));
  auto* other = Make<TCountingLabel>(vcl::Bounds(80, 0, 60, 20));
  first->SetContainer(container_);
  second->SetContainer(container_);
  for (auto* label : {first, second, other}) label->SetText(u"<span class=\"Title\">t</span>");
  int changes = 0;
  container_->SetOnChange([&](vcl::TObject*) { ++changes; });
  Pump();
  // The first paints are over; from here only repaints caused by the bracket are counted.
  first->paints = second->paints = other->paints = 0;

  container_->BeginUpdate();
  TZKTTextStyle* title = container_->Styles()->Find(u"Title");
  title->SetColor(vcl::clBlue);
  title->SetBackColor(vcl::clYellow);
  // Adding a style is a change too, the third in this bracket.
  container_->Styles()->AddStyle(u"More");
  EXPECT_EQ(changes, 0);
  // Closing the bracket sends the held changes as one.
  container_->EndUpdate(true);
  Pump();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(first->paints, 1);
  EXPECT_EQ(second->paints, 1);
  // other shares the markup but not the container, so it is not repainted.
  EXPECT_EQ(other->paints, 0);
  EXPECT_EQ(std::get<1>(Runs(first->TextObject()).at(0)), vcl::clBlue);
}

// Deleting the container unlinks every control that uses it. Their text is laid out again in their
// own fonts.
TEST_F(TextObjectsTest, AContainerFreedFirstLeavesItsControlsOnTheirOwnFonts) {
  auto* label = Make<TZKTTextLabel>(vcl::Bounds(0, 0, 60, 20));
  auto* panel = Make<TZKTTextPanel>(vcl::Bounds(0, 30, 60, 40));
  label->SetContainer(container_);
  panel->SetContainer(container_);
  label->SetText(u"<span class=\"Title\">t</span>");
  delete container_;
  container_ = nullptr;
  EXPECT_EQ(label->Container(), nullptr);
  EXPECT_EQ(panel->Container(), nullptr);
  EXPECT_EQ(Runs(label->TextObject()),
            (std::vector<std::tuple<String, vcl::TColor, bool>>{{u"t", vcl::clBlack, false}}));
  // Painting after the delete must not touch the freed container.
  Pump();
}

// A host of several text objects, as a list's lines are, passing its notifications on.
class TManyTextsHost : public vcl::TComponent {
 public:
  using vcl::TComponent::TComponent;
  std::vector<TZKTTextObject*> texts;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override {
    // The base handling runs first, then each text object in the order of texts.
    vcl::TComponent::Notification(component, operation);
    for (TZKTTextObject* text : texts) text->Notification(component, operation);
  }
};

// Two text objects on one host both link the container. When the first unlinks, the second must
// still hear that the container is deleted.
TEST(TextObjectSharing, TextsOfOneHostHearOfTheirContainerGoingWhenAnotherLetGo) {
  TManyTextsHost host(nullptr);
  auto* looks = new TZKTTextContainer(nullptr);
  int firstChanges = 0;
  int secondChanges = 0;
  // Each text object takes its host and a callback that counts its changes.
  TZKTTextObject first(host, [&] { ++firstChanges; });
  TZKTTextObject second(host, [&] { ++secondChanges; });
  host.texts = {&first, &second};
  first.SetContainer(looks);
  second.SetContainer(looks);
  first.SetContainer(nullptr);
  // Only the change caused by the delete below is counted.
  secondChanges = 0;
  delete looks;
  EXPECT_EQ(second.Container(), nullptr);
  // One change, for the cleared container.
  EXPECT_EQ(secondChanges, 1);
}

// The page owns both the container and the image list. A list deleted on its own is a change of
// the container, but deleting the page reports nothing.
TEST_F(TextObjectsTest, AFormFreeingTheListOfItsPicturesTellsNoChange) {
  auto* page = new vcl::TForm(nullptr);
  auto* looks = new TZKTTextContainer(page);
  auto* images = new vcl::TCustomImageList(page);
  looks->Pictures()->AddPicture(u"Dot", images, 0);
  int changes = 0;
  looks->SetOnChange([&](vcl::TObject*) { ++changes; });
  delete images;
  EXPECT_EQ(changes, 1) << "a list freed alone is a change";
  // A fresh list, owned by the page, is set on the same picture, so the page's delete frees both
  // again.
  images = new vcl::TCustomImageList(page);
  looks->Pictures()->Picture(0)->SetImageList(images);
  changes = 0;
  delete page;
  EXPECT_EQ(changes, 0) << "the page going tells its half-freed handlers nothing";
}

// Runs of one line in three styles sit side by side, each drawn in its own colour.
TEST_F(TextObjectsTest, ALineInTwoStylesIsDrawnInBoth) {
  auto* label = Make<TZKTTextLabel>(vcl::Bounds(0, 0, 20, 6));
  label->SetContainer(container_);
  // Colours alone: the bold box font is a pixel wider.
  container_->Styles()->Find(u"Title")->SetParentFont(true);
  // Columns: "ab" fills 0-3 with its space at 4, c fills 5-6 with its space at 7, d fills 8-9 with
  // its space at 10. Sub, based on Title, is also 2 pixels wide.
  label->SetText(u"ab<span class=\"Title\">c</span><span class=\"Sub\">d</span>");
  // Every run ends with a pixel of space.
  EXPECT_TRUE(MatchesGrid(
      *Capture(*form_), 0, 0,
      {"####.rr.bb.", "####.rr.bb.", "####.rr.bb.", "####.rr.bb.", "..........."}, legend_));
}

// Pictures are looked up by name in the container, whose picture list points into an image list. A
// shadow style draws offset below and to the right of its run.
TEST_F(TextObjectsTest, ImagesFindTheContainersPicturesAndAShadowFallsBelowItsRun) {
  auto* images = new vcl::TCustomImageList(form_);
  // 3 x 3 cells, so the picture is shorter than the 4-pixel line.
  images->SetSize(3, 3);
  vcl::TBitmap dot;
  dot.SetSize(3, 3);
  dot.Canvas()->Brush()->SetColor(vcl::clBlue);
  dot.Canvas()->FillRect(vcl::Rect(0, 0, 3, 3));
  images->Add(&dot, nullptr);
  // The markup asks for "dot", and the picture is found under the name "Dot".
  container_->Pictures()->AddPicture(u"Dot", images, 0);
  auto* label = Make<TZKTTextLabel>(vcl::Bounds(0, 0, 20, 6));
  label->SetContainer(container_);
  label->SetText(u"a<img src=\"dot\" transparent=\"solid\"><img src=\"none\">a");
  // The picture stands on the line's bottom; an unknown name draws nothing. Every picture is
  // followed by a pixel of space.
  EXPECT_TRUE(MatchesGrid(
      *Capture(*form_), 0, 0,
      {"##......##.", "##.bbb..##.", "##.bbb..##.", "##.bbb..##.", "..........."}, legend_));
  delete images;
  label->SetText(u"a<img src=\"dot\" transparent=\"solid\">");
  // With the list deleted, only the letter remains and the picture takes no columns.
  EXPECT_TRUE(MatchesGrid(*Capture(*form_), 0, 0, {"##.....", "##.....", "##....."}, legend_))
      << "a freed list leaves no picture";

  TZKTTextStyle* shade = container_->Styles()->AddStyle(u"Shade");
  shade->Shadow()->SetStyle(hssSolid);
  shade->Shadow()->SetDepth(1);
  shade->Shadow()->SetColor(vcl::clBlue);
  label->SetText(u"<span class=\"Shade\">a</span>");
  EXPECT_TRUE(
      MatchesGrid(*Capture(*form_), 0, 0, {"##..", "##b.", "##b.", "##b.", ".bb."}, legend_));
}

// The label reports a clicked link through OnLinkClick. In the panel, Tab moves through the links,
// Enter opens the current one, and Tab past the last link leaves the panel.
TEST_F(TextObjectsTest, ALinkIsClickedInALabelAndReachedByTabAndEnterInAPanel) {
  auto* label = Make<TZKTTextLabel>(vcl::Bounds(0, 0, 60, 10));
  label->SetText(u"ab<a href=\"one\">cd</a>");
  std::vector<String> opened;
  label->OnLinkClick = [&](vcl::TObject*, const String& href) { opened.push_back(href); };
  const vcl::TPoint at = label->ClientToScreen({1, 1});
  Input().Click(at.X, at.Y);
  Pump();
  EXPECT_TRUE(opened.empty()) << "plain text is no link";
  clock_.Advance(1000);  // no double click
  // "ab" fills 0-3 with its space at 4, so x 7 falls on the "d" of the linked "cd".
  const vcl::TPoint link = label->ClientToScreen({7, 1});
  Input().Click(link.X, link.Y);
  Pump();
  EXPECT_EQ(opened, std::vector<String>{u"one"});

  auto* panel = Make<TZKTTextPanel>(vcl::Bounds(0, 20, 100, 40));
  panel->SetText(u"<a href=\"first\">x</a> and <a href=\"second\">y</a>");
  auto* after = new vcl::TEdit(form_);
  after->SetBounds(110, 20, 40, 20);
  after->SetParent(form_);
  panel->OnLinkClick = [&](vcl::TObject*, const String& href) { opened.push_back(href); };
  panel->SetFocus();
  Pump();
  // Tab reaches the first link and Enter opens it, then the same for the second link.
  Input().Key(vcl::VK_TAB);
  Input().Key(vcl::VK_RETURN);
  Input().Key(vcl::VK_TAB);
  Input().Key(vcl::VK_RETURN);
  Pump();
  // "one" is still there from the label above.
  EXPECT_EQ(opened, (std::vector<String>{u"one", u"first", u"second"}));
  // While links remain, Tab stays inside the panel.
  EXPECT_TRUE(panel->Focused());
  Input().Key(vcl::VK_TAB);
  Pump();
  EXPECT_TRUE(after->Focused()) << "past the last link the focus moves on";
}

// The pointer over a link turns the cursor into a hand and draws the link in the hover colour.
// Moving off the link restores both.
TEST_F(TextObjectsTest, ALinkUnderTheMouseShowsAHandAndItsHoverColourAndTheWheelStepsAScroller) {
  auto* label = Make<TZKTTextLabel>(vcl::Bounds(0, 0, 60, 10));
  label->SetText(u"ab<a href=\"one\">cd</a>");
  label->SetLinkColor(vcl::clBlue);
  label->SetHoverColor(vcl::clRed);
  MoveTo(*label, 7, 1);
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crHandPoint);
  // Pixel (6, 1) lies in the "c" of the link.
  EXPECT_EQ(Capture(*form_)->Canvas()->Pixel(6, 1), vcl::clRed);
  MoveTo(*label, 1, 1);
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crDefault);
  EXPECT_EQ(Capture(*form_)->Canvas()->Pixel(6, 1), vcl::clBlue);

  auto* scroll = Make<TZKTTextScroll>(vcl::Bounds(0, 20, 40, 20));
  // Inactive, the timer does not move the text, so only the wheel changes Position.
  scroll->SetActive(false);
  scroll->SetText(u"a<br>b<br>c<br>d<br>e<br>f<br>g");
  MoveTo(*scroll, 5, 5);
  // Two notches down move two line heights.
  Input().Wheel(-2);
  Pump();
  EXPECT_EQ(scroll->Position(), 2 * scroll->TextObject().LineHeight()) << "a line a notch";
}

// In a 20-high label a 4-high line starts at 20 - 4 = 16 at the bottom and at 8 when centred. The
// panel shows its bar only while the text is taller than it.
TEST_F(TextObjectsTest, TheLabelFitsOrPlacesItsTextAndThePanelScrollsWhenTheTextIsTaller) {
  auto* label = Make<TZKTTextLabel>(vcl::Bounds(0, 0, 40, 20));
  label->SetText(u"ab");
  label->SetLayout(tlBottom);
  EXPECT_EQ(label->TextRect().Top, 16);
  label->SetLayout(tlCenter);
  EXPECT_EQ(label->TextRect().Top, 8);
  label->SetAutoSize(true);
  // AutoSize takes effect on the next layout.
  label->ReLayout();
  EXPECT_EQ(label->Width(), 5) << "two letters and the pixel after the run";
  EXPECT_EQ(label->Height(), 4);

  auto* panel = Make<TZKTTextPanel>(vcl::Bounds(0, 30, 60, 30));
  panel->SetMargins(0);
  panel->SetText(u"a");
  EXPECT_FALSE(panel->ScrollBar()->Visible());
  String tall;
  for (int i = 0; i < 20; ++i) tall += u"line<br>";
  panel->SetText(tall);
  // 20 lines of 4 pixels do not fit in 30.
  EXPECT_TRUE(panel->ScrollBar()->Visible());
  EXPECT_LT(panel->TextRect().Right, panel->ClientWidth() - 10) << "the text leaves the bar room";
  MoveTo(*panel, 5, 5);
  Input().Wheel(-1);
  Pump();
  // On the panel one notch moves three line heights; on the scroller above it moved one.
  EXPECT_EQ(panel->ScrollOffset(), 3 * panel->TextObject().LineHeight());
  panel->SetText(u"a");
  EXPECT_FALSE(panel->ScrollBar()->Visible());
  // A short text hides the bar again and moves the offset back to the top.
  EXPECT_EQ(panel->ScrollOffset(), 0);
}

// With speed 1000 a whole round passes in one 10 ms tick. OnEndOfText fires on tick 1, the pause
// covers ticks 2-6, and the next round ends on tick 7.
TEST_F(TextObjectsTest, AScrollerStandsAtTheEndOfARoundAsLongAsAsked) {
  auto* scroll = Make<TZKTTextScroll>(vcl::Bounds(0, 0, 40, 20));
  scroll->SetInterval(10);
  scroll->SetSpeed(1000);  // a round a tick
  scroll->SetPauseAtEnd(45);
  int ends = 0;
  scroll->OnEndOfText = [&](vcl::TObject*) { ++ends; };
  scroll->SetText(u"ab");
  Ticks(1, 10);
  EXPECT_EQ(ends, 1);
  Ticks(5, 10);
  EXPECT_EQ(ends, 1) << "45 ms stand: five ticks";
  Ticks(1, 10);
  EXPECT_EQ(ends, 2);
}

// Without a speed set, the text moves one pixel per 10 ms tick, so 100 ticks give 100 pixels. A
// round is the text height plus one blank line.
TEST_F(TextObjectsTest, ASmoothScrollMovesAPixelATickPausesUnderTheMouseAndEndsOnceARound) {
  auto* scroll = Make<TZKTTextScroll>(vcl::Bounds(0, 0, 40, 20));
  scroll->SetInterval(10);
  scroll->SetPauseOnHover(true);
  int ends = 0;
  scroll->OnEndOfText = [&](vcl::TObject*) { ++ends; };
  String text;
  for (int i = 0; i < 40; ++i) text += u"ab<br>";
  scroll->SetText(text);
  const int round = scroll->RoundLength();
  EXPECT_EQ(round, scroll->TextObject().Size().cy + scroll->TextObject().LineHeight())
      << "a blank line parts the rounds";
  // A round longer than 100 pixels cannot end within the first 100 ticks.
  ASSERT_GT(round, 100);
  // (150, 70) on the form is outside the 40 x 20 scroller, so the hover pause is not in effect.
  MoveTo(*form_, 150, 70);
  ASSERT_TRUE(scroll->Running());
  Ticks(100, 10);
  EXPECT_EQ(scroll->Position(), 100);
  MoveTo(*scroll, 5, 5);
  EXPECT_FALSE(scroll->Running());
  Ticks(20, 10);
  EXPECT_EQ(scroll->Position(), 100) << "paused under the mouse";
  MoveTo(*form_, 150, 70);
  // 100 + (round - 101) leaves the position one pixel short of the round. The next tick ends it.
  Ticks(round - 101, 10);
  EXPECT_EQ(ends, 0);
  Ticks(1, 10);
  EXPECT_EQ(ends, 1);
  Ticks(round, 10);
  EXPECT_EQ(ends, 2);
  // An empty text stops the timer; a handler may free the scroller.
  scroll->SetText(String());
  EXPECT_FALSE(scroll->Running());
  scroll->SetText(u"ab");
  EXPECT_TRUE(scroll->Running());
  // The handler deletes its own scroller, and the next tick must not touch it again.
  scroll->OnEndOfText = [](vcl::TObject* sender) { delete sender; };
  Ticks(100, 10);
  EXPECT_EQ(form_->ControlCount(), 0);
}

}  // namespace
}  // namespace zkt::testing
