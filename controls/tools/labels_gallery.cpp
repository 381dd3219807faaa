// Shows the labels and the header panel for people to look at: bevelled labels in the nine
// alignments, 3D captions, bevels, links (fresh and used), both twinkle phases and an angled
// caption; then the header panel pinned, closed and floating, each beside its header bar; then
// the text displays: a ticker, the information kinds and letters from a picture strip; last,
// styled text: a label, a panel, a scroller, check box, radio button, buttons, groups and a list
// box under one text container, classic and themed.
//   labels_gallery [output.png]

#include <cstdio>
#include <memory>
#include <string>

#include "controls/zkt_graphic_label.h"
#include "controls/zkt_header.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_information_label.h"
#include "controls/zkt_label.h"
#include "controls/zkt_scroll_text.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_static_text.h"
#include "controls/zkt_text_buttons.h"
#include "controls/zkt_text_check_box.h"
#include "controls/zkt_text_groups.h"
#include "controls/zkt_text_label.h"
#include "controls/zkt_text_list_box.h"
#include "controls/zkt_text_panel.h"
#include "controls/zkt_text_scroll.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/png_image.h"
#include "platform/os/clock.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"

using namespace zkt;

namespace {

// The main form's size; the finished sheet is kWidth wide and kHeight + kStyledHeight tall, so the
// two styled-text captures are drawn starting at y = kHeight.
constexpr int kWidth = 780;
constexpr int kHeight = 800;

// Gives every control and header the same Tahoma face and black colour, so each capture starts
// from the same font; a negative height sets the character height in pixels, and callers pass -13
// to -16 for larger text.
void UseFont(vcl::TFont& font, int height = -12) {
  font.SetName(u"Tahoma");
  font.SetHeight(height);
  font.SetColor(vcl::clBlack);
}

// Creates a label of any of the label classes, fonts it, parents it and places it at the given
// corner. Size is left to the label, so callers that want a fixed box must turn AutoSize off
// before calling SetBounds.
template <typename Label>
Label* AddLabel(vcl::TWinControl* parent, int left, int top, const vcl::String& caption) {
  auto* label = new Label(parent);
  UseFont(*label->Font());
  label->SetParent(parent);
  label->SetLeft(left);
  label->SetTop(top);
  label->SetCaption(caption);
  return label;
}

// Draws a navy heading straight onto the sheet's canvas after the captures are pasted. The clear
// brush keeps the text from painting a background box over the picture beneath it.
void Note(vcl::TCanvas& canvas, int x, int y, const char* text) {
  canvas.Font()->SetName(u"Tahoma");
  canvas.Font()->SetHeight(-11);
  canvas.Font()->SetColor(vcl::clNavy);
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.TextOut(x, y, vcl::Utf8ToString(text));
}

// Bevelled, opaque labels 110 x 40, one per alignment.
void AddAlignments(vcl::TForm* form, int top) {
  // Lays the alignments out three to a row. The column is a % 3 and the row is a / 3, with steps
  // of 116 and 46 (the 110 x 40 box plus a 6 px gap). For example, the value 4 lands at x = 10 +
  // 116 = 126 and y = top + 46.
  for (int a = agTopLeft; a <= agBottomRight; ++a) {
    auto* label = AddLabel<TZKTLabel>(form, 10 + (a % 3) * 116, top + (a / 3) * 46,
                                      *vcl::EnumInfo<TZKTAlignment>().NameOf(a));
    // AutoSize is switched off first so that the 110 x 40 from SetBounds holds. Without this the
    // label would shrink to its text and every alignment would look the same.
    label->SetAutoSize(false);
    label->SetTransparent(false);
    label->SetColor(vcl::clWhite);
    // Keeps the left and top that AddLabel gave and only fixes the size.
    label->SetBounds(label->Left(), label->Top(), 110, 40);
    label->Bevel()->SetStyleOuter(bvLowered);
    label->SetAlignment(static_cast<TZKTAlignment>(a));
  }
}

void AddCaptionStyles(vcl::TForm* form, int left, int top) {
  const std::pair<TZKTThreeDStyle, const char16_t*> styles[] = {
      {tdRaised, u"Raised caption"},
      {tdSunken, u"Sunken caption"},
      {tdRaisedShadow, u"Raised with shadow"},
      {tdShadow, u"Shadowed caption"}};
  // Each 3D caption is set in a -16 font and stacked 26 px apart. After the four of them, y is top
  // + 104, and the bevel row sits 4 px below that.
  int y = top;
  for (const auto& [style, caption] : styles) {
    auto* label = AddLabel<TZKTSimpleLabel>(form, left, y, caption);
    UseFont(*label->Font(), -16);
    label->Font3D()->SetStyle(style);
    y += 26;
  }
  // Bevelled labels sized around their text.
  const std::pair<TZKTBevelStyle, const char16_t*> bevels[] = {
      {bvRaised, u"Raised bevel"}, {bvLowered, u"Lowered bevel"}, {bvFrameLowered, u"Frame"}};
  int x = left;
  // These labels keep AutoSize, so Width() already fits the caption after AddLabel; adding it plus
  // 10 puts the next bevel 10 px to the right.
  for (const auto& [style, caption] : bevels) {
    auto* label = AddLabel<TZKTLabel>(form, x, y + 4, caption);
    label->Bevel()->SetStyleOuter(style);
    label->Bevel()->SetBorderWidth(2);
    x += label->Width() + 10;
  }
  // UseFont sets Tahoma, so the Arial face has to be set after it or it would be overwritten.
  auto* angled = AddLabel<TZKTLabel>(form, left + 330, top, u"Turned 90");
  UseFont(*angled->Font(), -14);
  angled->Font()->SetName(u"Arial");
  angled->FontFX()->SetAngle(90);
}

void AddLinks(vcl::TForm* form, int left, int top) {
  // The three link rows are 20 px apart. The first shows the link in its normal colour.
  auto* fresh = AddLabel<TZKTSimpleLabel>(form, left, top, u"www.example.org (link)");
  fresh->SetJumpMode(jmInternet);
  auto* used = AddLabel<TZKTSimpleLabel>(form, left, top + 20, u"mail@example.org (used link)");
  used->SetJumpMode(jmInternet);
  // The "used" state is shown by painting the caption in the label's ActiveColor.
  used->Font()->SetColor(used->ActiveColor());
  auto* none = AddLabel<TZKTSimpleLabel>(form, left, top + 40, u"&Plain label, accelerator");
  none->SetJumpMode(jmNone);
}

// Three twinkling labels: the shown phase, the hidden phase in a colour, and the hidden phase
// without one (nothing drawn inside the frame).
void AddTwinkles(vcl::TForm* form, int left, int top, vcl::VirtualClock& clock) {
  const std::pair<vcl::TColor, const char16_t*> kinds[] = {
      {vcl::clRed, u"Twinkle: shown"},
      {vcl::clRed, u"Twinkle: hidden in red"},
      {vcl::clNone, u"Twinkle: hidden, no colour"}};
  int y = top;
  // Label 0 is visible for 60000 clock units; labels 1 and 2 are visible for only 100. Once the
  // clock moves on by 100, labels 1 and 2 have entered their 60000-long hidden phase while label 0
  // is still shown, and none of them changes again before the capture.
  for (int i = 0; i < 3; ++i) {
    auto* label = AddLabel<TZKTLabel>(form, left, y, kinds[i].second);
    label->Bevel()->SetStyleOuter(bvLowered);
    label->SetTwinkleColor(kinds[i].first);
    label->SetTwinkleVisible(i == 0 ? 60000 : 100);
    label->SetTwinkleInVisible(60000);
    label->SetTwinkle(true);
    y += 24;
  }
  // Messages are processed once so the twinkle timers start, then again after the clock moves so
  // that they fire and the labels repaint in their new phase.
  vcl::Application->ProcessMessages();
  clock.Advance(100);
  vcl::Application->ProcessMessages();
}

// Keeps the panel and bar of a scene so that main can close or reopen the panel after every scene
// is built.
struct HeaderScene {
  TZKTHeaderPanel* Panel;
  TZKTHeader* Bar;
};

// A frame with a header bar along its top and a header panel below on its left.
HeaderScene AddHeaderScene(vcl::TForm* form, int left, int top, const vcl::String& name) {
  // The frame is 240 x 200. The bar takes the top 24 px, and the panel takes the left 120 px of
  // what is left.
  auto* frame = new TZKTSimplePanel(form);
  frame->SetParent(form);
  frame->SetBounds(left, top, 240, 200);
  frame->Bevel()->SetStyleOuter(bvLowered);
  auto* bar = new TZKTHeader(form);
  UseFont(*bar->Font(), -13);
  bar->SetParent(frame);
  bar->SetAlign(vcl::alTop);
  bar->SetHeight(24);
  bar->SetColor(vcl::clSilver);
  bar->SetCaption(u"Content: " + name);
  auto* panel = new TZKTHeaderPanel(form);
  UseFont(*panel->Font());
  panel->SetParent(frame);
  panel->SetAlign(vcl::alLeft);
  panel->SetWidth(120);
  panel->SetCaption(u"Sections");
  panel->SetHeaderOptions({hoHeaderButton});
  // The label is placed inside the panel, so its 8, 30 are measured from the panel's corner.
  auto* inside = AddLabel<TZKTSimpleLabel>(panel, 8, 30, u"The panel's items");
  inside->SetTransparent(true);
  // The bar is tied to the panel only once both exist and are parented to the frame.
  bar->SetHeaderPanel(panel);
  return {panel, bar};
}

// A ticker part way through its lines, the four information kinds and a clock face whose
// digits come from a strip drawn here.
void AddTextDisplays(vcl::TForm* form, int top, vcl::VirtualClock& clock) {
  auto* ticker = new TZKTScrollText(form);
  UseFont(*ticker->Font());
  ticker->SetParent(form);
  ticker->SetBounds(10, top, 200, 100);
  ticker->SetTransparent(false);
  ticker->SetColor(vcl::clWhite);
  ticker->SetGap(20);
  // Six lines are loaded so the ticker has more text than its 100 px height can show at once.
  for (const char16_t* line : {u"Market opens at nine", u"Rain later today", u"Trains on time",
                               u"Library shut Monday", u"Concert sold out", u"Road works ahead"})
    ticker->Lines()->Add(line);
  ticker->SetInterval(30);
  // 25 steps of 30 move the clock by 750 units, which at an interval of 30 gives the ticker's
  // timer a chance to fire on each step. Messages are processed every step so that each tick is
  // handled before the next one.
  for (int i = 0; i < 25; ++i) {
    clock.Advance(30);
    vcl::Application->ProcessMessages();
  }
  // kinds and texts are matched by index. Each message gets a 22 px row, 26 px below the one
  // before.
  const TZKTInformationKind kinds[] = {ikInformation, ikWarning, ikError, ikSuccess};
  const char16_t* texts[] = {u"Your changes were saved.", u"The disk is nearly full.",
                             u"The file could not be read.", u"All tests passed."};
  for (int i = 0; i < 4; ++i) {
    auto* info = new TZKTInformationLabel(form);
    UseFont(*info->Font());
    info->SetParent(form);
    info->SetBounds(230, top + i * 26, 260, 22);
    info->ShowMessage(kinds[i], texts[i]);
  }
  // The strip holds 11 cells of 14 px each, so it is 154 wide. Cell i shows digits[i], so cells 0
  // to 9 hold the digits and cell 10 holds the colon.
  vcl::TBitmap strip(11 * 14, 20);
  vcl::TCanvas& canvas = *strip.Canvas();
  canvas.Brush()->SetColor(vcl::clBlack);
  canvas.FillRect(vcl::Rect(0, 0, strip.Width(), strip.Height()));
  canvas.Font()->SetName(u"Tahoma");
  canvas.Font()->SetHeight(-16);
  canvas.Font()->SetColor(vcl::clLime);
  const vcl::String digits = u"0123456789:";
  for (int i = 0; i < 11; ++i) canvas.TextOut(i * 14 + 3, 1, digits.substr(i, 1));
  auto* face = new TZKTGraphicLabel(form);
  face->SetParent(form);
  face->SetLeft(510);
  face->SetTop(top);
  // The character width is set to 14, the same as a cell in the strip.
  face->SetCharWidth(14);
  face->SetSpacing(1);
  face->SetPicture(&strip);
  face->SetCaption(u"12:05");
  // All three static texts share one caption and one ellipsis setting, so only their borders
  // differ.
  const TZKTStaticBorderStyle borders[] = {sbsNone, sbsSingle, sbsSunken};
  for (int i = 0; i < 3; ++i) {
    auto* text = new TZKTStaticText(form);
    UseFont(*text->Font());
    text->SetParent(form);
    text->SetBounds(510, top + 50 + i * 24, 120, 20);
    text->SetEllipsisPosition(epEndEllipsis);
    text->SetBorderStyle(borders[i]);
    text->SetCaption(u"&Name of the harbour office");
  }
}

// The classic capture is pasted at x = 0 and the themed one at kStyledWidth + 10 = 395, so
// together they fill 395 + 385 = 780, which is kWidth.
constexpr int kStyledWidth = 385;
constexpr int kStyledHeight = 400;

// The container every styled control of the scene shows its text through.
void AddStyles(TZKTTextContainer& container, vcl::TCustomImageList& images) {
  // Builds the named styles that the captions below select with class attributes. "Shade" starts
  // from "Title" and then changes the colour and adds a shadow.
  TZKTTextStyles& styles = *container.Styles();
  UseFont(*styles.AddStyle(u"Default")->Font());
  TZKTTextStyle* title = styles.AddStyle(u"Title");
  UseFont(*title->Font(), -15);
  title->Font()->SetStyle({vcl::fsBold});
  title->SetColor(vcl::clNavy);
  TZKTTextStyle* warn = styles.AddStyle(u"Warn");
  warn->SetColor(vcl::clMaroon);
  warn->SetBackColor(0x99FFFF);
  TZKTTextStyle* shade = styles.AddStyle(u"Shade");
  shade->SetBasedOn(u"Title");
  shade->SetColor(vcl::clTeal);
  shade->Shadow()->SetStyle(hssSolid);
  shade->Shadow()->SetDepth(2);
  shade->Shadow()->SetColor(vcl::clSilver);
  styles.AddStyle(u"Centre")->SetAlignment(tsaCenter);
  vcl::TBitmap star(12, 12);
  vcl::TCanvas& canvas = *star.Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, 12, 12));
  canvas.Brush()->SetColor(vcl::clOlive);
  canvas.Pen()->SetColor(vcl::clOlive);
  canvas.Ellipse(1, 1, 11, 11);
  // The list is set to the star's 12 x 12 before the star is added.
  images.SetSize(12, 12);
  images.Add(&star, nullptr);
  container.Pictures()->AddPicture(u"Sun", &images, 0);
}

