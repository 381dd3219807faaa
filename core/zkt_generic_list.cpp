/*
 * Keeps each item's bytes in a memory stream along with the bare file name, loads and saves them
 * through files, and streams them inside the container. TZKTGenericList is a container whose items
 * are of this class, registered with the generic item kind.
 */
#include "core/zkt_generic_list.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/zkt_list_io.h"
#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTGenericListItem, TZKTListItem)
VCL_PUBLISH(TZKTGenericListItem, p) {
  p.Str(u"Description", &TZKTGenericListItem::Description, &TZKTGenericListItem::SetDescription);
  p.Int(u"Ident", &TZKTGenericListItem::Ident, &TZKTGenericListItem::SetIdent).Default(0);
}

VCL_IMPLEMENT_CLASS(TZKTGenericList, TZKTCustomContainer)
VCL_PUBLISH(TZKTGenericList, p) {}

namespace {

std::filesystem::path TempDirectory() {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::temp_directory_path(error);
  // Falls back to /tmp when the system cannot report a temporary directory.
  return error ? std::filesystem::path("/tmp") : dir;
}

}  // namespace

TZKTGenericListItem::TZKTGenericListItem(TComponent* owner)
    : TZKTListItem(owner), data_(std::make_unique<vcl::TMemoryStream>()) {}

void TZKTGenericListItem::LoadFromFile(const String& file_name) {
  const std::filesystem::path path(vcl::StringToUtf8(file_name));
  // The name is taken before the file is checked, so a missing file leaves an empty item that
  // still carries the name.
  file_name_ = vcl::Utf8ToString(path.filename().string());
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    data_->Clear();
    return;
  }
  data_->LoadFromFile(file_name);
}

void TZKTGenericListItem::SaveToFile(const String& file_name) const {
  data_->SaveToFile(file_name);
}

String TZKTGenericListItem::SaveToTempFile() const {
  std::string name = (TempDirectory() / "tmpXXXXXX").string();
  // mkstemp makes the file new, with owner-only permissions.
  const int fd = mkstemp(name.data());
  if (fd < 0) return {};
  const uint8_t* bytes = data_->Memory();
  size_t left = static_cast<size_t>(data_->Size());
  bool written = true;
  // write may store fewer bytes than asked, so the loop resumes where it stopped; a zero or
  // negative result ends it as a failure.
  while (left > 0) {
    const ssize_t n = ::write(fd, bytes, left);
    if (n <= 0) {
      written = false;
      break;
    }
    bytes += n;
    left -= static_cast<size_t>(n);
  }
  // A failed close also counts as a failed write; the file is then removed, and the caller gets an
  // empty name.
  written = ::close(fd) == 0 && written;
  if (!written) {
    ::unlink(name.c_str());
    return {};
  }
  return vcl::Utf8ToString(name);
}

void TZKTGenericListItem::ReadData(vcl::TStream& stream, unsigned flags) {
  std::vector<uint8_t> data;
  if ((flags & kItemData) != 0) data = zkt::ReadData(stream, Compressed());
  // The name follows the data in the stream, in the order WriteData writes them, and both are read
  // before the item is changed.
  String file_name = ReadShortString(stream);
  SetStreamBytes(*data_, data);
  file_name_ = std::move(file_name);
}

void TZKTGenericListItem::WriteData(vcl::TStream& stream) const {
  if (!Empty()) zkt::WriteData(stream, StreamBytes(*data_), Compressed());
  WriteShortString(stream, file_name_);
}

void TZKTGenericListItem::AssignData(const TZKTListItem& source) {
  // The source must be a TZKTGenericListItem; the cast does not check it.
  const auto& other = static_cast<const TZKTGenericListItem&>(source);
  SetStreamBytes(*data_, StreamBytes(*other.data_));
  file_name_ = other.file_name_;
}

TZKTGenericList::TZKTGenericList(TComponent* owner)
    : TZKTCustomContainer(owner, TZKTGenericListItem::StaticClassInfo(), icGeneric) {}

}  // namespace zkt
