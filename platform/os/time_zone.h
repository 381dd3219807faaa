#pragma once
// The local time zone as the process sees it (following TZ).

namespace vcl {

// Minutes east of UTC of the local zone's standard time, daylight saving not applied:
// 330 for India, -210 for Newfoundland, 0 for UTC.
int LocalStandardOffsetMinutes();

}  // namespace vcl
