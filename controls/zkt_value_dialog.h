#pragma once
// What a dialog component offers an edit that runs it: it starts from the edit's text and,
// when the user accepts, gives back the text chosen. A browse edit runs any linked component
// that implements it.

#include "platform/base/ustring.h"

namespace zkt {

class IZKTValueDialog {
 public:
  virtual ~IZKTValueDialog() = default;
  // Shows the dialog on value; true with value replaced by the user's choice when accepted.
  virtual bool ExecuteOnValue(vcl::String& value) = 0;
};

}  // namespace zkt
