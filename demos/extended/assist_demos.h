#pragma once
// Live demos of the form tab control and the assistant from the extended section.

#include <initializer_list>

#include "platform/ui/form.h"

namespace zkt {
class TZKTAssist;
class TZKTFormTabControl;
}  // namespace zkt

// A document the form tab control hosts: its lines, a field and button that rename it, and a
// button that closes it.
class TfrmTabDocument : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTabDocument)
  TfrmTabDocument(vcl::TComponent* owner, const vcl::String& caption,
                  std::initializer_list<const char16_t*> lines, vcl::TColor color);
};

class TfrmTZKTFormTabControl : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormTabControl)
  explicit TfrmTZKTFormTabControl(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTFormTabControl* demo = nullptr;

  void closableChange(vcl::TObject* sender);
  void positionChange(vcl::TObject* sender, int index);
  void styleChange(vcl::TObject* sender, int index);
  void addClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  // Hosts the document and wires its buttons.
  void Open(TfrmTabDocument* document, bool display);
  void Report(const vcl::String& text);
  int opened_ = 0;
};

class TfrmTZKTAssist : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTAssist)
  explicit TfrmTZKTAssist(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTAssist* demo = nullptr;

  void skipLayoutChange(vcl::TObject* sender);
  void showHelpChange(vcl::TObject* sender);
  void restartClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Report(const vcl::String& text);
  // The album as chosen so far, for the last page and the report.
  vcl::String Album() const;
};
