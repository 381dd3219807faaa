/*
 * Keeps frame data for each window handle in a process-wide map and creates an entry on first
 * request. On creation, the window's procedure is wrapped so that the entry is erased when the
 * window receives WM_NCDESTROY, after the previous procedure has run. A later window that gets the
 * same handle therefore starts with fresh data.
 */
#include "platform/ui/frame/window_frame_data.h"

#include <map>

#include "platform/base/exceptions.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

std::map<HWND, TWindowFrameData>& Store() {
  static std::map<HWND, TWindowFrameData> store;
  return store;
}

}  // namespace

const TWindowFrameData* FindWindowFrameData(HWND window) {
  const auto it = Store().find(window);
  return it == Store().end() ? nullptr : &it->second;
}

TWindowFrameData& WindowFrameData(HWND handle) {
  if (const auto it = Store().find(handle); it != Store().end()) return it->second;
  TWindow* window = TWindowSystem::Current().Find(handle);
  // The check comes before any entry is made, so a bad handle leaves the map unchanged.
  if (!window) throw EInvalidOperation(u"The window does not exist");
  // Handles are used again by later window systems: the data goes with the window.
  TWindowProcedure previous = window->ReplaceProcedure({});
  window->ReplaceProcedure([previous = std::move(previous), handle](TMessage& message) {
    if (previous) previous(message);
    if (message.Msg == WM_NCDESTROY) Store().erase(handle);
  });
  // operator[] value-initialises the new entry, so it starts with no menu bar, no icon and no
  // restore bounds.
  return Store()[handle];
}

}  // namespace vcl
