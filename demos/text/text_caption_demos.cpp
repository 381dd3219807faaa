/*
 * Builds the styled-caption pages, one per text control or hint. After its form file has loaded,
 * each page makes its own container, looks, through DeckStyles, then runs its own ShowPage.
 * ShowPage lays out three sample columns in a showcase that share a separate deck container, then
 * hooks the form's controls named demo (and, on some pages, speed, second and third) to looks.
 * Their handlers write into the report label. Published methods that the form files name, such as
 * colourChange, restyle looks, so only controls linked to it change. Each DeckStyles call makes a
 * fresh container and image list.
 */
#include "demos/text/text_caption_demos.h"

#include "controls/zkt_simple_label.h"
#include "controls/zkt_text_buttons.h"
#include "controls/zkt_text_check_box.h"
#include "controls/zkt_text_container.h"
#include "controls/zkt_text_groups.h"
#include "controls/zkt_text_label.h"
#include "controls/zkt_text_list_box.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "demos/text/text_demo_styles.h"
#include "dialogs/zkt_text_hints.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

using panoshow::Find;
using vcl::String;

// Registers the class info of each listed control and hint, so the form files that name these
// classes can create them.
void panoshow::RegisterTextCaptionDemoClasses() {
  vcl::RegisterClasses(
      {&zkt::TZKTTextCheckBox::StaticClassInfo(), &zkt::TZKTTextRadioButton::StaticClassInfo(),
       &zkt::TZKTTextButton::StaticClassInfo(), &zkt::TZKTTextSpeedButton::StaticClassInfo(),
       &zkt::TZKTTextRadioGroup::StaticClassInfo(), &zkt::TZKTTextCheckGroup::StaticClassInfo(),
       &zkt::TZKTTextListBox::StaticClassInfo(), &zkt::TZKTTextHint::StaticClassInfo(),
       &zkt::TZKTTextShapeHint::StaticClassInfo()});
}

namespace {

// Title colours picked by the colour choice's index, in the order navy, maroon, green.
constexpr vcl::TColor kTitleColours[] = {vcl::clNavy, vcl::clMaroon, vcl::clGreen};

// A lifebuoy, drawn here, as the container's picture "buoy".
void AddBuoy(zkt::TZKTTextContainer& container, vcl::TForm& page) {
  // The page owns the image list, so it goes with the page. Its 14 by 14 size matches the bitmap
  // drawn below.
  auto* images = new vcl::TCustomImageList(&page);
  images->SetSize(14, 14);
  vcl::TBitmap picture(14, 14);
  vcl::TCanvas& canvas = *picture.Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, 14, 14));
  canvas.Pen()->SetColor(vcl::clRed);
  canvas.Pen()->SetWidth(3);
  // A clear brush keeps the ellipse from being filled, so the 3-pixel red ring stays hollow over
  // the white background.
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Ellipse(2, 2, 12, 12);
  // The lifebuoy goes in at index 0 with no mask. AddPicture then names that index "buoy", which
  // captions reach with <img src="buoy">.
  images->Add(&picture, nullptr);
  container.Pictures()->AddPicture(u"buoy", images, 0);
}

// The deck's styles: a bold title, a warning marked in yellow and a quiet note.
zkt::TZKTTextContainer* DeckStyles(vcl::TForm& page, vcl::TColor titleColour) {
  // Each call builds a new container, so a page's samples and its looks never share one, and
  // restyling looks leaves the samples as drawn.
  zkt::TZKTTextContainer* container = panoshow::NewStyledContainer(page, -13, titleColour);
  AddBuoy(*container, page);
  return container;
}

