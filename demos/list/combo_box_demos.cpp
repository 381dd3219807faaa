/*
 * Builds the combo box page and the header list combo page. Each Loaded first draws a fixed
 * showcase through TShowcase, then looks up the live controls named in the form file and hooks
 * their events; each report goes to a TZKTSimpleLabel found by name, and a missing control or
 * label is skipped. A closed sample cannot be shown open, so each list combo sample is paired with
 * a plain TZKTListBox that copies the combo's lines in the order its drop-down shows them. Country
 * and flight lines hold semicolon-separated parts, one per header column that AddColumns adds.
 */
#include "demos/list/combo_box_demos.h"

#include <algorithm>

#include "controls/zkt_combo_box.h"
#include "controls/zkt_custom_edit.h"
#include "controls/zkt_header_list_combo_box.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_list_combo_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/header_control.h"

using panoshow::Find;
using vcl::String;
using vcl::TObject;

namespace {

// Name is the line a combo shows; ownerDrawChange looks up Country by that name to draw the code
// at the right.
struct TCity {
  const char16_t* Name;
  const char16_t* Country;
};

// Destinations from the west to the east.
constexpr TCity kCities[] = {
    {u"Reykjavik", u"IS"},  {u"Lisbon", u"PT"}, {u"Porto", u"PT"},     {u"Dublin", u"IE"},
    {u"Seville", u"ES"},    {u"Madrid", u"ES"}, {u"Edinburgh", u"GB"}, {u"Valencia", u"ES"},
    {u"Barcelona", u"ES"},  {u"Bruges", u"BE"}, {u"Lyon", u"FR"},      {u"Amsterdam", u"NL"},
    {u"Zurich", u"CH"},     {u"Oslo", u"NO"},   {u"Florence", u"IT"},  {u"Munich", u"DE"},
    {u"Copenhagen", u"DK"}, {u"Berlin", u"DE"}, {u"Naples", u"IT"},    {u"Prague", u"CZ"},
    {u"Ljubljana", u"SI"},  {u"Vienna", u"AT"}, {u"Stockholm", u"SE"}, {u"Budapest", u"HU"},
    {u"Krakow", u"PL"},     {u"Athens", u"GR"}, {u"Tallinn", u"EE"},
};

// Each line has three parts, name, code and dialling prefix, matching kCountryColumns; index 15 is
// Portugal, the line both country combos select.
constexpr const char16_t* kCountries[] = {
    u"Austria;AT;+43",        u"Belgium;BE;+32",  u"Czechia;CZ;+420", u"Denmark;DK;+45",
    u"Estonia;EE;+372",       u"France;FR;+33",   u"Germany;DE;+49",  u"Greece;GR;+30",
    u"Hungary;HU;+36",        u"Iceland;IS;+354", u"Ireland;IE;+353", u"Italy;IT;+39",
    u"Netherlands;NL;+31",    u"Norway;NO;+47",   u"Poland;PL;+48",   u"Portugal;PT;+351",
    u"Slovenia;SI;+386",      u"Spain;ES;+34",    u"Sweden;SE;+46",   u"Switzerland;CH;+41",
    u"United Kingdom;GB;+44",
};

// Each line has four parts, time, destination, flight and fare, matching kFlightColumns and the
// part indices the header page's OnChange reads.
constexpr const char16_t* kFlights[] = {
    u"06:40;Lisbon;PX 1351;118.00",     u"07:15;Madrid;PX 3127;96.50",
    u"08:05;Paris;PX 1623;142.00",      u"09:30;Amsterdam;PX 1276;88.00",
    u"10:55;Vienna;PX 352;131.20",      u"12:20;Oslo;PX 4616;175.00",
    u"13:45;Rome;PX 577;109.90",        u"15:10;Berlin;PX 9045;64.00",
    u"16:35;Dublin;PX 635;79.00",       u"18:00;Prague;PX 771;99.00",
    u"19:25;Copenhagen;PX 1402;152.40", u"20:50;Athens;PX 611;210.00",
};

struct TColumn {
  const char16_t* Caption;
  int Width;
  // Columns are left-justified unless given otherwise; only the fare column is right-justified, so
  // its decimals line up.
  vcl::TAlignment Alignment = vcl::taLeftJustify;
};

constexpr TColumn kCountryColumns[] = {{u"Country", 92}, {u"Code", 38}, {u"Dialling", 54}};
constexpr TColumn kFlightColumns[] = {
    {u"Time", 38}, {u"To", 70}, {u"Flight", 52}, {u"Fare", 40, vcl::taRightJustify}};

struct TSwatch {
  const char16_t* Name;
  vcl::TColor Color;
};

// DrawSwatchLine indexes this array by line index, so the owner-drawn combo must hold these names
// in this order and no other lines.
constexpr TSwatch kSwatches[] = {
    {u"Coral", vcl::RGB(240, 128, 96)}, {u"Saffron", vcl::RGB(244, 190, 40)},
    {u"Olive", vcl::RGB(128, 140, 48)}, {u"Teal", vcl::RGB(24, 128, 128)},
    {u"Indigo", vcl::RGB(72, 60, 160)}, {u"Plum", vcl::RGB(142, 69, 133)},
    {u"Slate", vcl::RGB(100, 112, 128)}};

template <size_t N>
void AddColumns(vcl::THeaderSections& sections, const TColumn (&columns)[N]) {
  // Clearing first makes a repeated call replace the columns instead of appending a second set.
  sections.Clear();
  for (const TColumn& column : columns) {
    vcl::THeaderSection* section = sections.Add();
    section->SetText(column.Caption);
    section->SetWidth(column.Width);
    section->SetAlignment(column.Alignment);
  }
}

template <typename TCombo, size_t C, size_t L>
void Fill(TCombo& combo, const TColumn (&columns)[C], const char16_t* const (&lines)[L]) {
  AddColumns(*combo.Columns(), columns);
  // One update: the combo reads its lines once, not at each line added.
  combo.Items()->BeginUpdate();
  for (const char16_t* line : lines) combo.Items()->Add(line);
  combo.Items()->EndUpdate();
}

// Showcase combo at a given place and size in the given style, kept out of the tab order.
zkt::TZKTComboBox* SampleCombo(panoshow::TShowcase& showcase, int x, int y, int width, int height,
                               zkt::TZKTComboBoxStyle style) {
  auto* combo = showcase.Add<zkt::TZKTComboBox>(x, y, width, height);
  combo->SetTabStop(false);
  combo->SetStyle(style);
  return combo;
}

// A colour swatch and its name: the lines of a combo whose owner draws them.
void DrawSwatchLine(zkt::TZKTComboBox& combo, int index, const vcl::TRect& rect,
                    vcl::TOwnerDrawState state) {
  // Draws on the list part's canvas: the background in the selection or window colour, an 18 by 10
  // box in the swatch colour with a black frame, then the name 27 pixels in.
  vcl::TCanvas& canvas = *combo.ListPart()->Canvas();
  const bool selected = state.Contains(vcl::odSelected);
  canvas.Brush()->SetColor(selected ? vcl::clHighlight : vcl::clWindow);
  canvas.FillRect(rect);
  const TSwatch& swatch = kSwatches[index];
  // Vertical centre of the line: for a rect from 20 to 36, middle is 28 and the box runs from 23
  // to 33.
  const int middle = (rect.Top + rect.Bottom) / 2;
  const vcl::TRect box = vcl::Rect(rect.Left + 3, middle - 5, rect.Left + 21, middle + 5);
  canvas.Brush()->SetColor(swatch.Color);
  canvas.FillRect(box);
  canvas.Brush()->SetColor(vcl::clBlack);
  canvas.FrameRect(box);
  // A clear brush keeps TextOut from painting a background behind the name; the solid style is
  // restored at the end for the next fill.
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Font()->SetColor(selected ? vcl::clHighlightText : vcl::clWindowText);
  canvas.TextOut(rect.Left + 27, middle - canvas.TextHeight(swatch.Name) / 2, swatch.Name);
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

// A closed list combo and, under it, its list as it drops, in the order the drop-down shows it.
template <typename TCombo>
struct TListSample {
  TCombo* Combo;
  zkt::TZKTListBox* List;
};

// The combo sits at y 24 and its list just under it at y 50, both with the same columns. The list
// stays empty until ListAsItDrops, so the caller can set sorting and the chosen item first.
template <typename TCombo, size_t C, size_t L>
TListSample<TCombo> SampleWithList(panoshow::TShowcase& showcase, int x, int width,
                                   const TColumn (&columns)[C], const char16_t* const (&lines)[L]) {
  auto* combo = showcase.Add<TCombo>(x, 24, width, 23);
  combo->SetTabStop(false);
  combo->SetStyle(zkt::csDropDownList);
  Fill(*combo, columns, lines);
  auto* list = showcase.Add<zkt::TZKTListBox>(x, 50, width, 100);
  list->SetTabStop(false);
  AddColumns(*list->HeaderSections(), columns);
  return {combo, list};
}

template <typename TCombo>
void ListAsItDrops(const TListSample<TCombo>& sample) {
  TCombo& combo = *sample.Combo;
  // Row by row, ItemOfRow maps each row to the item shown there, so the list follows the
  // drop-down's order, sorted or not.
  for (int row = 0; row < combo.Items()->Count(); ++row)
    sample.List->Items()->Add(combo.Items()->Strings(combo.ItemOfRow(row)));
  // Highlights the row of the chosen item and scrolls so up to two rows show above it: row 4 gives
  // a top index of 2, row 1 gives 0.
  const int row = combo.RowOfItem(combo.ItemIndex());
  sample.List->SetItemIndex(row);
  sample.List->SetTopIndex(std::max(0, row - 2));
}

void ShowComboLooks(panoshow::TShowcase& showcase) {
  showcase.Heading(10, 6, 120, u"csDropDown");
  auto* city = SampleCombo(showcase, 10, 24, 120, 23, zkt::csDropDown);
  for (const TCity& c : kCities) city->Items()->Add(c.Name);
  city->SetText(u"Lisbon");
  auto* disabled = SampleCombo(showcase, 10, 54, 120, 23, zkt::csDropDown);
  disabled->SetText(u"Porto (disabled)");
  disabled->SetEnabled(false);

  showcase.Heading(140, 6, 120, u"csDropDownList");
  auto* delivery = SampleCombo(showcase, 140, 24, 120, 23, zkt::csDropDownList);
  for (const char16_t* line : {u"Standard delivery", u"Express delivery", u"Collect in store"})
    delivery->Items()->Add(line);
  delivery->SetItemIndex(1);
  auto* paper = SampleCombo(showcase, 140, 54, 120, 23, zkt::csDropDownList);
  paper->Items()->Add(u"A4, 210 x 297 mm");
  paper->SetItemIndex(0);
  paper->SetEnabled(false);

  showcase.Heading(10, 90, 250, u"AutoComplete: \"Ma\" typed, the rest proposed");
  auto* completed = SampleCombo(showcase, 10, 108, 250, 23, zkt::csDropDown);
  completed->SetText(u"Madrid");
  // With HideSelection off the selection stays visible without focus, which showcase samples never
  // get.
  completed->EditPart()->SetHideSelection(false);
  completed->EditPart()->SetSelection(3, 4);

  showcase.Heading(270, 6, 100, u"csSimple");
  auto* sizes = SampleCombo(showcase, 270, 24, 100, 126, zkt::csSimple);
  for (const char16_t* size : {u"8", u"9", u"10", u"11", u"12", u"14", u"16", u"18", u"24"})
    sizes->Items()->Add(size);
  sizes->SetText(u"11");

  showcase.Heading(380, 6, 110, u"Owner-drawn lines");
  // In csSimple style the list is always shown, so the 126-pixel height leaves room for the swatch
  // lines; the handler captures colours to draw on its canvas.
  auto* colours = SampleCombo(showcase, 380, 24, 110, 126, zkt::csSimple);
  for (const TSwatch& swatch : kSwatches) colours->Items()->Add(swatch.Name);
  colours->OnDrawItem = [colours](vcl::TWinControl*, int index, const vcl::TRect& rect,
                                  vcl::TOwnerDrawState state) {
    DrawSwatchLine(*colours, index, rect, state);
  };
  colours->SetItemIndex(3);

  showcase.Heading(500, 6, 206, u"TZKTListComboBox, open and closed");
  const auto country =
      SampleWithList<zkt::TZKTListComboBox>(showcase, 500, 206, kCountryColumns, kCountries);
  // Portugal is chosen before ListAsItDrops, so the list beside it highlights that row.
  country.Combo->SetItemIndex(15);
  ListAsItDrops(country);
}

}  // namespace

// ---- The combo box page ----

VCL_IMPLEMENT_CLASS(TfrmTZKTComboBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTComboBox, p) {
  using F = TfrmTZKTComboBox;
  // Registers each handler under the name the form file's event bindings use.
  p.Method(u"styleChange", &F::styleChange);
  p.Method(u"sortedChange", &F::sortedChange);
  p.Method(u"completeChange", &F::completeChange);
  p.Method(u"dropOnTypingChange", &F::dropOnTypingChange);
  p.Method(u"ownerDrawChange", &F::ownerDrawChange);
  p.Method(u"resultColumnChange", &F::resultColumnChange);
}

void TfrmTZKTComboBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowComboLooks(showcase);
  demo = Find<zkt::TZKTComboBox>(*this, u"demo");
  country = Find<zkt::TZKTListComboBox>(*this, u"country");
  // demo gets the cities and Lisbon before its handlers are attached, so that text notes no event;
  // the labels are filled by hand after.
  if (demo) {
    for (const TCity& city : kCities) demo->Items()->Add(city.Name);
    demo->SetText(u"Lisbon");
    demo->OnDropDown = [this](TObject*) {
      // Each drop starts a fresh event line, so the line shows the events of one choice.
      events_.clear();
      Note(u"OnDropDown");
    };
    demo->OnSelect = [this](TObject*) { Note(u"OnSelect"); };
    demo->OnChange = [this](TObject*) {
      Note(u"OnChange");
      ShowDestination();
    };
    demo->OnCloseUp = [this](TObject*, bool accepted) {
      Note(accepted ? u"OnCloseUp (accepted)" : u"OnCloseUp (not accepted)");
    };
    ShowDestination();
    Say(u"events", u"Events: none yet");
  }
  if (country) {
    Fill(*country, kCountryColumns, kCountries);
    // Every other line of the country list in light blue.
    country->ListBox()->SetAltLineColor(vcl::TColor(0x00F7EEE6));
    country->OnChange = [this](TObject*) {
      Say(u"countrypicked", u"The field holds \"" + country->Text() + u"\"");
    };
    country->SetItemIndex(15);
  }
}

