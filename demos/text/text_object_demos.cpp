/*
 * Builds the four styled-text demo pages. Each form's Loaded first lays out three fixed examples
 * through a TShowcase. It then looks up the form-file control named "demo" and, if there is one,
 * gives it pictures or a new harbour container and hooks its events to a report label. The
 * handlers published by name each change one property of demo from a radio index or a check box.
 * Every handler does nothing while demo is null, so it has an effect only after Loaded has found
 * the control. HarbourStyles adds a shadowed Heading and the "sun" and "anchor" pictures that the
 * texts name.
 */
#include "demos/text/text_object_demos.h"

#include "controls/zkt_simple_label.h"
#include "controls/zkt_text_container.h"
#include "controls/zkt_text_label.h"
#include "controls/zkt_text_panel.h"
#include "controls/zkt_text_scroll.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "demos/text/text_demo_styles.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

using panoshow::Find;
using panoshow::UseFont;
using vcl::String;

void panoshow::RegisterTextObjectDemoClasses() {
  vcl::RegisterClasses(
      {&zkt::TZKTTextContainer::StaticClassInfo(), &zkt::TZKTTextLabel::StaticClassInfo(),
       &zkt::TZKTTextPanel::StaticClassInfo(), &zkt::TZKTTextScroll::StaticClassInfo()});
}

namespace {

// A sun and an anchor, drawn here, as the container's pictures "sun" and "anchor".
void AddPictures(zkt::TZKTTextContainer& container, vcl::TForm& page) {
  // The page owns the image list, so it lives as long as the containers that refer to it by index.
  auto* images = new vcl::TCustomImageList(&page);
  images->SetSize(14, 14);
  // One 14 x 14 bitmap is drawn twice: first the sun, then the anchor.
  vcl::TBitmap picture(14, 14);
  vcl::TCanvas& canvas = *picture.Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, 14, 14));
  canvas.Brush()->SetColor(vcl::RGB(255, 190, 0));
  canvas.Pen()->SetColor(vcl::RGB(220, 120, 0));
  canvas.Ellipse(2, 2, 12, 12);
  images->Add(&picture, nullptr);
  // The bitmap is cleared to white again so the anchor is not drawn over the sun.
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, 14, 14));
  canvas.Pen()->SetColor(vcl::clNavy);
  canvas.MoveTo(7, 1);
  canvas.LineTo(7, 13);
  canvas.MoveTo(3, 4);
  canvas.LineTo(12, 4);
  canvas.MoveTo(2, 9);
  canvas.LineTo(7, 13);
  canvas.LineTo(12, 9);
  images->Add(&picture, nullptr);
  // Indices 0 and 1 follow the order of the two Add calls above. The names are the values the
  // texts use in img src.
  container.Pictures()->AddPicture(u"sun", images, 0);
  container.Pictures()->AddPicture(u"anchor", images, 1);
}

// The harbour's styles: a title, a warning marked in yellow, a quiet note and a shadowed
// heading.
zkt::TZKTTextContainer* HarbourStyles(vcl::TForm& page, vcl::TColor titleColour) {
  // The title is -15 here, against the Default style's -12.
  zkt::TZKTTextContainer* container = panoshow::NewStyledContainer(page, -15, titleColour);
  zkt::TZKTTextStyle* heading = container->Styles()->AddStyle(u"Heading");
  // Heading names Title as its base and sets only the shadow itself.
  heading->SetBasedOn(u"Title");
  heading->Shadow()->SetStyle(zkt::hssSolid);
  heading->Shadow()->SetDepth(1);
  heading->Shadow()->SetColor(vcl::clSilver);
  // Each call makes a new container and image list. Calling it twice therefore gives two
  // independent sets: restyling one leaves the other alone.
  AddPictures(*container, page);
  return container;
}

// Uses the Heading, Warn and Note classes, the "sun" picture and one link, so one text shows every
// style HarbourStyles makes.
constexpr const char16_t* kNotice =
    u"<span class=\"Heading\">Harbour news</span><br><img src=\"sun\"> Ferries run "
    u"<span class=\"Warn\">every hour</span> today. <span class=\"Note\">See the "
    u"<a href=\"timetable\">timetable</a>.</span>";

