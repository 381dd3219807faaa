#pragma once
// TZKTFMDrop: files dragged from a file manager and dropped on a windowed control. On an X
// display the control's form takes drags of local files from other programs; on the virtual
// screen, which shows no other program, DeliverDrop drops files as such a drag would. Only
// the files that Filter and AcceptFolders let through reach the handlers; a drag with none
// left is refused.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/zkt_custom_component.h"
#include "platform/base/liveness.h"
#include "platform/ui/window_hooks.h"

namespace vcl {
class TWinControl;
class TX11FileDrop;
}  // namespace vcl

namespace zkt {

using TZKTDragEnterEvent = std::function<void(const std::vector<vcl::String>& files, bool& accept)>;
using TZKTDropFilesEvent = std::function<void(
    vcl::TObject* sender, const std::vector<vcl::String>& files, vcl::TPoint point)>;

class TZKTFMDrop : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTFMDrop)

  explicit TZKTFMDrop(TComponent* owner);
  ~TZKTFMDrop() override;

  vcl::TWinControl* Target() const { return target_; }
  void SetTarget(vcl::TWinControl* value);
  // Drops are taken while active and a target is set.
  bool Active() const { return active_; }
  void SetActive(bool value);
  bool AcceptFolders() const { return accept_folders_; }
  void SetAcceptFolders(bool value) { accept_folders_ = value; }
  // File name patterns parted by semicolons ("*.txt; *.png"), case aside; empty lets every
  // file through.
  const vcl::String& Filter() const { return filter_; }
  void SetFilter(const vcl::String& value) { filter_ = value; }

  // Whether a file or folder passes Filter and AcceptFolders.
  bool Accepts(const vcl::String& path) const;

  // Files dropped at a screen point, through the whole course of a drag: what passes, asked
  // of OnDragEnter, dropped when the point lies in the target. True when they were dropped.
  bool DeliverDrop(const std::vector<std::string>& paths, vcl::TPoint screen);

  // A drag comes over the target with these files; `accept` (true at first) takes it.
  TZKTDragEnterEvent OnDragEnter;
  // `point` is in the target's client coordinates. The handler may free the component.
  TZKTDropFilesEvent OnDropFiles;

 protected:
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  // The files of a drag that pass, asked of OnDragEnter; empty when it is refused.
  std::vector<vcl::String> Enter(const std::vector<std::string>& paths);
  bool Over(vcl::TPoint screen) const;
  void Drop(const std::vector<vcl::String>& files, vcl::TPoint screen);
  // On an X display: takes drags on the target form's window once it has one.
  void Attach();
  void Detach();

  vcl::TWinControl* target_ = nullptr;
  bool active_ = false;
  bool accept_folders_ = false;
  vcl::String filter_;
  std::vector<vcl::String> entered_;
  vcl::TWinControl* hooked_ = nullptr;
  vcl::TWindowHookId hook_ = 0;
  unsigned long x_window_ = 0;
  std::shared_ptr<vcl::TX11FileDrop> x_drop_;
  bool in_handler_ = false;
  vcl::TLiveness liveness_;
};

}  // namespace zkt
