/*
 * Builds two demo pages. The tab-control page hosts borderless document forms in a live form tab
 * control, each with its own rename and close buttons, and shows three small tab controls in the
 * showcase. The assistant page builds the photo-album pages from one table for both the live
 * assistant and three showcase samples, and stops Next on the name page until a name is typed.
 * Both pages find their live controls by name and write every message to a "report" label;
 * AddAlbumPages names the live fields only, so the lookups by name find the live ones and not the
 * samples'.
 */
#include "demos/extended/assist_demos.h"

#include <memory>

#include "controls/zkt_assist.h"
#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_form_tab_control.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;
using vcl::String;

namespace {

// A fixed 16-pixel, transparent label of the given width; auto size is off so the width set here
// holds.
zkt::TZKTSimpleLabel* AddLabel(vcl::TComponent* owner, vcl::TWinControl* parent, int x, int y,
                               int width, const String& text, bool bold = false) {
  auto* label = new zkt::TZKTSimpleLabel(owner);
  label->SetParent(parent);
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetBounds(x, y, width, 16);
  label->SetCaption(text);
  if (bold) label->Font()->SetStyle({vcl::fsBold});
  return label;
}

// The name lets the owner find the button later by name to wire its click.
zkt::TZKTButton* AddButton(vcl::TComponent* owner, vcl::TWinControl* parent, int x, int y,
                           int width, const String& caption, const String& name) {
  auto* button = new zkt::TZKTButton(owner);
  button->SetName(name);
  button->SetParent(parent);
  button->SetBounds(x, y, width, 23);
  button->SetCaption(caption);
  return button;
}

}  // namespace

// ---- The hosted documents ----

VCL_IMPLEMENT_CLASS(TfrmTabDocument, vcl::TForm)

TfrmTabDocument::TfrmTabDocument(vcl::TComponent* owner, const String& caption,
                                 std::initializer_list<const char16_t*> lines, vcl::TColor color)
    : vcl::TForm(owner) {
  // Borderless, so only the hosting tab control frames it; the caption is what its tab shows.
  SetBorderStyle(vcl::bsNone);
  SetCaption(caption);
  SetColor(color);
  Font()->SetName(u"Segoe UI");
  Font()->SetHeight(-11);
  SetBounds(0, 0, 420, 200);
  AddLabel(this, this, 12, 10, 380, caption, true);
  // Below the bold caption at 10, the lines start at 32 and go down 18 pixels each.
  int y = 32;
  for (const char16_t* line : lines) {
    AddLabel(this, this, 12, y, 380, line);
    y += 18;
  }
  // The rename field and both buttons are named so Open can find and wire them.
  auto* name = new zkt::TZKTEdit(this);
  name->SetName(u"newname");
  name->SetParent(this);
  name->SetBounds(12, 120, 160, 22);
  name->SetText(caption);
  // Anchored to the left and bottom, the field and buttons stay along the bottom edge when the
  // host resizes the form.
  name->SetAnchors({vcl::akLeft, vcl::akBottom});
  AddButton(this, this, 178, 119, 80, u"&Rename", u"rename")
      ->SetAnchors({vcl::akLeft, vcl::akBottom});
  AddButton(this, this, 264, 119, 110, u"&Close this form", u"closeform")
      ->SetAnchors({vcl::akLeft, vcl::akBottom});
}

