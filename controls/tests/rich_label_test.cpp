// The rich text label and scroll box through real messages: the link map against the picture
// at several scroll positions, many links, link clicks, the link menu, internal links to items
// and bookmarks, the bars, transparency and the size limit. The box test font makes every
// character a cell of 8 x 16 pixels at the labels' font height of 16.

#include <functional>
#include <set>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_rich_edit.h"
#include "controls/zkt_rich_hyper_text_storage.h"
#include "controls/zkt_rich_scroll_box.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/richtext/font_smoothing.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/menus/menu_window.h"
#include "platform/ui/screen.h"

namespace zkt::testing {
namespace {

using vcl::String;
using vcl::TPoint;

// Hidden markup of a link or bookmark in rich text.
std::string Link(const std::string& text, const std::string& address, const char* kind = "LNK") {
  // Builds a link in hidden text: the opening tag, the visible text, then a closing tag carrying
  // the kind and the address. Both tags sit in \v groups, so only the text is drawn.
  return R"({\v\'01HR\'02})" + text + R"({\v\'01/HR:)" + kind + "=" + address + R"(\'02})";
}
std::string BookMark(const std::string& name) {
  // A bookmark in the same hidden form, with its name between the opening and closing tags.
  return R"({\v\'01BM\'02)" + name + R"(\'01/BM\'02})";
}

class RichLabelTest : public ControlsTest {
 protected:
  void SetUp() override { form_ = ShowForm(vcl::Bounds(50, 50, 700, 500)); }

  template <typename Label>
  Label* Make(const vcl::TRect& bounds, const std::string& rtf, int font_height = -16) {
    auto* label = new Label(form_);
    label->Font()->SetName(u"ZKT Box Test");
    label->Font()->SetHeight(font_height);
    label->SetColor(vcl::clWhite);
    label->SetParent(form_);
    label->SetBoundsRect(bounds);
    label->Lines()->SetText(vcl::Utf8ToString(rtf));
    Pump();
    return label;
  }
  TZKTRichScrollBox* Box(const vcl::TRect& bounds, const std::string& rtf) {
    return Make<TZKTRichScrollBox>(bounds, rtf);
  }
  // Takes client coordinates, clicks at the matching screen point, then lets the messages run.
  void Click(vcl::TControl& control, int x, int y,
             vcl::TPointerButton button = vcl::TPointerButton::Left) {
    const TPoint at = control.ClientToScreen({x, y});
    Input().Click(at.X, at.Y, button);
    Pump();
  }
  // Produces lines "filler 0", "filler 1" and so on, each its own one-line paragraph.
  std::string Filler(int lines) {
    std::string out;
    for (int i = 0; i < lines; ++i) out += "filler " + std::to_string(i) + R"(\par )";
    return out;
  }

