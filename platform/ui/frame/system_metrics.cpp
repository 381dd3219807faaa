/*
 * Answers metric queries by index. It first scans a fixed table of classic-look sizes, and any
 * index not in it is worked out on each call from the current window system's monitors. An index
 * known to neither gives 0, as do the display entries while no window system is open or it reports
 * no monitors.
 */
#include "platform/ui/frame/system_metrics.h"

#include <array>
#include <utility>

#include "platform/ui/window_system.h"

namespace vcl {
namespace {

constexpr std::array kFixedMetrics = {
    std::pair{SM_CXVSCROLL, 16},   std::pair{SM_CYHSCROLL, 16},   std::pair{SM_CYCAPTION, 19},
    std::pair{SM_CXBORDER, 1},     std::pair{SM_CYBORDER, 1},     std::pair{SM_CXDLGFRAME, 3},
    std::pair{SM_CYDLGFRAME, 3},   std::pair{SM_CYVTHUMB, 16},    std::pair{SM_CXHTHUMB, 16},
    std::pair{SM_CXICON, 32},      std::pair{SM_CYICON, 32},      std::pair{SM_CXCURSOR, 32},
    std::pair{SM_CYCURSOR, 32},    std::pair{SM_CYMENU, 19},      std::pair{SM_CYVSCROLL, 16},
    std::pair{SM_CXHSCROLL, 16},   std::pair{SM_CXMIN, 112},      std::pair{SM_CYMIN, 27},
    std::pair{SM_CXSIZE, 18},      std::pair{SM_CYSIZE, 18},      std::pair{SM_CXFRAME, 4},
    std::pair{SM_CYFRAME, 4},      std::pair{SM_CXMINTRACK, 112}, std::pair{SM_CYMINTRACK, 27},
    std::pair{SM_CXDOUBLECLK, 4},  std::pair{SM_CYDOUBLECLK, 4},  std::pair{SM_CXEDGE, 2},
    std::pair{SM_CYEDGE, 2},       std::pair{SM_CXSMICON, 16},    std::pair{SM_CYSMICON, 16},
    std::pair{SM_CYSMCAPTION, 16}, std::pair{SM_CXSMSIZE, 15},    std::pair{SM_CYSMSIZE, 15},
    std::pair{SM_CXMENUSIZE, 18},  std::pair{SM_CYMENUSIZE, 18},  std::pair{SM_CXDRAG, 4},
    std::pair{SM_CYDRAG, 4},       std::pair{SM_CXMENUCHECK, 13}, std::pair{SM_CYMENUCHECK, 13},
};

// The display's entries: its primary monitor, its work area and the union of its monitors.
int DisplayMetric(int index) {
  const TWindowSystem* system = TWindowSystem::CurrentOrNull();
  if (!system) return 0;
  const std::vector<TMonitorInfo> monitors = system->Backend().Monitors();
  if (monitors.empty()) return 0;
  // The first monitor stands in when none is flagged primary.
  TMonitorInfo primary = monitors.front();
  for (const TMonitorInfo& m : monitors)
    if (m.Primary) {
      primary = m;
      break;
    }
  const TRect all = system->ScreenRect();
  // Both sizing borders together: 8 with SM_CXFRAME at 4, used for heights as well as widths.
  const int frame = 2 * GetSystemMetrics(SM_CXFRAME);
  switch (index) {
    case SM_CXSCREEN:
      return primary.Bounds.Width();
    case SM_CYSCREEN:
      return primary.Bounds.Height();
    case SM_CXFULLSCREEN:
      return primary.WorkArea.Width();
    case SM_CYFULLSCREEN:
      // The work area less one caption; a work area 1024 high gives 1005.
      return primary.WorkArea.Height() - GetSystemMetrics(SM_CYCAPTION);
    case SM_CXMAXIMIZED:
      // The work area plus both borders; a work area 1280 wide gives 1288.
      return primary.WorkArea.Width() + frame;
    case SM_CYMAXIMIZED:
      return primary.WorkArea.Height() + frame;
    case SM_CXMAXTRACK:
      // The union of all monitors plus both borders; this is the default maximum size for sizing a
      // top-level window.
      return all.Width() + frame;
    case SM_CYMAXTRACK:
      return all.Height() + frame;
    case SM_CXVIRTUALSCREEN:
      return all.Width();
    case SM_CYVIRTUALSCREEN:
      return all.Height();
    case SM_CMONITORS:
      return static_cast<int>(monitors.size());
    default:
      return 0;
  }
}

}  // namespace

int GetSystemMetrics(int index) {
  for (const auto& [metric, value] : kFixedMetrics)
    if (metric == index) return value;
  return DisplayMetric(index);
}

}  // namespace vcl
