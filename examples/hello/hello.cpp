// A first program with the pack: its window comes from hello_form.txt, read when it starts, and
// the form file binds the controls' events to the handlers below by their names.
#include <zkt-tools/controls/zkt_check_box.h>
#include <zkt-tools/controls/zkt_header_panel.h>
#include <zkt-tools/controls/zkt_simple_label.h>
#include <zkt-tools/controls/zkt_speed_button.h>
#include <zkt-tools/platform/backend/headless/headless_session.h>
#include <zkt-tools/platform/backend/x11/x11_session.h>
#include <zkt-tools/platform/base/form_streaming.h>
#include <zkt-tools/platform/base/published.h>
#include <zkt-tools/platform/base/stream.h>
#include <zkt-tools/platform/os/standard_folders.h>
#include <zkt-tools/platform/ui/form.h>
#include <zkt-tools/platform/ui/form_loader.h>

#include <cstdio>
#include <filesystem>

class THelloForm : public vcl::TForm {
  VCL_DECLARE_CLASS(THelloForm)
  explicit THelloForm(vcl::TComponent* owner) : vcl::TForm(owner) {}
  // Both handlers find their controls by the names in the form file and cast without checking, so
  // the file must hold a label named greeting and a control named panel.
  void GreetClick(vcl::TObject*) {
    static_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"greeting"))->SetCaption(u"Hello there!");
  }
  // The sender is cast to a check box, so this handler suits only a check box's event.
  void ShowPanelChange(vcl::TObject* box) {
    static_cast<vcl::TControl*>(FindComponent(u"panel"))
        ->SetVisible(static_cast<zkt::TZKTCheckBox*>(box)->Checked());
  }
};
VCL_IMPLEMENT_CLASS(THelloForm, vcl::TForm)
VCL_PUBLISH(THelloForm, p) {
  // Publishing the methods under these names lets the form file's event entries reach them.
  p.Method(u"GreetClick", &THelloForm::GreetClick);
  p.Method(u"ShowPanelChange", &THelloForm::ShowPanelChange);
}

int main(int argc, char** argv) try {
  // Naming the pack's classes links them in; the form file may then name them.
  vcl::RegisterClasses(
      {&zkt::TZKTHeaderPanel::StaticClassInfo(), &zkt::TZKTCheckBox::StaticClassInfo(),
       &zkt::TZKTSimpleLabel::StaticClassInfo(), &zkt::TZKTSpeedButton::StaticClassInfo()});
  // The form file is looked for beside the executable, whatever the working folder is.
  const auto form_file =
      std::filesystem::path(vcl::ExecutablePath()).replace_filename("hello_form.txt");
  // Each form being created is filled from the file. form_file is captured by reference and stays
  // in scope for the rest of main.
  vcl::SetFormResourceLoader([&form_file](vcl::TComponent& form) {
    vcl::TFileStream stream(vcl::Utf8ToString(form_file.string()), vcl::fmOpenRead);
    vcl::ReadComponent(stream, &form);
    return true;
  });
  THelloForm* form = nullptr;
  if (argc == 3 && vcl::Utf8ToString(argv[1]) == u"--screenshot") {  // virtual screen, one click
    vcl::THeadlessSession session({400, 280});
    session.ApplicationObject().CreateForm(form);
    form->Show();
    auto* greet = static_cast<vcl::TControl*>(form->FindComponent(u"greet"));
    // On the 400 x 280 virtual screen the click lands 8 pixels in from the greet control's
    // top-left corner. ProcessMessages lets the click be handled before the screen is written to
    // the file named by the second argument.
    const vcl::TPoint press = greet->ClientToScreen({8, 8});
    session.Input().Click(press.X, press.Y);
    session.ApplicationObject().ProcessMessages();
    session.Backend().WriteScreenPng(vcl::Utf8ToString(argv[2]));
    return 0;
  }
  // Any other command line opens the window on X11 and runs until the application ends.
  vcl::TX11Session session;
  session.ApplicationObject().CreateForm(form);
  session.ApplicationObject().Run();
  return 0;
} catch (const std::exception& error) {
  // The function try block turns any std::exception from main into this message and exit code 1.
  std::fprintf(stderr, "hello: %s\n", error.what());
  return 1;
}
