// The base of the change-icon and insert-object kinds.

#include "dialogs/zkt_form_ole_dialog.h"

#include "platform/base/published.h"
#include "platform/ui/application.h"

namespace zkt {

// Registers the class with TZKTFormCommonDialog as its base; it publishes no properties of its
// own.
VCL_IMPLEMENT_CLASS(TZKTFormOLEDialog, TZKTFormCommonDialog)
VCL_PUBLISH(TZKTFormOLEDialog, p) {}

// Covers the result codes shared by every dialog of this kind. Any other code gives an empty
// string, which lets a derived class add its own codes.
vcl::String TZKTFormOLEDialog::ErrorCodeAsStr() const {
  switch (errorCode_) {
    case 0:
      return u"Unknown failure.";
    case 1:
      return u"The user pressed the OK button.";
    case 2:
      return u"The user pressed the Cancel button.";
    case 100:
      return u"A call to the standard IMalloc allocator failed.";
    case 101:
      return u"The Pointer to an OLEUIXXX structure passed into the function was NULL.";
    case 102:
      return u"Insufficient permissions for read or write access to an OLEUIXXX structure.";
    case 103:
      return u"The cbstruct value is incorrect.";
    case 104:
      return u"The hWndOwner value is invalid.";
    case 105:
      return u"The lpszCaption value is invalid.";
    case 106:
      return u"The lpfnHook value is invalid.";
    case 107:
      return u"The hInstance value is invalid.";
    case 108:
      return u"The lpszTemplate value is invalid.";
    case 109:
      return u"The hResource value is invalid.";
    case 110:
      return u"Unable to find the dialog template.";
    case 111:
      return u"Unable to load the dialog template.";
    case 112:
      return u"Dialog initialization failed.";
    case 113:
      return u"A call to LocalAlloc or the standard IMalloc allocator failed.";
    case 114:
      return u"A call to GlobalAlloc or the standard IMalloc allocator failed.";
    case 115:
      return u"Unable to LoadString localized resources from the library.";
    default:
      return {};
  }
}

// The base call can free the component, so it is centred only if it is still alive and its dialog
// exists.
void TZKTFormOLEDialog::EmbedForm() {
  const auto alive = Watch();
  TZKTFormCommonDialog::EmbedForm();
  if (alive && DialogHandle()) Centre(DialogHandle());
}

// Pins the component to its design size at the origin.
void TZKTFormOLEDialog::EnforceDesignSize() {
  SetBounds(0, 0, DesignWidth(), DesignHeight());
}

// Empty when there is no host form.
vcl::String TZKTFormOLEDialog::HostCaption() const {
  return HostForm() ? HostForm()->Caption() : vcl::String();
}

// 0 when there is no application or no main form, leaving the dialog without an owner.
vcl::HWND TZKTFormOLEDialog::MainWindow() const {
  return vcl::Application && vcl::Application->MainForm() ? vcl::Application->MainForm()->Handle()
                                                          : 0;
}

}  // namespace zkt
