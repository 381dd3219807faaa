// How the cost of each reader and view of outside-sized data grows with the work. Every case
// runs at 1, 4 and 16 times its base size and prints the exponent fitted to time against size:
// 1 is linear, n log n stays near it, and anything above 1.15 is a fault to mend. Each time is
// the fastest of three runs, so a busy machine bends the fit as little as it can.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "bench/bench_timing.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_html_render.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_rich_edit.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/class_registry.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/bitmap.h"
#include "platform/os/ini_files.h"
#include "platform/ui/form.h"

namespace {

using vcl::String;
using zkt::bench::Seconds;

struct Case {
  const char* Name;
  const char* Unit;
  int Base;
  // Prepares the work for size n and answers a call that does it once.
  std::function<std::function<void()>(int n)> Prepare;
};

double FastestOfThree(const std::function<void()>& work) {
  double best = INFINITY;
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, Seconds(start));
  }
  return best;
}

// The least-squares slope of log time against log size.
double FittedExponent(const std::vector<double>& sizes, const std::vector<double>& times) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  const double k = static_cast<double>(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const double x = std::log(sizes[i]), y = std::log(times[i]);
    sx += x, sy += y, sxx += x * x, sxy += x * y;
  }
  return (k * sxy - sx * sy) / (k * sxx - sx * sx);
}

String Repeat(const String& piece, size_t size) {
  String text;
  text.reserve(size + piece.size());
  while (text.size() < size) text += piece;
  return text;
}

String HtmlText(int bytes) {
  return Repeat(
      u"<p>Some <b>bold</b> and <i>italic</i> text with a <a href=\"x\">link</a>, "
      u"&amp; an entity and a sentence long enough to wrap at least once.</p>"
      u"<ul><li>first entry<li>second <font color=red>entry</font></ul>",
      static_cast<size_t>(bytes));
}

String RichText(int bytes) {
  std::string rtf =
      R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red200\green0\blue0;})";
  for (int i = 0; rtf.size() < static_cast<size_t>(bytes); ++i) {
    rtf += R"(\pard\fs20 Paragraph )" + std::to_string(i) +
           R"( has {\b bold words}, {\i italics}, {\cf1 red text} and {\f1 fixed pitch}.\par)";
  }
  return vcl::Utf8ToString(rtf + "}");
}

// A shown borderless form at the screen's corner, so client and screen points agree.
struct Scene {
  vcl::THeadlessSession session{{1280, 1024}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  Scene() {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 640, 700);
    form->Show();
  }
};

std::vector<Case> Cases(Scene& scene, const std::filesystem::path& folder) {
  std::vector<Case> cases;
  cases.push_back({"HTML label text, parse and lay out", "KB", 64, [](int n) {
                     auto render = std::make_shared<zkt::TZKTHTMLRender>();
                     const String text = HtmlText(n * 1024);
                     return [render, text] { render->PrepareText(text, 600, true); };
                   }});
  cases.push_back({"RTF document, read and lay out", "KB", 64, [](int n) {
                     const String text = RichText(n * 1024);
                     return [text] {
                       zkt::TZKTRichEdit edit(nullptr);
                       edit.Lines()->LoadFromText(text);
                       vcl::TBitmap picture;
                       int last = 0;
                       edit.Render(picture, 600, 400, 0, 0, 17, 17, last, zkt::stSystem);
                     };
                   }});
  cases.push_back(
      {"list box lines, sorted adds and a scroll to the end", "K lines", 4, [&scene](int n) {
         std::mt19937 random(7);
         std::vector<String> lines;
         for (int i = 0; i < n * 1000; ++i)
           lines.push_back(u"line " + vcl::IntToStr(static_cast<int>(random())));
         return [&scene, lines] {
           auto box = std::make_unique<zkt::TZKTListBox>(scene.form);
           box->SetParent(scene.form);
           box->SetBounds(0, 0, 300, 600);
           box->SetSorted(true);
           box->Items()->BeginUpdate();
           for (const String& line : lines) box->Items()->Add(line);
           box->Items()->EndUpdate();
           box->SetItemIndex(static_cast<int>(lines.size()) - 1);
           box->Update();
         };
       }});
  cases.push_back({"button bar items, full repaint and a click", "items", 625, [&scene](int n) {
                     return [&scene, n] {
                       auto bar = std::make_unique<zkt::TZKTButtonBar>(scene.form);
                       bar->SetParent(scene.form);
                       bar->SetBounds(0, 0, 153, 600);
                       bar->AddNamedSection(u"Items");
                       for (int i = 0; i < n; ++i)
                         bar->AddNamedItemToSection(0, u"Item " + vcl::IntToStr(i));
                       bar->Invalidate();
                       bar->Update();
                       vcl::TPoint item{76, 0};
                       while (item.Y < 600 && bar->ItemAt(item) < 0) ++item.Y;
                       scene.session.Input().Click(item.X, item.Y + 2);
                       vcl::Application->ProcessMessages();
                     };
                   }});
  cases.push_back({"text form file of check boxes, read", "components", 625, [](int n) {
                     std::string text = "object Root: TForm\n";
                     for (int i = 0; i < n; ++i) {
                       text += "  object Check" + std::to_string(i) + ": TZKTCheckBox\n" +
                               "    Left = 8\n    Top = " + std::to_string(i % 500) +
                               "\n    Caption = 'Option " + std::to_string(i) + "'\n  end\n";
                     }
                     text += "end\n";
                     return [text] {
                       vcl::TForm root(nullptr);
                       vcl::ReadComponentForm(
                           {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &root);
                     };
                   }});
  cases.push_back(
      {"ini file values, read, change one and UpdateFile", "values", 2500, [folder](int n) {
         const std::filesystem::path file = folder / ("values" + std::to_string(n));
         std::ofstream out(file);
         for (int i = 0; i < n; ++i) {
           if (i % 50 == 0) out << "[Section" << i / 50 << "]\n";
           out << "Key" << i << "=Value " << i << "\n";
         }
         out.close();
         const String name = vcl::Utf8ToString(file.string());
         return [name, n] {
           vcl::TMemIniFile ini(name);
           ini.WriteString(u"Section" + vcl::IntToStr((n - 1) / 50), u"Key" + vcl::IntToStr(n - 1),
                           u"Changed");
           ini.UpdateFile();
         };
       }});
  return cases;
}

}  // namespace

// An argument picks the cases whose name holds it.
int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  // The later runs of a size reuse the memory the first one freed, at every size alike. Left to
  // itself the allocator gave the system back what the large sizes freed but not what the small
  // ones did, so only the large sizes paid for fresh pages on every run.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  Scene scene;
  vcl::RegisterClass<zkt::TZKTCheckBox>();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zkt-growth-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::printf("%-55s %12s %10s %10s %10s %9s\n", "work", "base size", "1x (ms)", "4x (ms)",
              "16x (ms)", "exponent");
  for (const Case& c : Cases(scene, folder)) {
    if (std::string(c.Name).find(only) == std::string::npos) continue;
    const std::string base = std::to_string(c.Base) + " " + c.Unit;
    std::printf("%-55s %12s", c.Name, base.c_str());
    std::vector<double> sizes, times;
    for (const int factor : {1, 4, 16}) {
      const int n = c.Base * factor;
      const std::function<void()> work = c.Prepare(n);
      sizes.push_back(n);
      times.push_back(FastestOfThree(work));
      std::printf(" %10.2f", times.back() * 1e3);
      std::fflush(stdout);
    }
    std::printf(" %9.2f\n", FittedExponent(sizes, times));
    std::fflush(stdout);
  }
  std::filesystem::remove_all(folder);
}
