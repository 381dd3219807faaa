/*
 * Builds three demo pages: a picture list, a check list and an extended list. Each form's Loaded
 * first draws a row of showcase samples through ShowLooks, then finds the control named "demo",
 * fills it and hooks its click. The published handlers then change one property of that control at
 * a time and refresh a label. Pictures for the picture list come from one strip of command icons.
 * That strip is cut into image lists of 16, 24 or 32 pixels, each made on first use and owned by
 * the form. The check list also gets a hand-drawn strip of round marks, and the extended list
 * shows a virtual list of 100,000 invoices drawn on demand.
 */
#include "demos/list/list_box_demos.h"

#include <algorithm>
#include <iterator>

#include "controls/zkt_check_box.h"
#include "controls/zkt_check_list_box.h"
#include "controls/zkt_ext_list_box.h"
#include "controls/zkt_image_list_box.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/container/command_icons.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

using panoshow::Find;
using panoshow::TCommandIcon;
using vcl::String;
using vcl::TObject;
using zkt::cbChecked;
using zkt::cbGrayed;
using zkt::cbUnchecked;
using zkt::TCheckBoxState;

namespace {

using Icon = TCommandIcon;

// Every command icon, in the order of TCommandIcon: a picture's index is its icon's value.
constexpr Icon kAllIcons[] = {
    Icon::New,         Icon::Open,    Icon::Save,  Icon::Print,    Icon::Cut,  Icon::Copy,
    Icon::Paste,       Icon::Undo,    Icon::Redo,  Icon::Find,     Icon::Bold, Icon::Italic,
    Icon::Information, Icon::Warning, Icon::Error, Icon::Question, Icon::Done, Icon::Mail};

// The cast serves as the picture's index because the strip is drawn from kAllIcons, which follows
// the enum's order.
int IconIndex(Icon icon) {
  return static_cast<int>(icon);
}

// In kFormatLines, Icon::New marks a line that shows no picture; the handler in ShowLooks maps it
// to -1.
struct TMessageLine {
  const char16_t* Text;
  Icon Picture;
};

// A program's messages, each with the icon of its kind.
constexpr TMessageLine kMessages[] = {
    {u"Backup finished", Icon::Done},    {u"Disk almost full", Icon::Warning},
    {u"Printer not found", Icon::Error}, {u"Save the changes?", Icon::Question},
    {u"3 new messages", Icon::Mail},     {u"An update is ready", Icon::Information},
};

// A text menu: plain lines have no picture.
constexpr TMessageLine kFormatLines[] = {
    {u"Bold", Icon::Bold},  {u"Italic", Icon::Italic},  {u"Plain text", Icon::New},
    {u"Find…", Icon::Find}, {u"Word count", Icon::New}, {u"Print", Icon::Print},
};

// Every sample sits at top 28 with height 124, under a heading at top 8. Its tab stop is turned
// off, so tabbing skips the samples.
zkt::TZKTImageListBox* PictureSample(panoshow::TShowcase& showcase, int x, int width) {
  auto* box = showcase.Add<zkt::TZKTImageListBox>(x, 28, width, 124);
  box->SetTabStop(false);
  return box;
}

}  // namespace

// Registers the three list classes with the class registry.
void panoshow::RegisterListBoxDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTImageListBox::StaticClassInfo(),
                        &zkt::TZKTCheckListBox::StaticClassInfo(),
                        &zkt::TZKTExtListBox::StaticClassInfo()});
}

// ---- The picture list ----

VCL_IMPLEMENT_CLASS(TfrmTZKTImageListBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTImageListBox, p) {
  p.Method(u"sizeChange", &TfrmTZKTImageListBox::sizeChange);
  p.Method(u"picturesChange", &TfrmTZKTImageListBox::picturesChange);
}