// Three columns across the showcase, each a heading over a sample made by make(x, y, width).
template <typename Make>
void Columns(panoshow::TShowcase& showcase, std::initializer_list<const char16_t*> headings,
             Make make) {
  // Example: a client width of 616 with three headings gives (616 - 16) / 3 = 200. Columns then
  // start at x 8, 208 and 408, each 188 wide, with the heading at y 6 and the sample at y 28.
  const int width = (showcase.Panel().ClientWidth() - 16) / static_cast<int>(headings.size());
  int x = 8;
  int column = 0;
  for (const char16_t* heading : headings) {
    showcase.Heading(x, 6, width - 12, heading);
    // make gets the column index counted from 0, which the pages use to vary each sample.
    make(column++, x, 28, width - 12);
    x += width;
  }
}

}  // namespace

// ---- What every page shares ----

VCL_IMPLEMENT_CLASS(TTextCaptionPage, vcl::TForm)
VCL_PUBLISH(TTextCaptionPage, p) {
  p.Method(u"colourChange", &TTextCaptionPage::colourChange);
}

void TTextCaptionPage::Loaded() {
  // The base Loaded runs first, so the form file's controls exist before ShowPage finds them by
  // name. looks is made before ShowPage, because ShowPage links controls to it.
  vcl::TForm::Loaded();
  looks = DeckStyles(*this, vcl::clNavy);
  ShowPage();
}

void TTextCaptionPage::colourChange(vcl::TObject*, int index) {
  // Ignores a choice made before Loaded has built looks. A container without a Title style is left
  // unchanged.
  if (looks == nullptr) return;
  if (zkt::TZKTTextStyle* title = looks->Styles()->Find(u"Title"))
    title->Font()->SetColor(panoshow::Pick(kTitleColours, index));
}

void TTextCaptionPage::Report(const String& text) {
  // A page whose form has no report label says nothing.
  if (auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report")) report->SetCaption(text);
}

// ---- The check box ----

VCL_IMPLEMENT_CLASS(TfrmTZKTTextCheckBox, TTextCaptionPage)
VCL_PUBLISH(TfrmTZKTTextCheckBox, p) {
  p.Method(u"grayedChange", &TfrmTZKTTextCheckBox::grayedChange);
}

void TfrmTZKTTextCheckBox::ShowPage() {
  panoshow::TShowcase showcase(*this);
  zkt::TZKTTextContainer* deck = DeckStyles(*this, vcl::clNavy);
  Columns(showcase, {u"no container: the box's own font", u"the deck's styles", u"disabled"},
          [&](int column, int x, int y, int width) {
            // Column 0 has no container and is unchecked, column 1 uses the deck, and column 2
            // uses the deck but is disabled. Columns 1 and 2 start checked.
            auto* box = showcase.Add<zkt::TZKTTextCheckBox>(x, y, width, 40);
            box->SetCaption(
                u"<span class=\"Title\">Lifejackets</span> for <span "
                u"class=\"Warn\">every</span> seat");
            box->SetChecked(column != 0);
            if (column > 0) box->SetContainer(deck);
            box->SetEnabled(column != 2);
          });
  demo = Find<zkt::TZKTTextCheckBox>(*this, u"demo");
  if (demo == nullptr) return;
  demo->SetContainer(looks);
  demo->OnChange = [this](vcl::TObject*) {
    // Indexed by State(), so unchecked, checked and grayed must be its values 0, 1 and 2.
    static constexpr const char16_t* kStates[] = {u"unchecked", u"checked", u"grayed"};
    Report(String(u"The box is ") + kStates[demo->State()]);
  };
  // Said once at the start, before any OnChange has fired.
  Report(u"The box is unchecked");
}

void TfrmTZKTTextCheckBox::grayedChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetAllowGrayed(panoshow::CheckedBox(sender));
}

// ---- The radio button ----

VCL_IMPLEMENT_CLASS(TfrmTZKTTextRadioButton, TTextCaptionPage)
VCL_PUBLISH(TfrmTZKTTextRadioButton, p) {}

