/*
 * Builds two viewer pages over the catalog data in d_cdata: one walks its image list (mi), the
 * other its string list (ms), and on load each page also fills a list of its own and draws it in
 * the showcase. FormCreate fills the entries box with one line per catalog entry, selects the
 * first entry and calls entriesSelect itself. On the image page, choosing an entry points the
 * enlarged strip at it, rebuilds a grid of clickable picture cells and chooses picture 0.
 * ChoosePicture then lowers the chosen cell, sets the strip and writes the picture's details. The
 * string page shows an entry's lines either as stored or read three at a time as component
 * triples.
 */
#include "demos/container/list_viewers.h"

#include <algorithm>
#include <array>

#include "catalog/d_component_data.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "core/zkt_image_list.h"
#include "core/zkt_string_list.h"
#include "demos/container/command_icons.h"
#include "demos/container/list_facts.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/format.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/ui/header_control.h"

using panoshow::Find;
using panoshow::TCommandIcon;
using vcl::String;

namespace {

// A form without the named label is skipped without error.
void ShowText(const vcl::TComponent& root, const char16_t* name, const String& text) {
  if (auto* label = Find<zkt::TZKTSimpleLabel>(root, name)) label->SetCaption(text);
}

String Size(int width, int height) {
  return vcl::IntToStr(width) + u" x " + vcl::IntToStr(height);
}

zkt::TZKTSimpleLabel* SmallText(panoshow::TShowcase& showcase, int x, int y, int width,
                                const String& text) {
  zkt::TZKTSimpleLabel* label = showcase.Heading(x, y, width, text);
  label->SetAlignment(zkt::agCenter);
  label->Font()->SetHeight(-10);
  return label;
}

// ---- Image list

// One row of the showcase: an item of the page's list, its pictures at their size.
struct TIconRow {
  const char16_t* Name;
  // Width and height of every picture in the row's item, in pixels.
  int Size;
  // Only the first Count slots are read; the Messages row leaves six unused.
  std::array<TCommandIcon, 12> Icons;
  int Count;
};

// Three rows, one image list item each, in 16, 24 and 32 pixel sizes.
constexpr TIconRow kIconRows[] = {
    {u"Toolbar",
     16,
     {TCommandIcon::New, TCommandIcon::Open, TCommandIcon::Save, TCommandIcon::Print,
      TCommandIcon::Cut, TCommandIcon::Copy, TCommandIcon::Paste, TCommandIcon::Undo,
      TCommandIcon::Redo, TCommandIcon::Find, TCommandIcon::Bold, TCommandIcon::Italic},
     12},
    {u"Large toolbar",
     24,
     {TCommandIcon::New, TCommandIcon::Open, TCommandIcon::Save, TCommandIcon::Print,
      TCommandIcon::Cut, TCommandIcon::Copy, TCommandIcon::Paste, TCommandIcon::Undo,
      TCommandIcon::Redo, TCommandIcon::Find, TCommandIcon::Bold, TCommandIcon::Italic},
     12},
    {u"Messages",
     32,
     {TCommandIcon::Information, TCommandIcon::Warning, TCommandIcon::Error, TCommandIcon::Question,
      TCommandIcon::Done, TCommandIcon::Mail},
     6},
};

void ShowImageListLooks(panoshow::TShowcase& showcase, zkt::TZKTImageList& icons) {
  constexpr int kPicturesX = 150, kPitch = 46, kGap = 8;
  int y = 8;
  for (const TIconRow& row : kIconRows) {
    // Add(nullptr) returns the new item's index, which GetArrayItem turns back into the item to
    // fill.
    zkt::TZKTImageListItem& item = *icons.GetArrayItem(icons.Add(nullptr));
    item.SetDescription(row.Name);
    item.SetWidth(row.Size);
    item.SetHeight(row.Size);
    // All of the row's icons are drawn into one strip at the row's size and handed to the item in
    // one call, with panoshow::kIconKeyColor as the colour to mask. The caption below reads the
    // picture count back from the item rather than from the row.
    const auto strip = panoshow::DrawCommandStrip(
        std::span<const TCommandIcon>(row.Icons.data(), static_cast<size_t>(row.Count)), row.Size);
    item.AddMasked(strip.get(), panoshow::kIconKeyColor);
    // The item just added is the last one, and each picture control of the row is tied to it by
    // this index.
    const int list_index = icons.Count() - 1;
    // The two headings sit around the middle of the row: for the 32 row at y 92, at y 94 and y
    // 109.
    showcase.Heading(10, y + row.Size / 2 - 14, kPicturesX - 16,
                     String(row.Name) + u", " + Size(row.Size, row.Size));
    showcase.Heading(10, y + row.Size / 2 + 1, kPicturesX - 16,
                     vcl::IntToStr(item.Count()) + u" pictures in one strip");
    for (int i = 0; i < row.Count; ++i) {
      const int x = kPicturesX + i * kPitch;
      auto* picture =
          showcase.Add<zkt::TZKTLImage>(x + (kPitch - row.Size) / 2, y, row.Size, row.Size);
      picture->SetImageList(&icons);
      picture->SetListIndex(list_index);
      picture->SetImageIndex(i);
      picture->SetStyle(zkt::sbCenter);
      SmallText(showcase, x - 2, y + row.Size + 1, kPitch + 4,
                panoshow::CommandName(row.Icons[static_cast<size_t>(i)]));
    }
    // The next row starts below this row's pictures and captions: after the 16 row at y 8, it
    // starts at 8 + 16 + 14 + 8 = 46.
    y += row.Size + 14 + kGap;
  }
  // After the three rows y is 146, so the note starts at y 92, level with the last row, and at x
  // 442, right of the sixth column.
  auto* note = showcase.Heading(kPicturesX + 6 * kPitch + 16, y - 46 - kGap, 250, u"");
  // The bounds Heading gave are replaced: 260 wide and 44 high, so the text can wrap onto a second
  // line.
  note->SetBounds(note->Left(), note->Top(), 260, 44);
  note->SetMultiLine(true);
  note->SetCaption(
      u"Each item keeps pictures of one size side by side in one strip, with a mask that "
      u"leaves their ground out.");
}

// The class name of the component picture index of a catalog entry shows, when the catalog
// names it.
String ComponentAt(int entry, int index, String* description) {
  if (d_cdata == nullptr || d_cdata->ms == nullptr || entry < 0 || entry >= d_cdata->ms->Count())
    return {};
  const vcl::TStrings& lines = *d_cdata->ms->GetArrayItem(entry)->Items();
  if (index < 0 || 3 * index + 2 >= lines.Count()) return {};
  if (description != nullptr) *description = lines.Strings(3 * index + 2);
  // Only a flag line of exactly "1" adds " (new)" to the name.
  return lines.Strings(3 * index) + (lines.Strings(3 * index + 1) == u"1" ? u" (new)" : u"");
}

// ---- String list

struct TTextItem {
  const char16_t* Name;
  // The lines the item gets, in order; the Tips item includes an empty line.
  std::initializer_list<const char16_t*> Lines;
};

// Four sample items whose lines go in as plain text, including the %d markers, the ampersands and
// the "-" line.
const TTextItem kTexts[] = {
    {u"Recent files",
     {u"Quarterly report.odt", u"Budget 2027.ods", u"Team photo.jpg", u"Minutes 12 May.txt",
      u"Invoice 2041.pdf", u"Floor plan.svg", u"Road trip.gpx"}},
    {u"Status messages",
     {u"Ready", u"Saving...", u"All changes saved", u"Printing page %d", u"Connection lost",
      u"No spelling errors", u"%d files selected"}},
    {u"Menu File", {u"&New", u"&Open...", u"&Save", u"Save &as...", u"-", u"&Print...", u"E&xit"}},
    {u"Tips",
     {u"Press F1 for help on", u"the field you are in.", u"", u"Double-click a header",
      u"divider to fit the", u"column to its texts."}},
};

void ShowStringListLooks(panoshow::TShowcase& showcase, zkt::TZKTStringList& texts) {
  constexpr int kWidth = 170, kGap = 6;
  int x = 8;
  for (const TTextItem& text : kTexts) {
    zkt::TZKTStringListItem& item = *texts.GetArrayItem(texts.Add(nullptr));
    item.SetDescription(text.Name);
    for (const char16_t* line : text.Lines) item.Items()->Add(line);
    // Each item is a list box of its own: its name and size in the header, its lines below.
    auto* box = showcase.Add<zkt::TZKTListBox>(x, 8, kWidth, 144);
    box->SetItemHeight(15);
    box->SetHeaderFlat(true);
    // Any sections the box already has are removed, so the header holds just the two added here.
    box->HeaderSections()->Clear();
    vcl::THeaderSection* name = box->HeaderSections()->Add();
    name->SetText(text.Name);
    // The name section takes what the 56 pixel size section leaves, less 6: 108 of 170.
    name->SetWidth(kWidth - 62);
    vcl::THeaderSection* size = box->HeaderSections()->Add();
    size->SetText(vcl::IntToStr(item.Items()->Count()) + u" lines");
    size->SetWidth(56);
    size->SetAlignment(vcl::taRightJustify);
    // A line is a line: semicolons in it are text, not columns.
    box->SetDelimiter(u'\t');
    box->Items()->Assign(item.Items());
    x += kWidth + kGap;
  }
}

}  // namespace

