// Shows the list box with header columns as the overview page uses it (the package list with
// its summary row and the owner-drawn component list with a flat header and vertical grid
// lines), column alignments and grid lines, a transparent scroll box on a gradient, a
// splitter panel, and the font, size and colour lists, for people to look at.
//   lists_gallery [output.png]

#include <cstdio>
#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_check_list_box.h"
#include "controls/zkt_color_list_box.h"
#include "controls/zkt_ext_list_box.h"
#include "controls/zkt_font_list_box.h"
#include "controls/zkt_font_size_list_box.h"
#include "controls/zkt_image_list_box.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_scroll_box.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_splitter_panel.h"
#include "core/zkt_application.h"
#include "forms/zkt_form_fill.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/form.h"

using namespace zkt;
using vcl::String;

namespace {

// One row of the package list: a name and its component count.
struct TPackage {
  const char16_t* name;
  int count;
};
// There are nine packages whose counts add up to 89, so the summary row reads "(9 Tabs)" and
// "(89)".
constexpr TPackage kPackages[] = {
    {u"Standard", 14}, {u"Extended", 9}, {u"Container", 6},         {u"Dialog", 7},
    {u"Edit", 8},      {u"List", 12},    {u"System and shell", 18}, {u"Form and multimedia", 10},
    {u"Text", 5}};

// One row of the owner-drawn list. When fresh is true, the row gets a red mark in its first
// column.
struct TComponentRow {
  const char16_t* name;
  const char16_t* description;
  bool fresh;
};
constexpr TComponentRow kComponents[] = {
    {u"TZKTListBox",
     u"A list box with columns, a header above them, grid lines, sorting by "
     u"columns and column widths kept in ini storage.",
     true},
    {u"TZKTScrollBox",
     u"A scroll box framed by a bevel that can show its parent's background "
     u"behind its children.",
     false},
    {u"TZKTSplitterPanel",
     u"Up to four panes divided by bars the user drags; the arrangement "
     u"can be kept.",
     true},
    {u"TZKTCheckListBox", u"A list whose lines carry check boxes.", false},
};

// Widens the decimal text character by character; this works because the text holds only ASCII
// digits and a minus sign.
String Number(int n) {
  const std::string s = std::to_string(n);
  return String(s.begin(), s.end());
}

// The first header section already exists and is renamed. The second section takes whatever client
// width is left after the first 97 px, so the two exactly fill the box.
TZKTListBox* AddTabs(vcl::TForm* form) {
  auto* ltabs = new TZKTListBox(form);
  ltabs->SetParent(form);
  ltabs->SetBounds(8, 8, 168, 422);
  ltabs->SetItemHeight(16);
  vcl::THeaderSections& sections = *ltabs->HeaderSections();
  sections.Items(0)->SetText(u"Tab Name");
  sections.Items(0)->SetWidth(97);
  vcl::THeaderSection* number = sections.Add();
  number->SetText(u"Number");
  number->SetAlignment(vcl::taRightJustify);
  number->SetWidth(ltabs->ClientWidth() - 97);
  // total collects the counts while the rows are added, and the extra row at the end reports it.
  int total = 0;
  for (const TPackage& p : kPackages) {
    ltabs->AddLine({p.name, Number(p.count)});
    total += p.count;
  }
  ltabs->AddLine({u"(" + Number(static_cast<int>(std::size(kPackages))) + u" Tabs)",
                  u"(" + Number(total) + u")"});
  ltabs->SetItemIndex(0);
  return ltabs;
}

// This list is owner-drawn: its items are empty strings, one for each entry in kComponents, and
// OnDrawItem paints each row from kComponents[index].
TZKTListBox* AddComponents(vcl::TForm* form) {
  auto* lb = new TZKTListBox(form);
  lb->SetParent(form);
  lb->SetBounds(184, 8, 530, 420);
  lb->SetStyle(vcl::lbOwnerDrawFixed);
  lb->SetHeaderFlat(true);
  lb->SetHeaderHeight(20);
  lb->SetGridLines(glVertical);
  lb->SetItemHeight(88);
  vcl::THeaderSections& sections = *lb->HeaderSections();
  // The sections are 23, 42, 131 and 330 px wide. Section 3 is then widened to ClientWidth - 196
  // so the four columns exactly fill the client.
  sections.Items(0)->SetWidth(23);
  for (const auto& [text, width] : {std::pair<const char16_t*, int>{u"Image", 42},
                                    {u"Component", 131},
                                    {u"Description", 330}}) {
    vcl::THeaderSection* s = sections.Add();
    s->SetText(text);
    s->SetWidth(width);
  }
  sections.Items(3)->SetWidth(lb->ClientWidth() - 23 - 42 - 131);
  for (size_t i = 0; i < std::size(kComponents); ++i) lb->Items()->Add(u"");
  lb->OnDrawItem = [lb](vcl::TWinControl* control, int index, const vcl::TRect& rect,
                        vcl::TOwnerDrawState state) {
    auto* list = static_cast<TZKTMyListBox*>(control);
    vcl::TCanvas& canvas = *list->Canvas();
    const bool selected = state.Contains(vcl::odSelected);
    canvas.Brush()->SetColor(selected ? vcl::clHighlight : vcl::clWindow);
    canvas.FillRect(rect);
    const TComponentRow& row = kComponents[index];
    // Finds a column's cell by adding up the widths of the sections before it. For example,
    // column(2) starts at rect.Left + 23 + 42 = rect.Left + 65.
    auto column = [&](int i) {
      int left = rect.Left;
      for (int k = 0; k < i; ++k) left += lb->HeaderSections()->Items(k)->Width();
      return vcl::Rect(left, rect.Top, left + lb->HeaderSections()->Items(i)->Width(), rect.Bottom);
    };
    if (row.fresh) {
      const vcl::TRect mark = column(0);
      canvas.Brush()->SetColor(vcl::clRed);
      canvas.FillRect(vcl::Bounds(mark.Left + 6, mark.Top + 6, 10, 10));
    }
    const vcl::TRect image = column(1);
    // The swatch colour changes with the row: row 0 is RGB(60, 120, 200) and row 3 is RGB(180,
    // 120, 110).
    canvas.Brush()->SetColor(vcl::RGB(60 + 40 * index, 120, 200 - 30 * index));
    canvas.FillRect(vcl::Bounds(image.Left + 5, image.Top + 6, 32, 32));
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Font()->SetColor(selected ? vcl::clHighlightText : vcl::clWindowText);
    canvas.Font()->SetStyle({vcl::fsUnderline});
    vcl::TRect name = vcl::InflateRect(column(2), -4, -6);
    canvas.DrawText(row.name, name, vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
    canvas.Font()->SetStyle({});
    vcl::TRect text = vcl::InflateRect(column(3), -4, -6);
    // The description's right edge is moved in to 20 px before the end of its column, so wrapped
    // text keeps a margin.
    text.Right = column(3).Left + lb->HeaderSections()->Items(3)->Width() - 20;
    canvas.DrawText(row.description, text, vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
    canvas.Brush()->SetStyle(vcl::bsSolid);
    // The vertical grid lines as the box draws them.
    canvas.Pen()->SetColor(vcl::clSilver);
    int x = rect.Left;
    // Draws a line at the last pixel of each column but skips any edge within 1 px of the client
    // width, so no line is drawn on the right border.
    for (int i = 0; i < lb->SectionCount(); ++i) {
      x += lb->HeaderSections()->Items(i)->Width();
      if (x >= lb->ClientWidth() - 1 && x <= lb->ClientWidth() + 1) continue;
      canvas.MoveTo(x - 1, rect.Top);
      canvas.LineTo(x - 1, rect.Bottom);
    }
  };
  lb->SetItemIndex(1);
  return lb;
}

TZKTListBox* AddGridDemo(vcl::TForm* form) {
  auto* box = new TZKTListBox(form);
  box->SetParent(form);
  box->SetBounds(8, 440, 260, 150);
  box->SetGridLines(glBoth);
  box->SetAlternateColors(true);
  box->SetAltLineColor(vcl::RGB(232, 240, 255));
  // Three sections, 80 px each, aligned left, centre and right. Each line below holds three
  // semicolon-separated fields, one for each section.
  vcl::THeaderSections& sections = *box->HeaderSections();
  sections.Items(0)->SetText(u"Left");
  sections.Items(0)->SetWidth(80);
  for (const auto& [text, align] :
       {std::pair<const char16_t*, vcl::TAlignment>{u"Centre", vcl::taCenter},
        {u"Right", vcl::taRightJustify}}) {
    vcl::THeaderSection* s = sections.Add();
    s->SetText(text);
    s->SetWidth(80);
    s->SetAlignment(align);
  }
  // The all-space line is included to show how an empty row looks in the grid.
  for (const char16_t* line :
       {u"one;1;1.00", u"two;22;22.50", u"   ", u"four;4444;0.25", u"five;5;5", u"six;6;66.6"})
    box->Items()->Add(line);
  box->SpecialSort({1});
  box->SetItemIndex(2);
  return box;
}

// Four panels are placed in a diagonal, 60 across and 40 down from each other. The last one
// reaches 280, 180, past the box's 220 x 150, so there is room to scroll, and the vertical
// position is set to 20.
void AddTransparentScrollBox(vcl::TForm* form) {
  auto* box = new TZKTScrollBox(form);
  box->SetParent(form);
  box->SetBounds(284, 440, 220, 150);
  box->SetTransparent(true);
  for (int i = 0; i < 4; ++i) {
    auto* panel = new TZKTSimplePanel(form);
    panel->SetParent(box);
    panel->SetBounds(10 + i * 60, 10 + i * 40, 90, 50);
    panel->SetTransparent(true);
    panel->Bevel()->SetMode(bmCustom);
    panel->Bevel()->SetStyleOuter(i % 2 == 0 ? bvRaised : bvLowered);
    panel->Bevel()->SetWidthOuter(2);
  }
  box->VertScrollBar()->SetPosition(20);
}

void AddSplitter(vcl::TForm* form) {
  auto* panel = new TZKTSplitterPanel(form);
  panel->SetParent(form);
  panel->SetBounds(520, 440, 194, 150);
  panel->SetOrientation(spVertRight);
  const vcl::TColor colors[] = {vcl::RGB(255, 250, 220), vcl::RGB(220, 240, 255),
                                vcl::RGB(230, 255, 230)};
  // Three panes give the panel two bars, and those two bars are styled below by index 0 and 1.
  for (vcl::TColor color : colors) {
    auto* pane = new TZKTSplitterPane(form);
    pane->SetColor(color);
    panel->AddPane(pane);
  }
  for (int i = 0; i < 2; ++i) {
    TZKTSplitterBarItem* bar = panel->Bars()->Items(i);
    bar->SetWidth(8);
    bar->SetResizeButtonStyle(i == 0 ? rbsGripWithArrows : rbsFlatGripWithArrows);
    bar->SetBorderStyle(lsRaised);
  }
  panel->Bars()->Items(0)->SetPosPercent(40);
}

// A font list with each name in its face, the sizes of its family, and colour lists of the
// standard colours with "Custom…", Default and None, and of the system colours.
void AddFontColorLists(vcl::TForm* form) {
  // The size list is tied to the font list, so it shows sizes for whichever face the font list has
  // selected.
  auto* fonts = new TZKTFontListBox(form);
  fonts->SetParent(form);
  fonts->SetBounds(8, 606, 220, 150);
  fonts->SetItemHeight(20);
  fonts->Font()->SetHeight(-14);
  fonts->SetFontOptions({foDrawInFont});
  fonts->SetFontName(u"DejaVu Serif");
  auto* sizes = new TZKTFontSizeListBox(form);
  sizes->SetParent(form);
  sizes->SetBounds(236, 606, 60, 150);
  sizes->SetFontList(fonts);
  sizes->SetFontSize(14);
  using S = TZKTColorStyle;
  auto* colors = new TZKTColorListBox(form);
  colors->SetParent(form);
  colors->SetBounds(312, 606, 190, 150);
  colors->SetItemHeight(18);
  colors->SetColorStyles({S::csCustom, S::csDefault, S::csNone, S::csStandard});
  colors->SetSelected(vcl::RGB(0x2E, 0x8B, 0xA8));  // held by "Custom…"
  auto* system = new TZKTColorListBox(form);
  system->SetParent(form);
  system->SetBounds(514, 606, 200, 150);
  system->SetColorStyles({S::csExtended, S::csSystem});
  system->SetBeveledFocus(true);
  system->SetSelected(vcl::clBtnFace);
}

constexpr int kChecksWidth = 560, kChecksHeight = 150;

// A picture list, check lists (plain, grayed and disabled lines; flat glyphs) and a focused
// extended list box with a bevelled caret line.
std::unique_ptr<vcl::TBitmap> RenderCheckAndPictureLists(vcl::THeadlessSession& session,
                                                         const vcl::TCustomImageList& pictures) {
  // The four boxes are 130 wide and sit at x = 10, 145, 280 and 415, so there is a 5 px gap
  // between them.
  vcl::TForm* form = gallery::ShowHostForm(kChecksWidth, kChecksHeight, vcl::clBtnFace);
  auto place = [&](auto* box, int x) {
    box->SetParent(form);
    box->SetBounds(x, 20, 130, 120);
    box->Font()->SetName(u"Tahoma");
    box->Font()->SetHeight(-11);
    return box;
  };
  auto* images = place(new TZKTImageListBox(form), 10);
  for (const char16_t* line : {u"Sunny", u"Cloudy", u"No picture", u"Sunny again"})
    images->Items()->Add(line);
  images->SetImages(const_cast<vcl::TCustomImageList*>(&pictures));
  images->OnGetImageIndex = [](vcl::TObject*, int index, int& image) {
    image = index == 2 ? -1 : index % 2;
  };
  images->SetItemIndex(1);
  for (const bool flat : {false, true}) {
    auto* checks = place(new TZKTCheckListBox(form), flat ? 280 : 145);
    checks->SetFlat(flat);
    for (const char16_t* line : {u"Checked", u"Unchecked", u"Grayed", u"Disabled", u"Selected"})
      checks->Items()->Add(line);
    checks->SetChecked(0, true);
    checks->SetState(2, cbGrayed);
    checks->SetChecked(3, true);
    checks->SetItemEnabled(3, false);
    checks->SetItemIndex(4);
  }
  auto* plain = place(new TZKTExtListBox(form), 415);
  for (const char16_t* line : {u"Mercury", u"Venus", u"Earth", u"Mars", u"Jupiter", u"Saturn"})
    plain->Items()->Add(line);
  plain->SetBeveledFocus(true);
  plain->SetItemAutoHeight(true);
  plain->SetItemIndex(2);
  // Focus is set and messages are processed before the capture, so the bevelled caret line is
  // drawn in the picture.
  plain->SetFocus();
  vcl::Application->ProcessMessages();
  auto picture = gallery::CaptureAndFree(session, form);
  gallery::Label(*picture->Canvas(), 10, 4,
                 "picture list, check lists (classic, flat), bevelled focus");
  return picture;
}

// Renders the form once for each look and lays the two renders out on one sheet. The sheet is
// written to a second file named after output with "_checks" added.
void WriteCheckAndPictureLists(vcl::THeadlessSession& session, const std::string& output) {
  const auto pictures = gallery::DiscAndSquare(vcl::clRed, vcl::clNavy);
  const auto sheet = gallery::LooksSheet(gallery::RenderBothLooks([&](bool) {
                                           return RenderCheckAndPictureLists(session, *pictures);
                                         }),
                                         kChecksWidth, kChecksHeight, false);
  gallery::WritePng(sheet.get(), gallery::SiblingName(output, "_checks"));
}
}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "lists_gallery.png";
  vcl::THeadlessSession session({1280, 1024});
  TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetBoundsRect(vcl::Bounds(0, 0, 722, 764));
  // The form's background: a gradient that transparent controls show through.
  auto* fill = new TZKTFormFill(form);
  fill->FillObject()->Gradient()->SetColor(vcl::RGB(30, 50, 150));
  fill->FillObject()->Gradient()->SetEndColor(vcl::RGB(240, 160, 30));
  fill->FillObject()->Gradient()->SetStyle(gstVertical);
  fill->FillObject()->SetStyle(sfGradient);
  fill->HookWindow();
  AddTabs(form);
  AddComponents(form);
  AddGridDemo(form);
  AddTransparentScrollBox(form);
  AddSplitter(form);
  AddFontColorLists(form);
  form->Show();
  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(form->Handle(), vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
  // The main form is deleted after its PNG is written, before the second sheet builds its own
  // forms.
  delete form;
  WriteCheckAndPictureLists(session, output);
  return 0;
}
