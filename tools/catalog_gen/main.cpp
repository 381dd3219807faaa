// Builds the catalog's data modules from the readable sources, with the pack's own lists:
//   catalog_gen CATALOG_DIR CDATA_TEMPLATE GLOBAL_TEMPLATE CDATA_OUT GLOBAL_OUT [PICTURE_DIR]
// The templates are the modules' text form files without list data; the outputs are the same
// forms with every list filled. With PICTURE_DIR, every icon strip is also written there as
// PNG for looking at.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "catalog/d_component_data.h"
#include "catalog/d_global_data.h"
#include "core/zkt_container.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "tools/catalog_gen/catalog_source.h"
#include "tools/catalog_gen/pictures.h"

namespace {

using namespace catalog_gen;
namespace fs = std::filesystem;

// Side of one component icon; it must match the 28-pixel icons that ComponentIcon and
// GeneralInfoStrip draw, since AddStripItem cuts strips into cells by this width.
constexpr int kIconSize = 28;
// Each state glyph holds three 24-pixel frames, so the strip is 23 × 72 = 1656 pixels wide and
// AddStripItem cuts it back into 23 cells.
constexpr int kToolbarStateGlyphs = 23;
constexpr int kToolbarSingleGlyphs = 2;

// Reads in binary so the bytes reach the form reader unchanged; a file that cannot be opened
// throws, which main reports as exit code 1.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is tested after writing, so a failed write throws as well as a failed open.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The template's text form sets up the module's fields; the builders below check afterwards that
// it gave them the lists they fill.
void ReadTemplate(const fs::path& path, vcl::TComponent& root) {
  const std::string text = ReadFile(path);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         &root);
}

// Does nothing without PICTURE_DIR, so the pictures are a side output that never changes the
// generated modules.
void WritePng(const fs::path& dir, const std::string& name, const vcl::TBitmap& bitmap) {
  if (dir.empty()) return;
  vcl::TPngImage png;
  png.Bitmap().Assign(&bitmap);
  const std::vector<uint8_t> bytes = png.SaveToBytes();
  WriteFile(dir / (name + ".png"), std::string(bytes.begin(), bytes.end()));
}

// Component k sits at x = 28·k, in the same order as its strings in ms: a package of three
// components gives an 84 × 28 strip with the third icon at x = 56.
std::unique_ptr<vcl::TBitmap> PackageStrip(const Package& package, int index) {
  auto strip = std::make_unique<vcl::TBitmap>(
      kIconSize * static_cast<int>(package.Components.size()), kIconSize);
  for (size_t k = 0; k < package.Components.size(); ++k) {
    const auto icon = ComponentIcon(package.Components[k].ClassName, index);
    strip->Canvas()->Draw(kIconSize * static_cast<int>(k), 0, *icon);
  }
  return strip;
}

zkt::TZKTImageListItem* AddStripItem(zkt::TZKTImageList& list, const std::string& name, int width,
                                     int height, const vcl::TBitmap& strip) {
  // Add returns the new item's index, which GetArrayItem turns into the item to fill.
  auto* item = list.GetArrayItem(list.Add(nullptr));
  item->SetDescription(vcl::Utf8ToString(name));
  item->SetWidth(width);
  item->SetHeight(height);
  // The strip's cell count, never below 1: the general strip for four products is 196 pixels wide,
  // so 196 / 28 = 7.
  item->SetAllocBy(std::max(1, strip.Width() / width));
  item->Add(&strip, nullptr);
  return item;
}