// Placed at y 28 under the heading at y 6, 220 x 120. The x argument picks the column: 10, 250 or
// 490.
zkt::TZKTTextLabel* Notice(panoshow::TShowcase& showcase, int x, zkt::TZKTTextContainer* looks) {
  auto* label = showcase.Add<zkt::TZKTTextLabel>(x, 28, 220, 120);
  UseFont(*label->Font(), -12, vcl::clBlack);
  // looks may be null. The label then has no container and shows the text in its own font, as the
  // first column does.
  label->SetContainer(looks);
  label->SetText(kNotice);
  return label;
}

// The same notice under no container, the harbour's styles and a night-time set.
void ShowContainerLooks(panoshow::TShowcase& showcase, vcl::TForm& page) {
  showcase.Heading(10, 6, 220, u"no container: the label's own font");
  Notice(showcase, 10, nullptr);
  showcase.Heading(250, 6, 220, u"the harbour's styles");
  Notice(showcase, 250, HarbourStyles(page, vcl::clNavy));
  showcase.Heading(490, 6, 216, u"another container: larger, in green");
  zkt::TZKTTextContainer* green = HarbourStyles(page, vcl::clGreen);
  // These Find results are not checked because NewStyledContainer always adds Default and Warn.
  // Only the green container changes: its text becomes -14 and its Warn mark green.
  green->Styles()->Find(u"Default")->Font()->SetHeight(-14);
  green->Styles()->Find(u"Warn")->SetBackColor(vcl::RGB(200, 255, 200));
  Notice(showcase, 490, green);
}

}  // namespace

// ---- The text container ----

VCL_IMPLEMENT_CLASS(TfrmZKTTextContainer, vcl::TForm)
VCL_PUBLISH(TfrmZKTTextContainer, p) {
  using F = TfrmZKTTextContainer;
  p.Method(u"colourChange", &F::colourChange);
  p.Method(u"sizeChange", &F::sizeChange);
  p.Method(u"shadowChange", &F::shadowChange);
  p.Method(u"markChange", &F::markChange);
}

// Runs the base Loaded before anything looks up the form file's controls.
void TfrmZKTTextContainer::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowContainerLooks(showcase, *this);
  demo = Find<zkt::TZKTTextContainer>(*this, u"demo");
  // Without a "demo" control the showcase still shows, and every handler below returns at once.
  if (demo == nullptr) return;
  AddPictures(*demo, *this);
  // Counts each change notice from the container and shows the new total.
  demo->SetOnChange([this](vcl::TObject*) {
    ++changes_;
    TellChanges();
  });
  // Shows the starting count, 0, before any change.
  TellChanges();
}

// Does nothing if the form has no "changes" label.
void TfrmZKTTextContainer::TellChanges() {
  if (auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"changes"))
    report->SetCaption(u"Changes told to the text controls: " + vcl::IntToStr(changes_));
}

void TfrmZKTTextContainer::colourChange(vcl::TObject*, int index) {
  // Radio indices 0, 1 and 2 give navy, maroon and green titles.
  static constexpr vcl::TColor kColours[] = {vcl::clNavy, vcl::clMaroon, vcl::clGreen};
  if (demo == nullptr) return;
  zkt::TZKTTextStyle* title = demo->Styles()->Find(u"Title");
  // A container without a Title style is left as it is.
  if (title != nullptr) title->Font()->SetColor(panoshow::Pick(kColours, index));
}

void TfrmZKTTextContainer::sizeChange(vcl::TObject*, int index) {
  // Indices 0, 1 and 2 give text heights of -12, -14 and -16.
  static constexpr int kHeights[] = {-12, -14, -16};
  if (demo == nullptr) return;
  // The default text and the title grow together: one change for the controls.
  demo->BeginUpdate();
  const int height = panoshow::Pick(kHeights, index);
  if (zkt::TZKTTextStyle* text = demo->Styles()->Find(u"Default")) text->Font()->SetHeight(height);
  // The title is always 4 further from zero than the text. For example, index 2 gives text -16 and
  // title -20.
  if (zkt::TZKTTextStyle* title = demo->Styles()->Find(u"Title"))
    title->Font()->SetHeight(height - 4);
  demo->EndUpdate(true);
}

void TfrmZKTTextContainer::shadowChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  if (zkt::TZKTTextStyle* title = demo->Styles()->Find(u"Title"))
    title->Shadow()->SetStyle(panoshow::CheckedBox(sender) ? zkt::hssSolid : zkt::hssNone);
}

