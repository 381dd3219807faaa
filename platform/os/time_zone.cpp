#include "platform/os/time_zone.h"

#include <ctime>

namespace vcl {

int LocalStandardOffsetMinutes() {
  tzset();
  // timezone counts seconds west of UTC for standard time.
  return static_cast<int>(-timezone / 60);
}

}  // namespace vcl
