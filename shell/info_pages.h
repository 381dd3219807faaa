#pragma once
// The top row's information pages: welcome, reviews, ordering and contact. (The overview and
// the quick find tree have files of their own.)

#include <functional>

#include "platform/ui/form.h"

namespace zkt {
class TZKTRichScrollBox;
class TZKTRichStorage;
class TZKTSimpleLabel;
}  // namespace zkt

class TfrmZKTNimbletec_Welcome : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTNimbletec_Welcome)
  explicit TfrmZKTNimbletec_Welcome(vcl::TComponent* owner);
};

class TfrmZKTNimbletec_OtherSay : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTNimbletec_OtherSay)
  explicit TfrmZKTNimbletec_OtherSay(vcl::TComponent* owner);
};

class TfrmZKTNimbletec_Contact : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTNimbletec_Contact)
  explicit TfrmZKTNimbletec_Contact(vcl::TComponent* owner);
};

class TfrmZKTNimbletec_Order : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTNimbletec_Order)
  explicit TfrmZKTNimbletec_Order(vcl::TComponent* owner);

  zkt::TZKTRichScrollBox* orderinfo = nullptr;
  zkt::TZKTSimpleLabel* status = nullptr;

  // Switches between the two stored documents.
  void orderinfoClick(vcl::TObject* sender);
  void orderinfoURLClick(vcl::TObject* sender, const vcl::String& urlText,
                         vcl::TMouseButton button);
  // Writes the order form into the user's data folder (unless it is there already) and opens
  // it; a failed write is shown in status.
  void btnOrderFormClick(vcl::TObject* sender);

  // Where the order form goes; the program's own folder is read-only once installed.
  static vcl::String OrderFormFolder();
  // Replaces the folder and the opener, for tests.
  std::function<vcl::String()> Folder = &OrderFormFolder;
  std::function<bool(const vcl::String&)> Open;

 protected:
  void Loaded() override;
};

// Writes bytes as folder/fileName unless such a file exists. Answers the path; raises
// vcl::EFCreateError when the file cannot be written.
vcl::String WriteOrderForm(const vcl::String& folder, const vcl::String& fileName,
                           std::span<const uint8_t> bytes);