void TfrmZKTTextContainer::markChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  if (zkt::TZKTTextStyle* warn = demo->Styles()->Find(u"Warn"))
    warn->SetBackColor(panoshow::CheckedBox(sender) ? vcl::RGB(255, 240, 150) : vcl::clNone);
}

// ---- The text label ----

namespace {

void ShowLabelLooks(panoshow::TShowcase& showcase, vcl::TForm& page) {
  // One container serves all three labels in the showcase. The extra Centre style centres the
  // paragraphs that name it as their class.
  zkt::TZKTTextContainer* looks = HarbourStyles(page, vcl::clNavy);
  looks->Styles()->AddStyle(u"Centre")->SetAlignment(zkt::tsaCenter);
  showcase.Heading(10, 6, 220, u"a notice with a picture and a link");
  Notice(showcase, 10, looks);
  showcase.Heading(250, 6, 220, u"centred paragraphs");
  auto* centred = showcase.Add<zkt::TZKTTextLabel>(250, 28, 220, 120);
  centred->SetContainer(looks);
  centred->SetText(
      u"<p class=\"Centre\"><span class=\"Title\">Tide table</span></p><p class=\"Centre\">High "
      u"water 06:40 and 19:05</p><p class=\"Centre\"><span class=\"Note\">Low water "
      u"00:30 and 12:55</span></p>");
  showcase.Heading(490, 6, 216, u"in a sunken bevel");
  auto* framed = showcase.Add<zkt::TZKTTextLabel>(490, 28, 216, 60);
  framed->SetContainer(looks);
  // The bevel switches to the standard mode so that the lowered style applies.
  framed->Bevel()->SetMode(zkt::bmStandard);
  framed->Bevel()->SetStandardStyle(zkt::lsLowered);
  // Made opaque so the white colour fills the frame behind the text.
  framed->SetTransparent(false);
  framed->SetColor(vcl::clWhite);
  framed->SetText(u"<img src=\"anchor\"> Berth <span class=\"Title\">7</span> is free");
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTTextLabel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTextLabel, p) {
  using F = TfrmTZKTTextLabel;
  p.Method(u"layoutChange", &F::layoutChange);
  p.Method(u"wrapChange", &F::wrapChange);
  p.Method(u"autoSizeChange", &F::autoSizeChange);
}

void TfrmTZKTTextLabel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowLabelLooks(showcase, *this);
  demo = Find<zkt::TZKTTextLabel>(*this, u"demo");
  if (demo == nullptr) return;
  // The demo label gets its own container, separate from the showcase's, so the demo's look can be
  // set apart from the examples.
  demo->SetContainer(HarbourStyles(*this, vcl::clNavy));
  // href is the clicked link's target. It is shown in the "lastlink" label when the form has one.
  demo->OnLinkClick = [this](vcl::TObject*, const String& href) {
    if (auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"lastlink"))
      report->SetCaption(u"Link clicked: " + href);
  };
}

void TfrmTZKTTextLabel::layoutChange(vcl::TObject*, int index) {
  // Indices 0, 1 and 2 give top, centre and bottom.
  static constexpr zkt::TTextLayout kLayouts[] = {zkt::tlTop, zkt::tlCenter, zkt::tlBottom};
  if (demo != nullptr) demo->SetLayout(panoshow::Pick(kLayouts, index));
}

void TfrmTZKTTextLabel::wrapChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetWordWrap(panoshow::CheckedBox(sender));
}

void TfrmTZKTTextLabel::autoSizeChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  const bool autoSize = panoshow::CheckedBox(sender);
  demo->SetAutoSize(autoSize);
  // Turning auto-size off resets the label to 300 x 200 at its current place, so it does not keep
  // the size auto-size gave it. ReLayout then lays the text out again in the new bounds.
  if (!autoSize) demo->SetBounds(demo->Left(), demo->Top(), 300, 200);
  demo->ReLayout();
}

// ---- The text panel ----