// ======== TfrmIMLViewer

VCL_IMPLEMENT_CLASS(TfrmIMLViewer, vcl::TForm)
VCL_PUBLISH(TfrmIMLViewer, p) {
  p.Method(u"FormCreate", &TfrmIMLViewer::FormCreate);
  p.Method(u"entriesSelect", &TfrmIMLViewer::entriesSelect);
}

// The named controls are looked up after the base Loaded; the page's own image list is owned by
// the form and filled by the showcase.
void TfrmIMLViewer::Loaded() {
  vcl::TForm::Loaded();
  entries = Find<zkt::TZKTListBox>(*this, u"entries");
  strip = Find<zkt::TZKTLImage>(*this, u"strip");
  icons = new zkt::TZKTImageList(this);
  panoshow::TShowcase showcase(*this);
  ShowImageListLooks(showcase, *icons);
}

void TfrmIMLViewer::FormCreate(vcl::TObject*) {
  // Without catalog data the page stays empty.
  if (d_cdata == nullptr || d_cdata->mi == nullptr) return;
  strip->SetImageList(d_cdata->mi);
  for (int i = 0; i < d_cdata->mi->Count(); ++i) {
    const zkt::TZKTImageListItem& item = *d_cdata->mi->GetArrayItem(i);
    const String name = item.Description();
    // Each line is the entry's name, or Entry n when it has none, then a semicolon and its picture
    // count.
    entries->Items()->Add((name.empty() ? u"Entry " + vcl::IntToStr(i) : name) + u";" +
                          vcl::IntToStr(item.Count()));
  }
  // entriesSelect is called directly, so the first entry is shown as soon as the form is created.
  entries->SetItemIndex(0);
  entriesSelect(entries);
}