void TfrmTZKTTextRadioButton::ShowPage() {
  panoshow::TShowcase showcase(*this);
  zkt::TZKTTextContainer* deck = DeckStyles(*this, vcl::clNavy);
  Columns(showcase,
          {u"no container", u"the deck's styles, with a picture", u"text left of the dot"},
          [&](int column, int x, int y, int width) {
            auto* button = showcase.Add<zkt::TZKTTextRadioButton>(x, y, width, 40);
            button->SetCaption(
                u"<img src=\"buoy\"> <span class=\"Title\">Harbour</span> "
                u"<span class=\"Note\">(sheltered)</span>");
            // Only the middle sample starts checked. Column 2 also puts its caption left of the
            // dot.
            button->SetChecked(column == 1);
            if (column > 0) button->SetContainer(deck);
            if (column == 2) button->Alignment()->SetAlignText2Glyph(zkt::taLeft);
          });
  demo = Find<zkt::TZKTTextRadioButton>(*this, u"demo");
  // Each of the three named buttons is linked and given its own handler, and a name missing from
  // the form is skipped. The lambda captures the button, so the report names the one clicked by
  // its caption's plain text, without markup.
  for (const char16_t* name : {u"demo", u"second", u"third"}) {
    auto* button = Find<zkt::TZKTTextRadioButton>(*this, name);
    if (button == nullptr) continue;
    button->SetContainer(looks);
    button->OnClick = [this, button](vcl::TObject*) {
      Report(u"Chosen: " + button->TextObject().PlainText());
    };
  }
}

// ---- The button and the speed button ----

VCL_IMPLEMENT_CLASS(TfrmTZKTTextButton, TTextCaptionPage)
VCL_PUBLISH(TfrmTZKTTextButton, p) {
  p.Method(u"arrowChange", &TfrmTZKTTextButton::arrowChange);
}

void TfrmTZKTTextButton::ShowPage() {
  panoshow::TShowcase showcase(*this);
  zkt::TZKTTextContainer* deck = DeckStyles(*this, vcl::clNavy);
  Columns(showcase, {u"a button", u"a flat speed button", u"a button with an arrow"},
          [&](int column, int x, int y, int width) {
            const String caption =
                u"<span class=\"Title\">Cast off</span> <span class=\"Warn\">now</span>";
            // The speed button returns early, so only the plain buttons in columns 0 and 2 get an
            // arrow setting, and only column 2 shows the arrow.
            if (column == 1) {
              auto* speed = showcase.Add<zkt::TZKTTextSpeedButton>(x, y, width, 36);
              speed->SetContainer(deck);
              speed->SetButtonStyle(zkt::ubsFlat);
              speed->SetCaption(caption);
              return;
            }
            auto* button = showcase.Add<zkt::TZKTTextButton>(x, y, width, 36);
            button->SetContainer(deck);
            button->SetCaption(caption);
            button->ButtonLayout()->SetArrow(column == 2);
          });
  demo = Find<zkt::TZKTTextButton>(*this, u"demo");
  speed = Find<zkt::TZKTTextSpeedButton>(*this, u"speed");
  // If either control is missing from the form, neither is linked.
  if (demo == nullptr || speed == nullptr) return;
  demo->SetContainer(looks);
  speed->SetContainer(looks);
  // One handler serves both buttons, so presses_ counts their clicks together. Example: one click
  // on each reports "Pressed 2 times".
  const auto pressed = [this](vcl::TObject*) {
    ++presses_;
    Report(u"Pressed " + vcl::IntToStr(presses_) + u" times");
  };
  demo->OnClick = pressed;
  speed->OnClick = pressed;
}

void TfrmTZKTTextButton::arrowChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  demo->ButtonLayout()->SetArrow(panoshow::CheckedBox(sender));
  // Repaints, so the arrow change shows at once.
  demo->Invalidate();
}

// ---- The list box ----

VCL_IMPLEMENT_CLASS(TfrmTZKTTextListBox, TTextCaptionPage)
VCL_PUBLISH(TfrmTZKTTextListBox, p) {
  p.Method(u"largeChange", &TfrmTZKTTextListBox::largeChange);
}

