/*
 * Builds the live demo pages for the header panel, the form display, the scroll box and the button
 * bar. Each form's Loaded override first runs the base loading, then looks up its streamed demo
 * control by name and adds a showcase of extra samples. After that the published handlers drive
 * the demo control and report back through named labels. The form display page also defines three
 * small sample forms, with layout helpers that pin their edits and buttons to the right edge. The
 * button bar samples share two image lists of icons drawn in code at 24 and 16 pixels.
 */
#include "demos/extended/container_demos.h"

#include <algorithm>
#include <initializer_list>

#include "controls/zkt_button.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_sections.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_scroll_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/demo_helpers.h"
#include "demos/extended/extended_showcases.h"
#include "demos/extended/fill_demos.h"
#include "demos/standard/standard_demos.h"
#include "forms/zkt_form_display.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/std_controls/edit.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

// Registers each handler under the name the form's events are bound by, so the streamed events can
// find these members.
VCL_IMPLEMENT_CLASS(TfrmTZKTHeaderPanel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTHeaderPanel, p) {
  p.Method(u"btnPinClick", &TfrmTZKTHeaderPanel::btnPinClick);
  p.Method(u"btnCloseClick", &TfrmTZKTHeaderPanel::btnCloseClick);
  p.Method(u"panelClose", &TfrmTZKTHeaderPanel::panelClose);
  p.Method(u"panelOpenFixed", &TfrmTZKTHeaderPanel::panelOpenFixed);
  p.Method(u"newFolderClick", &TfrmTZKTHeaderPanel::newFolderClick);
  p.Method(u"findMailClick", &TfrmTZKTHeaderPanel::findMailClick);
}

namespace {

// Writes the status text into the form's "state" label; does nothing if no component has that name
// or it is not a simple label.
void SetState(vcl::TComponent& root, const vcl::String& text) {
  if (auto* state = dynamic_cast<zkt::TZKTSimpleLabel*>(root.FindComponent(u"state")))
    state->SetCaption(text);
}

}  // namespace

void TfrmTZKTHeaderPanel::Loaded() {
  // The base Loaded runs first so the streamed components exist before the showcase and the lookup
  // below use them.
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowHeaderPanelLooks(showcase);
  // Stores the streamed header panel that the pin and close buttons act on; the cast yields null
  // if "panel" is missing or of another class.
  panel = dynamic_cast<zkt::TZKTHeaderPanel*>(FindComponent(u"panel"));
}

void TfrmTZKTHeaderPanel::btnPinClick(vcl::TObject*) {
  panel->OpenFixed();
}

void TfrmTZKTHeaderPanel::btnCloseClick(vcl::TObject*) {
  panel->Close();
}

// Reached from the panel's own close event, whichever way it was closed; the flag passed in is not
// looked at.
void TfrmTZKTHeaderPanel::panelClose(vcl::TObject*, bool) {
  SetState(*this, u"The panel is closed.");
}

void TfrmTZKTHeaderPanel::panelOpenFixed(vcl::TObject*) {
  SetState(*this, u"The panel is pinned.");
}

void TfrmTZKTHeaderPanel::newFolderClick(vcl::TObject*) {
  SetState(*this, u"A new folder was asked for.");
}

void TfrmTZKTHeaderPanel::findMailClick(vcl::TObject*) {
  SetState(*this, u"Searching the folders.");
}

// ---- Small forms the form display hosts: a sign-in box, an address form and a print dialog,
// each with a coloured title band. Edits and buttons keep to the right edge when the display
// stretches the form.

