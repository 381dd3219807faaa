#pragma once
// Window messages of the component pack. Controls send or post them to themselves and to their
// children; the numbers follow the platform's user range.

#include "platform/ui/messages.h"

namespace zkt {

// A control's transparency changed: graphic controls repaint, windowed ones re-create their window.
constexpr vcl::UINT ZKTM_TRANSPARENCYCHANGED = 1504;
// The background under a child changed.
constexpr vcl::UINT ZKTM_BACKGROUNDCHANGED = 1505;
// Posted after the control received focus; fires OnAfterEnter.
constexpr vcl::UINT ZKTM_AFTERENTER = 1506;
// Posted after the control lost focus; fires OnAfterExit.
constexpr vcl::UINT ZKTM_AFTEREXIT = 1507;
// Bevel was assigned; a bevel panel that supports the windows mode re-creates its window.
constexpr vcl::UINT ZKTM_BEVELCHANGED = 1508;
// A scrolling parent moved its content.
constexpr vcl::UINT ZKTM_PARENTSCROLLED = 1511;
// The pack's theme settings changed; handled like WM_THEMECHANGED.
constexpr vcl::UINT ZKTM_THEMECHANGED = 1513;
// Asked of a parent: the gap its pack labels keep inside it (a status bar's ControlGap); 0 from
// any other parent.
constexpr vcl::UINT ZKTM_GETCONTROLGAP = 1514;
// Sent to the children when that gap changed: labels that size themselves lay out again.
constexpr vcl::UINT ZKTM_CONTROLGAPCHANGED = 1515;

}  // namespace zkt
