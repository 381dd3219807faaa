// Shows the button bar for people to look at: the control center's ten-section bar with its
// 28-pixel catalog icons, small icons, the vertical bar, the themed look, each focus style
// hovered and held, and the drop marker of a drag, each drawn from real injected input.
//   button_bar_gallery [output.png]

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/zkt_button_bar.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "core/zkt_fill.h"
#include "core/zkt_image_list.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"
#include "tools/catalog_gen/pictures.h"

using namespace zkt;

namespace {

// The number of pixels between shots and around the edges of the gallery picture.
constexpr int kGap = 10;

struct SectionInfo {
  const char16_t* caption;
  int package;  // the catalog's icon entry
  // The number of items the section gets, and so the number of icons and captions built for it.
  int items;
};

// The control center's sections: caption, icon entry, number of items.
const std::vector<SectionInfo> kSections = {
    {u"General Info", 30, 14}, {u"Tab ZKT Std", 0, 22},           {u"Tab ZKT Ext", 1, 31},
    {u"Tab ZKT Cont", 2, 13},  {u"Tab ZKT Dlg", 5, 21},           {u"Tab ZKT Edit", 3, 12},
    {u"Tab ZKT List", 4, 21},  {u"Tabs ZKT Sys && Shell", 9, 26}, {u"Tabs ZKT Form && MM", 8, 21},
    {u"ZKT Quillset", 15, 13},
};

// Class names of each package of the catalog, in file order.
std::vector<std::vector<std::string>> CatalogClasses() {
  // A missing file gives no packages; the at() call in ControlCenterIcons then throws.
  std::ifstream file(std::string(ZKT_SOURCE_DIR) + "/resources/catalog/packages.txt");
  std::vector<std::vector<std::string>> packages;
  std::string line;
  while (std::getline(file, line)) {
    // rfind from position 0 is a prefix test. A "package " line starts a new list, and every other
    // non-empty line not starting with '#' adds the text before its first '|', or the whole line,
    // to the latest list. Lines before the first package line are dropped.
    if (line.rfind("package ", 0) == 0)
      packages.emplace_back();
    else if (!packages.empty() && !line.empty() && line[0] != '#')
      packages.back().push_back(line.substr(0, line.find('|')));
  }
  return packages;
}

// One list item per section (list index = section index) of 28-pixel icons, and the captions.
std::unique_ptr<TZKTImageList> ControlCenterIcons(std::vector<std::vector<vcl::String>>& captions) {
  auto list = std::make_unique<TZKTImageList>(nullptr);
  const auto packages = CatalogClasses();
  for (const SectionInfo& info : kSections) {
    auto* item = new TZKTImageListItem(nullptr);
    list->Add(item);
    item->SetWidth(28);
    item->SetHeight(28);
    captions.emplace_back();
    // Entry 30 is not read from the catalog file. Its captions are fixed for indexes 0, 1 and 13,
    // and "Product n" with n = i - 1 otherwise, so i = 2 gives "Product 1" and i = 12 gives
    // "Product 11".
    if (info.package == 30) {
      item->Add(catalog_gen::GeneralInfoStrip(11).get(), nullptr);
      for (int i = 0; i < info.items; ++i)
        captions.back().push_back(i == 0    ? u"Links&Info"
                                  : i == 1  ? u"Visual Examples"
                                  : i == 13 ? u"Tab ZKT Old"
                                            : u"Product " + vcl::IntToStr(i - 1));
      continue;
    }
    const std::vector<std::string>& classes = packages.at(info.package);
    for (int i = 0; i < info.items; ++i) {
      // The modulo repeats a package's classes when the section has more items than the package
      // lists them, starting again from its first class.
      const std::string& name = classes[i % classes.size()];
      item->Add(catalog_gen::ComponentIcon(name, info.package).get(), nullptr);
      captions.back().push_back(vcl::Utf8ToString(name));
    }
  }
  return list;
}

// Section s uses list item s through SetListIndex and item i uses image index i, matching the
// layout ControlCenterIcons builds. Large and small icons come from the same list. Section 1 is
// open on return.
TZKTButtonBar* ControlCenterBar(vcl::TForm* form, TZKTImageList* icons,
                                const std::vector<std::vector<vcl::String>>& captions,
                                const vcl::TRect& bounds) {
  auto* bar = new TZKTButtonBar(form);
  bar->SetParent(form);
  bar->SetBoundsRect(bounds);
  bar->SetFixedSectionLeftBorder(5);
  bar->SetFixedSectionRightBorder(5);
  bar->SetSectionBtnSize(17);
  bar->SetLargeItemHeight(-1);
  bar->SetSmallItemHeight(-1);
  bar->SetFillSelectedItem(false);
  bar->SetReadOnly(true);
  bar->SetSoftScroll(false);
  bar->FillObject()->Brush()->SetColor(vcl::RGB(0xF2, 0xF2, 0xF2));
  bar->SetLargeImageList(icons);
  bar->SetSmallImageList(icons);
  for (size_t s = 0; s < kSections.size(); ++s) {
    bar->AddNamedSection(kSections[s].caption);
    // This lookup assumes the section just added is at index s, which holds because sections are
    // added in kSections order.
    TZKTButtonBarSection* section = bar->Sections()->Items(static_cast<int>(s));
    section->SetListIndex(static_cast<int>(s));
    for (size_t i = 0; i < captions[s].size(); ++i) {
      bar->AddNamedItemToSection(static_cast<int>(s), captions[s][i]);
      section->Items()->Items(static_cast<int>(i))->SetImageIndex(static_cast<int>(i));
    }
  }
  bar->SetOpen(1);
  return bar;
}

// Collects shots left to right in rows on one 1100 by 1500 picture that main later crops to the
// height used.
class Gallery {
 public:
  Gallery(vcl::THeadlessSession& session, vcl::TForm& form) : session_(session), form_(form) {}

