#pragma once
// The control that holds the mouse capture. A graphic control captures through its parent's
// window; the parent hands it the mouse messages while it holds the capture.

namespace vcl {

class TControl;

TControl* GetCaptureControl();
// nullptr releases the capture.
void SetCaptureControl(TControl* control);

}  // namespace vcl