void BuildComponentData(const std::vector<Package>& packages, int product_count, Td_cdata& module,
                        const fs::path& pictures) {
  if (module.ms == nullptr || module.mi == nullptr) {
    throw std::runtime_error("the component data template lacks ms or mi");
  }
  // Package i gets item i of both ms and mi, so its text and its icons pair up by position, and i
  // also picks the icons' palette colour.
  for (size_t i = 0; i < packages.size(); ++i) {
    const Package& package = packages[i];
    auto* lines = module.ms->GetArrayItem(module.ms->Add(nullptr));
    lines->SetDescription(vcl::Utf8ToString(package.Name));
    for (const Component& component : package.Components) {
      // Three flat strings per component, class name, "1" or "0", description, so the list holds
      // three entries per component.
      lines->Items()->Add(vcl::Utf8ToString(component.ClassName));
      lines->Items()->Add(component.New ? u"1" : u"0");
      lines->Items()->Add(vcl::Utf8ToString(component.Description));
    }
    const auto strip = PackageStrip(package, static_cast<int>(i));
    AddStripItem(*module.mi, package.Name, kIconSize, kIconSize, *strip);
    WritePng(pictures, "mi_" + std::to_string(i), *strip);
  }
  // Added after every package's strip, so its item and its picture file take the index one past
  // the last package.
  const auto general = GeneralInfoStrip(product_count);
  auto* info = AddStripItem(*module.mi, "test.bmp", kIconSize, kIconSize, *general);
  info->SetCompressed(false);
  info->SetPixelFormat(zkt::spf4bit);
  WritePng(pictures, "mi_" + std::to_string(packages.size()), *general);
}

void BuildGlobalData(Tglobaldata& module, const fs::path& pictures) {
  if (module.toolbars == nullptr) throw std::runtime_error("the global template lacks toolbars");
  zkt::TZKTContainer& container = zkt::GlobalContainer();
  // The container comes from zkt::GlobalContainer() rather than the module, and its default is set
  // before any item is added.
  container.BitmapList()->SetDefaultCompressed(true);
  int index = 0;
  for (const auto& bitmap : GlobalBitmaps()) {
    auto* item = container.BitmapList()->GetArrayItem(container.BitmapList()->Add(nullptr));
    item->SetBitmap(bitmap.get());
    // The ident is the bitmap's position in GlobalBitmaps, 0 to 19, so the page icon is 4, the
    // background 5 and the pin 7.
    item->SetIdent(static_cast<uint16_t>(index));
    WritePng(pictures, "global_" + std::to_string(index++), *bitmap);
  }
  container.ImageList()->SetDefaultCompressed(true);
  const auto arrows = GlobalImageStrip();
  AddStripItem(*container.ImageList(), "arrows", 16, 16, *arrows);
  WritePng(pictures, "global_images", *arrows);

  module.toolbars->SetDefaultCompressed(true);
  const auto states = ToolbarStateStrip(kToolbarStateGlyphs);
  AddStripItem(*module.toolbars, "toolbar", 72, 24, *states);
  WritePng(pictures, "toolbars_0", *states);
  const auto singles = ToolbarSingleStrip(kToolbarSingleGlyphs);
  AddStripItem(*module.toolbars, "single", 24, 24, *singles);
  WritePng(pictures, "toolbars_1", *singles);
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 for a wrong argument count, 1 for any failure below, 0 on success.
  if (argc != 6 && argc != 7) {
    std::cerr << "usage: catalog_gen CATALOG_DIR CDATA_TEMPLATE GLOBAL_TEMPLATE CDATA_OUT "
                 "GLOBAL_OUT [PICTURE_DIR]\n";
    return 2;
  }
  try {
    const fs::path catalog = argv[1];
    const fs::path pictures = argc == 7 ? fs::path(argv[6]) : fs::path();
    if (!pictures.empty()) fs::create_directories(pictures);
    // Both sources are parsed before any template is read, so a bad source line stops the run
    // before any output is written.
    const std::vector<Package> packages = ParsePackages(ReadFile(catalog / "packages.txt"));
    const std::vector<Product> products = ParseProducts(ReadFile(catalog / "products.txt"));

    Td_cdata cdata(nullptr);
    ReadTemplate(argv[2], cdata);
    BuildComponentData(packages, static_cast<int>(products.size()), cdata, pictures);
    // The component module is written before the global one is built, so a later failure leaves
    // CDATA_OUT written while GLOBAL_OUT is not.
    WriteFile(argv[4], vcl::StringToUtf8(vcl::ComponentToText(&cdata)));

    Tglobaldata global(nullptr);
    ReadTemplate(argv[3], global);
    BuildGlobalData(global, pictures);
    WriteFile(argv[5], vcl::StringToUtf8(vcl::ComponentToText(&global)));
  } catch (const vcl::Exception& e) {
    std::cerr << "catalog_gen: " << vcl::StringToUtf8(e.Message()) << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "catalog_gen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