// The controls whose captions or lines are styled text, below the others.
void AddStyledCaptions(vcl::TForm& form, TZKTTextContainer& container) {
  // Each styled control gets the same steps: parent, box and the shared container. It is returned
  // with its own type so that the caller can chain class-specific setters. The left column is at x
  // = 8 and the right at x = 196, each 180 wide.
  const auto place = [&](auto* control, int x, int y, int width, int height) {
    control->SetParent(&form);
    control->SetBounds(x, y, width, height);
    control->SetContainer(&container);
    return control;
  };
  auto* box = place(new TZKTTextCheckBox(&form), 8, 172, 180, 24);
  box->SetCaption(u"<span class=\"Title\">&Remember</span> <span class=\"Warn\">me</span>");
  box->SetChecked(true);
  place(new TZKTTextRadioButton(&form), 8, 200, 180, 24)
      ->SetCaption(u"<img src=\"sun\"> <span class=\"Shade\">Sunny</span> side");
  place(new TZKTTextButton(&form), 8, 230, 180, 32)
      ->SetCaption(u"<span class=\"Title\">&Set sail</span> <span class=\"Warn\">now</span>");
  place(new TZKTTextSpeedButton(&form), 8, 268, 180, 32)
      ->SetCaption(u"<img src=\"sun\"> <span class=\"Title\">Hoist</span> the flag");
  auto* list = place(new TZKTTextListBox(&form), 8, 306, 180, 86);
  for (const char16_t* line :
       {u"<span class=\"Title\">Moorings</span>", u"<img src=\"sun\"> North quay",
        u"South quay <span class=\"Warn\">full</span>"})
    list->Items()->Add(line);
  // Selects the second line, the one that carries a picture.
  list->SetItemIndex(1);
  auto* radios = place(new TZKTTextRadioGroup(&form), 196, 172, 180, 104);
  radios->SetCaption(u"Crossing");
  for (const char16_t* item : {u"<span class=\"Title\">Calm</span>", u"<img src=\"sun\"> Choppy",
                               u"<span class=\"Warn\">Rough</span>"})
    radios->Items()->Add(item);
  radios->SetItemIndex(0);
  auto* checks = place(new TZKTTextCheckGroup(&form), 196, 284, 180, 108);
  checks->SetCaption(u"Cargo");
  for (const char16_t* item : {u"<span class=\"Shade\">Fish</span>", u"&Nets",
                               u"Timber <span class=\"Warn\">(heavy)</span>"})
    checks->Items()->Add(item);
  checks->SetValue(5);
}

