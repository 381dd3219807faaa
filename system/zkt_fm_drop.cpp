/*
 * Connects file drags to a target control in steps. Accepts filters each path by whether it is a
 * folder and by the semicolon masks. Enter keeps the passing files and asks OnDragEnter, Over
 * tests whether a screen point lies in the target's client area, and Drop hands the files to
 * OnDropFiles in client coordinates. On an X backend, Attach hooks the target's form and, whenever
 * the form's X window changes, replaces the TX11FileDrop whose handlers call Enter, Over and Drop,
 * with entered_ carrying the files from enter to drop. liveness_ watches let each step notice that
 * a handler freed the component, and in_handler_ delays releasing the X drop until its own handler
 * returns.
 */
#include "system/zkt_fm_drop.h"

#include <sys/stat.h>

#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_file_drop.h"
#include "platform/os/file_search.h"
#include "platform/os/main_thread_queue.h"
#include "platform/ui/form.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

vcl::TX11Backend* X11Backend() {
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  // Null when there is no window system or it is not the X11 backend, which makes Attach do
  // nothing.
  return system != nullptr ? dynamic_cast<vcl::TX11Backend*>(&system->Backend()) : nullptr;
}

vcl::String FileNamePart(const vcl::String& path) {
  const size_t slash = path.find_last_of(u'/');
  return slash == vcl::String::npos ? path : path.substr(slash + 1);
}

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTFMDrop, TZKTCustomComponent)

TZKTFMDrop::TZKTFMDrop(TComponent* owner) : TZKTCustomComponent(owner) {}

TZKTFMDrop::~TZKTFMDrop() {
  Detach();
  // Detach has cleared hooked_ but not target_, so the target's free notification is removed here.
  if (target_ != nullptr) target_->RemoveFreeNotification(this);
}

void TZKTFMDrop::SetTarget(vcl::TWinControl* value) {
  if (value == target_) return;
  // The old form's hook and X drop go before target_ changes, and Attach then hooks the new
  // target's form.
  Detach();
  if (target_ != nullptr) target_->RemoveFreeNotification(this);
  target_ = value;
  if (target_ != nullptr) target_->FreeNotification(this);
  Attach();
}

void TZKTFMDrop::SetActive(bool value) {
  if (value == active_) return;
  active_ = value;
  if (active_)
    Attach();
  else
    Detach();
}

void TZKTFMDrop::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  if (operation != vcl::opRemove) return;
  // Clearing hooked_ before Detach keeps Detach from calling RemoveWindowHook on the freed form.
  if (component == hooked_) hooked_ = nullptr;
  if (component != target_) return;
  Detach();
  target_ = nullptr;
}