namespace {

// Client size of every sample form; the title band spans the full width, and fields and buttons
// end at x 188, leaving an 8 pixel margin.
constexpr int kSampleWidth = 196, kSampleHeight = 104;

// Adds a top-aligned band 20 pixels high with a 32-step gradient from one colour to the other and
// a white bold caption.
zkt::TZKTPanelFill* TitleBand(vcl::TForm& form, const vcl::String& caption, vcl::TColor from,
                              vcl::TColor to) {
  auto* band = new zkt::TZKTPanelFill(&form);
  band->SetParent(&form);
  band->SetBounds(0, 0, kSampleWidth, 20);
  // Top alignment lets the band follow the form's width when the display stretches it.
  band->SetAlign(vcl::alTop);
  band->FillObject()->SetStyle(zkt::sfGradient);
  band->FillObject()->Gradient()->SetColor(from);
  band->FillObject()->Gradient()->SetEndColor(to);
  band->FillObject()->Gradient()->SetColorCount(32);
  band->SetCaption(caption);
  band->Font()->SetColor(vcl::clWhite);
  band->Font()->SetStyle({vcl::fsBold});
  return band;
}

// The label is drawn 3 pixels below y so its text lines up with the 20-pixel edit placed at the
// same y; transparency lets the white form show through.
void FieldLabel(vcl::TForm& form, int x, int y, int width, const vcl::String& caption) {
  auto* label = new zkt::TZKTSimpleLabel(&form);
  label->SetParent(&form);
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetBounds(x, y + 3, width, 16);
  label->SetCaption(caption);
}

// With stretch set, the edit is anchored left, top and right, so it widens with the form; without
// it, it keeps its width and stays put.
void Field(vcl::TForm& form, int x, int y, int width, const vcl::String& text, bool stretch) {
  auto* edit = new vcl::TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(x, y, width, 20);
  edit->SetText(text);
  if (stretch) edit->SetAnchors({vcl::akLeft, vcl::akTop, vcl::akRight});
}

// Anchored right and top, so the button follows the right edge; it is returned so a caller can
// make it the default button.
zkt::TZKTButton* Button(vcl::TForm& form, int x, int y, int width, const vcl::String& caption) {
  auto* button = new zkt::TZKTButton(&form);
  button->SetParent(&form);
  button->SetBounds(x, y, width, 22);
  button->SetCaption(caption);
  button->SetAnchors({vcl::akRight, vcl::akTop});
  return button;
}

// Gives a sample form no border, the fixed client size above, a white ground and a small font, so
// it sits in a display like a panel.
void StartSample(vcl::TForm& form) {
  form.SetBorderStyle(vcl::bsNone);
  form.SetClientWidth(kSampleWidth);
  form.SetClientHeight(kSampleHeight);
  form.SetColor(vcl::clWhite);
  form.Font()->SetName(u"Segoe UI");
  form.Font()->SetHeight(-11);
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmSignIn, vcl::TForm)

TfrmSignIn::TfrmSignIn(vcl::TComponent* owner) : vcl::TForm(owner) {
  // StartSample must come first, because the band, labels and fields are laid out against the
  // client size it sets.
  StartSample(*this);
  TitleBand(*this, u"Sign in", vcl::TColor(0x00703010), vcl::TColor(0x00E0A060));
  FieldLabel(*this, 8, 28, 56, u"Name");
  // Fields start at x 66 and are 122 wide, so they end at 188, just like the button below (116 +
  // 72).
  Field(*this, 66, 28, 122, u"Ann Baker", true);
  FieldLabel(*this, 8, 52, 56, u"Password");
  Field(*this, 66, 52, 122, u"********", true);
  Button(*this, 116, 77, 72, u"Sign in")->SetDefault(true);
}

VCL_IMPLEMENT_CLASS(TfrmShippingAddress, vcl::TForm)

TfrmShippingAddress::TfrmShippingAddress(vcl::TComponent* owner) : vcl::TForm(owner) {
  StartSample(*this);
  TitleBand(*this, u"Shipping address", vcl::TColor(0x00004000), vcl::TColor(0x0060C080));
  FieldLabel(*this, 8, 28, 50, u"Street");
  Field(*this, 60, 28, 128, u"12 Mill Lane", true);
  FieldLabel(*this, 8, 52, 50, u"Town");
  Field(*this, 60, 52, 128, u"Ashford", true);
  FieldLabel(*this, 8, 76, 50, u"Postcode");
  // The short last field keeps its width so the Save button beside it (126 to 188) has room on the
  // same row.
  Field(*this, 60, 76, 56, u"TN24 8AB", false);
  Button(*this, 126, 76, 62, u"Save");
}

VCL_IMPLEMENT_CLASS(TfrmPrintSettings, vcl::TForm)

TfrmPrintSettings::TfrmPrintSettings(vcl::TComponent* owner) : vcl::TForm(owner) {
  StartSample(*this);
  TitleBand(*this, u"Print", vcl::TColor(0x00404040), vcl::TColor(0x00C0C0C0));
  FieldLabel(*this, 8, 28, 50, u"Printer");
  Field(*this, 60, 28, 128, u"Office laser", true);
  FieldLabel(*this, 8, 52, 50, u"Copies");
  // A fixed 40-pixel field from 60 to 100, leaving room for the check box that starts at 108.
  Field(*this, 60, 52, 40, u"2", false);
  auto* both = new zkt::TZKTCheckBox(this);
  both->SetParent(this);
  both->SetBounds(108, 52, 84, 20);
  both->SetCaption(u"Both sides");
  both->SetChecked(true);
  Button(*this, 116, 77, 72, u"Print")->SetDefault(true);
}

namespace {

// Index 1 gives the shipping form and 2 the print form; 0 and any other value, including
// negatives, give the sign-in form.
vcl::TCustomForm* MakeSampleForm(int index, vcl::TComponent* owner) {
  switch (index) {
    case 1:
      return vcl::CreateForm<TfrmShippingAddress>(owner);
    case 2:
      return vcl::CreateForm<TfrmPrintSettings>(owner);
    default:
      return vcl::CreateForm<TfrmSignIn>(owner);
  }
}

// The display's background colour, so the margin around a hosted form can be seen.
constexpr vcl::TColor kDisplayColour(0x00E8DCD0);

// Three form displays side by side, one for each placement; display i hosts sample form i, so each
// placement shows a different form.
void ShowFormDisplayLooks(panoshow::TShowcase& showcase) {
  static constexpr zkt::TZKTFormDisplayPosition kPlaces[] = {zkt::fdpCenter, zkt::fdpTopLeft,
                                                             zkt::fdpClient};
  static constexpr const char16_t* kNames[] = {u"Centred", u"Top left", u"Filling the display"};
  constexpr int kWidth = 226, kHeight = 126;
  for (int i = 0; i < 3; ++i) {
    // Displays 226 wide with an 11-pixel gap start at x 8, 245 and 482.
    const int x = 8 + i * (kWidth + 11);
    showcase.Heading(x, 6, kWidth, kNames[i]);
    auto* display = showcase.Add<zkt::TZKTFormDisplay>(x, 26, kWidth, kHeight);
    display->SetColor(kDisplayColour);
    display->SetPosition(kPlaces[i]);
    // The display is given as the form's owner.
    display->AddForm(MakeSampleForm(i, display), true);
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTFormDisplay, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormDisplay, p) {
  p.Method(u"FormCreate", &TfrmTZKTFormDisplay::FormCreate);
  p.Method(u"whichChange", &TfrmTZKTFormDisplay::whichChange);
  p.Method(u"placeChange", &TfrmTZKTFormDisplay::placeChange);
}

void TfrmTZKTFormDisplay::Loaded() {
  vcl::TForm::Loaded();
  // The display is looked up before the showcase is built; whichChange and placeChange dereference
  // it.
  display = Find<zkt::TZKTFormDisplay>(*this, u"display");
  panoshow::TShowcase showcase(*this);
  ShowFormDisplayLooks(showcase);
}

void TfrmTZKTFormDisplay::FormCreate(vcl::TObject* sender) {
  // Starts the page on sample 0, the sign-in form, by the same path the selector uses.
  whichChange(sender, 0);
}

void TfrmTZKTFormDisplay::whichChange(vcl::TObject*, int index) {
  // Removes the form shown now before adding the next one, so the display holds only the selected
  // form.
  if (vcl::TCustomForm* active = display->ActiveForm()) display->RemoveForm(active, true);
  // The lambda captures index by value, so the display can create the form later with the owner it
  // chooses, from the index chosen here.
  display->AddFormClass([index](vcl::TComponent* owner) { return MakeSampleForm(index, owner); },
                        true);
  // Reports after adding, so the label reflects the new form's size and position.
  ReportShown();
}

void TfrmTZKTFormDisplay::placeChange(vcl::TObject*, int index) {
  // Index 0 centres the form, 1 puts it top left and 2 makes it fill the display, in the same
  // order as the showcase.
  static constexpr zkt::TZKTFormDisplayPosition kPlaces[] = {zkt::fdpCenter, zkt::fdpTopLeft,
                                                             zkt::fdpClient};
  display->SetPosition(Pick(kPlaces, index));
  // Changing the position moves or resizes the shown form, so the report is refreshed.
  ReportShown();
}

// Sets the "shown" label to the active form's class name and bounds, for example "<class> at 10,
// 11, 196 x 104 pixels"; does nothing if the label or the active form is missing.
void TfrmTZKTFormDisplay::ReportShown() {
  const vcl::TCustomForm* shown = display->ActiveForm();
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"shown"); label && shown)
    label->SetCaption(shown->ClassName() + u" at " + vcl::IntToStr(shown->Left()) + u", " +
                      vcl::IntToStr(shown->Top()) + u", " + vcl::IntToStr(shown->Width()) + u" x " +
                      vcl::IntToStr(shown->Height()) + u" pixels");
}

VCL_IMPLEMENT_CLASS(TfrmTZKTScrollBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTScrollBox, p) {
  p.Method(u"instantChange", &TfrmTZKTScrollBox::instantChange);
  p.Method(u"bevelChange", &TfrmTZKTScrollBox::bevelChange);
  p.Method(u"demoScroll", &TfrmTZKTScrollBox::demoScroll);
}

void TfrmTZKTScrollBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowScrollBoxLooks(showcase);
  demo = Find<zkt::TZKTScrollBox>(*this, u"demo");
  // Starts the check box at the scroll box's current instant update setting so the two agree
  // before any click.
  Find<zkt::TZKTCheckBox>(*this, u"instant")->SetChecked(demo->InstantUpdate());
}