namespace {

// Documents of the live control, and small notes of the showcase's.
TfrmTabDocument* Letter(vcl::TComponent* owner) {
  // Each document is owned by the control that will host it, with its own pale colour.
  return new TfrmTabDocument(owner, u"Letter to Ann",
                             {u"Dear Ann,", u"thank you for the photos of the walk",
                              u"along the cliffs. The one of the lighthouse is framed now."},
                             vcl::RGB(255, 252, 240));
}

TfrmTabDocument* Invoice(vcl::TComponent* owner) {
  return new TfrmTabDocument(
      owner, u"Invoice 114",
      {u"12 December, to Mill Lane Garden Centre", u"2 garden chairs at 45.00: 90.00",
       u"Total due by 31 December: 90.00"},
      vcl::RGB(240, 248, 255));
}

TfrmTabDocument* Shopping(vcl::TComponent* owner) {
  return new TfrmTabDocument(
      owner, u"Shopping list",
      {u"Bread, apples, coffee", u"Batteries for the clock", u"Birthday card for Sam"},
      vcl::RGB(245, 255, 240));
}

// A showcase note: a plain borderless form with a bold caption and one line, no buttons.
vcl::TForm* Note(vcl::TComponent* owner, const String& caption, const String& line,
                 vcl::TColor color) {
  auto* note = new vcl::TForm(owner);
  note->SetBorderStyle(vcl::bsNone);
  note->SetCaption(caption);
  note->SetColor(color);
  note->Font()->SetName(u"Segoe UI");
  note->Font()->SetHeight(-10);
  AddLabel(note, note, 8, 8, 200, caption, true);
  AddLabel(note, note, 8, 26, 200, line);
  return note;
}

void ShowFormTabLooks(panoshow::TShowcase& showcase) {
  constexpr int kWidth = 226, kHeight = 128;
  const struct {
    const char16_t* Heading;
    zkt::TZKTTabPosition Position;
    zkt::TZKTTabStyle Style;
    bool Closable;
  } kLooks[] = {{u"Tabs on top", zkt::tpTop, zkt::tsTabs, false},
                {u"With close glyphs", zkt::tpTop, zkt::tsTabs, true},
                {u"Buttons at the bottom", zkt::tpBottom, zkt::tsButtons, false}};
  int x = 8;
  int active = 0;
  for (const auto& look : kLooks) {
    showcase.Heading(x, 6, kWidth, look.Heading);
    auto* tabs = showcase.Add<zkt::TZKTFormTabControl>(x, 24, kWidth, kHeight);
    tabs->Font()->SetHeight(-10);
    tabs->SetTabPosition(look.Position);
    tabs->SetTabStyle(look.Style);
    // Only the second look has close glyphs on its tabs.
    tabs->SetFormsClosable(look.Closable);
    // Passing false adds each note without showing it; SetActiveFormIndex then picks which one is
    // shown.
    tabs->AddForm(Note(tabs, u"Agenda", u"Budget, rota, the summer fair", vcl::RGB(255, 250, 235)),
                  false);
    tabs->AddForm(Note(tabs, u"Minutes", u"The fair moves to 14 June.", vcl::RGB(238, 246, 255)),
                  false);
    tabs->AddForm(Note(tabs, u"To do", u"Book the hall; print posters", vcl::RGB(240, 252, 238)),
                  false);
    // The first control shows its first note, the second its second and the third its third.
    tabs->SetActiveFormIndex(active++);
    x += kWidth + 11;
  }
}

}  // namespace

// ---- Form tab control ----

VCL_IMPLEMENT_CLASS(TfrmTZKTFormTabControl, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormTabControl, p) {
  p.Method(u"closableChange", &TfrmTZKTFormTabControl::closableChange);
  p.Method(u"positionChange", &TfrmTZKTFormTabControl::positionChange);
  p.Method(u"styleChange", &TfrmTZKTFormTabControl::styleChange);
  p.Method(u"addClick", &TfrmTZKTFormTabControl::addClick);
}

void TfrmTZKTFormTabControl::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTFormTabControl>(*this, u"demo");
  // Only the letter is shown at first; the other two are opened in the background.
  Open(Letter(demo), true);
  Open(Invoice(demo), false);
  Open(Shopping(demo), false);
  // Reports the caption of whichever form becomes active, so a renamed form reports its new name.
  demo->OnChange = [this](vcl::TObject*) {
    if (vcl::TCustomForm* form = demo->ActiveForm()) Report(form->Caption() + u" is shown.");
  };
  Report(u"Letter to Ann is shown.");
  panoshow::TShowcase showcase(*this);
  ShowFormTabLooks(showcase);
}

