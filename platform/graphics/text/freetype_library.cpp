/*
 * Starts FreeType on the first FreeTypeLibrary call and ends it at static destruction; a failed
 * start throws and leaves the next call to try again.
 */
#include "platform/graphics/text/freetype_library.h"

#include "platform/base/exceptions.h"

namespace vcl::text {

namespace {

class Library {
 public:
  Library() {
    if (FT_Init_FreeType(&library_) != 0) throw EOutOfResources(u"FreeType cannot start");
  }
  ~Library() { FT_Done_FreeType(library_); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  FT_Library Get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

}  // namespace

FT_Library FreeTypeLibrary() {
  static const Library library;
  return library.Get();
}

}  // namespace vcl::text
