#pragma once
// Live demo of the file control: the page works on a small tree of its own (a projects folder,
// an empty backup folder and a Trash of the page's own), kept for the run and written again
// when the page opens after a change or when asked for a fresh tree (see TSampleTree); the
// showcase lists the three, the live part copies, moves, deletes and renames the chosen item
// with a progress bar, Cancel and Undo, and logs the collisions and errors met.

#include <string>

#include "platform/ui/form.h"
#include "system/zkt_file_ctrl_job.h"

namespace zkt {
class TZKTFileCtrl;
class TZKTListBox;
class TZKTProgress;
}  // namespace zkt

namespace panoshow {
// Registers the file control the page's form file names.
void RegisterFileCtrlDemoClasses();
}  // namespace panoshow

class TfrmTZKTFileCtrl : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFileCtrl)
  explicit TfrmTZKTFileCtrl(vcl::TComponent* owner);
  // The control goes first, so an operation still running reaches none of the page's controls.
  ~TfrmTZKTFileCtrl() override;
  zkt::TZKTFileCtrl* ctrl = nullptr;
  zkt::TZKTListBox* items = nullptr;
  zkt::TZKTListBox* log = nullptr;
  zkt::TZKTProgress* progress = nullptr;

  void btnRunClick(vcl::TObject* sender);
  void btnCancelClick(vcl::TObject* sender);
  void btnUndoClick(vcl::TObject* sender);
  void btnFreshClick(vcl::TObject* sender);
  void ctrlProgress(vcl::TObject* sender, int64_t done, int64_t total, const vcl::String& file_name,
                    bool& cancel);
  void ctrlCollision(vcl::TObject* sender, const vcl::String& source, const vcl::String& target,
                     zkt::TZKTCollisionAction& action);
  void ctrlError(vcl::TObject* sender, const vcl::String& file_name, const vcl::String& message,
                 zkt::TZKTErrorAction& action);
  void ctrlEnd(vcl::TObject* sender);

  // The page's own folder; empty when none could be made.
  const std::string& Folder() const { return folder_; }
  std::string Projects() const { return folder_ + "/Projects"; }
  std::string Backup() const { return folder_ + "/Backup"; }
  std::string Trash() const { return folder_ + "/Trash"; }

 protected:
  void Loaded() override;

 private:
  // The three lists of the showcase and the items to choose from, read again.
  void ShowFolders();
  void SetStatus(const vcl::String& text);
  void ShowBusy(bool busy);
  // What the user asked for, shown in the log.
  static vcl::String Shown(const std::string& path, const std::string& folder);

  std::string folder_;
  zkt::TZKTListBox* lists_[3] = {};
};