vcl::TCustomImageList* TfrmTZKTImageListBox::Icons(int size) {
  static constexpr int kSizes[] = {16, 24, 32};
  // slot is the size's position in kSizes, so Icons(24) uses slot 1. A size not in the table gives
  // 3 and lands in slot 0.
  const auto slot = std::find(std::begin(kSizes), std::end(kSizes), size) - std::begin(kSizes);
  vcl::TCustomImageList*& list = icons_[slot < 3 ? slot : 0];
  // Each slot's list is created once, with the form as its owner, and later calls return the same
  // list.
  if (list == nullptr) {
    list = new vcl::TCustomImageList(this);
    list->SetSize(size, size);
    // The key colour is the mask, so it drops out of the pictures around each icon.
    list->AddMasked(panoshow::DrawCommandStrip(kAllIcons, size).get(), panoshow::kIconKeyColor);
  }
  return list;
}

void TfrmTZKTImageListBox::Loaded() {
  vcl::TForm::Loaded();
  ShowLooks();
  demo = Find<zkt::TZKTImageListBox>(*this, u"demo");
  if (demo == nullptr) return;
  // The demo holds every command in icon order with 24-pixel pictures, so line i shows picture i.
  for (const Icon icon : kAllIcons) demo->Items()->Add(panoshow::CommandName(icon));
  demo->SetImages(Icons(24));
  demo->OnClick = [this](TObject* sender) { demoClick(sender); };
}

void TfrmTZKTImageListBox::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  showcase.Heading(10, 8, 220, u"16 px: a line shows its own picture");
  zkt::TZKTImageListBox* commands = PictureSample(showcase, 10, 220);
  for (const Icon icon : kAllIcons) commands->Items()->Add(panoshow::CommandName(icon));
  commands->SetImages(Icons(16));
  // Selects the fourth line of the first sample.
  commands->SetItemIndex(3);

  showcase.Heading(240, 8, 230, u"24 px: OnGetImageIndex picks");
  zkt::TZKTImageListBox* messages = PictureSample(showcase, 240, 230);
  for (const TMessageLine& line : kMessages) messages->Items()->Add(line.Text);
  messages->SetImages(Icons(24));
  messages->OnGetImageIndex = [](TObject*, int index, int& image) {
    image = IconIndex(kMessages[index % std::size(kMessages)].Picture);
  };

  showcase.Heading(480, 8, 226, u"No picture (-1): the texts stay in line");
  zkt::TZKTImageListBox* format = PictureSample(showcase, 480, 226);
  for (const TMessageLine& line : kFormatLines) format->Items()->Add(line.Text);
  format->SetImages(Icons(16));
  format->SetBeveledFocus(true);
  format->OnGetImageIndex = [](TObject*, int index, int& image) {
    const Icon icon = kFormatLines[index % std::size(kFormatLines)].Picture;
    // Lines marked with Icon::New get -1 and so show no picture, while their text keeps the same
    // indent as the other lines.
    image = icon == Icon::New ? -1 : IconIndex(icon);
  };
}

void TfrmTZKTImageListBox::demoClick(TObject*) {
  auto* picked = Find<zkt::TZKTSimpleLabel>(*this, u"picked");
  // The label reads "Command: " with the line's text and then the picture index the list reports
  // for that line.
  if (demo == nullptr || picked == nullptr || demo->ItemIndex() < 0) return;
  picked->SetCaption(u"Command: " + demo->Items()->Strings(demo->ItemIndex()) + u", picture " +
                     vcl::IntToStr(demo->ItemImageIndex(demo->ItemIndex())));
}

void TfrmTZKTImageListBox::sizeChange(TObject*, int index) {
  static constexpr int kSizes[] = {16, 24, 32};
  if (demo == nullptr) return;
  // The lines grow with larger pictures; back to the font's height first for smaller ones.
  demo->SetItemHeight(16);
  // Pictures are cleared first and put back at the new size only if they were showing, so choosing
  // a size leaves the pictures off when the pictures box is unticked.
  const bool shown = demo->Images() != nullptr;
  demo->SetImages(nullptr);
  if (shown) demo->SetImages(Icons(panoshow::Pick(kSizes, index)));
}

