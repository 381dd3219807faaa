/*
 * Keeps one caret for the program in a file-wide pointer, which the free functions create, move,
 * show and hide. The caret draws by exclusive-or of its rectangle, or its bitmap, into the
 * top-level window's backing bitmap, then presents the changed rectangles. Because of the
 * exclusive-or, the same call again takes it off. A timer on a utility window toggles its phase
 * every blinkTime milliseconds. WrapPainting replaces the owner's window procedure once, so the
 * caret is taken off before erasing or painting, put back after painting, and dropped on
 * WM_DESTROY.
 */
#include "platform/ui/desktop/caret.h"

#include <algorithm>
#include <memory>
#include <set>

#include "platform/os/clock.h"
#include "platform/ui/utility_window.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

// The blink timer's id on the caret's own utility window.
constexpr uintptr_t kBlinkTimer = 1;

class TCaret {
 public:
  // Sizes of 0 or less become 1, so width 0 and height 3 give a 1 x 3 caret; a bitmap's width and
  // height replace both.
  TCaret(HWND window, const TBitmap* bitmap, int width, int height)
      : window_(window), size_{width > 0 ? width : 1, height > 0 ? height : 1} {
    if (bitmap) {
      shape_ = std::make_unique<TBitmap>();
      shape_->Assign(bitmap);
      size_ = {bitmap->Width(), bitmap->Height()};
    }
  }
  // The timer stops first so no Toggle runs while the caret is taken off and freed.
  ~TCaret() {
    StopBlinking();
    Undraw();
  }

  HWND Window() const { return window_; }
  TPoint Pos() const { return pos_; }
  TSize Size() const { return size_; }
  bool Drawn() const { return drawn_; }
  // hidden_ counts nested Hide calls; only 0 is shown.
  bool Shown() const { return hidden_ == 0; }

  // The caret comes off at the old pos_ first, since Combine works at pos_; setting pos_ first
  // would invert the new spot and leave the old caret.
  void MoveTo(TPoint p) {
    Undraw();
    pos_ = p;
    Blink(true);
  }
  void Show() {
    // A Show at hidden_ 0 does nothing, so extra calls never go below 0: from 2 it goes to 1 and
    // stays off, from 1 to 0 and draws.
    if (hidden_ > 0 && --hidden_ == 0) Blink(true);
  }
  void Hide() {
    // Only the first Hide stops the timer and takes the caret off; later ones only count.
    if (hidden_++ == 0) {
      StopBlinking();
      Undraw();
    }
  }
  // The window is about to paint: the caret leaves its pixels.
  void BeforePaint() { Undraw(); }
  // In the off phase the freshly painted pixels stay without a caret until the next Toggle.
  void AfterPaint() {
    if (Shown() && phaseOn_) Draw();
  }
  void Toggle() {
    phaseOn_ = !phaseOn_;
    phaseOn_ ? Draw() : Undraw();
  }
  // Shows the caret now (when it may) and starts a full blink period.
  void Blink(bool on) {
    phaseOn_ = on;
    if (!Shown()) return;
    if (on) Draw();
    // The timer is set again from the current tick, so the next toggle comes a full blinkTime
    // after this draw.
    StartBlinking();
  }
  void StartBlinking();
  void StopBlinking() { timerWindow_.reset(); }

 private:
  void Draw() {
    // drawn_ stays false when Combine drew nothing, so a later Undraw does not invert pixels that
    // were never changed.
    if (!drawn_) drawn_ = Combine();
  }
  void Undraw() {
    if (drawn_) {
      // Inverting the same pixels a second time restores them.
      Combine();
      drawn_ = false;
    }
  }
  // Combines the caret into the owner's visible pixels and shows them; false when nothing
  // could be drawn (no window, no backing).
  bool Combine();

  HWND window_;
  TSize size_;
  std::unique_ptr<TBitmap> shape_;
  TPoint pos_;
  // Starts at 1: a new caret is hidden.
  int hidden_ = 1;
  bool phaseOn_ = true;
  bool drawn_ = false;
  // StopBlinking drops it, and with it the window the blink timer was set on.
  std::unique_ptr<TUtilityWindow> timerWindow_;
};

std::unique_ptr<TCaret> caret;
uint32_t blinkTime = 530;
// Windows whose procedure already lets the caret step aside for painting.
std::set<HWND> wrappedWindows;

// The callback reads the file-wide caret instead of capturing this, so a timer message after the
// caret is reset does nothing.
void TCaret::StartBlinking() {
  if (!timerWindow_)
    timerWindow_ = std::make_unique<TUtilityWindow>([](TMessage& m) {
      if (m.Msg == WM_TIMER && caret) caret->Toggle();
    });
  TWindowSystem::Current().Timers().Set(timerWindow_->Handle(), kBlinkTimer, blinkTime,
                                        GetTickCount());
}

