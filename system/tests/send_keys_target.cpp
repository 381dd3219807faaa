// A small program with one text field for the send-keys tests: a form titled by its first
// argument, whose edit has the focus and writes its text to the file named by the second
// argument after every change. It runs until it is ended.
#include <fstream>
#include <string>

#include "platform/backend/x11/x11_session.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls/edit.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string output = argv[2];
  vcl::TX11Session session;
  vcl::TForm* form = nullptr;
  session.ApplicationObject().CreateForm(form);
  form->SetCaption(vcl::Utf8ToString(argv[1]));
  form->SetBounds(40, 40, 360, 120);
  auto* edit = new vcl::TEdit(form);
  edit->SetParent(form);
  edit->SetBounds(10, 10, 330, 24);
  edit->OnChange = [&](vcl::TObject*) {
    std::ofstream(output, std::ios::trunc) << vcl::StringToUtf8(edit->Text());
  };
  form->Show();
  edit->SetFocus();
  session.ApplicationObject().Run();
  return 0;
}