void TfrmTZKTImageListBox::picturesChange(TObject* sender) {
  if (demo == nullptr) return;
  auto* size = Find<zkt::TZKTRadioGroup>(*this, u"size");
  static constexpr int kSizes[] = {16, 24, 32};
  // Same reset as in sizeChange. With no "size" radio group found, index 1 is used, which is the
  // 24 pixels that Loaded starts with.
  demo->SetItemHeight(16);
  demo->SetImages(panoshow::CheckedBox(sender)
                      ? Icons(panoshow::Pick(kSizes, size != nullptr ? size->ItemIndex() : 1))
                      : nullptr);
}

// ---- The check list ----

namespace {

constexpr const char16_t* kPacking[] = {
    u"Passport", u"Tickets",     u"Phone charger", u"Travel adapter", u"Sun cream",
    u"Swimsuit", u"Rain jacket", u"Camera",        u"A good book",    u"Snacks for the way",
};

struct TCheckSample {
  const char16_t* Text;
  TCheckBoxState State;
  bool Enabled;
};

// AllowGrayed is set before the lines are added, so cbGrayed can be given as a state. Each line's
// state and enabled flag are set by the index that Add returns.
zkt::TZKTCheckListBox* CheckSample(panoshow::TShowcase& showcase, int x,
                                   std::initializer_list<TCheckSample> lines) {
  auto* box = showcase.Add<zkt::TZKTCheckListBox>(x, 28, 168, 124);
  box->SetTabStop(false);
  box->SetAllowGrayed(true);
  for (const TCheckSample& line : lines) {
    const int i = box->Items()->Add(line.Text);
    box->SetState(i, line.State);
    box->SetItemEnabled(i, line.Enabled);
  }
  return box;
}

// A strip of round marks of our own: empty, filled and half filled, each enabled then
// disabled, 13 pixels a cell on the key colour.
vcl::TCustomImageList* RoundMarks(vcl::TComponent* owner) {
  constexpr int kSide = 13;
  // The strip holds six 13-pixel cells, 78 × 13 in all, and is filled with the key colour so that
  // everything outside the marks becomes transparent.
  vcl::TBitmap strip(kSide * 6, kSide);
  vcl::TCanvas& canvas = *strip.Canvas();
  canvas.Brush()->SetColor(panoshow::kIconKeyColor);
  canvas.FillRect(vcl::Rect(0, 0, strip.Width(), strip.Height()));
  for (int cell = 0; cell < 6; ++cell) {
    // Even cells use the enabled ink and odd cells the grey ink. cell / 2 picks the mark: 0 is an
    // empty ring, 1 a filled dot, 2 a bar. Cell 3, for example, is a grey ring with a dot.
    const bool enabled = cell % 2 == 0;
    const vcl::TColor ink = enabled ? vcl::TColor(0x00A05000) : vcl::TColor(0x00A0A0A0);
    const vcl::TRect ring = vcl::Bounds(cell * kSide + 1, 1, kSide - 2, kSide - 2);
    canvas.Pen()->SetColor(ink);
    canvas.Brush()->SetColor(vcl::clWhite);
    canvas.Ellipse(ring);
    canvas.Brush()->SetColor(ink);
    // In cell 0 the ring spans 1 to 12 across and down; the dot is inset 3 pixels on each side,
    // giving 4 to 9, and the bar keeps rows 6 to 7 of it.
    const vcl::TRect dot = vcl::Rect(ring.Left + 3, ring.Top + 3, ring.Right - 3, ring.Bottom - 3);
    if (cell / 2 == 1) canvas.Ellipse(dot);
    if (cell / 2 == 2) canvas.FillRect(vcl::Rect(dot.Left, dot.Top + 2, dot.Right, dot.Bottom - 2));
  }
  auto* list = new vcl::TCustomImageList(owner);
  // The image size is the whole strip, so the list holds the strip as a single picture.
  list->SetSize(strip.Width(), strip.Height());
  list->AddMasked(&strip, panoshow::kIconKeyColor);
  return list;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTCheckListBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCheckListBox, p) {
  p.Method(u"demoClickCheck", &TfrmTZKTCheckListBox::demoClickCheck);
  p.Method(u"allowGrayedChange", &TfrmTZKTCheckListBox::allowGrayedChange);
  p.Method(u"checkOnClickChange", &TfrmTZKTCheckListBox::checkOnClickChange);
  p.Method(u"flatChange", &TfrmTZKTCheckListBox::flatChange);
  p.Method(u"btnCheckAllClick", &TfrmTZKTCheckListBox::btnCheckAllClick);
}

void TfrmTZKTCheckListBox::Loaded() {
  vcl::TForm::Loaded();
  ShowLooks();
  demo = Find<zkt::TZKTCheckListBox>(*this, u"demo");
  if (demo == nullptr) return;
  for (const char16_t* line : kPacking) demo->Items()->Add(line);
  // The passport went in first and stays: a line the user cannot change.
  demo->SetChecked(0, true);
  demo->SetItemEnabled(0, false);
  // Tickets and Sun cream start ticked alongside the passport.
  demo->SetChecked(1, true);
  demo->SetChecked(4, true);
  ShowCount();
}

void TfrmTZKTCheckListBox::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  showcase.Heading(10, 8, 168, u"AllowGrayed: parts chosen");
  CheckSample(showcase, 10,
              {{u"Program files", cbChecked, false},
               {u"Help and manuals", cbChecked, true},
               {u"Language packs", cbGrayed, true},
               {u"Sample documents", cbGrayed, true},
               {u"Desktop shortcut", cbUnchecked, true}});
  showcase.Heading(184, 8, 168, u"Flat glyphs: reminder days");
  CheckSample(showcase, 184,
              {{u"Monday", cbChecked, true},
               {u"Tuesday", cbUnchecked, true},
               {u"Wednesday", cbChecked, true},
               {u"Thursday", cbUnchecked, true},
               {u"Friday", cbChecked, true},
               {u"Saturday", cbUnchecked, true}})
      ->SetFlat(true);
  showcase.Heading(358, 8, 168, u"Disabled lines: mail to get");
  CheckSample(showcase, 358,
              {{u"Account notices", cbChecked, false},
               {u"Security alerts", cbChecked, false},
               {u"Product news", cbUnchecked, true},
               {u"Offers", cbUnchecked, true},
               {u"Survey invitations", cbGrayed, false}});
  showcase.Heading(532, 8, 174, u"A strip of its own: toppings");
  zkt::TZKTCheckListBox* toppings = CheckSample(showcase, 532,
                                                {{u"Cheese", cbChecked, true},
                                                 {u"Mushrooms", cbGrayed, true},
                                                 {u"Olives", cbUnchecked, true},
                                                 {u"Peppers", cbChecked, true},
                                                 {u"Anchovies", cbUnchecked, false}});
  toppings->SetBounds(532, 28, 174, 124);
  toppings->SetImageList(RoundMarks(this));
}