// The caret rectangle is moved into top-level coordinates, then clipped to the window's visible
// client region and to the backing. With the client origin at (10, 10), pos (3, 1) and size 2 x 3,
// it is (13, 11)-(15, 14).
bool TCaret::Combine() {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  TWindow* window = system ? system->Find(window_) : nullptr;
  if (!window || !window->Showing()) return false;
  TWindow* top = window->TopLevel();
  TBitmap* backing = top->Backing();
  if (!backing) return false;
  const TPoint origin = window->ClientOriginInTopLevel();
  const TRect caretRect = Bounds(origin.X + pos_.X, origin.Y + pos_.Y, size_.cx, size_.cy);
  TRegion visible = system->Painter().VisibleClientRegion(*window).Offsetted(origin.X, origin.Y);
  visible = TRegion::Combine(visible, TRegion(caretRect), RGN_AND);
  visible =
      TRegion::Combine(visible, TRegion(Rect(0, 0, backing->Width(), backing->Height())), RGN_AND);
  for (const TRect& r : visible.Rects()) {
    for (int y = r.Top; y < r.Bottom; ++y) {
      TPixel* row = backing->ScanLine(y);
      for (int x = r.Left; x < r.Right; ++x) {
        // A bitmap pixel with no color bits leaves the backing pixel as it was; without a bitmap
        // every color bit inverts.
        const TPixel mask =
            shape_ ? shape_->ScanLine(y - caretRect.Top)[x - caretRect.Left] : kColorMask;
        row[x] ^= mask & kColorMask;
      }
    }
    system->Backend().Present(*top, r);
  }
  return true;
}

// The set makes the wrap happen once per handle; the entry leaves on WM_NCDESTROY. previous sits
// in a shared pointer because the procedure to call is known only after ReplaceProcedure returns.
void WrapPainting(TWindowSystem& system, HWND handle) {
  TWindow* window = system.Find(handle);
  if (!window || wrappedWindows.count(handle)) return;
  wrappedWindows.insert(handle);
  auto previous = std::make_shared<TWindowProcedure>();
  *previous = window->ReplaceProcedure([handle, previous](TMessage& m) {
    const bool ours = caret && caret->Window() == handle;
    // Taken off before erasing or painting; inverting over freshly painted pixels would leave a
    // wrong caret.
    if (ours && (m.Msg == WM_ERASEBKGND || m.Msg == WM_PAINT)) caret->BeforePaint();
    if (m.Msg == WM_DESTROY && ours) caret.reset();
    if (m.Msg == WM_NCDESTROY) wrappedWindows.erase(handle);
    (*previous)(m);
    // Checked again because the handler may have destroyed or replaced the caret.
    if (m.Msg == WM_PAINT && caret && caret->Window() == handle) caret->AfterPaint();
  });
}

// window 0 matches whichever window owns the caret.
TCaret* CaretOf(HWND window) {
  return caret && (window == 0 || caret->Window() == window) ? caret.get() : nullptr;
}

}  // namespace

bool CreateCaret(HWND window, const TBitmap* bitmap, int width, int height) {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  if (!system || !system->IsWindow(window)) return false;
  // The old caret comes off its window before the new one is made.
  caret.reset();
  WrapPainting(*system, window);
  caret = std::make_unique<TCaret>(window, bitmap, width, height);
  return true;
}

bool DestroyCaret() {
  if (!caret) return false;
  caret.reset();
  return true;
}

bool SetCaretPos(int x, int y) {
  if (!caret) return false;
  caret->MoveTo({x, y});
  return true;
}

TPoint GetCaretPos() {
  return caret ? caret->Pos() : TPoint{};
}

TSize GetCaretSize() {
  return caret ? caret->Size() : TSize{};
}

bool ShowCaret(HWND window) {
  TCaret* c = CaretOf(window);
  if (c) c->Show();
  return c != nullptr;
}

bool HideCaret(HWND window) {
  TCaret* c = CaretOf(window);
  if (c) c->Hide();
  return c != nullptr;
}

uint32_t GetCaretBlinkTime() {
  return blinkTime;
}

void SetCaretBlinkTime(uint32_t ms) {
  // 0 becomes 1. A shown caret restarts its period at the new length.
  blinkTime = std::max<uint32_t>(ms, 1);
  if (caret && caret->Shown()) caret->Blink(true);
}

HWND CaretWindow() {
  return caret ? caret->Window() : 0;
}

bool CaretDrawn() {
  return caret && caret->Drawn();
}

}  // namespace vcl
