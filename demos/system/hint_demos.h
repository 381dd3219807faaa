#pragma once
// Live demos of the hint components: the bevelled application hint and the shaped hint take
// over the tooltips of the controls to hover while their demo is shown; the message hint shows
// balloons next to pretend form fields on a button press. Their layouts are the form files
// beside this one.

#include "platform/ui/form.h"

namespace zkt {
class TZKTHint;
class TZKTMessageHint;
class TZKTShapeHint;
}  // namespace zkt

class TfrmTZKTHint : public vcl::TForm {
 public:
  static constexpr int kSamples = 5;
  VCL_DECLARE_CLASS(TfrmTZKTHint)
  explicit TfrmTZKTHint(vcl::TComponent* owner);
  zkt::TZKTHint* hint = nullptr;

  void balloonChange(vcl::TObject* sender);
  void decorChange(vcl::TObject* sender);
  void colourChange(vcl::TObject* sender, int index);
  void bevelChange(vcl::TObject* sender, int index);
  void textChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;

 private:
  // Still samples of the component's windows in the showcase.
  void ShowLooks();

  // The hint components that paint the samples.
  zkt::TZKTHint* samples_[kSamples] = {};
};

class TfrmTZKTShapeHint : public vcl::TForm {
 public:
  static constexpr int kSamples = 6;
  VCL_DECLARE_CLASS(TfrmTZKTShapeHint)
  explicit TfrmTZKTShapeHint(vcl::TComponent* owner);
  zkt::TZKTShapeHint* hint = nullptr;

  void styleChange(vcl::TObject* sender, int index);
  void positionChange(vcl::TObject* sender, int index);
  void colourChange(vcl::TObject* sender, int index);
  // Title, icon and right-angled nose, from their check boxes.
  void optionsChange(vcl::TObject* sender);
  void gradientChange(vcl::TObject* sender);
  void shadowChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  // Still samples of the component's windows in the showcase.
  void ShowLooks();

  // The hint components that paint the samples.
  zkt::TZKTShapeHint* samples_[kSamples] = {};
};

class TfrmTZKTMessageHint : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTMessageHint)
  explicit TfrmTZKTMessageHint(vcl::TComponent* owner);
  zkt::TZKTMessageHint* hint = nullptr;
  static constexpr int kFields = 3;

  // One message at the next field, or with several allowed, one at every field.
  void btnCheckClick(vcl::TObject* sender);
  void btnHideClick(vcl::TObject* sender);
  void severalChange(vcl::TObject* sender);
  void holdChange(vcl::TObject* sender);
  void styleChange(vcl::TObject* sender, int index);
  void positionChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;

 private:
  // Still samples of the component's windows in the showcase.
  void ShowLooks();
  // Shows the message of field n (1 to kFields), its own hint, in the chosen icon.
  void ShowFieldMessage(int n);

  int next_field_ = 1;
};