  vcl::TForm* form_ = nullptr;
};

// Line 0: "see www.a.com ok" (an address from column 4 to 12), line 1 plain, line 2 the markup
// link "docs" (columns 0 to 3), line 3 "mail me@x.org" (columns 5 to 12), then filler.
TEST_F(RichLabelTest, TheLinkMapHitsExactlyTheLinkCellsAtEveryScrollPosition) {
  auto* box =
      Box(vcl::Bounds(10, 10, 200, 100), R"({\rtf1 see www.a.com ok\par plain words\par )" +
                                             Link(R"({\ul docs})", "Other") +
                                             R"( here\par mail me@x.org\par )" + Filler(6) + "}");
  // Detected addresses come first in the link list, in text order, with the markup link after
  // them. LinkType is true only for the markup link, which points inside the document.
  ASSERT_EQ(box->Links().Count(), 3);
  EXPECT_EQ(box->Links().Link(0)->LinkAddress(), u"www.a.com");
  EXPECT_EQ(box->Links().Link(1)->LinkAddress(), u"me@x.org");
  EXPECT_EQ(box->Links().Link(2)->LinkAddress(), u"Other");
  EXPECT_TRUE(box->Links().Link(2)->LinkType());
  ASSERT_TRUE(box->VScrollBar()->Visible());
  const int bar = box->VScrollBar()->Width();
  // While the bar is shown, VSBMode is its width plus one.
  EXPECT_EQ(box->VSBMode(), bar + 1);

  // Turns a document point into its cell (column doc_x / 8, line doc_y / 16), then into the index
  // of the link placed there, or -1.
  auto expected_link = [](int doc_x, int doc_y) {
    const int line = doc_y / 16, column = doc_x / 8;
    if (line == 0 && column >= 4 && column < 13) return 0;
    if (line == 3 && column >= 5 && column < 13) return 1;
    if (line == 2 && column < 4) return 2;
    return -1;
  };
  // The content starts 2 pixels in and ends 2 pixels before the bar's place.
  const vcl::TRect content = vcl::Rect(2, 2, 200 - (bar + 1) - 2, 98);
  // 37 is not a multiple of 16, so the map must follow a scroll that cuts a line; the last value
  // is the end of the bar's range.
  for (int scroll : {0, 16, 37, box->VScrollBar()->Max()}) {
    box->ScrollTo(0, scroll);
    const auto shot = Capture(*form_);
    EXPECT_EQ(box->DocumentOffset(), (TPoint{0, scroll}));
    int hits = 0;
    for (int y = 0; y < box->Height(); ++y) {
      for (int x = 0; x < box->Width(); ++x) {
        // Points beyond the rendered picture get no link, even inside the content rectangle.
        const bool inside = content.Contains({x, y}) && x - 2 < box->DocumentPicture().Width() &&
                            y - 2 + scroll < box->DocumentPicture().Height();
        const int want = inside ? expected_link(x - 2, y - 2 + scroll) : -1;
        // LinkAtPos takes client coordinates and must agree with the scroll on every pixel.
        ASSERT_EQ(box->LinkAtPos(x, y), want) << "at " << x << "," << y << " scrolled " << scroll;
        if (want < 0) continue;
        ++hits;
        // The picture shows the link there: its cell is white with the glyph's frame in the
        // link's colour (underlined blue for addresses, the author's black for markup).
        const vcl::TColor pixel = shot->Canvas()->Pixel(10 + x, 10 + y);
        const vcl::TColor ink = want == 2 ? vcl::clBlack : vcl::clBlue;
        EXPECT_TRUE(pixel == vcl::clWhite || pixel == ink) << x << "," << y;
        // A cell's top-left pixel belongs to the glyph's frame in the test font, so it must be the
        // ink.
        const int cell_x = (x - 2) % 8, cell_y = (y - 2 + scroll) % 16;
        if (cell_x == 0 && cell_y == 0) {
          EXPECT_EQ(pixel, ink) << x << "," << y;
        }
      }
    }
    if (scroll < 64) {  // the last link ends 64 pixels down
      EXPECT_GT(hits, 0) << scroll;
    }
  }
}

TEST_F(RichLabelTest, ThreeHundredLinksEachKeepTheirOwnCode) {
  std::string rtf = R"({\rtf1 )";
  for (int i = 0; i < 300; ++i) {
    char word[32];
    std::snprintf(word, sizeof word, "www.k%03d.com ", i);
    rtf += word;
  }
  rtf += "}";
  // Cells of 4 x 8 pixels: eleven 13-character words fill a line of the 596-pixel content.
  auto* label = Make<TZKTCustomRichLabel>(vcl::Bounds(0, 0, 600, 300), rtf, -8);
  ASSERT_EQ(label->Links().Count(), 300);
  for (int i = 0; i < 300; ++i) {
    // The first point is 1 pixel into link i's first cell; the second, at offset 47, 7, is the
    // last pixel of its last cell, so both ends of each link are checked.
    const int x = 2 + (i % 11) * 52 + 1, y = 2 + (i / 11) * 8 + 1;
    ASSERT_EQ(label->LinkAtPos(x, y), i) << i;
    ASSERT_EQ(label->LinkAtPos(x + 46, y + 6), i) << i;
  }
  String clicked;
  label->OnURLClick = [&](vcl::TObject*, const String& url, vcl::TMouseButton) { clicked = url; };
  Click(*label, 2 + (256 % 11) * 52 + 10, 2 + (256 / 11) * 8 + 3);
  EXPECT_EQ(clicked, u"www.k256.com");  // link 257, which codes modulo 256 would take for link 1
}

TEST_F(RichLabelTest, MarkupLinksNeedAShortTextAndSomethingBeforeThem) {
  // Markup link text of 45 characters is taken and 46 is not; the leading 'x' is the first
  // character, which the scan skips.
  const std::string text45(45, 'a'), text46(46, 'b');
  auto* label =
      Make<TZKTCustomRichLabel>(vcl::Bounds(0, 0, 500, 100), R"({\rtf1 x)" + Link(text45, "one") +
                                                                 " " + Link(text46, "two") + "}");
  ASSERT_EQ(label->Links().Count(), 1);
  EXPECT_EQ(label->Links().Link(0)->LinkAddress(), u"one");

  label->Lines()->SetText(vcl::Utf8ToString(R"({\rtf1 )" + Link("first", "a") + "}"));
  EXPECT_EQ(label->Links().Count(), 0);  // the scan starts after the first character
  // A non-breaking space in front is enough to give the link a place after the first character.
  label->Lines()->SetText(vcl::Utf8ToString(R"({\rtf1 \~)" + Link("first", "a") + "}"));
  EXPECT_EQ(label->Links().Count(), 1);
}

TEST_F(RichLabelTest, AHyperlinkFieldOfAWordProcessorIsALink) {
  // These are word-processor HYPERLINK fields. A plain URL gives an external link with LinkType
  // false; the \l switch gives a link inside the document with LinkType true, and its address is
  // the quoted name.
  auto* label = Make<TZKTCustomRichLabel>(
      vcl::Bounds(0, 0, 500, 100),
      R"({\rtf1 see {\field{\*\fldinst{HYPERLINK "https://example.org/licence"}})"
      R"({\fldrslt{\ul the licence}}} or {\field{\*\fldinst HYPERLINK \\l "terms"}{\fldrslt terms}}})");
  ASSERT_EQ(label->Links().Count(), 2);
  EXPECT_EQ(label->Links().Link(0)->LinkAddress(), u"https://example.org/licence");
  EXPECT_FALSE(label->Links().Link(0)->LinkType());
  EXPECT_EQ(label->Links().Link(1)->LinkAddress(), u"terms");
  EXPECT_TRUE(label->Links().Link(1)->LinkType());
  EXPECT_EQ(label->LinkAtPos(2 + 4 * 8 + 1, 5), 0);  // the first letter of "the licence"
}

TEST_F(RichLabelTest, PicturesAndTableBordersAreNoLinks) {
  // A picture of RGB(8, 0, 0) and borders in a font of that colour would read as link 1 if
  // the map drew them.
  const std::string rtf =
      R"({\rtf1 www.a.org\par{\pict\pngblip\picwgoal240\pichgoal240 )"
      R"(89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001049444154789c63)"
      R"(e06060002206080500010e002138f649e80000000049454e44ae426082})"
      R"(\par\trowd\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs\cellx1500)"
      R"(\pard\intbl cell\cell\row})";
  auto* label = Make<TZKTCustomRichLabel>(vcl::Bounds(0, 0, 600, 300), rtf, -8);
  label->Font()->SetColor(vcl::RGB(8, 0, 0));
  // The font colour was set after the first rendering, so setting the text again renders the
  // document in it.
  label->Lines()->SetText(vcl::Utf8ToString(rtf));
  Pump();
  ASSERT_EQ(label->Links().Count(), 1);
  EXPECT_EQ(label->LinkAtPos(3, 3), 0);
  // Lines of 8 pixels, the picture's of 16: the picture spans 8 to 23, the row's top border
  // is at 24, its text "cell" drawn over the border's first 16 pixels.
  EXPECT_EQ(vcl::PixelToRGB(label->DocumentPicture().ScanLine(8 + 8)[8]), vcl::RGB(8, 0, 0));
  // The picture carries that colour there, but the link map is drawn on its own, so the point is
  // no link.
  EXPECT_EQ(label->LinkAtPos(2 + 8, 2 + 8 + 8), -1);
  EXPECT_EQ(vcl::PixelToRGB(label->DocumentPicture().ScanLine(24)[40]), vcl::RGB(8, 0, 0));
  EXPECT_EQ(label->LinkAtPos(2 + 40, 2 + 24), -1);
}

TEST_F(RichLabelTest, ARightClickWithAHandlerFiresItAndShowsNoMenu) {
  // With OnURLClick assigned, a right click on a link goes to the handler with mbRight, and no
  // link menu is created.
  auto* label = Make<TZKTCustomRichLabel>(vcl::Bounds(0, 0, 300, 100), R"({\rtf1 go www.x.org})");
  std::vector<std::pair<String, vcl::TMouseButton>> clicks;
  label->OnURLClick = [&](vcl::TObject* sender, const String& url, vcl::TMouseButton button) {
    EXPECT_EQ(sender, label);
    clicks.emplace_back(url, button);
  };
  Click(*label, 2 + 4 * 8, 5, vcl::TPointerButton::Right);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].first, u"www.x.org");
  EXPECT_EQ(clicks[0].second, vcl::mbRight);
  EXPECT_EQ(label->LinkMenu(), nullptr);
  Click(*label, 2 + 1 * 8, 5, vcl::TPointerButton::Right);  // not on the link
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(RichLabelTest, TheItemHearsOfAddressClicksBeforeTheLabel) {
  // The store item's OnURLClick runs first, with the label as sender, and then the label's own
  // handler.
  auto* storage = new TZKTRichStorage(form_);
  auto* item = static_cast<TZKTRichStorageItem*>(storage->Items()->Add());
  item->Lines()->SetText(u"{\\rtf1 go www.x.org}");
  auto* label = Make<TZKTCustomRichLabel>(vcl::Bounds(0, 0, 300, 60), "");
  label->SetRichStorage(storage);
  label->SetRichStorageItem(0);
  Pump();
  std::vector<std::string> log;
  item->OnURLClick = [&](vcl::TObject* sender, const String& url, vcl::TMouseButton) {
    EXPECT_EQ(sender, label);
    log.push_back("item " + vcl::StringToUtf8(url));
  };
  label->OnURLClick = [&](vcl::TObject*, const String& url, vcl::TMouseButton) {
    log.push_back("label " + vcl::StringToUtf8(url));
  };
  Click(*label, 2 + 4 * 8, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"item www.x.org", "label www.x.org"}));
}