void TfrmTZKTCheckListBox::ShowCount() {
  auto* packed = Find<zkt::TZKTSimpleLabel>(*this, u"packed");
  if (demo == nullptr || packed == nullptr) return;
  // The label reads, for example, "3 of 10 packed": CheckedCount over Count.
  packed->SetCaption(vcl::IntToStr(demo->CheckedCount()) + u" of " + vcl::IntToStr(demo->Count()) +
                     u" packed");
}

void TfrmTZKTCheckListBox::demoClickCheck(TObject*) {
  ShowCount();
  auto* last = Find<zkt::TZKTSimpleLabel>(*this, u"lastcheck");
  if (demo == nullptr || last == nullptr || demo->ItemIndex() < 0) return;
  // The table is indexed by the state's value, so its order must follow cbUnchecked, cbChecked,
  // cbGrayed.
  static constexpr const char16_t* kStates[] = {u"unchecked", u"checked", u"grayed (maybe)"};
  const int line = demo->ItemIndex();
  last->SetCaption(u"OnClickCheck: " + demo->Items()->Strings(line) + u" " +
                   kStates[demo->State(line)]);
}

void TfrmTZKTCheckListBox::allowGrayedChange(TObject* sender) {
  if (demo != nullptr) demo->SetAllowGrayed(panoshow::CheckedBox(sender));
}

