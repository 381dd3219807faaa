// Shows the combo box for people to look at, classic and themed: a list combo and an edit
// combo closed, a simple combo with its list for good, and a list combo with its list open;
// below them the picture combos, the column combos, and the drive and printer combos.
//   combo_gallery [output.png]
// The combos that drop a control, open, go beside it as output_drops.png, the tree and check
// list combos as output_trees.png, and the font, size and colour list boxes that share the
// picture combos' lines as output_lists.png.

#include <memory>
#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_calculator_combo_box.h"
#include "controls/zkt_calendar_combo.h"
#include "controls/zkt_check_list_combo_box.h"
#include "controls/zkt_color_combo_box.h"
#include "controls/zkt_color_list_box.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_drive_combo_box.h"
#include "controls/zkt_drop_down_window.h"
#include "controls/zkt_font_combo_box.h"
#include "controls/zkt_font_list_box.h"
#include "controls/zkt_font_size_combo_box.h"
#include "controls/zkt_font_size_list_box.h"
#include "controls/zkt_header_list_combo_box.h"
#include "controls/zkt_image_combo_box.h"
#include "controls/zkt_list_combo_box.h"
#include "controls/zkt_printer_combo_box.h"
#include "controls/zkt_track_bar_combo_box.h"
#include "controls/zkt_tree_combo_box.h"
#include "core/zkt_application.h"

using namespace zkt;

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 200;

// A combo on `form` in Tahoma, in the classic or the themed look, at the bounds given.
void Place(TZKTCustomComboBox* combo, vcl::TForm* form, bool themed, int x, int y, int width,
           int height = 21) {
  combo->SetParent(form);
  combo->Font()->SetName(u"Tahoma");
  combo->Font()->SetHeight(-11);
  combo->SetThemeMode(themed ? ttmPlatform : ttmNone);
  combo->SetBounds(x, y, width, height);
}

// The classic and themed looks of `render` beside each other under their captions, written
// beside the main picture with `suffix`.
template <typename Render>
void WriteSheet(Render&& render, int height, const char* caption, const char* themedCaption,
                const std::string& output, const char* suffix) {
  const auto sheet = gallery::LooksSheet(gallery::RenderBothLooks(render), kWidth, height, true);
  gallery::Label(*sheet->Canvas(), 10, 4, caption);
  gallery::Label(*sheet->Canvas(), kWidth + 18, 4, themedCaption);
  gallery::WritePng(sheet.get(), gallery::SiblingName(output, suffix));
}

TZKTComboBox* MakeCombo(vcl::TForm* form, int x, int y, TZKTComboBoxStyle style, bool themed) {
  auto* combo = new TZKTComboBox(form);
  Place(combo, form, themed, x, y, 180, style == csSimple ? 110 : 21);
  combo->SetStyle(style);
  for (const char16_t* line : {u"Harbour", u"Lighthouse", u"Meadow", u"Mountain pass", u"Old town",
                               u"Orchard", u"Salt marsh"})
    combo->Items()->Add(line);
  return combo;
}

std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session, bool themed) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kHeight, vcl::clBtnFace);
  MakeCombo(form, 10, 24, csDropDownList, themed)->SetItemIndex(1);
  MakeCombo(form, 10, 56, csDropDown, themed)->SetText(u"Meadow");
  MakeCombo(form, 10, 84, csSimple, themed)->SetItemIndex(4);
  TZKTComboBox* open = MakeCombo(form, 220, 24, csDropDownList, themed);
  open->SetItemIndex(2);
  open->SetDropDownCount(5);
  return gallery::CaptureOpenAndFree<TZKTCustomComboBox>(session, form, {open}, kWidth, kHeight);
}

// The picture combos closed (an image combo of each edit style, a colour, a font and its size),
// the image and font lines shown for good, and a colour list open.
constexpr int kPictureHeight = 262;