void TfrmTZKTTextListBox::ShowPage() {
  panoshow::TShowcase showcase(*this);
  zkt::TZKTTextContainer* deck = DeckStyles(*this, vcl::clNavy);
  // A second container, so enlarging its title to -18 leaves the deck's title at the size
  // NewStyledContainer gave it.
  zkt::TZKTTextContainer* large = DeckStyles(*this, vcl::clNavy);
  large->Styles()->Find(u"Title")->Font()->SetHeight(-18);
  Columns(showcase, {u"no container", u"the deck's styles", u"a larger title"},
          [&](int column, int x, int y, int width) {
            auto* list = showcase.Add<zkt::TZKTTextListBox>(x, y, width, 120);
            list->Items()->Add(u"<span class=\"Title\">Moorings</span>");
            list->Items()->Add(u"<img src=\"buoy\"> North quay");
            list->Items()->Add(u"South quay <span class=\"Warn\">full</span>");
            list->Items()->Add(u"<span class=\"Note\">Visitors' pontoon</span>");
            if (column > 0) list->SetContainer(column == 1 ? deck : large);
          });
  demo = Find<zkt::TZKTTextListBox>(*this, u"demo");
  if (demo == nullptr) return;
  demo->SetContainer(looks);
  demo->OnClick = [this](vcl::TObject*) {
    // ItemIndex is below zero when no line is chosen. The report gives a 1-based line number and
    // that line's height, which grows when largeChange enlarges looks' title.
    if (demo->ItemIndex() >= 0)
      Report(u"Line " + vcl::IntToStr(demo->ItemIndex() + 1) + u", " +
             vcl::IntToStr(demo->ItemRect(demo->ItemIndex()).Height()) + u" pixels high");
  };
}

void TfrmTZKTTextListBox::largeChange(vcl::TObject* sender) {
  if (looks == nullptr) return;
  // The title's font height becomes -20 while the box is ticked and -13 otherwise. The lines
  // redraw through looks.
  if (zkt::TZKTTextStyle* title = looks->Styles()->Find(u"Title"))
    title->Font()->SetHeight(panoshow::CheckedBox(sender) ? -20 : -13);
}

// ---- The radio group ----