void TfrmIMLViewer::entriesSelect(vcl::TObject*) {
  // An index outside the catalog's list, including -1 for no selection, does nothing.
  const int entry = entries->ItemIndex();
  if (d_cdata == nullptr || d_cdata->mi == nullptr || entry < 0 || entry >= d_cdata->mi->Count())
    return;
  // The strip's list index is set first, because ChoosePicture reads the entry back from it.
  strip->SetListIndex(entry);
  ShowCells(entry);
  ChoosePicture(0);
}

void TfrmIMLViewer::ShowCells(int entry) {
  auto* grid = Find<vcl::TWinControl>(*this, u"grid");
  if (grid == nullptr) return;
  // The cells of the previous entry are deleted before the new ones are made; cells_ holds the
  // only pointers the page keeps to them.
  for (zkt::TZKTLImage* cell : cells_) delete cell;
  cells_.clear();
  const zkt::TZKTImageListItem& item = *d_cdata->mi->GetArrayItem(entry);
  // Cells a little larger than the pictures, as many to a row as the grid holds.
  const int pitch = std::max(item.Width(), item.Height()) + 14;
  // At least one column is used: with 32 pixel pictures the pitch is 46, and a grid 300 wide gives
  // (300 - 12) / 46 = 6 columns.
  const int columns = std::max(1, (grid->ClientWidth() - 12) / pitch);
  for (int i = 0; i < item.Count(); ++i) {
    auto* cell = new zkt::TZKTLImage(this);
    cell->SetParent(grid);
    // Cell i goes to row i / columns and column i % columns; each cell is 2 pixels smaller than
    // the pitch, leaving a gap between cells.
    cell->SetBounds(8 + (i % columns) * pitch, 8 + (i / columns) * pitch, pitch - 2, pitch - 2);
    cell->SetImageList(d_cdata->mi);
    cell->SetListIndex(entry);
    cell->SetImageIndex(i);
    cell->SetStyle(zkt::sbCenter);
    cell->Bevel()->SetMode(zkt::bmStandard);
    // Every cell starts flat; ChoosePicture lowers the chosen one.
    cell->Bevel()->SetStandardStyle(zkt::lsNone);
    String name = ComponentAt(entry, i, nullptr);
    cell->SetHint(name.empty() ? u"Picture " + vcl::IntToStr(i) : name);
    cell->SetShowHint(true);
    // Each handler captures its own index, so clicking cell 3 chooses picture 3.
    cell->OnClick = [this, i](vcl::TObject*) { ChoosePicture(i); };
    cells_.push_back(cell);
  }
}