void TfrmTZKTCheckListBox::checkOnClickChange(TObject* sender) {
  if (demo != nullptr) demo->SetCheckOnClick(panoshow::CheckedBox(sender));
}

void TfrmTZKTCheckListBox::flatChange(TObject* sender) {
  if (demo != nullptr) demo->SetFlat(panoshow::CheckedBox(sender));
}

void TfrmTZKTCheckListBox::btnCheckAllClick(TObject*) {
  if (demo == nullptr) return;
  // Disabled lines are skipped, so they keep whatever state they had; the passport's tick stays as
  // Loaded set it.
  for (int i = 0; i < demo->Count(); ++i)
    if (demo->ItemEnabled(i)) demo->SetChecked(i, true);
  ShowCount();
}

// ---- The extended list box ----

namespace {

constexpr const char16_t* kPlanets[] = {
    u"Mercury", u"Venus",  u"Earth",  u"Moon",  u"Mars",   u"Phobos",
    u"Jupiter", u"Europa", u"Saturn", u"Titan", u"Uranus", u"Neptune",
};

// Item count of the virtual invoice list; no strings are stored for these lines.
constexpr int kInvoices = 100000;

String InvoiceLine(int index) {
  String number = vcl::IntToStr(index + 1);
  // The number is padded with zeros to six digits. std::min keeps the pad count from going below
  // zero for numbers longer than six digits.
  number.insert(0, 6 - std::min<size_t>(6, number.size()), u'0');
  // The amount runs from 12 to 999. Index 0 gives "Invoice 000001  12.00", and index 1 gives 12 +
  // 37 = 49, so "Invoice 000002  49.00".
  return u"Invoice " + number + u"  " + vcl::IntToStr(12 + (index * 37) % 988) + u".00";
}

void UseGradient(zkt::TZKTPanelFill& fill, vcl::TColor from, vcl::TColor to) {
  fill.FillObject()->SetStyle(zkt::sfGradient);
  fill.FillObject()->Gradient()->SetColor(from);
  fill.FillObject()->Gradient()->SetEndColor(to);
  // 64 colour steps between the two ends.
  fill.FillObject()->Gradient()->SetColorCount(64);
}

void ShowInvoices(zkt::TZKTExtListBox& box) {
  // In virtual style the box asks OnData for each line's text by index. The handler is set before
  // SetCount, so it is in place before the count is set.
  box.SetStyle(vcl::lbVirtual);
  box.OnData = [](vcl::TWinControl*, int index, String& text) { text = InvoiceLine(index); };
  box.SetCount(kInvoices);
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTExtListBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTExtListBox, p) {
  p.Method(u"beveledChange", &TfrmTZKTExtListBox::beveledChange);
  p.Method(u"autoHeightChange", &TfrmTZKTExtListBox::autoHeightChange);
  p.Method(u"transparentChange", &TfrmTZKTExtListBox::transparentChange);
  p.Method(u"linesChange", &TfrmTZKTExtListBox::linesChange);
  p.Method(u"fontChange", &TfrmTZKTExtListBox::fontChange);
}

void TfrmTZKTExtListBox::Loaded() {
  vcl::TForm::Loaded();
  ShowLooks();
  if (auto* back = Find<zkt::TZKTPanelFill>(*this, u"back"))
    UseGradient(*back, vcl::TColor(0x00F0D8B0), vcl::TColor(0x00905020));
  demo = Find<zkt::TZKTExtListBox>(*this, u"demo");
  if (demo == nullptr) return;
  for (const char16_t* line : kPlanets) demo->Items()->Add(line);
  demo->OnClick = [this](TObject* sender) { demoClick(sender); };
}

void TfrmTZKTExtListBox::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  // Height is a font height as SetHeight takes it; both samples pass negative values.
  struct TFontSample {
    int X, Width, Height;
    const char16_t* Heading;
  };
  // The two samples differ only in font height; with ItemAutoHeight on, their lines follow the
  // font.
  for (const TFontSample& sample : {TFontSample{10, 150, -11, u"ItemAutoHeight, small font"},
                                    TFontSample{166, 170, -17, u"ItemAutoHeight, large font"}}) {
    showcase.Heading(sample.X, 8, sample.Width, sample.Heading);
    auto* box = showcase.Add<zkt::TZKTExtListBox>(sample.X, 28, sample.Width, 124);
    box->SetTabStop(false);
    box->Font()->SetHeight(sample.Height);
    box->SetItemAutoHeight(true);
    for (const char16_t* line : kPlanets) box->Items()->Add(line);
    box->SetItemIndex(2);
  }
  showcase.Heading(342, 8, 180, u"Transparent over a gradient");
  auto* fill = showcase.Add<zkt::TZKTPanelFill>(342, 28, 180, 124);
  UseGradient(*fill, vcl::TColor(0x00FFF0E0), vcl::TColor(0x00C08040));
  // The list is owned by the form but parented to the gradient panel, so its transparency shows
  // the gradient. The bounds 6, 6, 168, 112 leave a 6-pixel margin inside the 180 × 124 panel.
  auto* clear = new zkt::TZKTExtListBox(this);
  clear->SetParent(fill);
  clear->SetBounds(6, 6, 168, 112);
  clear->SetBorderStyle(vcl::bsNone);
  clear->SetTabStop(false);
  clear->SetTransparent(true);
  for (const char16_t* line : kPlanets) clear->Items()->Add(line);
  clear->SetItemIndex(4);
  showcase.Heading(528, 8, 178, u"Virtual: 100,000 invoices");
  auto* invoices = showcase.Add<zkt::TZKTExtListBox>(528, 28, 178, 124);
  invoices->SetTabStop(false);
  ShowInvoices(*invoices);
  // The view starts two lines above the picked line, and index 50000 reads "Invoice 050001".
  invoices->SetTopIndex(49998);
  invoices->SetItemIndex(50000);
}

