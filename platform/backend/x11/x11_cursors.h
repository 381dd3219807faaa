#pragma once
// The standard cursor shapes as X cursors: each TCursor value maps to a cursor of the X
// server's cursor font (crNone to an empty cursor), made once per connection.

#include <map>

#include "platform/backend/x11/x11_connection.h"

namespace vcl {

// The cursor font glyph of a cursor shape (XC_left_ptr for shapes it does not know).
unsigned CursorFontShape(int cursor);

class TX11Cursors {
 public:
  explicit TX11Cursors(TX11Connection& connection) : connection_(connection) {}
  ~TX11Cursors();
  TX11Cursors(const TX11Cursors&) = delete;
  TX11Cursors& operator=(const TX11Cursors&) = delete;

  ::Cursor Get(int cursor);

 private:
  TX11Connection& connection_;
  std::map<int, ::Cursor> cursors_;
};

}  // namespace vcl