std::unique_ptr<vcl::TBitmap> RenderPictureCombos(vcl::THeadlessSession& session, bool themed,
                                                  vcl::TCustomImageList* pictures) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kPictureHeight, vcl::clBtnFace);
  const auto images = [&](int y, TZKTComboBoxStyle style, int height) {
    auto* combo = new TZKTImageComboBox(form);
    Place(combo, form, themed, 10, y, 180, height);
    combo->SetStyle(style);
    combo->SetImages(pictures);
    combo->OnGetImageIndex = [](vcl::TObject*, int index, int& image) { image = index % 2; };
    for (const char16_t* line : {u"Harbour", u"Lighthouse", u"Meadow", u"Mountain pass"})
      combo->Items()->Add(line);
    return combo;
  };
  images(24, csDropDownList, 21)->SetItemIndex(1);
  images(54, csDropDown, 21)->SetText(u"Meadow");
  auto* colour = new TZKTColorComboBox(form);
  Place(colour, form, themed, 10, 84, 180, 21);
  colour->SetSelected(vcl::clTeal);
  auto* font = new TZKTFontComboBox(form);
  Place(font, form, themed, 10, 114, 120, 21);
  font->SetFontName(u"DejaVu Serif");
  auto* size = new TZKTFontSizeComboBox(form);
  Place(size, form, themed, 136, 114, 54, 21);
  size->SetFontCombo(font);
  size->SetFontSize(10.5);
  images(146, csSimple, 100)->SetItemIndex(2);
  auto* fonts = new TZKTFontComboBox(form);
  Place(fonts, form, themed, 220, 178, 190, 68);
  fonts->SetStyle(csSimple);
  fonts->SetFontOptions({foDrawInFont});
  fonts->SetRecentFonts({u"DejaVu Sans Mono", u"DejaVu Serif"});
  fonts->SetFontName(u"DejaVu Serif");
  auto* open = new TZKTColorComboBox(form);
  Place(open, form, themed, 220, 24, 190, 21);
  open->SetColorStyles(
      {TZKTColorStyle::csCustom, TZKTColorStyle::csNone, TZKTColorStyle::csStandard});
  open->SetSelected(vcl::clOlive);
  open->SetDropDownCount(8);
  return gallery::CaptureOpenAndFree<TZKTCustomComboBox>(session, form, {open}, kWidth,
                                                         kPictureHeight);
}

// The combos that drop a control, each shown open: a calculator, a calendar and a track bar;
// their closed faces are seen while another one is open.
constexpr int kDropsHeight = 322;

std::unique_ptr<vcl::TBitmap> RenderDropControls(vcl::THeadlessSession& session, bool themed) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kDropsHeight, vcl::clBtnFace);
  auto* calculator = new TZKTCalculatorComboBox(form);
  Place(calculator, form, themed, 10, 24, 130);
  calculator->SetEditType(ntFloatFixed);
  calculator->SetDecimals(2);
  calculator->SetValue(1249.5);
  auto* calendar = new TZKTCalendarCombo(form);
  Place(calendar, form, themed, 160, 24, 140);
  calendar->SetDate(vcl::EncodeDate(2026, 5, 14));
  auto* level = new TZKTTrackBarComboBox(form);
  Place(level, form, themed, 160, 250, 200);
  level->SetDisplayFormat(u"Volume %d %%");
  level->SetPosition(40);
  return gallery::CaptureOpenAndFree<TZKTCustomComboBox>(
      session, form, {level, calculator, calendar}, kWidth, kDropsHeight);
}

// The combos that drop a list with columns, closed, and a header list combo open, its fares
// sorted from the dearest.
constexpr int kColumnHeight = 150;

std::unique_ptr<vcl::TBitmap> RenderColumnCombos(vcl::THeadlessSession& session, bool themed) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kColumnHeight, vcl::clBtnFace);
  const auto place = [&](TZKTCustomListComboBox* combo, int x, int y, int width) {
    Place(combo, form, themed, x, y, width);
    combo->SetStyle(csDropDownList);
    for (const auto& [caption, pixels] : {std::pair{u"To", 80}, {u"Flight", 56}, {u"Fare", 50}}) {
      vcl::THeaderSection* section = combo->Columns()->Add();
      section->SetText(caption);
      section->SetWidth(pixels);
    }
    for (const char16_t* line :
         {u"Harbour;PX 120;84.00", u"Lighthouse;PX 315;121.50", u"Meadow;PX 42;66.00",
          u"Mountain pass;PX 808;139.90", u"Old town;PX 77;92.00", u"Orchard;PX 230;58.40"})
      combo->Items()->Add(line);
  };
  auto* list = new TZKTListComboBox(form);
  place(list, 10, 24, 180);
  list->SetItemIndex(1);
  auto* flights = new TZKTListComboBox(form);
  place(flights, 10, 56, 180);
  flights->SetResultColumn(1);
  flights->SetGridLines(glHorizontal);
  flights->SetItemIndex(3);
  auto* open = new TZKTHeaderListComboBox(form);
  place(open, 220, 24, 180);
  open->SetResultColumn(-1);
  open->SetSortColumn(2);
  open->SetSortDescending(true);
  open->SetItemIndex(2);
  return gallery::CaptureOpenAndFree<TZKTCustomComboBox>(session, form, {open}, kWidth,
                                                         kColumnHeight);
}

