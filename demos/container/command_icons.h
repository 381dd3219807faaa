#pragma once
// Toolbar icons of a program's everyday commands and the icons of its message boxes, drawn in
// code at any size. Each strip stands on the key colour (fuchsia), which its bottom-left pixel
// holds, so a list that leaves out a picture's bottom-left colour shows the icons alone.

#include <memory>
#include <span>

#include "platform/graphics/bitmap.h"

namespace panoshow {

enum class TCommandIcon {
  New,
  Open,
  Save,
  Print,
  Cut,
  Copy,
  Paste,
  Undo,
  Redo,
  Find,
  Bold,
  Italic,
  Information,
  Warning,
  Error,
  Question,
  Done,
  Mail,
};

// The command's name as a menu would show it, without an accelerator: "Paste".
const char16_t* CommandName(TCommandIcon icon);

// The icons side by side, each size x size, on the key colour.
std::unique_ptr<vcl::TBitmap> DrawCommandStrip(std::span<const TCommandIcon> icons, int size);

inline constexpr vcl::TColor kIconKeyColor = vcl::TColor(0x00FF00FF);

}  // namespace panoshow
