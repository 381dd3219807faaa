#pragma once
// Registers every form Panoshow creates by class name: the control center's pages, the visual
// examples and the demo forms (real ones and the placeholder standing in for the rest).

#include <string>

namespace panoshow {

// Safe to call more than once.
void RegisterPanoshowForms();
// Whether a demo form class of that name is built (not the placeholder).
bool IsBuiltDemo(const std::string& formClass);

}  // namespace panoshow