namespace {

// A radio group holds a choice (a group without one hands the focus on, and a showcase of
// such groups would hand it round for ever); a check group ticks the item too.
void SetChoice(zkt::TZKTTextRadioGroup& group, int index) {
  group.SetItemIndex(index);
}
void SetChoice(zkt::TZKTTextCheckGroup& group, int index) {
  // A check group gets its choice by ticking that item.
  group.SetItemCheck(index, true);
}

template <typename Group>
void GroupSamples(panoshow::TShowcase& showcase, vcl::TForm& page) {
  zkt::TZKTTextContainer* deck = DeckStyles(page, vcl::clNavy);
  Columns(showcase, {u"no container", u"the deck's styles", u"two columns"},
          [&](int column, int x, int y, int width) {
            auto* group = showcase.template Add<Group>(x, y, width, 120);
            group->SetCaption(u"Crossing");
            group->Items()->Add(u"<span class=\"Title\">Calm</span>");
            group->Items()->Add(u"<img src=\"buoy\"> Choppy");
            group->Items()->Add(u"<span class=\"Warn\">Rough</span>");
            group->Items()->Add(u"<span class=\"Note\">Unknown</span>");
            if (column > 0) group->SetContainer(deck);
            if (column == 2) group->SetColumns(2);
            // The column index doubles as the choice, so the groups choose items 0, 1 and 2 in
            // turn, and each group holds one.
            SetChoice(*group, column);
          });
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTTextRadioGroup, TTextCaptionPage)
VCL_PUBLISH(TfrmTZKTTextRadioGroup, p) {}

void TfrmTZKTTextRadioGroup::ShowPage() {
  panoshow::TShowcase showcase(*this);
  GroupSamples<zkt::TZKTTextRadioGroup>(showcase, *this);
  demo = Find<zkt::TZKTTextRadioGroup>(*this, u"demo");
  if (demo == nullptr) return;
  demo->SetContainer(looks);
  // The index is counted from 0, so choosing the first item reports "item 1".
  demo->OnChange = [this](vcl::TObject*, int index) {
    Report(u"Chosen: item " + vcl::IntToStr(index + 1));
  };
}

// ---- The check group ----

VCL_IMPLEMENT_CLASS(TfrmTZKTTextCheckGroup, TTextCaptionPage)
VCL_PUBLISH(TfrmTZKTTextCheckGroup, p) {}

void TfrmTZKTTextCheckGroup::ShowPage() {
  panoshow::TShowcase showcase(*this);
  GroupSamples<zkt::TZKTTextCheckGroup>(showcase, *this);
  demo = Find<zkt::TZKTTextCheckGroup>(*this, u"demo");
  if (demo == nullptr) return;
  demo->SetContainer(looks);
  // After any tick changes, reports the group's Value as a number.
  demo->OnChange = [this](vcl::TObject*, int) {
    Report(u"Value: " + vcl::IntToStr(demo->Value()));
  };
}

// ---- The hints ----

namespace {

// What the live hints say, as still labels in the showcase.
void HintSamples(panoshow::TShowcase& showcase, vcl::TForm& page) {
  zkt::TZKTTextContainer* deck = DeckStyles(page, vcl::clNavy);
  // Indexed by column, one text per heading: plain, with a warning style, and with the buoy
  // picture.
  static constexpr const char16_t* kTexts[] = {
      u"<span class=\"Title\">Tide</span> turns at 14:20",
      u"<span class=\"Title\">Tide</span> turns at <span class=\"Warn\">14:20</span>",
      u"<img src=\"buoy\"> <span class=\"Note\">Keep the buoy to port</span>"};
  Columns(showcase, {u"no container", u"the deck's styles", u"with a picture"},
          [&](int column, int x, int y, int width) {
            auto* label = showcase.Add<zkt::TZKTTextLabel>(x, y, width, 44);
            // An opaque info-coloured fill with a single-line bevel makes each still label look
            // like a hint window.
            label->SetTransparent(false);
            label->SetColor(vcl::clInfoBk);
            label->Bevel()->SetMode(zkt::bmStandard);
            label->Bevel()->SetStandardStyle(zkt::lsSingle);
            if (column > 0) label->SetContainer(deck);
            label->SetText(kTexts[column]);
          });
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTTextHint, TTextCaptionPage)
VCL_PUBLISH(TfrmTZKTTextHint, p) {
  p.Method(u"balloonChange", &TfrmTZKTTextHint::balloonChange);
}

void TfrmTZKTTextHint::ShowPage() {
  panoshow::TShowcase showcase(*this);
  HintSamples(showcase, *this);
  demo = Find<zkt::TZKTTextHint>(*this, u"demo");
  // The live hint is linked to looks, so the colour choice restyles what it shows.
  if (demo != nullptr) demo->SetContainer(looks);
}

void TfrmTZKTTextHint::balloonChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetIsBalloon(panoshow::CheckedBox(sender));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTTextShapeHint, TTextCaptionPage)
VCL_PUBLISH(TfrmTZKTTextShapeHint, p) {
  p.Method(u"styleChange", &TfrmTZKTTextShapeHint::styleChange);
}

void TfrmTZKTTextShapeHint::ShowPage() {
  panoshow::TShowcase showcase(*this);
  HintSamples(showcase, *this);
  demo = Find<zkt::TZKTTextShapeHint>(*this, u"demo");
  // Same as the plain hint: only the live shape hint follows looks.
  if (demo != nullptr) demo->SetContainer(looks);
}

void TfrmTZKTTextShapeHint::styleChange(vcl::TObject*, int index) {
  // The order follows the style choice's items, so index 0 selects the rounded rectangle with a
  // nose.
  static constexpr zkt::TZKTHintStyle kStyles[] = {zkt::hsNoseRoundRect, zkt::hsRoundRect,
                                                   zkt::hsNoseEllipse};
  if (demo != nullptr) demo->SetStyle(panoshow::Pick(kStyles, index));
}
