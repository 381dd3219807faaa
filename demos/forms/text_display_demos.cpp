/*
 * Builds three demo forms for text display controls: a scrolling news ticker, a label filled with
 * a gradient or stripes, and a label that draws its characters from a picture strip. Each form's
 * Loaded calls the base Loaded first, then fills a showcase with fixed sample controls, then looks
 * up the control named "demo" from the form file. Every change handler does nothing when that
 * lookup failed. The ticker form counts end-of-text events in rounds_ and shows the count in a
 * label named "rounds". The graphic label form shows its demo's pixel size in a label named
 * "size".
 */
#include "demos/forms/text_display_demos.h"

#include "controls/zkt_graphic_label.h"
#include "controls/zkt_information_label.h"
#include "controls/zkt_label_fill.h"
#include "controls/zkt_scroll_text.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_static_text.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

using panoshow::Find;
using vcl::String;

void panoshow::RegisterTextDisplayDemoClasses() {
  vcl::RegisterClasses(
      {&zkt::TZKTScrollText::StaticClassInfo(), &zkt::TZKTLabelFill::StaticClassInfo(),
       &zkt::TZKTGraphicLabel::StaticClassInfo(), &zkt::TZKTInformationLabel::StaticClassInfo(),
       &zkt::TZKTStaticText::StaticClassInfo()});
}

namespace {

// Each ticker made by Ticker gets all five headlines as separate lines, in this order.
constexpr const char16_t* kNews[] = {
    u"Harbour ferry runs every half hour", u"Library opens late on Thursdays",
    u"Rain clears by the afternoon", u"Market square closed for the fair",
    u"Night trains back from Monday"};

// A negative height, such as -12, follows the usual VCL meaning of character height in pixels
// rather than cell height.
void UseFont(vcl::TFont& font, int height, vcl::TColor color) {
  font.SetName(u"Segoe UI");
  font.SetHeight(height);
  font.SetColor(color);
}

// Every ticker sits at y 28, under a heading at y 6, and is given black 12-pixel text and a gap of
// 24 before its lines are added.
zkt::TZKTScrollText* Ticker(panoshow::TShowcase& showcase, int x, int width, int height,
                            zkt::TZKTScrollTextDirection direction) {
  auto* ticker = showcase.Add<zkt::TZKTScrollText>(x, 28, width, height);
  UseFont(*ticker->Font(), -12, vcl::clBlack);
  ticker->SetDirection(direction);
  ticker->SetGap(24);
  for (const char16_t* line : kNews) ticker->Lines()->Add(line);
  return ticker;
}

// The left-running ticker is only 24 high, one line tall, and is made opaque so its navy
// background shows behind the yellow text. The falling ticker calls UseFont a second time,
// replacing the -12 black font that Ticker set with -18 maroon.
void ShowScrollTextLooks(panoshow::TShowcase& showcase) {
  showcase.Heading(10, 6, 220, u"news rising smoothly");
  Ticker(showcase, 10, 220, 110, zkt::tsdUp)->SetScrollMode(zkt::smSmooth);
  showcase.Heading(250, 6, 220, u"a ticker running left");
  auto* across = Ticker(showcase, 250, 220, 24, zkt::tsdLeft);
  across->SetSpeed(2);
  across->SetTransparent(false);
  across->SetColor(vcl::clNavy);
  across->Font()->SetColor(vcl::clYellow);
  showcase.Heading(490, 6, 216, u"falling, in large type");
  auto* falling = Ticker(showcase, 490, 216, 110, zkt::tsdDown);
  UseFont(*falling->Font(), -18, vcl::clMaroon);
}

}  // namespace

// ---- The scrolling text ----

VCL_IMPLEMENT_CLASS(TfrmTZKTScrollText, vcl::TForm)
VCL_PUBLISH(TfrmTZKTScrollText, p) {
  using F = TfrmTZKTScrollText;
  p.Method(u"directionChange", &F::directionChange);
  p.Method(u"modeChange", &F::modeChange);
  p.Method(u"loopChange", &F::loopChange);
  p.Method(u"pauseChange", &F::pauseChange);
  p.Method(u"activeChange", &F::activeChange);
}