// A text label, a text panel with its scroll bar and a scroller part way through its text, then
// the styled captions.
std::unique_ptr<vcl::TBitmap> RenderStyledText(vcl::THeadlessSession& session,
                                               vcl::VirtualClock& clock) {
  // Builds a fresh form on each call; main calls this twice with the theme switched between the
  // calls. The form is deleted after the capture, so the second call does not find the first set
  // of controls.
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::clBtnFace);
  form->SetBoundsRect(vcl::Bounds(0, 0, kStyledWidth, kStyledHeight));
  auto* images = new vcl::TCustomImageList(form);
  auto* container = new TZKTTextContainer(form);
  AddStyles(*container, *images);

  auto* label = new TZKTTextLabel(form);
  label->SetParent(form);
  label->SetBounds(8, 22, 180, 70);
  label->SetContainer(container);
  label->SetText(
      u"<span class=\"Shade\">Harbour news</span><br>Ferries run <span class=\"Warn\">every "
      u"hour</span> <img src=\"sun\"> today. See the <a href=\"times\">timetable</a>.");
  auto* panel = new TZKTTextPanel(form);
  panel->SetParent(form);
  panel->SetBounds(196, 22, 180, 140);
  panel->SetContainer(container);
  panel->SetText(
      u"<p class=\"Centre\"><span class=\"Title\">Opening hours</span></p>"
      u"<p>The office opens at nine and shuts at five. On <span class=\"Warn\">Sundays</span> "
      u"it stays shut.</p><p>Tickets: <a href=\"buy\">buy online</a> or at the quay.</p>"
      u"<p>Lost property is kept for a month.</p><p>Ask at the desk.</p>");
  auto* scroll = new TZKTTextScroll(form);
  scroll->SetParent(form);
  scroll->SetBounds(8, 100, 180, 62);
  scroll->SetTransparent(false);
  scroll->SetColor(vcl::clWhite);
  scroll->SetContainer(container);
  scroll->SetInterval(30);
  scroll->SetText(
      u"<span class=\"Title\">Departures</span><br>10:15 <span class=\"Warn\">Isle</span> "
      u"ferry<br>11:00 Coast line<br>11:40 Bay tour");
  AddStyledCaptions(*form, *container);
  // The form is shown only after every control exists, so the clock steps below drive a form that
  // is complete.
  form->Show();
  // 8 steps of 30 move the clock by 240 units, so the scroller's 30-unit timer has a chance to
  // fire on each step.
  for (int i = 0; i < 8; ++i) {
    clock.Advance(30);
    vcl::Application->ProcessMessages();
  }
  // The capture is taken before the form is deleted; only the bitmap outlives the form.
  auto picture = session.Backend().CaptureWindow(form->Handle());
  delete form;
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "labels_gallery.png";
  // The clock is declared first, so it is destroyed last, after the session and application that
  // may still hold timers on it.
  vcl::VirtualClock clock;
  vcl::ScopedClock scopedClock(clock);
  vcl::THeadlessSession session({1280, 1024});
  TZKTApplicationScope application;

  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::clBtnFace);
  form->SetBoundsRect(vcl::Bounds(0, 0, kWidth, kHeight));
  form->Show();

  // The Note calls at the end place each heading 12 to 18 px above the section it names.
  AddAlignments(form, 24);
  AddCaptionStyles(form, 370, 24);
  AddLinks(form, 370, 186);
  AddTwinkles(form, 10, 190, clock);

  // All three scenes share y = 300 and sit at x = 10, 265 and 520, each 240 wide.
  const int scenes = 300;
  AddHeaderScene(form, 10, scenes, u"pinned");
  const HeaderScene closed = AddHeaderScene(form, 265, scenes, u"closed");
  const HeaderScene floating = AddHeaderScene(form, 520, scenes, u"floating");
  AddTextDisplays(form, 680, clock);
  // Both styled renders are made while the main form is still open. The theme is then turned off
  // and messages are processed so the main form is back in the classic look before its capture.
  const auto classicStyled = RenderStyledText(session, clock);
  vcl::ThemeServices().SetEnabled(true);
  const auto themedStyled = RenderStyledText(session, clock);
  vcl::ThemeServices().SetEnabled(false);
  vcl::Application->ProcessMessages();
  // "pinned" is left as built. "closed" is only closed, and "floating" is closed and then opened
  // again, with messages processed after each step so each change is handled before the next.
  closed.Panel->Close();
  floating.Panel->Close();
  vcl::Application->ProcessMessages();
  floating.Panel->Open();
  vcl::Application->ProcessMessages();

  // Captured only after all clock steps and state changes.
  auto picture = session.Backend().CaptureWindow(form->Handle());
  // The sheet is 780 x 1200: the main form on top and the two styled renders in the 400 px below
  // it.
  vcl::TBitmap sheet(kWidth, kHeight + kStyledHeight);
  vcl::TCanvas& canvas = *sheet.Canvas();
  canvas.Draw(0, 0, *picture);
  canvas.Draw(0, kHeight, *classicStyled);
  canvas.Draw(kStyledWidth + 10, kHeight, *themedStyled);
  // The floating panel is a window of its own above the form.
  if (vcl::TForm* popup = floating.Panel->Container()) {
    auto above = session.Backend().CaptureWindow(popup->Handle());
    // Pasted at the popup's offset from the form, so it lands where it appears over the form.
    canvas.Draw(popup->Left() - form->Left(), popup->Top() - form->Top(), *above);
  }
  // The notes are drawn last so that they lie on top of the pasted captures.
  Note(canvas, 10, 6, "bevelled labels in the nine alignments");
  Note(canvas, 370, 6, "3D captions, bevels and an angled caption");
  Note(canvas, 370, 170, "links");
  Note(canvas, 10, 172, "twinkling");
  Note(canvas, 10, 662, "scrolling text, information kinds, a graphic label and static texts");
  Note(canvas, 10, kHeight + 4, "styled text under one container, classic");
  Note(canvas, kStyledWidth + 20, kHeight + 4, "themed");
  Note(canvas, 10, scenes - 18,
       "header panel pinned, closed and floating, each with its header bar");

  vcl::TPngImage png;
  png.Assign(&sheet);
  png.SaveToFile(vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
  return 0;
}