void TfrmIMLViewer::ChoosePicture(int index) {
  // The entry comes from the strip, so this works only after entriesSelect has set the strip's
  // list index.
  const int entry = strip->ListIndex();
  if (d_cdata == nullptr || d_cdata->mi == nullptr || entry < 0 || entry >= d_cdata->mi->Count())
    return;
  const zkt::TZKTImageListItem& item = *d_cdata->mi->GetArrayItem(entry);
  // An empty entry leaves no picture chosen (-1) and says so in place of the details; the cells
  // are left as they were.
  if (item.Count() == 0) {
    chosen_ = -1;
    ShowText(*this, u"about", item.Description() + u" holds no pictures.");
    return;
  }
  // Requests out of range are pulled into range: 9 on an entry of 4 pictures chooses picture 3.
  chosen_ = std::clamp(index, 0, item.Count() - 1);
  // Only the chosen cell is lowered; every other cell goes flat again.
  for (size_t i = 0; i < cells_.size(); ++i)
    cells_[i]->Bevel()->SetStandardStyle(static_cast<int>(i) == chosen_ ? zkt::lsLowered
                                                                        : zkt::lsNone);
  strip->SetImageIndex(chosen_);
  strip->Invalidate();
  String description;
  // description is filled only when the catalog names the picture.
  String name = ComponentAt(entry, chosen_, &description);
  if (name.empty()) name = u"Picture " + vcl::IntToStr(chosen_);
  // The ground colour is split the TColor way, red in the low byte: 0x000080FF reads as red 255,
  // green 128, blue 0.
  const vcl::TColor key = item.TransparentColor(chosen_);
  // Pictures are numbered from 1 here, so chosen_ 0 reads as Picture 1 of n.
  ShowText(*this, u"about",
           name + u"\n" + (description.empty() ? String() : description + u"\n") + u"\nPicture " +
               vcl::IntToStr(chosen_ + 1) + u" of " + vcl::IntToStr(item.Count()) + u" in \"" +
               item.Description() + u"\", " + Size(item.Width(), item.Height()) +
               u" pixels.\nIts ground, " +
               vcl::Format(u"red %d, green %d, blue %d",
                           {key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF}) +
               (item.Masked() ? u", is masked out." : u", is left out when it is drawn."));
}

// ======== TfrmSLLViewer