TEST_F(RichLabelTest, TheLinkMenuCopiesTheShortcut) {
  auto* label = Make<TZKTCustomRichLabel>(vcl::Bounds(0, 0, 300, 100), R"({\rtf1 go www.x.org})");
  vcl::Clipboard()->SetAsText(u"before");
  std::vector<String> captions;
  // OnWait runs while the menu tracks. It records the captions, clicks the second item, Copy
  // Shortcut, and removes itself so it acts once; the counter throws to end the test if the menu
  // stays.
  session_.Backend().OnWait = [&](int) {
    const vcl::TMenuTracker* tracker = vcl::TMenuTracker::Active();
    if (++waits_ > 1000) throw vcl::EInvalidOperation(u"The menu never closed");
    if (!tracker) return;
    const vcl::TMenuItem* root = label->LinkMenu()->Items();
    for (int i = 0; i < root->Count(); ++i) captions.push_back(root->Items(i)->Caption());
    const vcl::TRect copy = tracker->Levels()[0]->ItemRectOnScreen(1);
    Input().Click((copy.Left + copy.Right) / 2, (copy.Top + copy.Bottom) / 2);
    session_.Backend().OnWait = nullptr;
  };
  Click(*label, 2 + 5 * 8, 5, vcl::TPointerButton::Right);
  EXPECT_EQ(captions, (std::vector<String>{u"&Open ...", u"&Copy Shortcut"}));
  // The clipboard held "before", so this shows the copy replaced it with the address.
  EXPECT_EQ(vcl::Clipboard()->AsText(), u"www.x.org");
}