void TfrmTZKTComboBox::ShowDestination() {
  const int index = demo->ItemIndex();
  Say(u"picked", index < 0
                     ? u"Destination: " + demo->Text() + u" (not in the list)"
                     : u"Destination: " + demo->Text() + u", line " + vcl::IntToStr(index + 1) +
                           u" of " + vcl::IntToStr(demo->Items()->Count()));
}

void TfrmTZKTComboBox::Note(const char16_t* event) {
  // The whole line is rebuilt at each event, e.g. "Events: OnDropDown, OnSelect, OnChange".
  events_.push_back(event);
  String line = u"Events: ";
  for (size_t i = 0; i < events_.size(); ++i) line += (i ? u", " : u"") + events_[i];
  Say(u"events", line);
}

void TfrmTZKTComboBox::Say(const String& label, const String& line) {
  if (auto* found = Find<zkt::TZKTSimpleLabel>(*this, label)) found->SetCaption(line);
}

void TfrmTZKTComboBox::styleChange(TObject*, int index) {
  if (!demo) return;
  // The order must match the style choices: index 0 is csDropDown, 1 csDropDownList, 2 csSimple.
  constexpr zkt::TZKTComboBoxStyle kStyles[] = {zkt::csDropDown, zkt::csDropDownList,
                                                zkt::csSimple};
  const zkt::TZKTComboBoxStyle style = panoshow::Pick(kStyles, index);
  demo->SetStyle(style);
  // csSimple shows its list inside the control, so it gets 100 pixels; the other two styles are
  // one line of 23.
  demo->SetHeight(style == zkt::csSimple ? 100 : 23);
  // The reports stay under the field, however high it is.
  int top = demo->Top() + demo->Height() + 8;
  for (const char16_t* report : {u"picked", u"events"}) {
    if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, report)) label->SetTop(top);
    top += 20;
  }
}

