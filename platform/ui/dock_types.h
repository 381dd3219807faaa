#pragma once
// What a dock site hears while a control is dragged over it and dropped on it; the drag, its
// outline and the float window are in docking.h.

#include <functional>

namespace vcl {

class TObject;
class TDragDockObject;

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// Asked as a dock drag enters, moves over and leaves the site, at the pointer in the site's
// client coordinates. accept comes in true; false refuses the drop here.
using TDockOverEvent = std::function<void(TObject* sender, TDragDockObject* source, int x, int y,
                                          TDragState state, bool& accept)>;
// The control of the drag has just been docked on the site.
using TDockDropEvent = std::function<void(TObject* sender, TDragDockObject* source, int x, int y)>;

}  // namespace vcl