VCL_IMPLEMENT_CLASS(TfrmSLLViewer, vcl::TForm)
VCL_PUBLISH(TfrmSLLViewer, p) {
  p.Method(u"FormCreate", &TfrmSLLViewer::FormCreate);
  p.Method(u"entriesSelect", &TfrmSLLViewer::entriesSelect);
  p.Method(u"viewChange", &TfrmSLLViewer::viewChange);
}

void TfrmSLLViewer::Loaded() {
  vcl::TForm::Loaded();
  entries = Find<zkt::TZKTListBox>(*this, u"entries");
  lines = Find<zkt::TZKTListBox>(*this, u"lines");
  view = Find<zkt::TZKTRadioGroup>(*this, u"view");
  // The page's own string list is owned by the form and filled by the showcase.
  texts = new zkt::TZKTStringList(this);
  panoshow::TShowcase showcase(*this);
  ShowStringListLooks(showcase, *texts);
}

void TfrmSLLViewer::FormCreate(vcl::TObject*) {
  // Without catalog data the entries box stays empty.
  if (d_cdata == nullptr || d_cdata->ms == nullptr) return;
  for (int i = 0; i < d_cdata->ms->Count(); ++i) {
    const zkt::TZKTStringListItem& item = *d_cdata->ms->GetArrayItem(i);
    entries->Items()->Add(item.Description() + u";" + vcl::IntToStr(item.Items()->Count()));
  }
  entries->SetItemIndex(0);
  entriesSelect(entries);
}

// Switching the view redraws the selected entry; entriesSelect does not read the sender.
void TfrmSLLViewer::viewChange(vcl::TObject*, int) {
  entriesSelect(view);
}

void TfrmSLLViewer::entriesSelect(vcl::TObject*) {
  const int entry = entries->ItemIndex();
  if (d_cdata == nullptr || d_cdata->ms == nullptr || entry < 0 || entry >= d_cdata->ms->Count())
    return;
  const zkt::TZKTStringListItem& item = *d_cdata->ms->GetArrayItem(entry);
  const vcl::TStrings& stored = *item.Items();
  // The read view is the view group's index 1; when the form has no view group, lines are shown as
  // stored.
  const bool read = view != nullptr && view->ItemIndex() == 1;
  vcl::THeaderSections& sections = *lines->HeaderSections();
  // Header and lines change inside update pairs, which are closed in reverse order at the end.
  sections.BeginUpdate();
  sections.Clear();
  auto section = [&sections](const char16_t* text, int width) {
    vcl::THeaderSection* added = sections.Add();
    added->SetText(text);
    added->SetWidth(width);
  };
  vcl::TStrings& shown = *lines->Items();
  shown.BeginUpdate();
  shown.Clear();
  if (read) {
    // The catalog's own reading: class name, "1" for a new component, description.
    section(u"Component", 150);
    section(u"New", 36);
    section(u"Description", 900);
    lines->SetDelimiter(u'\t');
    // Lines are read in threes while a whole triple remains, so trailing lines that do not fill a
    // triple are not shown: 8 lines give two rows.
    for (int i = 0; i + 2 < stored.Count(); i += 3)
      shown.Add(stored.Strings(i) + u"\t" + (stored.Strings(i + 1) == u"1" ? u"new" : u"") + u"\t" +
                stored.Strings(i + 2));
  } else {
    // Every line as it is stored, whatever it holds.
    section(u"Line as stored", 900);
    // A tab delimiter keeps any semicolons in stored lines as text in the single column.
    lines->SetDelimiter(u'\t');
    shown.Assign(&stored);
  }
  shown.EndUpdate();
  sections.EndUpdate();
  // The byte count comes from saving the whole item to a stream, so it covers more than the lines
  // alone.
  ShowText(*this, u"about",
           item.Description() + u": " + vcl::IntToStr(stored.Count()) + u" lines, stored in " +
               panoshow::ByteCount(panoshow::StoredBytes(item)) +
               (read ? u"; the catalog reads them three at a time." : u"."));
}