void TfrmTZKTFormTabControl::Open(TfrmTabDocument* document, bool display) {
  // Counts every form ever opened, never decreased on close; addClick numbers new notes from it.
  ++opened_;
  auto* name = Find<zkt::TZKTEdit>(*document, u"newname");
  Find<zkt::TZKTButton>(*document, u"rename")->OnClick = [this, document, name](vcl::TObject*) {
    // An empty name is refused and the caption is kept.
    if (name->Text().empty()) return Report(u"Type a name first.");
    document->SetCaption(name->Text());
    Report(u"Renamed to " + name->Text() + u"; its tab follows.");
  };
  // The close button closes the form the same way the tab's glyph does, so both reach the OnClose
  // handler below.
  Find<zkt::TZKTButton>(*document, u"closeform")->OnClick = [document](vcl::TObject*) {
    document->Close();
  };
  // However it closes, by its own button or the tab's glyph, its tab goes with it.
  document->OnClose = [this, document](vcl::TObject*, vcl::TCloseAction&) {
    Report(document->Caption() + u" was closed; its tab went with it.");
  };
  // The handlers are wired before the form is added, so they are in place once it appears.
  demo->AddForm(document, display);
}

void TfrmTZKTFormTabControl::Report(const String& text) {
  if (auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report")) report->SetCaption(text);
}

void TfrmTZKTFormTabControl::closableChange(vcl::TObject* sender) {
  demo->SetFormsClosable(CheckedBox(sender));
}

void TfrmTZKTFormTabControl::positionChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTTabPosition kPositions[] = {zkt::tpTop, zkt::tpBottom};
  demo->SetTabPosition(Pick(kPositions, index));
}

void TfrmTZKTFormTabControl::styleChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTTabStyle kStyles[] = {zkt::tsTabs, zkt::tsButtons, zkt::tsFlatButtons};
  demo->SetTabStyle(Pick(kStyles, index));
}

void TfrmTZKTFormTabControl::addClick(vcl::TObject*) {
  // The first three opens leave the count at 3, so the first added note is "Note 1" and the next
  // "Note 2"; the count is read before Open raises it.
  const String caption = u"Note " + vcl::IntToStr(opened_ - 2);
  Open(new TfrmTabDocument(demo, caption, {u"A new note, empty for now."}, vcl::clWhite), true);
  Report(caption + u" is open and shown.");
}

// ---- Assistant ----