  // Draws the bar as it shows now into the picture at the next place of the row.
  void Shoot(TZKTButtonBar& bar) {
    // Pending input and repaints are handled first, so the shot shows the hover or press just
    // injected.
    vcl::Application->ProcessMessages();
    vcl::TBitmap image(bar.Width(), bar.Height());
    bar.PaintTo(*image.Canvas());
    // A shot wraps to a new row when it would pass the right edge, unless the row is still empty.
    // With x_ at 900, a 400-pixel bar wraps; a bar at x_ = kGap is placed even when too wide.
    if (x_ + bar.Width() > picture_.Width() && x_ > kGap) NextRow();
    picture_.Canvas()->Draw(x_, y_, image);
    x_ += bar.Width() + kGap;
    rowHeight_ = std::max(rowHeight_, bar.Height());
  }
  void NextRow() {
    x_ = kGap;
    y_ += rowHeight_ + kGap;
    rowHeight_ = 0;
  }
  // Converts a point in the control's client area to screen coordinates and injects a real mouse
  // move there, then handles it so hover state updates.
  void MoveTo(const vcl::TControl& control, vcl::TPoint p) {
    const vcl::TPoint s = control.ClientToScreen(p);
    session_.Input().MouseMove(s.X, s.Y);
    vcl::Application->ProcessMessages();
  }
  // Moves the pointer near the form's bottom-right corner, outside every bar placed at 0,0, so no
  // hover carries into the next shot.
  void Away() { MoveTo(form_, {form_.Width() - 2, form_.Height() - 2}); }
  vcl::TBitmap& Picture() { return picture_; }
  // The bottom of the current row plus one gap, used as the cropped height of the result.
  int Height() const { return y_ + rowHeight_ + kGap; }
  vcl::THeadlessSession& Session() { return session_; }

