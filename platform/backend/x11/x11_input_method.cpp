#include "platform/backend/x11/x11_input_method.h"

#include <clocale>
#include <cstring>
#include <initializer_list>
#include <utility>

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xutil.h>

namespace vcl {
namespace {

bool IsPlainC(const char* locale) {
  return std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

// Chooses the locale Xlib composes in: the environment's character type when Xlib knows it and
// it is more than plain C, else a UTF-8 one. Answers false when Xlib knows none of them.
bool ChooseInputLocale() {
  const char* environment = std::setlocale(LC_CTYPE, "");
  if (environment && !IsPlainC(environment) && XSupportsLocale()) return true;
  for (const char* utf8 : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
    if (std::setlocale(LC_CTYPE, utf8) && XSupportsLocale()) return true;
  return false;
}

// A style the method offers among the preferred ones, best first; 0 when none.
long ChooseStyle(XIM method, std::initializer_list<long> preferred) {
  XIMStyles* offered = nullptr;
  if (XGetIMValues(method, XNQueryInputStyle, &offered, nullptr) != nullptr || !offered) return 0;
  long chosen = 0;
  for (const long style : preferred) {
    for (unsigned short i = 0; i < offered->count_styles && !chosen; ++i)
      if (static_cast<long>(offered->supported_styles[i]) == style) chosen = style;
    if (chosen) break;
  }
  XFree(offered);
  return chosen;
}

// Unicode keysyms carry the code point under this marker.
constexpr unsigned long kUnicodeKeySym = 0x01000000;

std::string CodePointToUtf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c <= 0x10FFFF) {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

constexpr long kAtSpot = XIMPreeditPosition | XIMStatusNothing;
constexpr long kRootStyle = XIMPreeditNothing | XIMStatusNothing;
constexpr long kPlainStyle = XIMPreeditNone | XIMStatusNone;

}  // namespace

TX11InputMethod::TX11InputMethod(Display* display) : display_(display) {
  OpenMethod();
}

TX11InputMethod::~TX11InputMethod() {
  CloseMethod();
}

void TX11InputMethod::OpenMethod() {
  // Xlib reads the locale of the moment when a method opens and keeps it; the program's own
  // character-type locale is restored afterwards, so nothing else changes behind its back.
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string previous = current ? current : "C";
  if (ChooseInputLocale()) {
    // XMODIFIERS names the server (@im=ibus, @im=fcitx); without one answering, Xlib's own.
    if (XSetLocaleModifiers("")) method_ = XOpenIM(display_, nullptr, nullptr, nullptr);
    if (!method_ && XSetLocaleModifiers("@im=none"))
      method_ = XOpenIM(display_, nullptr, nullptr, nullptr);
  }
  std::setlocale(LC_CTYPE, previous.c_str());
  if (!method_) return;
  style_ = ChooseStyle(method_, {kAtSpot, kRootStyle, kPlainStyle});
  if (!style_) {
    CloseMethod();
    return;
  }
  XIMCallback destroyed{reinterpret_cast<XPointer>(this), &TX11InputMethod::MethodDestroyed};
  XSetIMValues(method_, XNDestroyCallback, &destroyed, nullptr);
}

void TX11InputMethod::CloseMethod() {
  for (auto& [window, context] : contexts_)
    if (context.Ic) XDestroyIC(std::exchange(context.Ic, nullptr));
  if (method_) XCloseIM(std::exchange(method_, nullptr));
  focused_ = 0;
}

void TX11InputMethod::MethodDestroyed(XIM, XPointer self, XPointer) {
  // The server went away and took the method and its contexts with it: the keys' own
  // characters are typed from now on.
  auto* method = reinterpret_cast<TX11InputMethod*>(self);
  method->method_ = nullptr;
  for (auto& [window, context] : method->contexts_) context.Ic = nullptr;
  method->focused_ = 0;
}

long TX11InputMethod::WindowCreated(Window window) {
  TContext& context = contexts_[window];
  if (!method_) return 0;
  if (style_ == kAtSpot) {
    XPoint spot{0, 0};
    XVaNestedList attributes = XVaCreateNestedList(0, XNSpotLocation, &spot, nullptr);
    context.Ic = XCreateIC(method_, XNInputStyle, style_, XNClientWindow, window, XNFocusWindow,
                           window, XNPreeditAttributes, attributes, nullptr);
    XFree(attributes);
    context.AtSpot = context.Ic != nullptr;
  }
  // A method that wants more for pre-edit at a spot (a font set) still serves without it.
  for (const long style : {kRootStyle, kPlainStyle}) {
    if (context.Ic) break;
    context.Ic = XCreateIC(method_, XNInputStyle, style, XNClientWindow, window, XNFocusWindow,
                           window, nullptr);
  }
  if (!context.Ic) return 0;
  unsigned long wanted = 0;
  if (XGetICValues(context.Ic, XNFilterEvents, &wanted, nullptr) != nullptr) return 0;
  return static_cast<long>(wanted);
}

void TX11InputMethod::WindowDestroyed(Window window) {
  const auto it = contexts_.find(window);
  if (it == contexts_.end()) return;
  if (it->second.Ic) XDestroyIC(it->second.Ic);
  if (focused_ == window) focused_ = 0;
  contexts_.erase(it);
}

void TX11InputMethod::FocusChanged(Window window, bool focused) {
  const auto it = contexts_.find(window);
  if (it == contexts_.end() || !it->second.Ic) return;
  if (focused) {
    if (focused_ && focused_ != window) FocusChanged(focused_, false);
    XSetICFocus(it->second.Ic);
    focused_ = window;
  } else {
    XUnsetICFocus(it->second.Ic);
    if (focused_ == window) focused_ = 0;
  }
}

bool TX11InputMethod::Filter(XEvent& event) {
  return method_ && XFilterEvent(&event, 0) != 0;
}

TX11InputMethod::TTyped TX11InputMethod::LookupPress(XKeyEvent& key) {
  TTyped typed;
  const auto it = contexts_.find(key.window);
  if (!method_ || it == contexts_.end() || !it->second.Ic) {
    // One Latin-1 byte (control characters included) is what the key typed.
    char text[8] = {};
    if (XLookupString(&key, text, sizeof text, &typed.keySym, nullptr) == 1)
      typed.text = CodePointToUtf8(static_cast<unsigned char>(text[0]));
    else if ((typed.keySym & 0xFF000000) == kUnicodeKeySym)
      typed.text = CodePointToUtf8(static_cast<char32_t>(typed.keySym & 0xFFFFFF));
    return typed;
  }
  // Keys that reach a window before the server told it of the focus (focus following the
  // pointer) still find its context focused.
  if (focused_ != key.window) FocusChanged(key.window, true);
  XIC ic = it->second.Ic;
  std::string text(64, '\0');
  Status status = 0;
  int length = Xutf8LookupString(ic, &key, text.data(), static_cast<int>(text.size()),
                                 &typed.keySym, &status);
  if (status == XBufferOverflow) {
    text.assign(static_cast<size_t>(length), '\0');
    length = Xutf8LookupString(ic, &key, text.data(), length, &typed.keySym, &status);
  }
  if ((status == XLookupChars || status == XLookupBoth) && length > 0)
    typed.text.assign(text.data(), static_cast<size_t>(length));
  if (status != XLookupKeySym && status != XLookupBoth) typed.keySym = NoSymbol;
  // A real key whose text the method gave alone still names its key.
  if (typed.keySym == NoSymbol && key.keycode != 0)
    XLookupString(&key, nullptr, 0, &typed.keySym, nullptr);
  return typed;
}

void TX11InputMethod::SetSpot(Window window, TPoint spot) {
  const auto it = contexts_.find(window);
  if (it == contexts_.end() || it->second.Spot == spot) return;
  it->second.Spot = spot;
  if (!it->second.Ic || !it->second.AtSpot) return;
  XPoint point{static_cast<short>(spot.X), static_cast<short>(spot.Y)};
  XVaNestedList attributes = XVaCreateNestedList(0, XNSpotLocation, &point, nullptr);
  XSetICValues(it->second.Ic, XNPreeditAttributes, attributes, nullptr);
  XFree(attributes);
}

TPoint TX11InputMethod::Spot(Window window) const {
  const auto it = contexts_.find(window);
  return it == contexts_.end() ? TPoint{-1, -1} : it->second.Spot;
}

}  // namespace vcl
