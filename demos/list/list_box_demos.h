#pragma once
// Live demos of the extended list boxes. The picture list shows a program's commands and
// messages with their icons; the check list packs a trip's bag with checks, grayed lines and
// lines that cannot be changed; the extended list box shows its bevelled focus, a line height
// that follows the font, lines over a gradient and a virtual list of many lines.

#include "platform/ui/form.h"

namespace vcl {
class TCustomImageList;
}

namespace panoshow {
// Registers the list boxes the pages' form files name.
void RegisterListBoxDemoClasses();
}  // namespace panoshow

namespace zkt {
class TZKTCheckListBox;
class TZKTExtListBox;
class TZKTImageListBox;
}  // namespace zkt

class TfrmTZKTImageListBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTImageListBox)
  explicit TfrmTZKTImageListBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTImageListBox* demo = nullptr;
  void demoClick(vcl::TObject* sender);
  void sizeChange(vcl::TObject* sender, int index);
  void picturesChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowLooks();
  vcl::TCustomImageList* Icons(int size);
  vcl::TCustomImageList* icons_[3] = {};
};

class TfrmTZKTCheckListBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTCheckListBox)
  explicit TfrmTZKTCheckListBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCheckListBox* demo = nullptr;
  void demoClickCheck(vcl::TObject* sender);
  void allowGrayedChange(vcl::TObject* sender);
  void checkOnClickChange(vcl::TObject* sender);
  void flatChange(vcl::TObject* sender);
  void btnCheckAllClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowLooks();
  void ShowCount();
};

class TfrmTZKTExtListBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTExtListBox)
  explicit TfrmTZKTExtListBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTExtListBox* demo = nullptr;
  void demoClick(vcl::TObject* sender);
  void beveledChange(vcl::TObject* sender);
  void autoHeightChange(vcl::TObject* sender);
  void transparentChange(vcl::TObject* sender);
  void linesChange(vcl::TObject* sender, int index);
  void fontChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;

 private:
  void ShowLooks();
};
