// The insert-object kind of the form-embedded dialogs.

#include "dialogs/zkt_form_insert_object_dialog.h"

#include <algorithm>

#include "platform/base/published.h"

namespace zkt {

// Registers the class with TZKTFormOLEDialog as its base.
VCL_IMPLEMENT_CLASS(TZKTFormInsertObjectDialog, TZKTFormOLEDialog)

VCL_PUBLISH(TZKTFormInsertObjectDialog, p) {
  using D = TZKTFormInsertObjectDialog;
  // These defaults match the initial values of the fields in the class.
  p.SetOf(u"Options", &D::Options, &D::SetOptions)
      .Default(TZKTInsertObjectOptions{iofShowHelp, iofVerifyServerExists, iofShowInsertControl});
  p.Enum(u"Selected", &D::Selected, &D::SetSelected).Default(iosCreateNew);
}

namespace {

// Indexed by position in TZKTInsertObjectOption: iofShowHelp (0) gives IOF_SHOWHELP and
// iofShowInsertControl (10) gives IOF_SHOWINSERTCONTROL.
constexpr uint32_t kOptionFlags[] = {
    IOF_SHOWHELP,        IOF_CHECKLINK,          IOF_CHECKDISPLAYASICON,
    IOF_CREATENEWOBJECT, IOF_CREATEFILEOBJECT,   IOF_CREATELINKOBJECT,
    IOF_DISABLELINK,     IOF_VERIFYSERVERSEXIST, IOF_DISABLEDISPLAYASICON,
    IOF_HIDECHANGEICON,  IOF_SHOWINSERTCONTROL};

}  // namespace

// Example: {iofShowHelp, iofVerifyServerExists} gives IOF_SHOWHELP | IOF_VERIFYSERVERSEXIST; an
// empty set gives 0.
uint32_t InsertObjectOptionFlags(TZKTInsertObjectOptions options) {
  uint32_t flags = 0;
  for (size_t i = 0; i < std::size(kOptionFlags); ++i)
    if (options.Contains(static_cast<TZKTInsertObjectOption>(i))) flags |= kOptionFlags[i];
  return flags;
}

TZKTFormInsertObjectDialog::TZKTFormInsertObjectDialog(vcl::TComponent* owner)
    : TZKTFormOLEDialog(owner) {
  SetDesignSize(440, 244);
  SetBounds(0, 0, 440, 244);
}

bool TZKTFormInsertObjectDialog::Execute() {
  if (Running()) return false;
  TakeHostForm();
  // Kept in a local so the pointer from c_str stays valid for the whole call.
  const vcl::String caption = HostCaption();
  OLEUIINSERTOBJECTW info;
  // The selected kind picks the radio button the dialog starts on.
  info.dwFlags = selected_ == iosCreateNew        ? IOF_SELECTCREATENEW
                 : selected_ == iosCreateFromFile ? IOF_SELECTCREATEFROMFILE
                                                  : IOF_SELECTCREATECONTROL;
  info.dwFlags |= InsertObjectOptionFlags(options_);
  info.hWndOwner = MainWindow();
  info.lpfnHook = &TZKTFormCommonDialog::GenericHook;
  info.lpszCaption = caption.c_str();
  info.lpszFile = fileName_;
  info.cchFile = 260;
  // Null entries are removed from the stored list itself, and the rest are copied into one
  // contiguous array. An empty list passes a count of 0 and a null pointer.
  excludeList_.erase(std::remove(excludeList_.begin(), excludeList_.end(), nullptr),
                     excludeList_.end());
  std::vector<CLSID> excluded;
  for (const CLSID* clsid : excludeList_) excluded.push_back(*clsid);
  info.cClsidExclude = static_cast<uint32_t>(excluded.size());
  info.lpClsidExclude = excluded.empty() ? nullptr : excluded.data();
  info.clsid = clsid_;
  info.iid = iid_;
  info.oleRender = oleRender_;
  info.lpFormatEtc = &formatEtc_;
  info.lpIOleClientSite = clientSite_;
  info.lpIStorage = storage_;
  info.ppvObj = &object_;
  const auto alive = Watch();
  unsigned result = OLEUI_FALSE;
  RunModal([&] {
    result = OleUIInsertObjectW(&info);
    return result == OLEUI_OK;
  });
  // If the component was freed during the run, nothing more is read or stored.
  if (!alive) return false;
  // The code, the metafile and sc are stored for every outcome, including cancel and failure.
  SetErrorCode(static_cast<int>(result));
  if (info.hMetaPict) metafile_.Assign(info.hMetaPict.get());
  sc_ = info.sc;
  if (result == OLEUI_OK) {
    clsid_ = info.clsid;
    fileName_ = vcl::String(info.lpszFile.c_str());
    // The from-file flag is checked first, then control; with neither set, the kind is create-new.
    selected_ = info.dwFlags & IOF_SELECTCREATEFROMFILE  ? iosCreateFromFile
                : info.dwFlags & IOF_SELECTCREATECONTROL ? iosCreateControl
                                                         : iosCreateNew;
    // Only the two check options are replaced, by the state the dialog returned; the other options
    // stay as they were.
    options_ -= TZKTInsertObjectOptions{iofCheckLink, iofCheckDisplayAsIcon};
    if (info.dwFlags & IOF_CHECKLINK) options_ << iofCheckLink;
    if (info.dwFlags & IOF_CHECKDISPLAYASICON) options_ << iofCheckDisplayAsIcon;
  }
  // The result is read back through the stored code, so it matches ErrorCode().
  return ErrorCode() == static_cast<int>(OLEUI_OK);
}

// The base's text comes first; only codes the base leaves empty reach the codes of this dialog.
vcl::String TZKTFormInsertObjectDialog::ErrorCodeAsStr() const {
  vcl::String text = TZKTFormOLEDialog::ErrorCodeAsStr();
  if (!text.empty()) return text;
  switch (ErrorCode()) {
    case 116:
      return u"The lpszFile value is invalid or user has insufficient write access permissions.";
    case 119:
      return u"The lpFormatEtc value is invalid. This member identifies the desired format.";
    case 120:
      return u"The ppvOjb value is invalid.";
    case 121:
      return u"The lpIOleClientSite value is invalid.";
    case 122:
      return u"The lpIStorage value is invalid.";
    case 123:
      return u"The sc member of lpIO has additional error information.";
    case 124:
      return u"The lpClsidExclude value is invalid.";
    case 125:
      return u"The cchFile or lpszFile value is invalid.";
    default:
      return {};
  }
}

}  // namespace zkt