void TfrmTZKTScrollBox::instantChange(vcl::TObject* sender) {
  demo->SetInstantUpdate(CheckedBox(sender));
}

// Index 0 to 3 picks no border, lowered, raised or frame inset; the bevel is put in standard mode
// before one of its standard styles is chosen.
void TfrmTZKTScrollBox::bevelChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTBorderStyle kStyles[] = {zkt::lsNone, zkt::lsLowered, zkt::lsRaised,
                                                     zkt::lsFrameInset};
  demo->Bevel()->SetMode(zkt::bmStandard);
  demo->Bevel()->SetStandardStyle(Pick(kStyles, index));
}

// Shows both scroll bar positions, horizontal first, as "Scrolled to 40, 120", whenever the box
// scrolls.
void TfrmTZKTScrollBox::demoScroll(vcl::TObject*) {
  Find<zkt::TZKTSimpleLabel>(*this, u"position")
      ->SetCaption(u"Scrolled to " + vcl::IntToStr(demo->HorzScrollBar()->Position()) + u", " +
                   vcl::IntToStr(demo->VertScrollBar()->Position()));
}

namespace {

// Icons of our own for the showcase's mail, calendar and contact bars, drawn in code at any
// size on a magenta ground that the image list masks out.
enum TOfficeIcon {
  // Each value is also the image index in the lists MakeOfficeIcons builds, since icons are added
  // in this order.
  oiInbox,
  oiSent,
  oiDrafts,
  oiDeleted,
  oiToday,
  oiWeek,
  oiMonth,
  oiPerson,
  oiGroup,
  oiTask,
  oiNote,
  // Counts the icons above (eleven); the image list loop stops before it.
  kOfficeIconCount
};

// Draws a figure in a size-by-size square: a head spanning 3/10 to 7/10 of the width in the top
// 2/5, over a rounded body from 1/8 to 7/8. For size 20 that gives a head from x+6 to x+14 and a
// body from x+2 to x+17 with corners of 6.
void DrawPerson(vcl::TCanvas& canvas, int x, int y, int size, vcl::TColor colour) {
  canvas.Pen()->SetColor(vcl::TColor(0x00404040));
  canvas.Brush()->SetColor(vcl::TColor(0x0080C0F0));
  canvas.Ellipse(x + size * 3 / 10, y, x + size * 7 / 10, y + size * 2 / 5);
  canvas.Brush()->SetColor(colour);
  canvas.RoundRect(x + size / 8, y + size * 2 / 5, x + size * 7 / 8, y + size, size / 3, size / 3);
}

// Draws icon kind into an s-by-s square from the origin, with coordinates given in thousandths of
// s.
void DrawOfficeIcon(vcl::TCanvas& canvas, int kind, int s) {
  using vcl::TColor;
  // Integer division truncates, so at 24 pixels at(940) is 22 and at(250) is 6.
  const auto at = [s](int permille) { return permille * s / 1000; };
  const TColor ink(0x00404040);
  canvas.Pen()->SetColor(ink);
  switch (kind) {
    case oiInbox:
    case oiSent: {
      // An envelope, with an arrow going in or out.
      canvas.Brush()->SetColor(TColor(0x00F8F8F8));
      canvas.Rectangle(at(60), at(250), at(940), at(880));
      const vcl::TPoint flap[] = {{at(60), at(250)}, {at(500), at(600)}, {at(940), at(250)}};
      canvas.Polyline(flap);
      // The arrow takes its own colour for both fill and outline; the pen stays in that colour for
      // the rest of this icon.
      canvas.Brush()->SetColor(kind == oiInbox ? TColor(0x0030A030) : TColor(0x00D07020));
      canvas.Pen()->SetColor(canvas.Brush()->Color());
      // Inbox puts the tip low (560) and the tail at the top (20) so the arrow points down into
      // the envelope; Sent swaps them so it points up.
      const int tip = kind == oiInbox ? at(560) : at(20);
      const int tail = kind == oiInbox ? at(20) : at(560);
      const vcl::TPoint arrow[] = {{at(420), tail},    {at(580), tail}, {at(580), at(300)},
                                   {at(700), at(300)}, {at(500), tip},  {at(300), at(300)},
                                   {at(420), at(300)}};
      if (kind == oiInbox) {
        canvas.Polygon(arrow);
      } else {
        // The sent arrow's shoulders sit at 280 instead of 300.
        const vcl::TPoint up[] = {{at(420), tail},    {at(580), tail}, {at(580), at(280)},
                                  {at(700), at(280)}, {at(500), tip},  {at(300), at(280)},
                                  {at(420), at(280)}};
        canvas.Polygon(up);
      }
      break;
    }
    case oiDrafts: {
      canvas.Brush()->SetColor(vcl::clWhite);
      canvas.Rectangle(at(150), at(40), at(780), at(960));
      for (int line = 0; line < 4; ++line) {
        canvas.MoveTo(at(250), at(220 + line * 160));
        canvas.LineTo(at(680), at(220 + line * 160));
      }
      canvas.Brush()->SetColor(TColor(0x0000B8F0));
      // A slanted pencil drawn over the page's right edge, with its point near the bottom.
      const vcl::TPoint pencil[] = {{at(880), at(300)},
                                    {at(980), at(400)},
                                    {at(560), at(900)},
                                    {at(440), at(960)},
                                    {at(480), at(820)}};
      canvas.Polygon(pencil);
      break;
    }
    case oiDeleted: {
      canvas.Brush()->SetColor(TColor(0x00B0B0B0));
      // A trapezoid bin body, narrower at the bottom, with a lid bar and a handle drawn above it.
      const vcl::TPoint bin[] = {
          {at(200), at(250)}, {at(800), at(250)}, {at(720), at(960)}, {at(280), at(960)}};
      canvas.Polygon(bin);
      canvas.Rectangle(at(120), at(130), at(880), at(250));
      canvas.Rectangle(at(400), at(40), at(600), at(130));
      for (int line = 0; line < 3; ++line) {
        // Three upright ribs at 370, 500 and 630 thousandths.
        canvas.MoveTo(at(370 + line * 130), at(350));
        canvas.LineTo(at(370 + line * 130), at(870));
      }
      break;
    }
    case oiToday:
    case oiWeek:
    case oiMonth: {
      // A calendar page: a red band with rings, then one day, one row or the whole month.
      canvas.Brush()->SetColor(vcl::clWhite);
      canvas.Rectangle(at(60), at(120), at(940), at(960));
      canvas.Brush()->SetColor(TColor(0x003030C8));
      canvas.Rectangle(at(60), at(120), at(940), at(330));
      canvas.Brush()->SetColor(TColor(0x00C8C8C8));
      // Two rings at 300 and 700 that rise above the red band's top edge.
      for (int ring : {300, 700}) canvas.Rectangle(at(ring - 40), at(40), at(ring + 60), at(220));
      canvas.Pen()->SetColor(TColor(0x00C0C0C0));
      // A grid of 4 rows by 5 columns: cells 120 by 100 on steps of 160 and 135, so the last cell
      // ends at 900 across and 905 down.
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
          // Month marks every cell, week marks all of row 1, and today marks only row 1, column 2.
          const bool marked = kind == oiMonth || (kind == oiWeek && row == 1) ||
                              (kind == oiToday && row == 1 && col == 2);
          canvas.Brush()->SetColor(marked ? TColor(0x00E0A060) : TColor(0x00F0F0F0));
          // FillRect uses only the brush, so the cells get no outline.
          canvas.FillRect(vcl::Rect(at(140 + col * 160), at(400 + row * 135),
                                    at(140 + col * 160 + 120), at(400 + row * 135 + 100)));
        }
      break;
    }
    case oiPerson:
      DrawPerson(canvas, at(150), at(60), at(700), TColor(0x00C07030));
      break;
    case oiGroup:
      // The figure on the right is drawn second, so it overlaps the one on the left.
      DrawPerson(canvas, at(0), at(200), at(600), TColor(0x0040A040));
      DrawPerson(canvas, at(400), at(60), at(600), TColor(0x00C07030));
      break;
    case oiTask: {
      canvas.Brush()->SetColor(vcl::clWhite);
      canvas.Rectangle(at(100), at(100), at(900), at(900));
      canvas.Pen()->SetColor(TColor(0x0030A030));
      // A thick tick scaled to the icon: width 2 at 16 pixels and 3 at 24, never under 2.
      canvas.Pen()->SetWidth(std::max(2, s / 8));
      const vcl::TPoint tick[] = {{at(250), at(500)}, {at(430), at(700)}, {at(780), at(270)}};
      canvas.Polyline(tick);
      // Sets the pen back to 1 pixel once the tick is drawn.
      canvas.Pen()->SetWidth(1);
      break;
    }
    case oiNote: {
      canvas.Brush()->SetColor(TColor(0x0080F0FF));
      // A note with its bottom-right corner cut off.
      const vcl::TPoint note[] = {{at(80), at(80)},
                                  {at(920), at(80)},
                                  {at(920), at(680)},
                                  {at(680), at(920)},
                                  {at(80), at(920)}};
      canvas.Polygon(note);
      canvas.Pen()->SetColor(TColor(0x0040A0C0));
      for (int line = 0; line < 3; ++line) {
        canvas.MoveTo(at(200), at(280 + line * 170));
        canvas.LineTo(at(780), at(280 + line * 170));
      }
      break;
    }
  }
}