// Each check box handler passes its checked state straight to the combo's matching property.
void TfrmTZKTComboBox::sortedChange(TObject* sender) {
  if (demo) demo->SetSorted(panoshow::CheckedBox(sender));
}

void TfrmTZKTComboBox::completeChange(TObject* sender) {
  if (demo) demo->SetAutoComplete(panoshow::CheckedBox(sender));
}

void TfrmTZKTComboBox::dropOnTypingChange(TObject* sender) {
  if (demo) demo->SetAutoDropDown(panoshow::CheckedBox(sender));
}

// Each city with its country's code at the right, in grey.
void TfrmTZKTComboBox::ownerDrawChange(TObject* sender) {
  // Unchecking removes the handler, so the combo draws its lines itself again.
  if (!demo) return;
  if (!panoshow::CheckedBox(sender)) {
    demo->OnDrawItem = nullptr;
    return;
  }
  demo->OnDrawItem = [this](vcl::TWinControl*, int index, const vcl::TRect& rect,
                            vcl::TOwnerDrawState state) {
    vcl::TCanvas& canvas = *demo->ListPart()->Canvas();
    const bool selected = state.Contains(vcl::odSelected);
    canvas.Brush()->SetColor(selected ? vcl::clHighlight : vcl::clWindow);
    canvas.FillRect(rect);
    // Reads the name by the line index given, so it follows the sorted order when Sorted is on.
    const String name = demo->Items()->Strings(index);
    String code;
    // A name not found in kCities leaves code empty, and nothing is drawn at the right.
    for (const TCity& city : kCities)
      if (name == city.Name) code = city.Country;
    canvas.Brush()->SetStyle(vcl::bsClear);
    const int top = rect.Top + (rect.Height() - canvas.TextHeight(name)) / 2;
    canvas.Font()->SetColor(selected ? vcl::clHighlightText : vcl::clWindowText);
    canvas.TextOut(rect.Left + 3, top, name);
    canvas.Font()->SetColor(selected ? vcl::clHighlightText : vcl::clGrayText);
    // The code ends 6 pixels before the right edge, its start found from its text width.
    canvas.TextOut(rect.Right - 6 - canvas.TextWidth(code), top, code);
    canvas.Brush()->SetStyle(vcl::bsSolid);
  };
}