void TfrmTZKTScrollText::Loaded() {
  // The base Loaded runs first so the streamed components exist before Find looks for "demo".
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowScrollTextLooks(showcase);
  demo = Find<zkt::TZKTScrollText>(*this, u"demo");
  if (demo == nullptr) return;
  // Each end of text adds one round and refreshes the label; the call after this shows the
  // starting count of 0.
  demo->OnEndOfText = [this](vcl::TObject*) {
    ++rounds_;
    TellRounds();
  };
  TellRounds();
}

void TfrmTZKTScrollText::TellRounds() {
  // With no "rounds" label nothing is shown, but rounds_ still counts.
  if (auto* rounds = Find<zkt::TZKTSimpleLabel>(*this, u"rounds"))
    rounds->SetCaption(u"The news has gone by " + vcl::IntToStr(rounds_) + u" times");
}

void TfrmTZKTScrollText::directionChange(vcl::TObject*, int index) {
  // The position in this array decides the direction for each index: 0 up, 1 down, 2 left, 3
  // right.
  static constexpr zkt::TZKTScrollTextDirection kDirections[] = {zkt::tsdUp, zkt::tsdDown,
                                                                 zkt::tsdLeft, zkt::tsdRight};
  if (demo != nullptr) demo->SetDirection(panoshow::Pick(kDirections, index));
}

void TfrmTZKTScrollText::modeChange(vcl::TObject*, int index) {
  // Index 0 is smooth, 1 is by line and 2 is by page.
  static constexpr zkt::TZKTScrollMode kModes[] = {zkt::smSmooth, zkt::smLine, zkt::smPage};
  if (demo != nullptr) demo->SetScrollMode(panoshow::Pick(kModes, index));
}

void TfrmTZKTScrollText::loopChange(vcl::TObject* sender) {
  // Each check box handler passes the box's checked state straight to the matching setter.
  if (demo != nullptr) demo->SetLoop(panoshow::CheckedBox(sender));
}

void TfrmTZKTScrollText::pauseChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetPauseOnHover(panoshow::CheckedBox(sender));
}

void TfrmTZKTScrollText::activeChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetActive(panoshow::CheckedBox(sender));
}

// ---- The fill label ----

