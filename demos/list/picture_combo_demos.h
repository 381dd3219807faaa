#pragma once
// Live demos of the picture combos: the image combo with a program's message and command icons,
// the colour combo with its styles and custom colours of the page's own, the font combo with
// its filters and recent fonts, and the font size combo linked to a font combo with a sample
// text that follows both.

#include <map>

#include "platform/ui/form.h"

namespace vcl {
class TCustomImageList;
}
namespace zkt {
class TZKTColorComboBox;
class TZKTFontComboBox;
class TZKTFontSizeComboBox;
class TZKTImageComboBox;
}  // namespace zkt

class TfrmTZKTImageComboBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTImageComboBox)
  explicit TfrmTZKTImageComboBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTImageComboBox* demo = nullptr;
  void demoChange(vcl::TObject* sender);
  void styleChange(vcl::TObject* sender, int index);
  void sizeChange(vcl::TObject* sender, int index);
  void picturesChange(vcl::TObject* sender);

  // The message icons at size x size pixels, made once for the page.
  vcl::TCustomImageList* MessageIcons(int size);

 protected:
  void Loaded() override;

 private:
  std::map<int, vcl::TCustomImageList*> icons_;
  int size_ = 16;
};

class TfrmTZKTColorComboBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTColorComboBox)
  explicit TfrmTZKTColorComboBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTColorComboBox* demo = nullptr;
  void demoChange(vcl::TObject* sender);
  void styleChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  // The page's own colour for the "Custom…" line: the next of its tints.
  void PickCustom(vcl::TColor& color, bool& accepted);
  int next_tint_ = 0;
};

class TfrmTZKTFontComboBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFontComboBox)
  explicit TfrmTZKTFontComboBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTFontComboBox* demo = nullptr;
  void demoFontChange(vcl::TObject* sender);
  void optionChange(vcl::TObject* sender);
  void recentChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;

 private:
  void ShowFont();
};

class TfrmTZKTFontSizeComboBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFontSizeComboBox)
  explicit TfrmTZKTFontSizeComboBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTFontComboBox* fonts = nullptr;
  zkt::TZKTFontSizeComboBox* demo = nullptr;
  void fontsFontChange(vcl::TObject* sender);
  void demoSizeChange(vcl::TObject* sender);
  void demoError(vcl::TObject* sender, const vcl::String& message);

 protected:
  void Loaded() override;

 private:
  void ShowSample();
};
