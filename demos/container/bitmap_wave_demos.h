#pragma once
// Live demos of two of the pack's lists kept inside a form: a bitmap list of pictures drawn
// in code with a viewer, and a wave list of tones made in code, listed and described.

#include <memory>
#include <vector>

#include "demos/container/demo_pictures.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKTBitmapList;
class TZKTBitmapListItem;
class TZKTCheckBox;
class TZKTLImage;
class TZKTListBox;
class TZKTRadioGroup;
class TZKTWaveList;
class TZKTWaveListItem;
}  // namespace zkt

class TfrmTZKTBitmapList : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTBitmapList)
  explicit TfrmTZKTBitmapList(vcl::TComponent* owner);

  zkt::TZKTBitmapList* bitmaps = nullptr;
  zkt::TZKTListBox* entries = nullptr;
  zkt::TZKTLImage* viewer = nullptr;
  zkt::TZKTRadioGroup* format = nullptr;
  zkt::TZKTCheckBox* compressed = nullptr;

  void entriesSelect(vcl::TObject* sender);
  void btnFirstClick(vcl::TObject* sender);
  void btnPriorClick(vcl::TObject* sender);
  void btnNextClick(vcl::TObject* sender);
  void btnLastClick(vcl::TObject* sender);
  void placingChange(vcl::TObject* sender, int index);
  void backdropChange(vcl::TObject* sender);
  void formatChange(vcl::TObject* sender, int index);
  void compressedChange(vcl::TObject* sender);

  // The entry shown; -1 while the list is empty.
  int Shown() const { return shown_; }
  void ShowEntry(int index);

 protected:
  void Loaded() override;

 private:
  zkt::TZKTBitmapListItem* ShownItem() const;
  // Stores the shown item as its settings say and reads it back, so the viewer shows the
  // picture as it comes out of the form.
  void StoreShownItem();
  void Describe();

  std::vector<panoshow::TDemoPicture> originals_;
  int shown_ = -1;
  // Set while the page itself moves the controls to the shown item's settings.
  bool showing_ = false;
};

class TfrmTZKTWaveList : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTWaveList)
  explicit TfrmTZKTWaveList(vcl::TComponent* owner);

  zkt::TZKTWaveList* waves = nullptr;
  zkt::TZKTBitmapList* traces = nullptr;
  zkt::TZKTListBox* sounds = nullptr;
  zkt::TZKTLImage* trace = nullptr;
  zkt::TZKTRadioGroup* shape = nullptr;
  zkt::TZKTCheckBox* compressed = nullptr;

  void soundsSelect(vcl::TObject* sender);
  void btnAddClick(vcl::TObject* sender);
  void btnRemoveClick(vcl::TObject* sender);
  void btnUpClick(vcl::TObject* sender);
  void btnDownClick(vcl::TObject* sender);
  void compressedChange(vcl::TObject* sender);

  // The sound chosen; -1 while the list is empty.
  int Chosen() const;

 protected:
  void Loaded() override;

 private:
  // Lists every sound again and chooses index (kept within the list).
  void ShowSounds(int index);
  void Describe();
  void DrawTrace(const zkt::TZKTWaveListItem* item);
  void MoveChosen(int by);

  int tones_added_ = 0;
  bool showing_ = false;
};
