#pragma once
// The container control's demo: the program's shared lists as the control fills them, the
// marker by which a control names a shared picture list, and the form data the control writes.

#include <vector>

#include "platform/ui/form.h"

namespace zkt {
class TZKTContainerCtrl;
class TZKTLImage;
class TZKTListBox;
class TZKTListItem;
class TZKTRadioGroup;
class TZKTSimpleLabel;
}  // namespace zkt

// One binary property the container control writes into its form data.
struct TStoredListProperty {
  vcl::String Name;
  bool Stored = false;
  int64_t Bytes = 0;
};
// What the component's DefineProperties offers to a writer, in its order, with the bytes each
// takes in the component's written form, and the size of that whole binary form.
struct TWrittenListProperties {
  std::vector<TStoredListProperty> Properties;
  int64_t FormBytes = 0;
};
TWrittenListProperties WrittenListProperties(vcl::TComponent& component);

class TfrmContainerCtrls : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmContainerCtrls)
  explicit TfrmContainerCtrls(vcl::TComponent* owner);
  ~TfrmContainerCtrls() override;

  zkt::TZKTContainerCtrl* global = nullptr;
  zkt::TZKTRadioGroup* kind = nullptr;
  zkt::TZKTListBox* entries = nullptr;
  zkt::TZKTLImage* picture = nullptr;
  zkt::TZKTListBox* stored = nullptr;

  void kindChange(vcl::TObject* sender, int index);
  void entriesSelect(vcl::TObject* sender);
  void btnWriteClick(vcl::TObject* sender);
  void addWaveChange(vcl::TObject* sender);

  // The tone this page put into the shared wave list, while it is there.
  zkt::TZKTListItem* AddedWave() const { return added_wave_; }

 protected:
  void Loaded() override;

 private:
  void ShowEntries();
  void DescribeEntry(int index);
  void Label(const char16_t* name, const vcl::String& text);
  void RemoveAddedWave();
  // Fills the showcase with the shared lists' entries side by side.
  void ShowSharedLists();
  // How many entries each shared list holds, in the showcase.
  void ShowCounts();

  zkt::TZKTListItem* added_wave_ = nullptr;
  zkt::TZKTSimpleLabel* counts_ = nullptr;
};