TEST_F(RichLabelTest, InternalLinksSwitchToTheNamedItemOrScrollToTheBookMark) {
  auto* storage = new TZKTRichHyperTextStorage(form_);
  // Adds a named item to the store and gives it the text.
  auto add = [&](const char16_t* name, const std::string& rtf) {
    auto* item = static_cast<TZKTRichStorageItem*>(storage->Items()->Add());
    item->SetName(name);
    item->Lines()->SetText(vcl::Utf8ToString(rtf));
  };
  add(u"Main", R"({\rtf1 go )" + Link("Other", "Other") + " or " + Link("down", "mark") +
                   R"(\par )" + Filler(11) + BookMark("mark") + "marked line" + R"(\par )" +
                   Filler(8) + "}");
  add(u"Other", R"({\rtf1 the other page\par )" + Filler(10) + "}");
  auto* box = Box(vcl::Bounds(10, 10, 200, 100), "");
  std::vector<String> events;
  box->OnLinkClick = [&](vcl::TObject* sender, const String& address, vcl::TMouseButton) {
    EXPECT_EQ(sender, box);
    events.push_back(address);
  };
  box->SetRichStorage(storage);
  box->SetRichStorageItem(0);
  Pump();
  ASSERT_EQ(box->Links().Count(), 2);

  // "down" is at columns 12 to 15 of line 0; the bookmark starts line 12, 192 pixels down, and
  // the picture of 21 lines (336 pixels) lets the 96-pixel view go that far.
  Click(*box, 2 + 13 * 8, 6);
  // The bookmark link scrolls within the same item. The bar's position changes at once, and the
  // drawn offset follows after the next Pump.
  EXPECT_EQ(box->VScrollBar()->Position(), 192);
  EXPECT_EQ(box->RichStorageItem(), 0);
  Pump();
  EXPECT_EQ(box->DocumentOffset(), (TPoint{0, 192}));

  box->ScrollTo(0, 0);
  Pump();
  Click(*box, 2 + 4 * 8, 6);  // "Other"
  // An internal link that names an item switches to it: the box takes that item's text and shows
  // it from the top.
  EXPECT_EQ(box->RichStorageItem(), 1);
  EXPECT_EQ(box->Lines()->Text(), storage->Item(1)->Lines()->Text());
  EXPECT_EQ(box->VScrollBar()->Position(), 0);
  // OnLinkClick fired for both internal links, each time with the link's address.
  EXPECT_EQ(events, (std::vector<String>{u"mark", u"Other"}));

  // Without a store nothing moves, but the event still fires.
  box->SetRichStorage(nullptr);
  box->Lines()->SetText(vcl::Utf8ToString(R"({\rtf1 go )" + Link("down", "mark") + R"(\par )" +
                                          Filler(12) + BookMark("mark") + "x}"));
  Pump();
  Click(*box, 2 + 4 * 8, 6);
  EXPECT_EQ(box->VScrollBar()->Position(), 0);
  EXPECT_EQ(events.size(), 3u);

  // A store going away takes the document with it.
  box->SetRichStorage(storage);
  delete storage;
  EXPECT_EQ(box->RichStorage(), nullptr);
  EXPECT_EQ(box->Lines()->Count(), 0);
}

