#pragma once
// One bar item's demo alone in a window of its own (--run), and the form files --show opens by
// path.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/application.h"

namespace panoshow {

// Shows the demo of bar item (section, index) in a window of its own and runs the loop until
// the user closes it or, with autoquitMs of 0 or more, until that many milliseconds have
// passed. Answers the exit status: 0, or 1 when the demo raised an error (each one is written
// to stderr). Makes the catalog data modules the demos read when they are not there yet.
// atEnd, when given, runs once the loop has ended, while the demo still shows.
int RunDemo(vcl::TApplication& application, int section, int index, int autoquitMs,
            const std::function<void()>& atEnd = {});

// The bytes of a form file, checked to hold a form of a class Panoshow can make; raises
// std::invalid_argument with a message naming the file when it cannot be read or holds none.
std::vector<uint8_t> ReadFormFile(const std::string& path);
// Makes and completes the form stored in formFile (as read by ReadFormFile), owned by owner.
vcl::TCustomForm* CreateFormFromFile(std::span<const uint8_t> formFile, vcl::TComponent* owner);

}  // namespace panoshow