namespace {

// Six lines plus a title, more than the first column's 120-pixel panel can hold.
constexpr const char16_t* kOfficeHours =
    u"<span class=\"Title\">Opening hours</span><br>The office opens at nine and shuts at "
    u"five. On <span class=\"Warn\">Sundays</span> it stays shut.<br>Tickets: "
    u"<a href=\"online\">buy online</a> or at the quay.<br>Lost property is kept for a month: "
    u"<a href=\"lost\">report a loss</a>.<br>Bicycles ride free on the morning ferries, and "
    u"dogs are welcome on a lead.<br><span class=\"Note\">Ask at the desk for anything "
    u"else.</span>";

void ShowPanelLooks(panoshow::TShowcase& showcase, vcl::TForm& page) {
  zkt::TZKTTextContainer* looks = HarbourStyles(page, vcl::clNavy);
  showcase.Heading(10, 6, 220, u"taller than the panel: a scroll bar");
  auto* scrolled = showcase.Add<zkt::TZKTTextPanel>(10, 28, 220, 120);
  scrolled->SetContainer(looks);
  scrolled->SetText(kOfficeHours);
  showcase.Heading(250, 6, 220, u"over a gradient, raised");
  auto* filled = showcase.Add<zkt::TZKTTextPanel>(250, 28, 220, 120);
  filled->SetContainer(looks);
  // Only the standard style is set here. Unlike the framed label, the bevel's mode is left as it
  // stands.
  filled->Bevel()->SetStandardStyle(zkt::lsRaised);
  filled->FillObject()->Gradient()->SetColor(vcl::RGB(230, 240, 255));
  filled->FillObject()->Gradient()->SetEndColor(vcl::RGB(180, 205, 240));
  filled->FillObject()->Gradient()->SetStyle(zkt::gstVertical);
  // The gradient's colours and direction are set before the fill switches to it.
  filled->FillObject()->SetStyle(zkt::sfGradient);
  filled->SetText(
      u"<span class=\"Title\">Weather</span><br><img src=\"sun\"> Bright spells, "
      u"a light breeze from the west.");
  showcase.Heading(490, 6, 216, u"wide margins");
  auto* margins = showcase.Add<zkt::TZKTTextPanel>(490, 28, 216, 120);
  margins->SetContainer(looks);
  // 14 on every side narrows the 216-wide panel's text area.
  margins->SetMargins(14);
  margins->SetText(u"<span class=\"Note\">Berths are given out in the order boats arrive.</span>");
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTTextPanel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTextPanel, p) {
  using F = TfrmTZKTTextPanel;
  p.Method(u"marginsChange", &F::marginsChange);
  p.Method(u"fillChange", &F::fillChange);
}

void TfrmTZKTTextPanel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowPanelLooks(showcase, *this);
  demo = Find<zkt::TZKTTextPanel>(*this, u"demo");
  if (demo == nullptr) return;
  // Replaces whatever the form file gave the demo with the harbour styles and the office hours.
  demo->SetContainer(HarbourStyles(*this, vcl::clNavy));
  demo->SetText(kOfficeHours);
  demo->OnLinkClick = [this](vcl::TObject*, const String& href) {
    if (auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"lastlink"))
      report->SetCaption(u"Link opened: " + href);
  };
}

void TfrmTZKTTextPanel::marginsChange(vcl::TObject*, int index) {
  // Index 0 gives 4, 1 gives 0 and 2 gives 16.
  static constexpr int kMargins[] = {4, 0, 16};
  if (demo != nullptr) demo->SetMargins(panoshow::Pick(kMargins, index));
}

void TfrmTZKTTextPanel::fillChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  zkt::TZKTFillObject& fill = *demo->FillObject();
  // Unticked returns to a brush fill. The gradient's settings are left untouched.
  if (!panoshow::CheckedBox(sender)) {
    fill.SetStyle(zkt::sfBrush);
    return;
  }
  // The colours are set before the style switches, so the gradient shows with them straight away.
  fill.Gradient()->SetColor(vcl::RGB(255, 250, 230));
  fill.Gradient()->SetEndColor(vcl::RGB(240, 220, 170));
  fill.Gradient()->SetStyle(zkt::gstVertical);
  fill.SetStyle(zkt::sfGradient);
}

// ---- The text scroller ----