namespace {

// Diagonal stripes of two colours, drawn here.
void PaintStripes(vcl::TBitmap& stripes, vcl::TColor a, vcl::TColor b) {
  stripes.SetSize(16, 16);
  // Pixels fall in bands where (x + y) / 4 alternates between even and odd: (0,0) gives 0 and
  // takes b, and (4,0) gives 1 and takes a. The pattern repeats every 8, which divides 16, so the
  // stripes join up across tile edges.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) stripes.Canvas()->SetPixel(x, y, ((x + y) / 4) % 2 ? a : b);
}

// The fill style is switched to gradient only after both colours and the vertical direction are
// set.
void UseGradient(zkt::TZKTFillObject& fill, vcl::TColor from, vcl::TColor to) {
  fill.Gradient()->SetColor(from);
  fill.Gradient()->SetEndColor(to);
  fill.Gradient()->SetStyle(zkt::gstVertical);
  fill.SetStyle(zkt::sfGradient);
}

void UseStripes(zkt::TZKTFillObject& fill) {
  // The stripe bitmap is local, so it lives only until this function returns; the fill gets its
  // address and is set to tile it.
  vcl::TBitmap stripes;
  PaintStripes(stripes, vcl::clTeal, vcl::RGB(120, 200, 255));
  fill.SetBitmap(&stripes);
  fill.SetTileMode(zkt::tmTile);
  fill.SetStyle(zkt::sfBitmap);
}

// Unlike showcase.Heading, which writes a small title, this makes a large bold fill label and sets
// its caption last.
zkt::TZKTLabelFill* Heading(panoshow::TShowcase& showcase, int x, int y, const char16_t* text) {
  auto* label = showcase.Add<zkt::TZKTLabelFill>(x, y, 10, 10);
  label->Font()->SetName(u"Segoe UI");
  label->Font()->SetHeight(-36);
  label->Font()->SetStyle({vcl::fsBold});
  label->SetCaption(text);
  return label;
}

void ShowLabelFillLooks(panoshow::TShowcase& showcase) {
  showcase.Heading(10, 6, 330, u"letters cut out of a gradient and of stripes");
  UseGradient(*Heading(showcase, 10, 26, u"Sunset")->FillObject(), vcl::clYellow, vcl::clRed);
  UseStripes(*Heading(showcase, 180, 26, u"Tide")->FillObject());
  showcase.Heading(370, 6, 330, u"with an outline, a shadow or both");
  auto* outlined = Heading(showcase, 370, 26, u"Frost");
  UseGradient(*outlined->FillObject(), vcl::clWhite, vcl::RGB(150, 200, 255));
  outlined->SetOutline(vcl::clNavy);
  auto* shadowed = Heading(showcase, 520, 26, u"Ember");
  UseGradient(*shadowed->FillObject(), vcl::clYellow, vcl::RGB(200, 60, 0));
  shadowed->SetShadow(vcl::clGray);
  shadowed->SetOutline(vcl::clMaroon);
  // Moss gets no fill object setup, so it shows plain green letters with a silver shadow offset by
  // 3.
  auto* plain = Heading(showcase, 10, 90, u"Moss");
  plain->Font()->SetColor(vcl::clGreen);
  plain->SetShadow(vcl::clSilver);
  plain->SetShadowOffset(3);
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTLabelFill, vcl::TForm)
VCL_PUBLISH(TfrmTZKTLabelFill, p) {
  using F = TfrmTZKTLabelFill;
  p.Method(u"fillChange", &F::fillChange);
  p.Method(u"outlineChange", &F::outlineChange);
  p.Method(u"shadowChange", &F::shadowChange);
}

void TfrmTZKTLabelFill::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowLabelFillLooks(showcase);
  demo = Find<zkt::TZKTLabelFill>(*this, u"demo");
  // Calling fillChange with index 0 starts the demo on the yellow-to-red gradient.
  if (demo != nullptr) fillChange(nullptr, 0);
}

void TfrmTZKTLabelFill::fillChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  // 0 gives the gradient, 1 gives the stripes and 2 turns the fill off; any other index changes
  // nothing.
  if (index == 0) UseGradient(*demo->FillObject(), vcl::clYellow, vcl::clRed);
  if (index == 1) UseStripes(*demo->FillObject());
  if (index == 2) demo->FillObject()->SetStyle(zkt::sfNone);
}

void TfrmTZKTLabelFill::outlineChange(vcl::TObject* sender) {
  // Unchecking sets clNone rather than leaving the old colour.
  if (demo != nullptr) demo->SetOutline(panoshow::CheckedBox(sender) ? vcl::clNavy : vcl::clNone);
}

void TfrmTZKTLabelFill::shadowChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetShadow(panoshow::CheckedBox(sender) ? vcl::clGray : vcl::clNone);
}

// ---- The graphic label ----