namespace {

// Shared by the live layout choices and by Album, which picks its wording by the chosen item's
// index.
constexpr const char16_t* kLayouts[] = {u"one picture a page", u"two pictures a page",
                                        u"four pictures a page"};

// An album with a mountain picture on its cover, 36 pixels square.
std::unique_ptr<vcl::TBitmap> AlbumPicture() {
  // A 36-by-36 bitmap: a brown cover, a pale-blue picture frame with a white edge, green hills and
  // a yellow sun.
  auto picture = std::make_unique<vcl::TBitmap>(36, 36);
  vcl::TCanvas& c = *picture->Canvas();
  c.Brush()->SetColor(vcl::clWhite);
  c.FillRect(vcl::Rect(0, 0, 36, 36));
  c.Pen()->SetColor(vcl::RGB(90, 50, 20));
  c.Brush()->SetColor(vcl::RGB(170, 90, 40));
  c.Rectangle(4, 2, 32, 34);
  c.Brush()->SetColor(vcl::RGB(200, 230, 250));
  c.Pen()->SetColor(vcl::RGB(240, 240, 240));
  c.Rectangle(9, 8, 28, 26);
  c.Pen()->SetColor(vcl::RGB(60, 120, 60));
  c.Brush()->SetColor(vcl::RGB(80, 150, 80));
  const vcl::TPoint hills[] = {{10, 25}, {16, 14}, {20, 20}, {23, 17}, {27, 25}};
  c.Polygon(hills);
  c.Pen()->SetColor(vcl::RGB(230, 170, 30));
  c.Brush()->SetColor(vcl::RGB(250, 200, 50));
  c.Ellipse(21, 10, 26, 15);
  return picture;
}

struct TAlbumStep {
  const char16_t* Name;
  const char16_t* Title;
  const char16_t* Subtitle;
};
// One entry per page in page order: index 1 is the name page that Next checks, and index 2 is the
// layout page that can be skipped.
constexpr TAlbumStep kAlbumSteps[] = {
    {u"Welcome", u"Make a photo album", u"From a folder of pictures to a printed book"},
    {u"Name", u"Name the album", u"The name is printed on the cover."},
    {u"Layout", u"Choose a layout", u"How many pictures share a page."},
    {u"Done", u"Ready to make the album", u"Press Finish to make it."},
};

// The album assistant's pages; the live one names its fields, the showcase's are brief.
void AddAlbumPages(vcl::TComponent* owner, zkt::TZKTAssist* assist, const vcl::TBitmap& picture,
                   bool live) {
  for (const TAlbumStep& step : kAlbumSteps) {
    auto* page = new zkt::TZKTAssistPage(owner);
    // Setting the page control both adds the page to the assistant and sets its order.
    page->SetPageControl(assist);
    page->SetCaption(step.Name);
    page->SetTitle(step.Title);
    page->SetSubtitle(step.Subtitle);
    page->SetColor(vcl::clWhite);
  }
  // Only the first page carries the picture.
  assist->AssistPages(0)->Picture()->SetGraphic(&picture);
  const int w = live ? 400 : 200;
  AddLabel(owner, assist->Pages(0), 16, 14, w, u"This assistant makes a photo album:");
  AddLabel(owner, assist->Pages(0), 16, 32, w, u"name it, choose a layout, then finish.");
  AddLabel(owner, assist->Pages(1), 16, 14, 90, u"Album name:");
  auto* name = new zkt::TZKTEdit(owner);
  name->SetParent(assist->Pages(1));
  // Only the live field is named, so the lookup of "albumname" finds it and not a sample's field;
  // the samples get prefilled text instead.
  name->SetBounds(live ? 100 : 90, 11, live ? 220 : 110, 22);
  if (live) {
    name->SetName(u"albumname");
    AddLabel(owner, assist->Pages(1), 16, 44, w, u"Next goes on once the album has a name.");
  } else {
    name->SetText(u"Summer 2026");
  }
  auto* layout = new zkt::TZKTRadioGroup(owner);
  layout->SetParent(assist->Pages(2));
  layout->SetBounds(12, 6, live ? 260 : 200, live ? 86 : 40);
  if (live) {
    layout->SetName(u"layout");
    layout->SetCaption(u"Pictures on a page");
    for (const char16_t* item : kLayouts) layout->Items()->Add(item);
  } else {
    // The small samples lay their three short choices in three columns to fit 40 pixels of height.
    layout->SetColumns(3);
    for (const char16_t* item : {u"One", u"Two", u"Four"}) layout->Items()->Add(item);
  }
  // Both live and sample groups start on the second choice, two pictures a page.
  layout->SetItemIndex(1);
  auto* summary = AddLabel(owner, assist->Pages(3), 16, 14, w, u"The album is ready to make.");
  if (live) summary->SetName(u"summary");
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTAssist, vcl::TForm)
VCL_PUBLISH(TfrmTZKTAssist, p) {
  p.Method(u"skipLayoutChange", &TfrmTZKTAssist::skipLayoutChange);
  p.Method(u"showHelpChange", &TfrmTZKTAssist::showHelpChange);
  p.Method(u"restartClick", &TfrmTZKTAssist::restartClick);
}

void TfrmTZKTAssist::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTAssist>(*this, u"demo");
  // The picture lives until Loaded ends and is given to the live assistant and to every sample.
  const auto picture = AlbumPicture();
  AddAlbumPages(this, demo, *picture, true);
  demo->SetPageIndex(0);
  demo->OnBeforeNext = [this](vcl::TObject*, zkt::TZKTAssistPage* page, bool& allow) {
    auto* name = Find<zkt::TZKTEdit>(*this, u"albumname");
    // Only leaving the name page is checked; any other page, or a typed name, lets Next go on.
    if (page != demo->AssistPages(1) || !name->Text().empty()) return;
    allow = false;
    Report(u"Type a name for the album first.");
    // Focus moves to the field only when it can take it.
    if (name->CanFocus()) name->SetFocus();
  };
  demo->OnChange = [this](vcl::TObject*) {
    const int index = demo->PageIndex();
    // A negative page index means no page is current, so nothing is reported.
    if (index < 0) return;
    if (auto* summary = Find<zkt::TZKTSimpleLabel>(*this, u"summary"))
      summary->SetCaption(u"Ready: " + Album());
    // For the third page this reads "Step 3 of 4: Choose a layout".
    Report(u"Step " + vcl::IntToStr(index + 1) + u" of " + vcl::IntToStr(demo->PageCount()) +
           u": " + demo->AssistPages(index)->Title());
  };
  demo->OnFinish = [this](vcl::TObject*) {
    // The summary is made before the page goes back to the first, and the message is reported
    // after, so it stays in the label even if the page change reports its own step.
    const String made = u"Finished: " + Album();
    demo->SetPageIndex(0);
    Report(made + u" The assistant starts again.");
  };
  demo->OnCancel = [this](vcl::TObject*) {
    demo->SetPageIndex(0);
    Report(u"Cancelled: no album was made.");
  };
  demo->OnHelp = [this](vcl::TObject*) {
    Report(u"Help: each page says what it needs; Next checks it first.");
  };
  // Matches what OnChange would report for the first page.
  Report(u"Step 1 of 4: Make a photo album");