void TfrmTZKTExtListBox::demoClick(TObject*) {
  auto* picked = Find<zkt::TZKTSimpleLabel>(*this, u"picked");
  if (demo == nullptr || picked == nullptr || demo->ItemIndex() < 0) return;
  // The line number is ItemIndex plus one, since the caption counts from 1.
  picked->SetCaption(u"Line " + vcl::IntToStr(demo->ItemIndex() + 1) + u" of " +
                     vcl::IntToStr(demo->Count()) + u": " + demo->ItemText(demo->ItemIndex()));
}

void TfrmTZKTExtListBox::beveledChange(TObject* sender) {
  if (demo != nullptr) demo->SetBeveledFocus(panoshow::CheckedBox(sender));
}

void TfrmTZKTExtListBox::autoHeightChange(TObject* sender) {
  if (demo == nullptr) return;
  demo->SetItemAutoHeight(panoshow::CheckedBox(sender));
  // When auto height is turned off, the line height goes back to 16.
  if (!demo->ItemAutoHeight()) demo->SetItemHeight(16);
}

void TfrmTZKTExtListBox::transparentChange(TObject* sender) {
  if (demo != nullptr) demo->SetTransparent(panoshow::CheckedBox(sender));
}

void TfrmTZKTExtListBox::linesChange(TObject*, int index) {
  if (demo == nullptr) return;
  // The old lines are cleared first. Index 1 switches to the virtual invoices; any other index
  // returns to the planet names, in standard style with OnData cleared.
  demo->Clear();
  if (index == 1) {
    ShowInvoices(*demo);
    return;
  }
  demo->SetStyle(vcl::lbStandard);
  demo->OnData = nullptr;
  for (const char16_t* line : kPlanets) demo->Items()->Add(line);
}

void TfrmTZKTExtListBox::fontChange(TObject*, int index) {
  // The radio group's index picks one of these three font heights.
  static constexpr int kHeights[] = {-11, -15, -20};
  if (demo != nullptr) demo->Font()->SetHeight(panoshow::Pick(kHeights, index));
}