void TfrmTZKTComboBox::resultColumnChange(TObject*, int index) {
  // Choices 0 to 2 pick a column; the last choice maps to -1.
  constexpr int kColumns[] = {0, 1, 2, -1};
  if (country) country->SetResultColumn(panoshow::Pick(kColumns, index));
}

// ---- The header list combo page ----

VCL_IMPLEMENT_CLASS(TfrmTZKTHeaderListComboBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTHeaderListComboBox, p) {
  using F = TfrmTZKTHeaderListComboBox;
  // Handler names for the header list page's form file bindings.
  p.Method(u"resultColumnChange", &F::resultColumnChange);
  p.Method(u"sortColumnChange", &F::sortColumnChange);
  p.Method(u"reverseChange", &F::reverseChange);
}

namespace {

// One showcase combo: its heading, result column, sort column (-1 for none) and sort direction.
struct TFlightSample {
  const char16_t* Heading;
  int Result;
  int SortColumn;
  bool Descending;
};

constexpr TFlightSample kFlightSamples[] = {
    {u"As listed; the field shows the flight", 2, -1, false},
    {u"Sorted by fare, the cheapest first", 3, 3, false},
    {u"Sorted by destination, Z to A", 1, 1, true},
};

// Three samples side by side, 238 pixels apart: 220 for each plus an 18-pixel gap.
void ShowHeaderListLooks(panoshow::TShowcase& showcase) {
  int x = 10;
  for (const TFlightSample& sample : kFlightSamples) {
    showcase.Heading(x, 6, 220, sample.Heading);
    const auto flights =
        SampleWithList<zkt::TZKTHeaderListComboBox>(showcase, x, 220, kFlightColumns, kFlights);
    zkt::TZKTHeaderListComboBox& combo = *flights.Combo;
    // Sorting is set before the item and before ListAsItDrops, so the list beside each combo shows
    // the sorted order; item 4 is the Vienna flight in each.
    combo.SetResultColumn(sample.Result);
    combo.SetSortColumn(sample.SortColumn);
    combo.SetSortDescending(sample.Descending);
    combo.SetItemIndex(4);
    ListAsItDrops(flights);
    x += 238;
  }
}

}  // namespace

void TfrmTZKTHeaderListComboBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowHeaderListLooks(showcase);
  demo = Find<zkt::TZKTHeaderListComboBox>(*this, u"demo");
  if (!demo) return;
  Fill(*demo, kFlightColumns, kFlights);
  demo->OnChange = [this](TObject*) {
    auto* picked = Find<zkt::TZKTSimpleLabel>(*this, u"picked");
    // Strings(index) is taken by item index, so the parts belong to the chosen flight however the
    // list is sorted; index 1 gives "Chosen: PX 3127 to Madrid at 07:15, 96.50".
    const int index = demo->ItemIndex();
    if (!picked) return;
    if (index < 0) {
      picked->SetCaption(u"No flight chosen");
      return;
    }
    const String line = demo->Items()->Strings(index);
    const auto part = [&](int column) { return demo->ListBox()->GetPartString(line, column); };
    picked->SetCaption(u"Chosen: " + part(2) + u" to " + part(1) + u" at " + part(0) + u", " +
                       part(3));
  };
  // A header click sorts while the list is open; the options follow when it closes.
  demo->OnCloseUp = [this](TObject*, bool) { ShowOrder(); };
  // Chooses the Madrid flight once OnChange is attached, then writes the order labels.
  demo->SetItemIndex(1);
  ShowOrder();
}

