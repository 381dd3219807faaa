// Shows the dialogs on a button row for people to look at: each one open as a user first sees
// it, classic in the top half and themed in the bottom half of one sheet.
//   button_dialogs_gallery [output.png]

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/zkt_application.h"
#include "dialogs/zkt_about_dlg.h"
#include "dialogs/zkt_browse_dlg.h"
#include "dialogs/zkt_calendar_dlg.h"
#include "dialogs/zkt_check_list_dlg.h"
#include "dialogs/zkt_dir_dlg.h"
#include "dialogs/zkt_input_dlg.h"
#include "dialogs/zkt_text_edit_dlg.h"
#include "dialogs/zkt_window_list_dlg.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/os/clock.h"
#include "platform/os/date_time.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"
#include "platform/ui/themes/theme_services.h"

using namespace zkt;

namespace {

// Each dialog gets a 460-pixel square cell, four cells to a row.
constexpr int kCell = 460;
constexpr int kColumns = 4;

// Each dialog made and set up for its picture.
std::vector<std::function<std::unique_ptr<TZKTBaseDialog>()>> Dialogs() {
  // Each entry builds a new dialog, and main calls it once per theme mode, so every picture starts
  // from the same settings.
  return {
      [] {
        auto about = std::make_unique<TZKTAboutDlg>(nullptr);
        about->SetProgramName(u"Tidepool");
        about->SetCopyright(u"Copyright the Tidepool makers");
        for (int i = 1; i <= 4; ++i) about->Credits()->Add(u"Harbour helper " + vcl::IntToStr(i));
        about->SetLink(u"www.example.org");
        return std::unique_ptr<TZKTBaseDialog>(std::move(about));
      },
      [] {
        auto input = std::make_unique<TZKTInputDlg>(nullptr);
        input->SetPrompt(u"How many copies (1 to 100)?");
        input->SetInputType(itInteger);
        input->SetMinValue(1);
        input->SetMaxValue(100);
        // A value that is not a whole number, shown as the dialog first presents it.
        input->SetValue(u"12a");
        return std::unique_ptr<TZKTBaseDialog>(std::move(input));
      },
      [] {
        auto list = std::make_unique<TZKTCheckListDlg>(nullptr);
        for (const char16_t* item : {u"Bread", u"Milk", u"Eggs", u"Tea"}) list->Items()->Add(item);
        list->SetChecked(1, true);
        list->SetMaxChecked(2);
        list->SetPrompt(u"What goes on the shopping list?");
        return std::unique_ptr<TZKTBaseDialog>(std::move(list));
      },
      [] {
        auto calendar = std::make_unique<TZKTCalendarDlg>(nullptr);
        calendar->SetDate(vcl::EncodeDate(2026, 3, 10));
        return std::unique_ptr<TZKTBaseDialog>(std::move(calendar));
      },
      [] {
        auto text = std::make_unique<TZKTTextEditDlg>(nullptr);
        text->Lines()->Add(u"Dear harbour master,");
        text->Lines()->Add(u"the boat comes in on Tuesday.");
        return std::unique_ptr<TZKTBaseDialog>(std::move(text));
      },
      [] { return std::unique_ptr<TZKTBaseDialog>(std::make_unique<TZKTWindowListDlg>(nullptr)); },
      [] {
        auto browse = std::make_unique<TZKTBrowseDlg>(nullptr);
        browse->SetRootFolder(rfCustom);
        // The custom root is one of the folders main creates before any dialog opens.
        browse->SetCustomRoot(u"/tmp/zkt-dialogs-gallery");
        browse->SetOptions({boNewFolder});
        return std::unique_ptr<TZKTBaseDialog>(std::move(browse));
      },
      [] {
        auto dir = std::make_unique<TZKTDirDlg>(nullptr);
        dir->SetDirectory(u"/tmp/zkt-dialogs-gallery");
        return std::unique_ptr<TZKTBaseDialog>(std::move(dir));
      },
  };
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "button_dialogs_gallery.png";
  // Parents come before their children in this list. mkdir's result is ignored, so folders left
  // from an earlier run do no harm.
  for (const char* folder :
       {"/tmp/zkt-dialogs-gallery", "/tmp/zkt-dialogs-gallery/Harbour",
        "/tmp/zkt-dialogs-gallery/Harbour/Boats", "/tmp/zkt-dialogs-gallery/Letters"})
    mkdir(folder, 0755);
  vcl::VirtualClock clock;
  // The virtual clock stays in force for as long as scopedClock lives, which is the whole run.
  vcl::ScopedClock scopedClock(clock);
  vcl::THeadlessSession session({1280, 1024});
  TZKTApplicationScope application;
  vcl::TForm* owner_form = nullptr;
  // One shown program form with a caption, which gives the dialogs an owner form on screen.
  vcl::Application->CreateForm(owner_form);
  owner_form->SetCaption(u"Harbour log");
  owner_form->Show();

  const auto makers = Dialogs();
  // Rows rounded up: 8 dialogs in 4 columns gives (8 + 3) / 4 = 2. The sheet is then 1840 × 1840,
  // with classic rows 0–1 above and themed rows 2–3 below.
  const int rows = static_cast<int>((makers.size() + kColumns - 1) / kColumns);
  vcl::TBitmap sheet(kColumns * kCell, 2 * rows * kCell);
  sheet.Canvas()->Brush()->SetColor(vcl::clWhite);
  sheet.Canvas()->FillRect(vcl::Rect(0, 0, sheet.Width(), sheet.Height()));
  for (const TZKTThemeMode mode : {ttmNone, ttmPlatform}) {
    // A dialog's theme mode asks for the platform's look, which shows only while themes are on.
    vcl::ThemeServices().SetEnabled(mode == ttmPlatform);
    for (size_t i = 0; i < makers.size(); ++i) {
      std::unique_ptr<TZKTBaseDialog> dialog = makers[i]();
      dialog->SetThemeMode(mode);
      const int cell_left = static_cast<int>(i % kColumns) * kCell;
      // Themed cells are pushed down by rows. For example, dialog 5 themed gets left 460 and top
      // (1 + 2) × 460 = 1380.
      const int cell_top = (static_cast<int>(i / kColumns) + (mode == ttmNone ? 0 : rows)) * kCell;
      int waits = 0;
      // Called each time the backend waits during the modal run. At the second wait the open form
      // is captured and drawn 10 pixels inside its cell. From then on every wait sends Escape
      // until Execute returns. If no form is open at that wait, the cell stays white.
      session.Backend().OnWait = [&](int) {
        if (++waits == 2 && dialog->OpenForm() != nullptr) {
          const auto picture = session.Backend().CaptureWindow(dialog->OpenForm()->Handle());
          sheet.Canvas()->Draw(cell_left + 10, cell_top + 10, *picture);
        }
        if (waits >= 2) session.Input().Key(vcl::VK_ESCAPE);
      };
      dialog->Execute();
      // The handler holds references to this iteration's dialog, cell and counter, which end with
      // it, so it is cleared before the next dialog.
      session.Backend().OnWait = nullptr;
    }
  }
  vcl::TPngImage png;
  // The finished sheet is written as a PNG, and its path is printed.
  png.Assign(&sheet);
  png.SaveToFile(vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
  return 0;
}
