#pragma once
// Live demo of the most-recently-used list: its showcase shows one program's recent files as
// the menu shows them at each length and display; the live part keeps a list in a private
// temporary folder and shows it in a File menu, a tool button's and a speed button's
// drop-downs, with its entries and their stored text beside them.

#include <vector>

#include "demos/system/timer_ini_demos.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKTListBox;
class TZKTMRUList;
}  // namespace zkt

class TfrmTZKTMRUList : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTMRUList)
  explicit TfrmTZKTMRUList(vcl::TComponent* owner);
  // Both let the list go without saving (the list would save itself as the page closes): each
  // change was saved as it came, and the folder goes.
  ~TfrmTZKTMRUList() override;
  void BeforeDestruction() override;
  zkt::TZKTMRUList* mru = nullptr;
  zkt::TZKTListBox* entries = nullptr;
  zkt::TZKTListBox* stored = nullptr;

  void mruClick(vcl::TObject* sender, const vcl::String& value, bool& remove);
  void mruChange(vcl::TObject* sender);
  void btnUseClick(vcl::TObject* sender);
  void btnRemoveClick(vcl::TObject* sender);
  void styleChange(vcl::TObject* sender, int index);
  void displayChange(vcl::TObject* sender, int index);
  void maxLengthChange(vcl::TObject* sender, int index);
  void maxEntriesChange(vcl::TObject* sender, int index);
  void optionChange(vcl::TObject* sender);

  // The settings file the list reads at the start and writes after each change.
  std::string SettingsFile() const;

 protected:
  void Loaded() override;

 private:
  void WriteSampleSettings();
  void ShowEntries();
  void ShowLooks();
  std::vector<vcl::String> Entries() const;

  TScratchFolder folder_{"zkt-mru-demo"};
  bool ready_ = false;
  // The entries as the settings file holds them.
  std::vector<vcl::String> saved_;
};
