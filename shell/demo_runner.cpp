/*
 * Runs one bar item's demo form alone under the application's message loop, and reads the form
 * files that --show opens. RunDemo looks up the item's target, makes its form by class name,
 * counts errors through ErrorWatch, and pumps messages until the window closes, the timer fires or
 * the application ends. ReadFormFile checks that a file's bytes name a registered, creatable form
 * class, and CreateFormFromFile then makes that class while ScopedFormFile points form loading at
 * those bytes. Both scoped helpers swap a global hook in their constructor and put the previous
 * hook back in their destructor, so nested uses unwind in reverse order.
 */
#include "shell/demo_runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "catalog/d_component_data.h"
#include "catalog/d_global_data.h"
#include "catalog/demo_table.h"
#include "demos/placeholder/demo_placeholder.h"
#include "platform/base/class_registry.h"
#include "platform/base/form_streaming.h"
#include "platform/base/form_text.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/timer.h"
#include "shell/control_center.h"
#include "shell/panoshow_forms.h"

namespace panoshow {

namespace {

// Writes each error the demo raises while it runs and remembers that one came.
class ErrorWatch {
 public:
  explicit ErrorWatch(vcl::TApplication& application)
      : application_(application), previous_(application.OnException) {
    // The handler captures this, so the watch must outlive the loop it guards. Errors that reach
    // it are counted and written, not rethrown.
    application.OnException = [this](vcl::TObject*, const std::exception& error) { Report(error); };
  }
  ~ErrorWatch() { application_.OnException = previous_; }
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;

  void Report(const std::exception& error) {
    raised_ = true;
    std::fprintf(stderr, "panoshow: %s\n", error.what());
  }
  bool Raised() const { return raised_; }

 private:
  vcl::TApplication& application_;
  vcl::TExceptionEvent previous_;
  bool raised_ = false;
};

// While it lasts, every form completed reads the one stored form given instead of its class's.
class ScopedFormFile {
 public:
  // The lambda holds the span, not a copy of the bytes, so the buffer must outlive this scope.
  // Every root completed meanwhile reads formFile, whatever its class.
  explicit ScopedFormFile(std::span<const uint8_t> formFile)
      : previous_(vcl::SetFormResourceLoader([formFile](vcl::TComponent& root) {
          vcl::ReadComponentForm(formFile, &root);
          return true;
        })) {}
  ~ScopedFormFile() { vcl::SetFormResourceLoader(previous_); }
  ScopedFormFile(const ScopedFormFile&) = delete;
  ScopedFormFile& operator=(const ScopedFormFile&) = delete;