TEST_F(RichLabelTest, TheLabelFollowsItsStoreItem) {
  auto* storage = new TZKTRichStorage(form_);
  auto* item = static_cast<TZKTRichStorageItem*>(storage->Items()->Add());
  item->Lines()->SetText(u"{\\rtf1 first}");
  auto* label = Make<TZKTCustomRichLabel>(vcl::Bounds(0, 0, 200, 60), "");
  label->SetRichStorage(storage);
  // Setting the store and then item 0 copies that item's text into the label.
  label->SetRichStorageItem(0);
  // Lines hold the item's text as a line list, hence the line break at the end; the single line
  // renders 16 pixels high.
  EXPECT_EQ(label->Lines()->Text(), u"{\\rtf1 first}\r\n");
  EXPECT_EQ(label->DocumentPicture().Height(), 16);

  // A change to the item's text reaches the label at once, and its links are found again.
  item->Lines()->SetText(u"{\\rtf1 changed\\par www.x.org}");
  EXPECT_EQ(label->Lines()->Text(), item->Lines()->Text());
  EXPECT_EQ(label->Links().Count(), 1);

  label->SetRichStorageItem(5);  // no such item: the document stays
  EXPECT_EQ(label->Lines()->Text(), item->Lines()->Text());
  EXPECT_EQ(label->Links().Count(), 1);
}

TEST_F(RichLabelTest, BarsShowWhenTheDocumentIsLargerAndNeverHorizontallyWithWrap) {
  auto* box = Box(vcl::Bounds(10, 10, 200, 100), R"({\rtf1 short})");
  EXPECT_FALSE(box->VScrollBar()->Visible());
  EXPECT_FALSE(box->HScrollBar()->Visible());
  // A negative VSBMode means the vertical bar is hidden.
  EXPECT_LT(box->VSBMode(), 0);

  box->Lines()->SetText(vcl::Utf8ToString(R"({\rtf1 )" + Filler(12) + "}"));
  vcl::TScrollBar& v = *box->VScrollBar();
  const int bar = v.Width();
  EXPECT_TRUE(v.Visible());
  EXPECT_FALSE(box->HScrollBar()->Visible());
  EXPECT_EQ(box->VSBMode(), bar + 1);
  // The bar sits on the form rather than in the box, along the box's right edge and over its full
  // height.
  EXPECT_EQ(v.BoundsRect(), vcl::Bounds(10 + 200 - bar, 10, bar, 100));
  EXPECT_EQ(v.Parent(), form_);
  // 12 lines of 16 pixels in a view of 96: the range ends 4 pixels past the last line.
  EXPECT_EQ(v.Max(), 192 - 96 + 4);
  // SmallChange is the picture height over the line count: 192 / 12 = 16.
  EXPECT_EQ(v.SmallChange(), 192 / box->Lines()->Count());
  EXPECT_EQ(v.LargeChange(), 92);

  box->SetWordWrap(false);  // the picture is as wide as the widest allowed
  EXPECT_EQ(box->DocumentPicture().Width(), 3000);
  vcl::TScrollBar& h = *box->HScrollBar();
  EXPECT_TRUE(h.Visible());
  // The horizontal bar runs along the bottom, short by the corner square, and the vertical bar
  // shortens by the same corner.
  EXPECT_EQ(h.BoundsRect(), vcl::Bounds(10, 10 + 100 - h.Height(), 200 - h.Height(), h.Height()));
  // The horizontal range is the picture width less the bar's width.
  EXPECT_EQ(h.Max(), 3000 - h.Width());
  EXPECT_EQ(v.BoundsRect(), vcl::Bounds(10 + 200 - bar, 10, bar, 100 - bar));
  box->ScrollTo(40, 16);
  Pump();
  EXPECT_EQ(box->DocumentOffset(), (TPoint{40, 16}));

  box->SetWordWrap(true);
  EXPECT_FALSE(h.Visible());
  EXPECT_EQ(v.Position(), 0);  // every rendering shows the top again
  // With wrap on, even a long line only grows downward, so the horizontal bar stays hidden.
  box->Lines()->SetText(vcl::Utf8ToString(
      R"({\rtf1 a very long line of words that wraps many times over in the narrow box and grows taller than the view})"));
  EXPECT_FALSE(h.Visible());
}

