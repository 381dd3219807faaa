#pragma once
// From the program's entry to its running loop: the splash shows while the loop runs for two
// seconds, then the catalog data modules and the main window are made, in that order, because
// the main window's stored form refers to both; the splash goes before the loop takes over.

#include "platform/ui/application.h"

namespace panoshow {

constexpr uint32_t kSplashMilliseconds = 2000;

// Answers the main window, shown. The data modules and the main window belong to the
// application.
vcl::TCustomForm& StartPanoshow(vcl::TApplication& application);
// Shows a bar item (section and index) or, without one, the top-row page with pageTag, the way
// a click would; -1 leaves the welcome page.
void GoToStartPoint(vcl::TCustomForm& mainWindow, int showSection, int showIndex, int pageTag);

}  // namespace panoshow
