#pragma once
// The insert-object kind of the form-embedded dialogs: the pack's insert-object dialog with the
// host form laid behind its controls. The object kinds are the desktop's applications; the
// linking fields pass through unused.

#include <vector>

#include "dialogs/zkt_form_ole_dialog.h"
#include "platform/base/enum_info.h"

namespace zkt {

enum TZKTInsertObjectOption {
  iofShowHelp,
  iofCheckLink,
  iofCheckDisplayAsIcon,
  iofCreateNewObject,
  iofCreateFileObject,
  iofCreateLinkObject,
  iofDisableLink,
  iofVerifyServerExists,
  iofDisableDisplayAsIcon,
  iofHideChangeIcon,
  iofShowInsertControl
};
VCL_ENUM_IDENTS(TZKTInsertObjectOption, iofShowHelp, iofCheckLink, iofCheckDisplayAsIcon,
                iofCreateNewObject, iofCreateFileObject, iofCreateLinkObject, iofDisableLink,
                iofVerifyServerExists, iofDisableDisplayAsIcon, iofHideChangeIcon,
                iofShowInsertControl)
using TZKTInsertObjectOptions = vcl::Set<TZKTInsertObjectOption>;

enum TZKTIOSelectedOption { iosCreateNew, iosCreateFromFile, iosCreateControl };
VCL_ENUM_IDENTS(TZKTIOSelectedOption, iosCreateNew, iosCreateFromFile, iosCreateControl)

// The IOF_ flags of the options.
uint32_t InsertObjectOptionFlags(TZKTInsertObjectOptions options);

class TZKTFormInsertObjectDialog : public TZKTFormOLEDialog {
  VCL_DECLARE_CLASS(TZKTFormInsertObjectDialog)

  explicit TZKTFormInsertObjectDialog(vcl::TComponent* owner);

  // True when the result code is 1 (OK); false also while its own dialog runs.
  bool Execute() override;
  vcl::String ErrorCodeAsStr() const override;

  TZKTInsertObjectOptions Options() const { return options_; }
  void SetOptions(TZKTInsertObjectOptions value) { options_ = value; }
  TZKTIOSelectedOption Selected() const { return selected_; }
  void SetSelected(TZKTIOSelectedOption value) { selected_ = value; }
  const CLSID& ClsID() const { return clsid_; }
  void SetClsID(const CLSID& value) { clsid_ = value; }
  const vcl::String& FileName() const { return fileName_; }
  void SetFileName(const vcl::String& value) { fileName_ = value; }
  // The kinds left out of the list; empty entries are dropped before a run.
  std::vector<const CLSID*>& ExcludeList() { return excludeList_; }
  const IID& Iid() const { return iid_; }
  void SetIid(const IID& value) { iid_ = value; }
  uint32_t OleRender() const { return oleRender_; }
  void SetOleRender(uint32_t value) { oleRender_ = value; }
  FORMATETC& FormatEtc() { return formatEtc_; }
  void* IOLEClientSite() const { return clientSite_; }
  void SetIOLEClientSite(void* value) { clientSite_ = value; }
  void* IStorage() const { return storage_; }
  void SetIStorage(void* value) { storage_ = value; }
  void* PObject() const { return object_; }
  void SetPObject(void* value) { object_ = value; }
  int32_t SC() const { return sc_; }
  vcl::TPicture& Metafile() { return metafile_; }

 private:
  TZKTInsertObjectOptions options_{iofShowHelp, iofVerifyServerExists, iofShowInsertControl};
  TZKTIOSelectedOption selected_ = iosCreateNew;
  CLSID clsid_;
  vcl::String fileName_;
  std::vector<const CLSID*> excludeList_;
  IID iid_;
  uint32_t oleRender_ = 0;
  FORMATETC formatEtc_;
  void* clientSite_ = nullptr;
  void* storage_ = nullptr;
  void* object_ = nullptr;
  int32_t sc_ = 0;
  vcl::TPicture metafile_;
};

}  // namespace zkt