TEST_F(RichLabelTest, TheBarsScrollTheBoxByMouse) {
  // Stored as one paragraph a line, so the bar's small change is about a line (192 / 13).
  std::string rtf = "{\\rtf1 top\\par\nsee www.a.org\\par\n";
  for (int i = 0; i < 10; ++i) rtf += "filler\\par\n";
  auto* box = Box(vcl::Bounds(10, 10, 200, 100), rtf + "}");
  vcl::TScrollBar& v = *box->VScrollBar();
  ASSERT_TRUE(v.Visible());
  ASSERT_EQ(v.Max(), 100);  // 12 lines of 16 pixels in a view of 96, plus 4
  ASSERT_EQ(v.SmallChange(), 14);
  const int link_x = 2 + 5 * 8;
  EXPECT_EQ(box->LinkAtPos(link_x, 2 + 16 + 3), 0);

  // Each arrow click moves by SmallChange. The track click moves by a page, LargeChange 92, from
  // 14 to 106, which clamps to Max 100; the top arrow then gives 100 - 14 = 86.
  Click(v, v.Width() / 2, v.Height() - 3);  // the arrow at the bottom
  EXPECT_EQ(v.Position(), 14);
  // After a scroll of 14, the link's line sits at the top, so the point that hit it before now
  // misses.
  EXPECT_EQ(box->LinkAtPos(link_x, 2 + 3), 0);
  EXPECT_EQ(box->LinkAtPos(link_x, 2 + 16 + 3), -1);
  Click(v, v.Width() / 2, v.Height() - v.Width() - 2);  // the track below the thumb: a page
  EXPECT_EQ(v.Position(), 100);                         // kept within the range
  Click(v, v.Width() / 2, 3);
  EXPECT_EQ(v.Position(), 86);
  EXPECT_EQ(box->DocumentOffset(), (TPoint{0, 86}));
}

// The hand shows over link cells; off the link, the label's own cursor, crIBeam, comes back.
TEST_F(RichLabelTest, LinksShowTheHandAndLeavingBringsTheCursorBack) {
  auto* label = Make<TZKTCustomRichLabel>(vcl::Bounds(0, 0, 300, 100), R"({\rtf1 go www.x.org})");
  label->SetCursor(vcl::crIBeam);
  auto move = [&](int x, int y) {
    const TPoint at = label->ClientToScreen({x, y});
    Input().MouseMove(at.X, at.Y);
    Pump();
  };
  move(2 + 4 * 8, 5);
  EXPECT_EQ(label->Cursor(), vcl::crHandPoint);
  move(2 + 5 * 8, 6);
  EXPECT_EQ(label->Cursor(), vcl::crHandPoint);
  move(2 + 1 * 8, 5);
  EXPECT_EQ(label->Cursor(), vcl::crIBeam);
}

TEST_F(RichLabelTest, AlphaBlendingMixesTheLabelWithWhatIsBelow) {
  // The 12 x 12 label at \fs9 holds only the bevel, the margin and cells of 3 x 6.
  auto* label = Make<TZKTCustomRichLabel>(vcl::Bounds(10, 10, 12, 12), R"({\rtf1\fs9 ab})");
  label->SetAlphaBlend(true);
  label->SetAlphaBlendValue(128);
  const auto shot = Capture(*form_);
  const vcl::TColor frame = shot->Canvas()->Pixel(10 + 2, 10 + 2);  // a glyph's corner
  // At 128 of 255, a black frame pixel over the white form comes out near half of white, 127.
  EXPECT_NEAR(vcl::GetRValue(frame), 127, 1);
  EXPECT_EQ(shot->Canvas()->Pixel(10 + 3, 10 + 3), vcl::clWhite);  // inside the glyph
}

TEST_F(RichLabelTest, OlderPropertyNamesAreReadIntoTheCurrentOnes) {
  // Older property names in a form file map to current ones: Text to Lines, AutoLinkEnabled to
  // AutoURLDetect and RichStorageIndex to RichStorageItem.
  const std::string form =
      "object Box: TZKTRichScrollBox\n"
      "  Text = '{\\rtf1 old text}'\n"
      "  AutoLinkEnabled = False\n"
      "  RichStorageIndex = 2\n"
      "end\n";
  std::unique_ptr<vcl::TComponent> read(vcl::CreateComponentFromForm(
      {reinterpret_cast<const uint8_t*>(form.data()), form.size()}, nullptr));
  auto* box = dynamic_cast<TZKTRichScrollBox*>(read.get());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Lines()->Text(), u"{\\rtf1 old text}\r\n");
  EXPECT_FALSE(box->AutoURLDetect());
  EXPECT_EQ(box->RichStorageItem(), 2);
}

TEST_F(RichLabelTest, NewLabelsAndBoxes) {
  TZKTCustomRichLabel label(nullptr);
  EXPECT_EQ(label.Width(), 100);
  EXPECT_EQ(label.Height(), 100);
  EXPECT_TRUE(label.ControlStyle().Contains(vcl::csOpaque));
  EXPECT_TRUE(label.AutoURLDetect());
  EXPECT_TRUE(label.AutoURLPopup());
  EXPECT_TRUE(label.WordWrap());
  EXPECT_FALSE(label.Transparent());
  EXPECT_EQ(label.RichStorageItem(), -1);
  EXPECT_EQ(label.AlphaBlendValue(), 255);
  EXPECT_EQ(label.Bevel()->BorderSides(), kAllRTFFrameSides);

  TZKTRichScrollBox box(nullptr);
  EXPECT_FALSE(box.ParentColor());
  // While the bar is hidden, VSBMode is the negative of its width plus one.
  EXPECT_EQ(box.VSBMode(), -(box.VScrollBar()->Width() + 1));
  EXPECT_FALSE(box.HScrollBar()->Visible());
  EXPECT_FALSE(box.VScrollBar()->TabStop());
  EXPECT_EQ(box.VScrollBar()->Kind(), vcl::sbVertical);
}