 private:
  vcl::TFormResourceLoader previous_;
};

}  // namespace

int RunDemo(vcl::TApplication& application, int section, int index, int autoquitMs,
            const std::function<void()>& atEnd) {
  RegisterPanoshowForms();
  // The data modules are made only when absent, so a later run in the same process reuses them.
  if (d_cdata == nullptr) application.CreateForm(d_cdata);
  if (globaldata == nullptr) application.CreateForm(globaldata);
  ErrorWatch errors(application);
  // section and index are used without a bounds check, so callers must pass an existing bar item.
  const TBarSection& bar_section = BarSections()[section];
  const TBarItem& item = bar_section.Items[index];
  const TDemoTarget target = LookUpTarget(section, item);

  std::unique_ptr<vcl::TCustomForm> form;
  try {
    // An error while making the form, OnCreate included, counts as raised and ends the run with
    // status 1 before any window shows.
    form.reset(CreateFormByName(target.FormClass, &application));
  } catch (const std::exception& error) {
    errors.Report(error);
    return 1;
  }
  if (form == nullptr) {
    std::fprintf(stderr, "panoshow: no demo form %s\n",
                 vcl::StringToUtf8(target.FormClass).c_str());
    return 1;
  }
  // A placeholder form is given the target class, caption and icon of the item it stands in for.
  if (auto* placeholder = dynamic_cast<TfrmDemoPlaceholder*>(form.get()))
    placeholder->ShowItem(target.FormClass, item.Caption, bar_section.IconEntry, item.ImageIndex);
  form->SetCaption(item.Caption);
  form->SetPosition(vcl::poScreenCenter);

  // Closing the window ends the run; the form stays ours to free.
  bool closed = false;
  // The form's own OnClose runs first; if it leaves caNone the loop goes on. Otherwise the close
  // becomes a hide, so the form stays alive and the unique_ptr frees it.
  const vcl::TCloseEvent own_close = form->OnClose;
  form->OnClose = [&closed, own_close](vcl::TObject* sender, vcl::TCloseAction& action) {
    if (own_close) own_close(sender, action);
    if (action == vcl::caNone) return;
    closed = true;
    action = vcl::caHide;
  };
  // With autoquitMs 0 time_up starts true and the loop never runs. With 1500 the interval is 1500
  // ms and the loop stops after the first tick. A negative value sets an interval of 0.
  bool time_up = autoquitMs == 0;
  vcl::TTimer timer(nullptr);
  timer.SetInterval(autoquitMs > 0 ? static_cast<uint32_t>(autoquitMs) : 0);
  timer.OnTimer = [&time_up](vcl::TObject*) { time_up = true; };

  try {
    form->Show();
  } catch (const std::exception&) {
    application.HandleException(form.get());
  }
  // This one pass handles the messages from Show even when autoquitMs is 0 and the loop is
  // skipped.
  application.ProcessMessages();
  while (!closed && !time_up && !application.Terminated()) application.HandleMessage();
  timer.SetEnabled(false);
  if (atEnd) atEnd();
  // The wrapper captures closed by reference, so OnClose is restored before the form is freed.
  form->OnClose = own_close;
  try {
    form.reset();
  } catch (const std::exception&) {
    application.HandleException(&application);
  }
  // Status 1 when the watch saw any error during the run.
  return errors.Raised() ? 1 : 0;
}

// Checks run in order: folder, open, read, parse, class. Each failure raises std::invalid_argument
// naming path. The error_code overload keeps a missing path from throwing here, so it fails at the
// open instead.
std::vector<uint8_t> ReadFormFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    throw std::invalid_argument(path + " is a folder, not a form file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::invalid_argument("cannot read " + path + ": " + std::strerror(errno));
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw std::invalid_argument("cannot read " + path + ": " + std::strerror(errno));
  vcl::String class_name;
  try {
    class_name = vcl::ReadForm(bytes).ClassName;
  } catch (const std::exception& error) {
    throw std::invalid_argument(path + " is not a form file: " + error.what());
  }
  // Registering before the lookup lets the class name resolve even when RunDemo never ran.
  RegisterPanoshowForms();
  const vcl::TClassInfo* cls = vcl::GetClass(class_name);
  // The class must be registered, creatable and derived from TCustomForm, so a stored component
  // that is not a form is refused.
  if (cls == nullptr || !cls->CanCreate() ||
      !cls->InheritsFrom(vcl::TCustomForm::StaticClassInfo()))
    throw std::invalid_argument(path + " holds a " + vcl::StringToUtf8(class_name) +
                                ", which is no form Panoshow knows");
  return bytes;
}

// Parse errors from ReadForm propagate; an unregistered class gives nullptr. The form-file hook
// lasts only for this CreateForm, so forms made later read their own class's forms.
vcl::TCustomForm* CreateFormFromFile(std::span<const uint8_t> formFile, vcl::TComponent* owner) {
  const vcl::TClassInfo* cls = vcl::GetClass(vcl::ReadForm(formFile).ClassName);
  if (cls == nullptr) return nullptr;
  const ScopedFormFile reading(formFile);
  return vcl::CreateForm(*cls, owner);
}

}  // namespace panoshow