namespace {

// Ends with a Note line after five departures, one of them marked Warn.
constexpr const char16_t* kDepartures =
    u"<span class=\"Title\">Departures</span><br><img src=\"anchor\"> 10:15 Isle ferry<br>"
    u"11:00 Coast line <span class=\"Warn\">late</span><br>11:40 Bay tour<br>12:30 Isle "
    u"ferry<br><span class=\"Note\">Tickets at the quay</span>";

// Every board sits at y 28 and is 220 wide. Only its height changes. It is made opaque on white so
// the moving text has a fixed background.
zkt::TZKTTextScroll* Board(panoshow::TShowcase& showcase, int x, int height,
                           zkt::TZKTTextContainer* looks) {
  auto* board = showcase.Add<zkt::TZKTTextScroll>(x, 28, 220, height);
  board->SetContainer(looks);
  board->SetText(kDepartures);
  board->SetTransparent(false);
  board->SetColor(vcl::clWhite);
  return board;
}

void ShowScrollLooks(panoshow::TShowcase& showcase, vcl::TForm& page) {
  zkt::TZKTTextContainer* looks = HarbourStyles(page, vcl::clNavy);
  showcase.Heading(10, 6, 220, u"rising a pixel a tick");
  // The first board keeps the control's own scroll settings.
  Board(showcase, 10, 120, looks);
  showcase.Heading(250, 6, 220, u"a line at a time, standing at the end");
  auto* lines = Board(showcase, 250, 120, looks);
  lines->SetScrollMode(zkt::smLine);
  // The second board steps by lines with an interval of 900 and pauses for 2000 at the end.
  lines->SetInterval(900);
  lines->SetPauseAtEnd(2000);
  showcase.Heading(490, 6, 216, u"running left");
  // Only 24 high, so it holds a single line. The longer departures text is replaced by a one-line
  // notice.
  auto* across = Board(showcase, 490, 24, looks);
  across->SetDirection(zkt::tsdLeft);
  across->SetSpeed(2);
  across->SetText(
      u"<span class=\"Title\">Ferry news:</span> the Isle ferry runs "
      u"<span class=\"Warn\">every hour</span> today <img src=\"sun\">");
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTTextScroll, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTextScroll, p) {
  using F = TfrmTZKTTextScroll;
  p.Method(u"directionChange", &F::directionChange);
  p.Method(u"modeChange", &F::modeChange);
  p.Method(u"loopChange", &F::loopChange);
  p.Method(u"pauseChange", &F::pauseChange);
  p.Method(u"activeChange", &F::activeChange);
}

void TfrmTZKTTextScroll::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowScrollLooks(showcase, *this);
  demo = Find<zkt::TZKTTextScroll>(*this, u"demo");
  if (demo == nullptr) return;
  demo->SetContainer(HarbourStyles(*this, vcl::clNavy));
  demo->SetText(kDepartures);
  // Counts each time the text reaches its end and refreshes the report.
  demo->OnEndOfText = [this](vcl::TObject*) {
    ++rounds_;
    TellRounds();
  };
  // Shows the starting count, 0.
  TellRounds();
}

void TfrmTZKTTextScroll::TellRounds() {
  if (auto* rounds = Find<zkt::TZKTSimpleLabel>(*this, u"rounds"))
    rounds->SetCaption(u"The departures have gone by " + vcl::IntToStr(rounds_) + u" times");
}

void TfrmTZKTTextScroll::directionChange(vcl::TObject*, int index) {
  // Indices 0 to 3 give up, down, left and right.
  static constexpr zkt::TZKTScrollTextDirection kDirections[] = {zkt::tsdUp, zkt::tsdDown,
                                                                 zkt::tsdLeft, zkt::tsdRight};
  if (demo != nullptr) demo->SetDirection(panoshow::Pick(kDirections, index));
}

void TfrmTZKTTextScroll::modeChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTScrollMode kModes[] = {zkt::smSmooth, zkt::smLine, zkt::smPage};
  if (demo != nullptr) demo->SetScrollMode(panoshow::Pick(kModes, index));
}

void TfrmTZKTTextScroll::loopChange(vcl::TObject* sender) {
  // Passes the check box's state straight to the scroller, as the pause and active handlers below
  // also do.
  if (demo != nullptr) demo->SetLoop(panoshow::CheckedBox(sender));
}

void TfrmTZKTTextScroll::pauseChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetPauseOnHover(panoshow::CheckedBox(sender));
}

void TfrmTZKTTextScroll::activeChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetActive(panoshow::CheckedBox(sender));
}