void TfrmTZKTHeaderListComboBox::ShowOrder() {
  if (!demo) return;
  const int column = demo->SortColumn();
  if (auto* order = Find<zkt::TZKTSimpleLabel>(*this, u"order")) {
    // A sort column outside the columns, such as -1, is taken as the order lines were added.
    if (column < 0 || column >= demo->Columns()->Count())
      order->SetCaption(u"The drop-down lists the flights as they were added.");
    else
      order->SetCaption(u"The drop-down is sorted by " + demo->Columns()->Items(column)->Text() +
                        (demo->SortDescending() ? u", highest first." : u", lowest first."));
  }
  auto* sort = Find<zkt::TZKTRadioGroup>(*this, u"sortColumn");
  // The radio group counts from 0 with the unsorted choice first, so column c is item c + 1; each
  // control is written only when it differs from the combo.
  if (sort && sort->ItemIndex() != column + 1) sort->SetItemIndex(column + 1);
  auto* reverse = Find<zkt::TZKTCheckBox>(*this, u"reverse");
  if (reverse && reverse->Checked() != demo->SortDescending())
    reverse->SetChecked(demo->SortDescending());
}

void TfrmTZKTHeaderListComboBox::resultColumnChange(TObject*, int index) {
  // Choices 0 to 3 pick the time, destination, flight or fare column; the last maps to -1.
  constexpr int kColumns[] = {0, 1, 2, 3, -1};
  if (demo) demo->SetResultColumn(panoshow::Pick(kColumns, index));
}

void TfrmTZKTHeaderListComboBox::sortColumnChange(TObject*, int index) {
  // index 0 becomes sort column -1, the unsorted order; a negative index, with nothing chosen,
  // changes nothing.
  if (!demo || index < 0) return;
  demo->SetSortColumn(index - 1);
  ShowOrder();
}

void TfrmTZKTHeaderListComboBox::reverseChange(TObject* sender) {
  if (!demo) return;
  demo->SetSortDescending(panoshow::CheckedBox(sender));
  ShowOrder();
}
