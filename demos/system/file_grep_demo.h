#pragma once
// Live demo of the file grep: its showcase runs four searches over a small sample folder the
// page writes once in a run (names, a word in any case, hidden files with their attributes, UTF-16
// text), the live part searches any folder, inside Grep or on a thread, lists the hits in columns
// and can cancel a search while it runs.

#include "platform/ui/form.h"

namespace zkt {
class TZKTFileGrep;
class TZKTListBox;
}  // namespace zkt

class TfrmTZKTFileGrep : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFileGrep)
  explicit TfrmTZKTFileGrep(vcl::TComponent* owner);
  // The grep goes first, so a search still running delivers nothing to the page's controls.
  ~TfrmTZKTFileGrep() override;
  zkt::TZKTFileGrep* grep = nullptr;
  zkt::TZKTListBox* results = nullptr;

  void btnSearchClick(vcl::TObject* sender);
  void btnCancelClick(vcl::TObject* sender);
  void grepDirChange(vcl::TObject* sender, const vcl::String& name);
  void grepFound(vcl::TObject* sender, const vcl::String& found);
  void grepErrorOpenFile(vcl::TObject* sender, const vcl::String& name);
  void grepFinished(vcl::TObject* sender);
  void grepCancel(vcl::TObject* sender);
  void grepEnd(vcl::TObject* sender);

  // The sample folder the page wrote, ending in "/"; empty when none could be made.
  const vcl::String& SampleFolder() const { return sample_; }

 protected:
  void Loaded() override;

 private:
  void ShowLooks();
  // Searches with the live part's settings.
  void Search(bool threaded);
  void SetStatus(const vcl::String& text);
  void ShowSearching(bool searching);

  vcl::String sample_;
  int found_ = 0;
  int unreadable_ = 0;
};
