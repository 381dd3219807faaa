/*
 * Reads a whole file into memory and decodes it as text for printing, refusing anything that is
 * not a regular file. The file is opened non-blocking and checked with fstat on the same
 * descriptor. It is then read in 64 KiB chunks until end of file. Before decoding, a UTF-16LE text
 * of odd length loses its last byte.
 */
#include "system/zkt_txt_printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/base/encoding.h"
#include "platform/base/exceptions.h"
#include "platform/os/unique_fd.h"

namespace zkt {

namespace {

[[noreturn]] void Refuse(const String& fileName, const String& reason) {
  throw vcl::EFOpenError(u"Cannot open file \"" + fileName + u"\". " + reason);
}

}  // namespace

String ReadTextToPrint(const String& fileName) {
  const std::string path = vcl::StringToUtf8(fileName);
  // Non-blocking, so that opening a FIFO without a writer does not wait.
  const vcl::UniqueFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) Refuse(fileName, vcl::Utf8ToString(std::strerror(errno)));
  struct stat info {};
  if (fstat(fd.Get(), &info) != 0) Refuse(fileName, vcl::Utf8ToString(std::strerror(errno)));
  // The test runs on the descriptor already open, so the file tested is the one that is read, and
  // a FIFO or device is refused before any read can wait on it.
  if (!S_ISREG(info.st_mode)) Refuse(fileName, u"It is not a regular file.");
  std::vector<uint8_t> bytes;
  // The size is only a capacity hint: the loop below reads until read returns 0, so a file that
  // grows or shrinks meanwhile is still read whole.
  bytes.reserve(static_cast<size_t>(info.st_size));
  uint8_t buffer[65536];
  for (;;) {
    const ssize_t got = read(fd.Get(), buffer, sizeof buffer);
    // A read interrupted by a signal is retried rather than reported.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Refuse(fileName, vcl::Utf8ToString(std::strerror(errno)));
    if (got == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  const vcl::TEncoding* marked = vcl::TEncoding::FromPreamble(bytes);
  // With the UTF-16LE mark, a 7-byte file becomes 6 bytes (mark plus two units), so no half code
  // unit reaches the decoder.
  if (marked != nullptr && marked->GetKind() == vcl::TEncoding::Kind::Utf16LE &&
      bytes.size() % 2 != 0)
    bytes.pop_back();
  return vcl::DecodeText(bytes, nullptr);
}

}  // namespace zkt