// Builds one image per TOfficeIcon kind at size by size pixels, owned by owner, so image index
// equals the enum value.
vcl::TCustomImageList* MakeOfficeIcons(vcl::TComponent* owner, int size) {
  auto* list = new vcl::TCustomImageList(owner);
  list->SetSize(size, size);
  for (int kind = 0; kind < kOfficeIconCount; ++kind) {
    vcl::TBitmap icon(size, size);
    // The magenta ground is laid before drawing, so any pixel the icon leaves unpainted becomes
    // transparent once AddMasked masks that colour.
    icon.Canvas()->Brush()->SetColor(vcl::clFuchsia);
    icon.Canvas()->FillRect(vcl::Rect(0, 0, size, size));
    DrawOfficeIcon(*icon.Canvas(), kind, size);
    list->AddMasked(&icon, vcl::clFuchsia);
  }
  return list;
}

// One item of a button bar section: its caption and its TOfficeIcon image index.
struct TBarEntry {
  const char16_t* Caption;
  int Icon;
};
// A section with exactly four items.
struct TBarGroup {
  const char16_t* Caption;
  TBarEntry Items[4];
};

const TBarGroup kMail{
    u"Mail",
    {{u"Inbox", oiInbox}, {u"Sent", oiSent}, {u"Drafts", oiDrafts}, {u"Deleted", oiDeleted}}};
