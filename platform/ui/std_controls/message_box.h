#pragma once
// The message box: a modal dialog with a title, an icon, a text and a row of buttons (OK; Yes
// and No; Yes, No and Cancel; or Yes, No, Cancel and All), centred on the screen. A click on a
// button, Enter or Space on the focused one (the first when the box opens) or the first letter
// of Yes, No and All (Y, N, A) answers it. Escape and closing the window answer Cancel where the
// box offers it, OK on an OK box and No on a Yes/No box.

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/ustring.h"

namespace vcl {

class TCanvas;

constexpr uint32_t MB_OK = 0x00000000;
constexpr uint32_t MB_YESNOCANCEL = 0x00000003;
constexpr uint32_t MB_YESNO = 0x00000004;
// Yes, No, Cancel and All: All answers yes to this question and to those still to come.
constexpr uint32_t MB_YESNOCANCELALL = 0x00000007;
constexpr uint32_t MB_TYPEMASK = 0x0000000F;
constexpr uint32_t MB_ICONERROR = 0x00000010;
constexpr uint32_t MB_ICONQUESTION = 0x00000020;
constexpr uint32_t MB_ICONWARNING = 0x00000030;
constexpr uint32_t MB_ICONINFORMATION = 0x00000040;
constexpr uint32_t MB_ICONMASK = 0x000000F0;
// The answers, equal to the modal results of the same names.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDALL = 12;

// The side of the square a message box's badge is drawn in.
constexpr int kMessageBoxIconSize = 32;

// Paints the badge of an icon flag (MB_ICONERROR, MB_ICONQUESTION, MB_ICONWARNING or
// MB_ICONINFORMATION) into r: a round badge with a white mark in the canvas font's face, blue
// "i" for information, yellow "!" for warnings, red "x" for errors, blue "?" for questions.
// Other flags paint nothing.
void DrawMessageBoxIcon(TCanvas& canvas, const TRect& r, uint32_t icon);

// Shows the box and waits until it is answered; returns the button's ID. Unknown button
// flags show OK.
int MessageBox(StringView text, StringView caption, uint32_t flags = MB_OK);

}  // namespace vcl
