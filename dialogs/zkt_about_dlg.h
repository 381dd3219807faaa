#pragma once
// The about box: the program's name, version and copyright beside its picture, the credits
// (scrolling when they are longer than their box) and a link the desktop opens.

#include <memory>

#include "dialogs/zkt_button_dialog.h"

namespace vcl {
class TPicture;
class TStringList;
class TStrings;
}  // namespace vcl

namespace zkt {

class TZKTAboutDlg : public TZKTButtonDialog {
  VCL_DECLARE_CLASS(TZKTAboutDlg)
  explicit TZKTAboutDlg(TComponent* owner);
  ~TZKTAboutDlg() override;

  const String& ProgramName() const { return program_name_; }
  void SetProgramName(const String& value) { program_name_ = value; }
  // Empty: the program's own version information shows.
  const String& Version() const { return version_; }
  void SetVersion(const String& value) { version_ = value; }
  const String& Copyright() const { return copyright_; }
  void SetCopyright(const String& value) { copyright_ = value; }
  vcl::TStrings* Credits() const;
  void SetCredits(const vcl::TStrings* value);
  vcl::TPicture* Picture() const { return picture_.get(); }
  void SetPicture(const vcl::TPicture* value);
  // Opened by the desktop when the user clicks it.
  const String& Link() const { return link_; }
  void SetLink(const String& value) { link_ = value; }

  // The version line shown: Version, else the program's own, else empty.
  String VersionText() const;
  // True when the user closed the box with OK.
  bool Execute() override;

 private:
  String program_name_;
  String version_;
  String copyright_;
  std::unique_ptr<vcl::TStringList> credits_;
  std::unique_ptr<vcl::TPicture> picture_;
  String link_;
};

}  // namespace zkt