const TBarGroup kCalendar{
    u"Calendar",
    {{u"Today", oiToday}, {u"This week", oiWeek}, {u"This month", oiMonth}, {u"Tasks", oiTask}}};
// Family and Work share the group icon.
const TBarGroup kContacts{
    u"Contacts",
    {{u"All contacts", oiPerson}, {u"Family", oiGroup}, {u"Work", oiGroup}, {u"Notes", oiNote}}};

// Adds a bar 126 pixels high at y 26 with a section for each group, in the order given, and opens
// section open. Both image lists are set so each section can switch between large and small icons.
zkt::TZKTButtonBar* SampleBar(panoshow::TShowcase& showcase, int x, int width,
                              std::initializer_list<const TBarGroup*> groups, int open,
                              vcl::TCustomImageList* large, vcl::TCustomImageList* small) {
  auto* bar = showcase.Add<zkt::TZKTButtonBar>(x, 26, width, 126);
  bar->SetReadOnly(true);
  bar->SetSoftScroll(false);
  bar->SetSectionBtnSize(18);
  bar->SetLargeItemHeight(-1);
  bar->SetSmallItemHeight(-1);
  bar->SetLargeImageList(large);
  bar->SetSmallImageList(small);
  int s = 0;
  for (const TBarGroup* group : groups) {
    bar->AddNamedSection(group->Caption);
    int i = 0;
    for (const TBarEntry& entry : group->Items) {
      // Assumes each added item goes to the end of section s, so counter i names the item just
      // added when its icon is set.
      bar->AddNamedItemToSection(s, entry.Caption);
      bar->Sections()->Items(s)->Items()->Items(i++)->SetImageIndex(entry.Icon);
    }
    // Section indices follow the order of groups in the list: the first group is section 0.
    ++s;
  }
  // Opened only after every section exists, so any index up to the group count minus one is valid.
  bar->SetOpen(open);
  return bar;
}