// The drive combo on a laptop's volumes closed on the root, a stick and a share, the printer
// combo on the default queue and without queues, and the drive list open.
constexpr int kDevicesHeight = 200;

std::unique_ptr<vcl::TBitmap> RenderDriveAndPrinterCombos(vcl::THeadlessSession& session,
                                                          bool themed) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kDevicesHeight, vcl::clBtnFace);
  const auto volumes = [] {
    return std::vector<vcl::TMount>{
        {"/", "/dev/sda2", "ext4", "", false, vcl::mkFixed},
        {"/home", "/dev/sda3", "ext4", "", false, vcl::mkFixed},
        {"/media/anna/HOLIDAY", "/dev/sdb1", "vfat", "Holiday photos", false, vcl::mkRemovable},
        {"/media/anna/MAPS", "/dev/sr0", "iso9660", "Road maps", true, vcl::mkOptical},
        {"/mnt/office", "//fileserver/office", "cifs", "", false, vcl::mkNetwork}};
  };
  const auto queues = [] {
    return std::vector<vcl::TPrinterQueue>{{"Office_Laser", "Office laser", true},
                                           {"Studio_Colour", "Colour inkjet", false}};
  };
  const auto place = [&](TZKTCustomComboBox* combo, int x, int y) {
    Place(combo, form, themed, x, y, 180, 22);
  };
  const auto drive = [&](int x, int y, const char16_t* folder) {
    auto* combo = new TZKTDriveComboBox(form);
    place(combo, x, y);
    combo->SetSource(volumes);
    combo->SetDrive(folder);
    return combo;
  };
  drive(10, 24, u"/");
  drive(10, 54, u"/media/anna/HOLIDAY");
  drive(10, 84, u"/mnt/office");
  auto* printer = new TZKTPrinterComboBox(form);
  place(printer, 10, 120);
  printer->SetSource(queues);
  auto* none = new TZKTPrinterComboBox(form);
  place(none, 10, 150);
  none->SetSource([] { return std::vector<vcl::TPrinterQueue>{}; });
  TZKTDriveComboBox* open = drive(220, 24, u"/media/anna/MAPS");
  return gallery::CaptureOpenAndFree<TZKTCustomComboBox>(session, form, {open}, kWidth,
                                                         kDevicesHeight);
}

// A tree combo on an office and a check list combo on three days, each shown open in turn, and a
// check list combo whose joined text is cut short.
constexpr int kTreesHeight = 210;