  panoshow::TShowcase showcase(*this);
  // The samples are only looked at: their default and cancel buttons leave Enter and Escape to
  // the live assistant.
  showcase.Panel().SetEnabled(false);
  // Three buttons fit the small samples: they go without Help.
  const struct {
    const char16_t* Heading;
    int Page;
    bool Gradient;
  } kLooks[] = {{u"First page, with a picture", 0, false},
                {u"A middle page: Back and Next", 2, false},
                {u"The last page: Finish, on a gradient", 3, true}};
  constexpr int kWidth = 226;
  int x = 8;
  for (const auto& look : kLooks) {
    showcase.Heading(x, 4, kWidth, look.Heading);
    auto* assist = showcase.Add<zkt::TZKTAssist>(x, 20, kWidth, 134);
    assist->Font()->SetHeight(-10);
    // Narrower 62-pixel buttons, with Help hidden, let three buttons fit 226 pixels.
    assist->SetButtonWidth(62);
    assist->SetShowHelp(false);
    if (look.Gradient) {
      assist->HeaderFill()->SetStyle(zkt::sfGradient);
      assist->HeaderFill()->Gradient()->SetColor(vcl::clWhite);
      assist->HeaderFill()->Gradient()->SetEndColor(vcl::RGB(205, 225, 250));
    }
    AddAlbumPages(this, assist, *picture, false);
    assist->SetPageIndex(look.Page);
    x += kWidth + 11;
  }
}

String TfrmTZKTAssist::Album() const {
  auto* name = Find<zkt::TZKTEdit>(*this, u"albumname");
  auto* layout = Find<zkt::TZKTRadioGroup>(*this, u"layout");
  // An empty or missing name field reads as "(no name)".
  const String title = name != nullptr && !name->Text().empty() ? name->Text() : u"(no name)";
  const bool skipped = demo->AssistPages(2)->Skip();
  // A skipped layout page or a missing layout group gives "the usual layout"; otherwise the chosen
  // item names it, so the name "Summer" with the second choice gives: the album "Summer" with two
  // pictures a page.
  const String how = skipped || layout == nullptr ? String(u"the usual layout")
                                                  : String(Pick(kLayouts, layout->ItemIndex()));
  return u"the album \"" + title + u"\" with " + how + u".";
}

void TfrmTZKTAssist::Report(const String& text) {
  if (auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report")) report->SetCaption(text);
}

void TfrmTZKTAssist::skipLayoutChange(vcl::TObject* sender) {
  // Setting Skip on the layout page makes Album describe the usual layout.
  demo->AssistPages(2)->SetSkip(CheckedBox(sender));
}

void TfrmTZKTAssist::showHelpChange(vcl::TObject* sender) {
  demo->SetShowHelp(CheckedBox(sender));
}

void TfrmTZKTAssist::restartClick(vcl::TObject*) {
  // Goes back to the first page without clearing the name or the layout choice.
  demo->SetPageIndex(0);
  Report(u"Started again at the first page.");
}