TEST_F(RichLabelTest, TheThumbFollowsTheMouseAndTheBoxPassesOnItsState) {
  auto* box = Box(vcl::Bounds(10, 10, 200, 100), R"({\rtf1 )" + Filler(12) + "}");
  vcl::TScrollBar& v = *box->VScrollBar();
  ASSERT_TRUE(v.Visible());
  // The thumb starts just below the top arrow, one bar width down; dragging it to the bottom end
  // takes the position to Max.
  const TPoint thumb = v.ClientToScreen({v.Width() / 2, v.Width() + 3});
  const TPoint end = v.ClientToScreen({v.Width() / 2, v.Height()});
  Input().MouseMove(thumb.X, thumb.Y);
  Input().MouseDown();
  Input().MouseMove(end.X, end.Y);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(v.Position(), v.Max());
  EXPECT_EQ(box->DocumentOffset(), (TPoint{0, v.Max()}));

  // The box passes its Enabled and Visible state on to its bars, which live on the form.
  box->SetEnabled(false);
  EXPECT_FALSE(v.Enabled());
  EXPECT_FALSE(box->HScrollBar()->Enabled());
  box->SetVisible(false);
  EXPECT_FALSE(v.Visible());
  box->SetVisible(true);
  EXPECT_TRUE(v.Visible());
}

TEST_F(RichLabelTest, LinesAreStoredOnlyWithoutAStore) {
  // Lines are written to the form text only while no store holds the document; AllowObjects is not
  // written here.
  TZKTRichScrollBox box(nullptr);
  box.SetName(u"Box");
  box.Lines()->SetText(u"{\\rtf1 own}");
  const String own = vcl::ComponentToText(&box);
  EXPECT_NE(own.find(u"Lines.Strings"), String::npos) << vcl::StringToUtf8(own);
  EXPECT_EQ(own.find(u"AllowObjects"), String::npos);
  TZKTRichStorage storage(nullptr);
  box.SetRichStorage(&storage);
  EXPECT_EQ(vcl::ComponentToText(&box).find(u"Lines"), String::npos);
  box.SetRichStorage(nullptr);
}

TEST_F(RichLabelTest, TallDocumentsAreCutAtThreeThousandPixels) {
  // 251 lines of 16 pixels would be 4016 high. The picture is cut to at most 3000, within one line
  // of it; the link map matches that height, and the bar's range follows as height - 96 + 4.
  auto* box = Box(vcl::Bounds(10, 10, 200, 100), R"({\rtf1 www.a.org\par )" + Filler(250) + "}");
  const int height = box->DocumentPicture().Height();
  EXPECT_LE(height, 3000);
  EXPECT_GT(height, 3000 - 16);
  EXPECT_EQ(box->DocumentLinkMap().Height(), height);
  EXPECT_EQ(box->VScrollBar()->Max(), height - 96 + 4);
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crDefault);  // the hourglass is gone again
}

TEST_F(RichLabelTest, TransparentLabelsRenderWithoutFontSmoothing) {
  // Rendered in Arial with smoothing, the picture has edge shades beyond text and background.
  // Transparent rendering turns smoothing off, leaving two colours, and restores the global
  // setting afterwards.
  auto* label =
      Make<TZKTCustomRichLabel>(vcl::Bounds(0, 0, 300, 60), R"({\rtf1\fs32 Smooth words})");
  label->Font()->SetName(u"Arial");
  label->SetWordWrap(false);
  label->SetWordWrap(true);  // renders again in the new font
  auto colours = [&] {
    std::set<vcl::TColor> seen;
    const vcl::TBitmap& picture = label->DocumentPicture();
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x)
        seen.insert(vcl::PixelToRGB(picture.ScanLine(y)[x]));
    return seen.size();
  };
  EXPECT_GT(colours(), 2u);
  label->SetTransparent(true);
  EXPECT_FALSE(label->ControlStyle().Contains(vcl::csOpaque));
  EXPECT_EQ(colours(), 2u);
  EXPECT_TRUE(vcl::rich::FontSmoothing());  // the setting is back
  label->SetTransparent(false);
  EXPECT_GT(colours(), 2u);
}

