#pragma once
// A desktop of the test's own: the XDG folders point into a private folder, restored
// afterwards, with helpers that write files, icon themes, pictures and desktop entries there.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ustring.h"
#include "platform/graphics/png_image.h"

namespace zkt::testing {

class TPrivateDesktop {
 public:
  TPrivateDesktop() {
    for (const char* name : kVariables)
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    std::filesystem::create_directories(root_);
    setenv("XDG_CONFIG_HOME", File("config").c_str(), 1);
    setenv("XDG_DATA_HOME", File("data").c_str(), 1);
    setenv("XDG_DATA_DIRS", File("share").c_str(), 1);
    std::filesystem::create_directories(File("config"));
  }
  ~TPrivateDesktop() {
    for (const char* name : kVariables) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  TPrivateDesktop(const TPrivateDesktop&) = delete;
  TPrivateDesktop& operator=(const TPrivateDesktop&) = delete;

  std::string File(const std::string& relative) const { return (root_ / relative).string(); }
  vcl::String Path(const std::string& relative) const { return vcl::Utf8ToString(File(relative)); }
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(File(relative)).parent_path());
    std::ofstream(File(relative)) << text;
  }
  void Folder(const std::string& relative) const {
    std::filesystem::create_directories(File(relative));
  }
  // A PNG of one colour, size × size pixels.
  void Picture(const std::string& relative, int size) const {
    std::filesystem::create_directories(std::filesystem::path(File(relative)).parent_path());
    vcl::TPngImage png;
    png.SetWidth(size);
    png.SetHeight(size);
    png.SaveToFile(Path(relative));
  }
  // The hicolor theme with one folder of 48-pixel application pictures.
  void Theme() const {
    Write("share/icons/hicolor/index.theme",
          "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n[48x48/apps]\nSize=48\n"
          "Context=Applications\nType=Fixed\n");
  }

 private:
  static constexpr const char* kVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
  std::filesystem::path root_ =
      std::filesystem::temp_directory_path() / ("zkt-desktop-" + std::to_string(::getpid()));
  std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace zkt::testing