// A 44-step gradient behind the bar.
void UseGradient(zkt::TZKTButtonBar& bar, vcl::TColor from, vcl::TColor to) {
  bar.FillObject()->SetStyle(zkt::sfGradient);
  bar.FillObject()->Gradient()->SetColor(from);
  bar.FillObject()->Gradient()->SetEndColor(to);
  bar.FillObject()->Gradient()->SetColorCount(44);
}

void ShowButtonBarLooks(panoshow::TShowcase& showcase) {
  // The image lists are owned by the page that owns the showcase panel, and all four bars share
  // the same two.
  vcl::TComponent* page = showcase.Panel().Owner();
  vcl::TCustomImageList* large = MakeOfficeIcons(page, 24);
  vcl::TCustomImageList* small = MakeOfficeIcons(page, 16);
  // Bars 168 wide on a 176 step, at x 8, 184, 360 and 536, with 8 pixels between them.
  constexpr int kWidth = 168, kStep = 176;
  showcase.Heading(8, 6, kWidth, u"Large icons");
  UseGradient(*SampleBar(showcase, 8, kWidth, {&kMail, &kCalendar}, 0, large, small),
              vcl::TColor(0x00F2F2F2), vcl::clSilver);

  showcase.Heading(8 + kStep, 6, kWidth, u"Small icons");
  zkt::TZKTButtonBar* smallBar =
      SampleBar(showcase, 8 + kStep, kWidth, {&kMail, &kCalendar, &kContacts}, 1, large, small);
  smallBar->Sections()->Items(1)->SetUseSmallImages(true);
  UseGradient(*smallBar, vcl::TColor(0x00F8F0E8), vcl::TColor(0x00C0A890));

  showcase.Heading(8 + 2 * kStep, 6, kWidth, u"Shadowed captions");
  zkt::TZKTButtonBar* dark =
      SampleBar(showcase, 8 + 2 * kStep, kWidth, {&kContacts, &kMail}, 0, large, small);
  UseGradient(*dark, vcl::TColor(0x00703818), vcl::TColor(0x00D8A878));
  // Walks every section, however many the bar was given.
  for (int i = 0; i < dark->Sections()->Count(); ++i) {
    zkt::TZKTButtonBarSection& section = *dark->Sections()->Items(i);
    // Item captions stop following the bar's font so they can be white and bold on the dark
    // gradient.
    section.SetItemParentFont(false);
    section.ItemFont()->SetColor(vcl::clWhite);
    section.ItemFont()->SetStyle({vcl::fsBold});
    // A light shadow: the section button's caption wears it too.
    section.SetParentFont(false);
    // The section font is copied from the bar before the shadow is added, so only the 3D style
    // differs from the bar's own font.
    section.Font()->Assign(dark->Font());
    section.Font3D()->SetStyle(zkt::tdShadow);
    section.Font3D()->SetShadowColor(vcl::TColor(0x00A08070));
  }

  showcase.Heading(8 + 3 * kStep, 6, kWidth, u"Buttons standing upright");
  zkt::TZKTButtonBar* upright =
      SampleBar(showcase, 8 + 3 * kStep, kWidth, {&kMail, &kCalendar, &kContacts}, 2, large, small);
  upright->SetOrientation(zkt::bbVertical);
  UseGradient(*upright, vcl::TColor(0x00F0F8F0), vcl::TColor(0x00B0D0B0));
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTButtonBar, vcl::TForm)
VCL_PUBLISH(TfrmTZKTButtonBar, p) {
  p.Method(u"demoItemClick", &TfrmTZKTButtonBar::demoItemClick);
  p.Method(u"demoSectionChanged", &TfrmTZKTButtonBar::demoSectionChanged);
  p.Method(u"smallChange", &TfrmTZKTButtonBar::smallChange);
  p.Method(u"fillSelectedChange", &TfrmTZKTButtonBar::fillSelectedChange);
  p.Method(u"softChange", &TfrmTZKTButtonBar::softChange);
  p.Method(u"focusChange", &TfrmTZKTButtonBar::focusChange);
  p.Method(u"buttonsChange", &TfrmTZKTButtonBar::buttonsChange);
}