namespace {

constexpr const char16_t* kDigits = u"0123456789:-";

// One cell for each character of kDigits, drawn in the font and colours given.
void DrawDigitStrip(vcl::TBitmap& strip, int cell, int height, vcl::TColor ink, vcl::TColor paper) {
  const String digits = kDigits;
  // The strip is one cell wide per character of kDigits: with 12 characters and a cell of 20, it
  // is 240 pixels wide.
  strip.SetSize(cell * static_cast<int>(digits.size()), height);
  vcl::TCanvas& canvas = *strip.Canvas();
  canvas.Brush()->SetColor(paper);
  canvas.FillRect(vcl::Rect(0, 0, strip.Width(), strip.Height()));
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Font()->SetName(u"Segoe UI");
  // The type is 4 pixels shorter than the strip: height 34 gives -30, drawn from y 1.
  canvas.Font()->SetHeight(-(height - 4));
  canvas.Font()->SetStyle({vcl::fsBold});
  canvas.Font()->SetColor(ink);
  for (size_t i = 0; i < digits.size(); ++i) {
    const String one = digits.substr(i, 1);
    // Each glyph is centred in its cell: in cell 2 of width 20, a glyph 12 wide starts at x 40 + 4
    // = 44.
    const int x = static_cast<int>(i) * cell + (cell - canvas.TextWidth(one)) / 2;
    canvas.TextOut(x, 1, one);
  }
}

// The same cell width goes to DrawDigitStrip and SetCharWidth, so the label's character width
// matches the cells drawn on the strip.
zkt::TZKTGraphicLabel* Face(panoshow::TShowcase& showcase, int x, int y, int cell, int height,
                            vcl::TColor ink, vcl::TColor paper, const char16_t* text) {
  auto* face = showcase.Add<zkt::TZKTGraphicLabel>(x, y, 10, 10);
  vcl::TBitmap strip;
  DrawDigitStrip(strip, cell, height, ink, paper);
  face->SetCharSet(kDigits);
  face->SetCharWidth(cell);
  face->SetPicture(&strip);
  face->SetCaption(text);
  return face;
}

void ShowGraphicLabelLooks(panoshow::TShowcase& showcase) {
  showcase.Heading(10, 6, 220, u"a clock face, lime on black");
  Face(showcase, 10, 28, 20, 34, vcl::clLime, vcl::clBlack, u"12:05")->SetSpacing(2);
  showcase.Heading(250, 6, 220, u"a score, amber, spaced");
  Face(showcase, 250, 28, 16, 28, vcl::RGB(255, 176, 0), vcl::RGB(40, 20, 0), u"3-1")
      ->SetSpacing(6);
  showcase.Heading(490, 6, 216, u"a date in small cells");
  Face(showcase, 490, 28, 10, 18, vcl::clNavy, vcl::clWhite, u"14-12-2026");
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTGraphicLabel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTGraphicLabel, p) {
  using F = TfrmTZKTGraphicLabel;
  p.Method(u"textChange", &F::textChange);
  p.Method(u"spacingChange", &F::spacingChange);
  p.Method(u"unknownChange", &F::unknownChange);
}

void TfrmTZKTGraphicLabel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowGraphicLabelLooks(showcase);
  demo = Find<zkt::TZKTGraphicLabel>(*this, u"demo");
  if (demo == nullptr) return;
  // The demo uses a larger strip with 28-wide cells, 48 high.
  vcl::TBitmap strip;
  DrawDigitStrip(strip, 28, 48, vcl::clLime, vcl::clBlack);
  demo->SetCharSet(kDigits);
  demo->SetCharWidth(28);
  // The label sizes itself once its own loading ends; each new size is told.
  demo->OnResize = [this](vcl::TObject*) { TellSize(); };
  demo->SetPicture(&strip);
  TellSize();
}

void TfrmTZKTGraphicLabel::TellSize() {
  // This reads demo without checking it, so it may be called only after demo is known to be
  // non-null, as each caller here does.
  if (auto* size = Find<zkt::TZKTSimpleLabel>(*this, u"size"))
    size->SetCaption(u"The label takes " + vcl::IntToStr(demo->Width()) + u" x " +
                     vcl::IntToStr(demo->Height()) + u" pixels");
}

void TfrmTZKTGraphicLabel::textChange(vcl::TObject*, int index) {
  static constexpr const char16_t* kTexts[] = {u"12:05", u"07:45:30", u"2026", u"9 to 5"};
  if (demo == nullptr) return;
  demo->SetCaption(panoshow::Pick(kTexts, index));
  // The size is reported straight away, as well as through OnResize.
  TellSize();
}

void TfrmTZKTGraphicLabel::spacingChange(vcl::TObject*, int index) {
  static constexpr int kSpacings[] = {0, 2, 6};
  if (demo == nullptr) return;
  demo->SetSpacing(panoshow::Pick(kSpacings, index));
  TellSize();
}

void TfrmTZKTGraphicLabel::unknownChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetUnknownChar(panoshow::CheckedBox(sender) ? u"-" : u"");
}