 private:
  vcl::THeadlessSession& session_;
  vcl::TForm& form_;
  vcl::TBitmap picture_{1100, 1500};
  int x_ = kGap, y_ = kGap, rowHeight_ = 0;
};

vcl::TPoint Centre(const vcl::TRect& r) {
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "button_bar_gallery.png";
  vcl::THeadlessSession session({1280, 1024});
  TZKTApplicationScope application;
  std::vector<std::vector<vcl::String>> captions;
  const std::unique_ptr<TZKTImageList> icons = ControlCenterIcons(captions);

  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetBoundsRect(vcl::Bounds(0, 0, 1200, 900));
  form->Show();
  Gallery gallery(session, *form);
  gallery.Picture().Canvas()->Brush()->SetColor(vcl::RGB(90, 100, 110));
  gallery.Picture().Canvas()->FillRect({0, 0, 1100, 1500});

  // The control center's bar, an item hovered; then with small icons; then held.
  TZKTButtonBar* bar = ControlCenterBar(form, icons.get(), captions, vcl::Bounds(0, 0, 153, 600));
  vcl::Application->ProcessMessages();
  // Paints to a throwaway bitmap before reading DisplayRect, so the item rectangle comes from a
  // paint of the bar's current state.
  const auto itemCentre = [&](TZKTButtonBar& b, int i) {
    vcl::TBitmap scratch(b.Width(), b.Height());
    b.PaintTo(*scratch.Canvas());
    return Centre(b.OpenSection()->Items()->Items(i)->DisplayRect());
  };
  gallery.MoveTo(*bar, itemCentre(*bar, 2));
  gallery.Shoot(*bar);
  // Small icons are switched on only for section 1, the open one, and switched off again after the
  // shot.
  bar->Sections()->Items(1)->SetUseSmallImages(true);
  gallery.MoveTo(*bar, itemCentre(*bar, 4));
  gallery.Shoot(*bar);
  bar->Sections()->Items(1)->SetUseSmallImages(false);
  // Opens section 0, presses on item 1, and shoots while the button is still down, then releases
  // and moves away.
  bar->SetOpen(0);
  gallery.MoveTo(*bar, itemCentre(*bar, 1));
  session.Input().MouseDown();
  vcl::Application->ProcessMessages();
  gallery.Shoot(*bar);
  session.Input().MouseUp();
  gallery.Away();

  // Themed, with a hovered section button and item.
  vcl::ThemeServices().SetEnabled(true);
  bar->SetThemeMode(ttmPlatform);
  bar->SetOpen(7);
  gallery.MoveTo(*bar, itemCentre(*bar, 1));
  gallery.Shoot(*bar);
  vcl::ThemeServices().SetEnabled(false);
  bar->SetThemeMode(ttmNone);
  delete bar;

  // The vertical bar.
  gallery.NextRow();
  // The vertical bar gets a wider, shorter frame, 400 by 260, and opens section 3.
  bar = ControlCenterBar(form, icons.get(), captions, vcl::Bounds(0, 0, 400, 260));
  bar->SetOrientation(bbVertical);
  bar->SetFixedSectionLeftBorder(4);
  bar->SetFixedSectionRightBorder(4);
  bar->SetOpen(3);
  gallery.Shoot(*bar);
  delete bar;

  // Each focus style hovered and held, and the drop marker of a drag, on a small bar.
  gallery.NextRow();
  // Six shots in one row: each focus style hovered, then held. Each shot uses a fresh bar, so no
  // press or hover state carries over.
  for (TZKTButtonBarFocusStyle style : {bfGlyph, bfText, bfGlyphText}) {
    for (bool held : {false, true}) {
      bar = ControlCenterBar(form, icons.get(), captions, vcl::Bounds(0, 0, 153, 250));
      bar->SetFocusStyle(style);
      bar->SetFillSelectedItem(true);
      gallery.MoveTo(*bar, itemCentre(*bar, 0));
      if (held) session.Input().MouseDown();
      gallery.Shoot(*bar);
      if (held) session.Input().MouseUp();
      gallery.Away();
      delete bar;
    }
  }
  // Presses on item 0 and moves to item 2 with the button still down, shooting mid-drag. It then
  // releases far off the bar at 1000,800 before the bar is deleted.
  bar = ControlCenterBar(form, icons.get(), captions, vcl::Bounds(0, 0, 153, 330));
  bar->SetReadOnly(false);
  bar->SetLargeItemHeight(40);
  gallery.MoveTo(*bar, itemCentre(*bar, 0));
  session.Input().MouseDown();
  gallery.MoveTo(*bar, itemCentre(*bar, 2));
  gallery.Shoot(*bar);
  gallery.MoveTo(*form, {1000, 800});
  session.Input().MouseUp();
  vcl::Application->ProcessMessages();
  delete bar;

  // Copies only the used height of the gallery picture and saves it as PNG, then prints the output
  // path.
  vcl::TBitmap result(1100, gallery.Height());
  result.Canvas()->Draw(0, 0, gallery.Picture());
  vcl::TPngImage png;
  png.Assign(&result);
  png.SaveToFile(vcl::Utf8ToString(output));
  delete form;
  std::printf("%s\n", output.c_str());
  return 0;
}