bool TZKTFMDrop::Accepts(const vcl::String& path) const {
  struct stat info {};
  // A path that stat cannot read counts as a file and goes on to the filter.
  const bool folder = stat(vcl::StringToUtf8(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  if (folder) return accept_folders_;
  if (filter_.empty()) return true;
  const vcl::String name = FileNamePart(path);
  size_t start = 0;
  // For "*.txt; *.png" the first pass takes "*.txt" (end 5), the second trims " *.png" and reaches
  // end = size, and start = size + 1 ends the loop; empty masks, as after a trailing ';', are
  // skipped.
  while (start <= filter_.size()) {
    const size_t end = std::min(filter_.find(u';', start), filter_.size());
    vcl::StringView mask = vcl::StringView(filter_).substr(start, end - start);
    while (!mask.empty() && mask.front() == u' ') mask.remove_prefix(1);
    while (!mask.empty() && mask.back() == u' ') mask.remove_suffix(1);
    if (!mask.empty() && vcl::MatchesMask(name, mask)) return true;
    start = end + 1;
  }
  return false;
}

std::vector<vcl::String> TZKTFMDrop::Enter(const std::vector<std::string>& paths) {
  std::vector<vcl::String> files;
  if (!active_ || target_ == nullptr) return files;
  for (const std::string& path : paths) {
    vcl::String file = vcl::Utf8ToString(path);
    if (Accepts(file)) files.push_back(std::move(file));
  }
  if (files.empty()) return files;
  bool accept = true;
  if (OnDragEnter) {
    // If the handler freed the component, nothing of it may be touched, so the method returns
    // empty before resetting in_handler_.
    const vcl::TLiveness::TWatch alive = liveness_.Watch();
    in_handler_ = true;
    OnDragEnter(files, accept);
    if (!alive) return {};
    in_handler_ = false;
  }
  if (!accept) files.clear();
  return files;
}

bool TZKTFMDrop::Over(vcl::TPoint screen) const {
  if (!active_ || target_ == nullptr || !target_->Showing()) return false;
  const vcl::TPoint point = target_->ScreenToClient(screen);
  return point.X >= 0 && point.Y >= 0 && point.X < target_->ClientWidth() &&
         point.Y < target_->ClientHeight();
}

void TZKTFMDrop::Drop(const std::vector<vcl::String>& files, vcl::TPoint screen) {
  if (!OnDropFiles || target_ == nullptr) return;
  const vcl::TLiveness::TWatch alive = liveness_.Watch();
  in_handler_ = true;
  OnDropFiles(this, files, target_->ScreenToClient(screen));
  // in_handler_ is reset only if the component outlived the handler.
  if (alive) in_handler_ = false;
}

bool TZKTFMDrop::DeliverDrop(const std::vector<std::string>& paths, vcl::TPoint screen) {
  if (!Over(screen)) return false;
  const std::vector<vcl::String> files = Enter(paths);
  // Over is asked again because OnDragEnter may have moved or hidden the target, or freed it (in
  // which case Enter returned empty).
  if (files.empty() || !Over(screen)) return false;
  Drop(files, screen);
  return true;
}

void TZKTFMDrop::Attach() {
  vcl::TX11Backend* backend = X11Backend();
  if (!active_ || target_ == nullptr || backend == nullptr) return;
  vcl::TWinControl* form = vcl::GetParentForm(target_);
  if (form == nullptr) form = target_;
  // The hook is added only when the form changes; the hook's own calls to Attach then only compare
  // the X window.
  if (hooked_ != form) {
    Detach();
    hooked_ = form;
    if (hooked_ != target_) hooked_->FreeNotification(this);
    // The form has its X window once it shows; it may get another after being hidden.
    hook_ = form->AddWindowHook(
        [this, alive = liveness_.Watch()](vcl::TMessage& message, const vcl::TWndMethod& next) {
          // Runs after every message the form handles, so a window that is created or replaced is
          // picked up.
          next(message);
          if (alive) Attach();
        });
  }
  // 0 means the form has no X window yet; the old drop is then released and no new one made.
  const unsigned long window = form->HandleAllocated() ? backend->SurfaceOf(form->Handle()) : 0;
  if (window == x_window_) return;
  x_window_ = window;
  entered_.clear();
  x_drop_.reset();
  if (window == 0) return;
  vcl::TX11DropHandlers handlers;
  const auto alive = liveness_.Watch();
  handlers.Enter = [this, alive](const std::vector<std::string>& paths) {
    if (!alive) return false;
    // The passing files are kept for the drop, whose own path list is ignored.
    entered_ = Enter(paths);
    return alive && !entered_.empty();
  };
  handlers.Over = [this, alive](vcl::TPoint screen) { return alive && Over(screen); };
  handlers.Drop = [this, alive](const std::vector<std::string>&, vcl::TPoint screen) {
    // entered_ is moved out, so the next drag starts with none.
    if (alive) Drop(std::vector<vcl::String>(std::move(entered_)), screen);
  };
  x_drop_ = std::make_shared<vcl::TX11FileDrop>(backend->DisplayName().c_str(), window,
                                                std::move(handlers));
}

void TZKTFMDrop::Detach() {
  // A form on its way out has dropped its hooks already.
  if (hooked_ != nullptr && !hooked_->ComponentState().Contains(vcl::csDestroying)) {
    hooked_->RemoveWindowHook(hook_);
    if (hooked_ != target_) hooked_->RemoveFreeNotification(this);
  }
  hooked_ = nullptr;
  x_window_ = 0;
  entered_.clear();
  // A handler freeing the component runs inside the drop's own event handling: the drop
  // goes once that has returned.
  if (in_handler_ && x_drop_ != nullptr)
    vcl::MainThreadQueue::Instance().Post([drop = std::move(x_drop_)] {});
  x_drop_.reset();
}

}  // namespace zkt