std::unique_ptr<vcl::TBitmap> RenderTreeAndCheckCombos(vcl::THeadlessSession& session,
                                                       bool themed) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kTreesHeight, vcl::clBtnFace);
  auto* tree = new TZKTTreeComboBox(form);
  Place(tree, form, themed, 10, 24, 180);
  tree->Items()->SetText(
      u"Europe\n\tFrance\n\t\tLyon\n\t\tParis\n\tGermany\n\t\tBerlin\n\t\tHamburg\n"
      u"\t\tMunich\nNorth America\n\tCanada\n\tUnited States\nAsia Pacific\n");
  tree->SetSelectedPath(u"Europe/Germany/Hamburg");
  tree->SetDropDownCount(6);  // fewer rows than are shown: the tree's bar appears
  const auto days = [&](int x, int y, int width, const char16_t* checked) {
    auto* combo = new TZKTCheckListComboBox(form);
    Place(combo, form, themed, x, y, width);
    for (const char16_t* day :
         {u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"})
      combo->Items()->Add(day);
    combo->SetText(checked);
    combo->SetDropDownCount(7);
    return combo;
  };
  TZKTCheckListComboBox* checks = days(220, 24, 190, u"Monday; Wednesday; Friday");
  days(220, 176, 190, u"Monday; Tuesday; Wednesday; Thursday; Friday");
  return gallery::CaptureOpenAndFree<TZKTCustomComboBox>(session, form, {checks, tree}, kWidth,
                                                         kTreesHeight);
}

// The font list with each name in its face and the sizes of its family beside it, and colour
// lists of the standard colours with "Custom…", Default and None and of the system colours.
constexpr int kListsHeight = 176;

std::unique_ptr<vcl::TBitmap> RenderFontColorLists(vcl::THeadlessSession& session, bool themed) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kListsHeight, vcl::clBtnFace);
  const auto place = [&](TZKTExtListBox* list, int x, int width) {
    list->SetParent(form);
    list->Font()->SetName(u"Tahoma");
    list->Font()->SetHeight(-11);
    list->SetBounds(x, 22, width, 146);
    list->SetBeveledFocus(themed);
  };
  auto* fonts = new TZKTFontListBox(form);
  place(fonts, 10, 130);
  fonts->SetItemHeight(18);
  fonts->SetFontOptions({foDrawInFont, foNoSymbolFonts});
  fonts->SetFontName(u"DejaVu Serif");
  auto* sizes = new TZKTFontSizeListBox(form);
  place(sizes, 144, 44);
  sizes->SetFontList(fonts);
  sizes->SetFontSize(14);
  using S = TZKTColorStyle;
  auto* colors = new TZKTColorListBox(form);
  place(colors, 194, 110);
  colors->SetColorStyles({S::csCustom, S::csDefault, S::csNone, S::csStandard});
  colors->SetSelected(vcl::RGB(0x2E, 0x8B, 0xA8));  // held by "Custom…"
  auto* system = new TZKTColorListBox(form);
  place(system, 310, 100);
  system->SetColorStyles({S::csSystem});
  system->SetSelected(vcl::clBtnFace);
  system->SetFocus();
  return gallery::CaptureAndFree(session, form);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "combo_gallery.png";
  vcl::THeadlessSession session({800, 600});
  TZKTApplicationScope application;
  const auto looks = gallery::RenderBothLooks([&](bool themed) { return Render(session, themed); });
  const auto sheet = gallery::LooksSheet(looks, kWidth, kHeight, true);
  vcl::TCanvas& canvas = *sheet->Canvas();
  gallery::Label(canvas, 10, 4, "classic: list and edit combos, a simple one, an open list");
  gallery::Label(canvas, kWidth + 18, 4, "themed");
  const auto discs = gallery::DiscAndSquare(vcl::clRed, vcl::clNavy);
  const auto pictures =
      gallery::LooksSheet(gallery::RenderBothLooks([&](bool themed) {
                            return RenderPictureCombos(session, themed, discs.get());
                          }),
                          kWidth, kPictureHeight, true);
  gallery::Label(*pictures->Canvas(), 10, 4, "picture combos: image, colour, font and size");
  gallery::Label(*pictures->Canvas(), kWidth + 18, 4, "themed; a colour list open");
  const auto columns = gallery::LooksSheet(
      gallery::RenderBothLooks([&](bool themed) { return RenderColumnCombos(session, themed); }),
      kWidth, kColumnHeight, true);
  gallery::Label(*columns->Canvas(), 10, 4, "column combos: by the first and the second column");
  gallery::Label(*columns->Canvas(), kWidth + 18, 4, "themed; a header list open, dearest first");
  const auto devices = gallery::LooksSheet(gallery::RenderBothLooks([&](bool themed) {
                                             return RenderDriveAndPrinterCombos(session, themed);
                                           }),
                                           kWidth, kDevicesHeight, true);
  gallery::Label(*devices->Canvas(), 10, 4, "drive and printer combos: volumes, queues, none");
  gallery::Label(*devices->Canvas(), kWidth + 18, 4, "themed; the volumes open");
  auto all = std::make_unique<vcl::TBitmap>(
      sheet->Width(), sheet->Height() + pictures->Height() + columns->Height() + devices->Height());
  all->Canvas()->Draw(0, 0, *sheet);
  all->Canvas()->Draw(0, sheet->Height(), *pictures);
  all->Canvas()->Draw(0, sheet->Height() + pictures->Height(), *columns);
  all->Canvas()->Draw(0, sheet->Height() + pictures->Height() + columns->Height(), *devices);
  gallery::WritePng(all.get(), output);
  WriteSheet([&](bool themed) { return RenderDropControls(session, themed); }, kDropsHeight,
             "calculator, calendar and track bar combos, open", "themed", output, "_drops");
  WriteSheet([&](bool themed) { return RenderTreeAndCheckCombos(session, themed); }, kTreesHeight,
             "tree and check list combos, open", "themed", output, "_trees");
  WriteSheet([&](bool themed) { return RenderFontColorLists(session, themed); }, kListsHeight,
             "font, size and colour list boxes", "themed; bevelled focus", output, "_lists");
  return 0;
}