void TfrmTZKTButtonBar::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTButtonBar>(*this, u"demo");
  panoshow::TShowcase showcase(*this);
  ShowButtonBarLooks(showcase);
}

void TfrmTZKTButtonBar::demoItemClick(vcl::TObject*, int section, int item) {
  // Builds "Section: Item" in the "clicked" label; nothing changes if the section or label is
  // missing or the item index is outside the section's items.
  zkt::TZKTButtonBarSection* clicked = demo->Sections()->Items(section);
  auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"clicked");
  if (clicked && label && item >= 0 && item < clicked->Items()->Count())
    label->SetCaption(clicked->Caption() + u": " + clicked->Items()->Items(item)->Caption());
}

// Shows the newly opened section's caption; section indices outside the bar's sections are
// ignored.
void TfrmTZKTButtonBar::demoSectionChanged(vcl::TObject*, int section, int) {
  auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"opened");
  if (label && section >= 0 && section < demo->Sections()->Count())
    label->SetCaption(u"Open section: " + demo->Sections()->Items(section)->Caption());
}

// The check box switches large and small icons for every section at once.
void TfrmTZKTButtonBar::smallChange(vcl::TObject* sender) {
  const bool small = CheckedBox(sender);
  for (int i = 0; i < demo->Sections()->Count(); ++i)
    demo->Sections()->Items(i)->SetUseSmallImages(small);
}

void TfrmTZKTButtonBar::fillSelectedChange(vcl::TObject* sender) {
  demo->SetFillSelectedItem(CheckedBox(sender));
}

void TfrmTZKTButtonBar::softChange(vcl::TObject* sender) {
  demo->SetSoftScroll(CheckedBox(sender));
}

// Index 0 focuses the glyph, 1 the text and 2 both.
void TfrmTZKTButtonBar::focusChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTButtonBarFocusStyle kStyles[] = {zkt::bfGlyph, zkt::bfText,
                                                             zkt::bfGlyphText};
  demo->SetFocusStyle(Pick(kStyles, index));
}

// Index 0 lays the section buttons out horizontally, 1 vertically.
void TfrmTZKTButtonBar::buttonsChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTButtonBarOrientation kOrientations[] = {zkt::bbHorizontal,
                                                                    zkt::bbVertical};
  demo->SetOrientation(Pick(kOrientations, index));
}
