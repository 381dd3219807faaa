#include "catalog/d_global_data.h"

#include <filesystem>

#include "platform/base/published.h"
#include "platform/os/atomic_file.h"
#include "platform/os/standard_folders.h"

VCL_IMPLEMENT_CLASS(Tglobaldata, vcl::TDataModule)
VCL_PUBLISH(Tglobaldata, p) {}

Tglobaldata* globaldata = nullptr;

namespace {

constexpr int kMarkerBitmap = 7;

bool ContainsText(const std::string& text, const std::string& part) {
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  return lower(text).find(lower(part)) != std::string::npos;
}

}  // namespace

Tglobaldata::Tglobaldata(vcl::TComponent* owner) : vcl::TDataModule(owner) {}

Tglobaldata::~Tglobaldata() {
  if (globaldata == this) globaldata = nullptr;
}

void Tglobaldata::Loaded() {
  vcl::TDataModule::Loaded();
  global = dynamic_cast<zkt::TZKTContainerCtrl*>(FindComponent(u"global"));
  toolbars = dynamic_cast<zkt::TZKTImageList*>(FindComponent(u"toolbars"));
}

void Tglobaldata::AfterConstruction() {
  vcl::TDataModule::AfterConstruction();
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // Other programs (the tests among them) make no data folder for a file they never write.
  if (error || !WritesPinBitmap(vcl::Utf8ToString(exe.string()))) return;
  try {
    WritePinBitmap(vcl::Utf8ToString(exe.string()), PanoshowDataFolder());
  } catch (const vcl::Exception&) {
    // Without a data folder of its own the program simply goes without the file.
  }
}

vcl::String PanoshowDataFolder() {
  const std::string folder = vcl::XdgDataHome() + "/zkt-tools/panoshow";
  vcl::ForceDirectories(folder);
  return vcl::Utf8ToString(folder);
}

bool WritesPinBitmap(const vcl::String& program_path) {
  const std::string name =
      std::filesystem::path(vcl::StringToUtf8(program_path)).filename().string();
  return ContainsText(name, "Panoshow") || ContainsText(name, "pZKTTextPanel");
}

bool WritePinBitmap(const vcl::String& program_path, const vcl::String& directory) {
  if (!WritesPinBitmap(program_path)) return false;
  zkt::TZKTBitmapList& bitmaps = *zkt::GlobalContainer().BitmapList();
  if (bitmaps.Count() <= kMarkerBitmap) return false;
  const std::vector<uint8_t> bmp = bitmaps.GetArrayItem(kMarkerBitmap)->Bitmap()->SaveToBytes();
  const std::filesystem::path file =
      std::filesystem::path(vcl::StringToUtf8(directory)) / "pin.bmp";
  // Written whole or not at all: a copy ended while writing must not leave a torn picture that
  // every later run would keep.
  std::error_code ignored;
  if (std::filesystem::symlink_status(file, ignored).type() !=
      std::filesystem::file_type::not_found)
    return false;
  try {
    vcl::WriteFileAtomically(file.string(), bmp);
    return true;
  } catch (const vcl::Exception&) {
    return false;
  }
}