TEST_F(RichLabelTest, TheLabelDrawsItsBevelMarginAndPicture) {
  // \fs9 makes cells of 3 x 6 pixels; the lowered bevel takes one pixel, the margin two more.
  auto* label = Make<TZKTCustomRichLabel>(vcl::Bounds(10, 10, 12, 12), R"({\rtf1\fs9 ab})");
  label->Bevel()->SetStyleOuter(rtf::bvLovered);
  const auto shot = Capture(*form_);
  EXPECT_TRUE(
      vcl::testing::MatchesGrid(*shot, 10, 10,
                                {"SSSSSSSSSSSH", "S..........H", "S..........H", "S..######..H",
                                 "S..#.##.#..H", "S..#.##.#..H", "S..#.##.#..H", "S..#.##.#..H",
                                 "S..######..H", "S..........H", "S..........H", "HHHHHHHHHHHH"},
                                {{'S', vcl::ColorToRGB(vcl::clBtnShadow)},
                                 {'H', vcl::ColorToRGB(vcl::clBtnHighlight)},
                                 {'.', vcl::clWhite},
                                 {'#', vcl::clBlack}}));
  // The margin pixel at 4, 4 is no link.
  EXPECT_EQ(label->LinkAtPos(4, 4), -1);
}

// Counts its renderings.
class TCountingRichLabel : public TZKTCustomRichLabel {
 public:
  using TZKTCustomRichLabel::TZKTCustomRichLabel;
  void RenderDocument() override {
    ++renders;
    TZKTCustomRichLabel::RenderDocument();
  }
  int renders = 0;
};

// Between BeginUpdate and EndUpdate the three added lines render once. A document without links
// leaves the link map empty, and LinkAtPos answers -1 on every pixel.
TEST_F(RichLabelTest, ADocumentWithoutLinksHasNoLinkMapAndLinesInABracketRenderOnce) {
  auto* label = Make<TCountingRichLabel>(vcl::Bounds(0, 0, 200, 60), R"({\rtf1 go www.x.org})");
  ASSERT_EQ(label->Links().Count(), 1);
  EXPECT_FALSE(label->DocumentLinkMap().Empty());
  EXPECT_EQ(label->LinkAtPos(2 + 3 * 8 + 1, 5), 0);

  label->renders = 0;
  label->Lines()->BeginUpdate();
  label->Lines()->Clear();
  for (const char16_t* line : {u"{\\rtf1 plain words", u"\\par and more", u"}"})
    label->Lines()->Add(line);
  label->Lines()->EndUpdate();
  Pump();
  EXPECT_EQ(label->renders, 1);
  EXPECT_EQ(label->Links().Count(), 0);
  EXPECT_TRUE(label->DocumentLinkMap().Empty());
  EXPECT_FALSE(label->DocumentPicture().Empty());
  for (int y = 0; y < label->Height(); ++y)
    for (int x = 0; x < label->Width(); ++x) ASSERT_EQ(label->LinkAtPos(x, y), -1) << x << "," << y;
}

TEST_F(RichLabelTest, RenderingResumesWhereThePreviousPageEnded) {
  TZKTRichEdit edit(nullptr);
  edit.Font()->SetName(u"ZKT Box Test");
  edit.Font()->SetHeight(-16);
  edit.Lines()->LoadFromText(u"aaa bbb ccc ddd eee");  // five lines at 32 pixels
  vcl::TBitmap page;
  int last = 0;
  std::vector<std::pair<int, int>> pages;  // height, next character
  do {
    // Each call renders one page, starting at character last, and sets last to the first character
    // not yet rendered, or -1 at the end. One word fits a line and each page takes two 16-pixel
    // lines, so pages end after "aaa bbb " (8) and "ccc ddd " (16), and the last page holds one
    // line.
    edit.Render(page, 32, 40, 3000, 40, 0, 0, last, stSystem);
    pages.emplace_back(page.Height(), last);
  } while (last >= 0 && pages.size() < 10);
  EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{32, 8}, {32, 16}, {16, -1}}));
  EXPECT_EQ(page.Width(), 32);

  last = 0;
  // At width 4 not one character fits, so the page is empty and last ends at -1.
  edit.Render(page, 4, 40, 3000, 40, 0, 0, last, stSystem);
  EXPECT_EQ(last, -1);
  EXPECT_TRUE(page.Empty());

  // A document taller than the view is formatted again, narrower by the bar's width.
  last = 0;
  // Formatted again at 64 - 16 = 48, "aaa bbb" (56 pixels) still does not fit one line, so there
  // are five lines.
  edit.Render(page, 64, 20, 3000, 3000, 16, 16, last, stSystem);
  EXPECT_EQ(page.Width(), 48);
  EXPECT_EQ(page.Height(), 5 * 16);
  EXPECT_EQ(last, -1);

  // The short form renders into the page's own size.
  page.SetSize(32, 20);
  last = 4;
  // The short form starts at character 4 and fits one 16-pixel line in the page's 20, so the next
  // page starts at 8.
  edit.Render(page, last);
  EXPECT_EQ(last, 8);
}

}  // namespace
}  // namespace zkt::testing
