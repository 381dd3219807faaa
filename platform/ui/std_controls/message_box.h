#pragma once
// The least message box: a modal dialog with a title, an icon, a text and one OK button,
// centred on the screen. Enter, Space, Escape or a click on OK closes it.

#include <cstdint>

#include "platform/base/ustring.h"

namespace vcl {

constexpr uint32_t MB_OK = 0x00000000;
constexpr uint32_t MB_ICONERROR = 0x00000010;
constexpr uint32_t MB_ICONQUESTION = 0x00000020;
constexpr uint32_t MB_ICONWARNING = 0x00000030;
constexpr uint32_t MB_ICONINFORMATION = 0x00000040;
constexpr int IDOK = 1;

// Shows the box and waits until it is closed; answers IDOK (other button flags are not kept).
int MessageBox(StringView text, StringView caption, uint32_t flags = MB_OK);

}  // namespace vcl
