#pragma once
// Live demo of the object storage: a few settings of a page kept in a file of the page's own,
// as text or binary, and put back; the showcase shows what the file holds and what the last
// load skipped.

#include <string>

#include "platform/ui/form.h"

namespace zkt {
class TZKTObjectStorage;
class TZKTSimpleLabel;
}  // namespace zkt

namespace panoshow {
// The pack's classes the form file of this page names.
void RegisterObjectStorageDemoClasses();
}  // namespace panoshow

class TfrmTZKTObjectStorage : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTObjectStorage)
  explicit TfrmTZKTObjectStorage(vcl::TComponent* owner) : vcl::TForm(owner) {}
  ~TfrmTZKTObjectStorage() override;

  // Loads what it lists of the file.
  zkt::TZKTObjectStorage* demo = nullptr;
  // Saves a little more than demo lists: the sounds box and the note's place.
  zkt::TZKTObjectStorage* writer = nullptr;

  void formatChange(vcl::TObject* sender, int index);
  void saveClick(vcl::TObject* sender);
  void loadClick(vcl::TObject* sender);
  void scrambleClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowFile();
  void Say(const vcl::String& text);

  zkt::TZKTSimpleLabel* held_ = nullptr;
  zkt::TZKTSimpleLabel* skipped_ = nullptr;
  // The page's own file, in a private folder removed with the page.
  std::string folder_;
};
