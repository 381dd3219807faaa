#pragma once
// What a program that shows the demos needs beside its display: the demo classes registered,
// form files read from the program's resources and, as in Panoshow, the two data modules whose
// pictures the demos take their glyphs from.

#include "platform/ui/form_loader.h"

namespace vcl {
class TApplication;
}

namespace panoshow {

// Set up for as long as it lives; the form loader in place before comes back afterwards.
class TDemoWorld {
 public:
  explicit TDemoWorld(vcl::TApplication& application);
  ~TDemoWorld();
  TDemoWorld(const TDemoWorld&) = delete;
  TDemoWorld& operator=(const TDemoWorld&) = delete;

 private:
  vcl::TFormResourceLoader previous_;
};

}  // namespace panoshow
