/*
 * Writes a small sample folder once per run and runs four fixed searches over it, whose findings
 * fill the four showcase cards. The live part runs searches with the user's settings. Loaded finds
 * the grep and results list, gets the sample from Sample(), fills the folder box, draws the cards
 * and runs an unthreaded search at once. Search copies the edit boxes and check boxes into the
 * grep, resets the counters and calls Grep. The grep's events then add hits, count unreadable
 * files, set the status and, in grepEnd, hand the buttons back.
 */
#include "demos/system/file_grep_demo.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/zkt_check_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "demos/system/sample_tree.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "system/zkt_file_grep.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;

namespace {

constexpr vcl::TColor kCardColour = vcl::TColor(0x00F8EFE6);
constexpr vcl::TColor kNoteColour = vcl::TColor(0x00606060);
constexpr int kCardLines = 5;

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Low byte first for each UTF-16 unit, so 'ü' (U+00FC) becomes the two bytes FC 00.
std::string Utf16Le(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

zkt::TZKTSimpleLabel* NewLabel(vcl::TComponent& page, vcl::TWinControl& parent, int x, int y,
                               int width, const String& text) {
  // The page owns the label, so it is freed with the form, while the card only parents it. The
  // height is a fixed 16 pixels, matching the 16-pixel row step the cards use.
  auto* label = new zkt::TZKTSimpleLabel(&page);
  label->SetParent(&parent);
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetBounds(x, y, width, 16);
  label->SetCaption(text);
  return label;
}

// One search of the showcase: what it asks and how it is set.
struct TSampleSearch {
  const char16_t* Heading;
  const char16_t* Settings;
  // A capture-free lambda converts to this plain function pointer, which keeps the table constant.
  // Settings left unset keep the values of a fresh grep.
  void (*Set)(zkt::TZKTFileGrep& grep);
};

const TSampleSearch kSampleSearches[] = {
    {u"Text files, top folder", u"FileMasks = '*.txt'",
     [](zkt::TZKTFileGrep& grep) {
       grep.SetFileMasks(u"*.txt");
       grep.SetRecurseSubDirs(false);
       grep.SetReturnValues({zkt::rvFilename, zkt::rvSize});
       // A space joins the name and size into one line for each hit, so each hit fits on one card
       // row.
       grep.SetReturnDelimiter(u' ');
     }},
    {u"Holding \"invoice\"", u"Content, any case",
     [](zkt::TZKTFileGrep& grep) {
       grep.SetContent(u"invoice");
       grep.SetCaseSensitiveContent(false);
       grep.SetReturnValues({zkt::rvFilename});
       grep.SetReturnDelimiter(u' ');
     }},
    {u"Hidden files", u"Attributes = [fmHidden]",
     [](zkt::TZKTFileGrep& grep) {
       grep.SetAttributes({zkt::fmHidden});
       grep.SetReturnValues({zkt::rvFilename, zkt::rvAttr});
       grep.SetReturnDelimiter(u' ');
     }},
    {u"Holding \"MÜLLER\"", u"UTF-8 or UTF-16, any case",
     [](zkt::TZKTFileGrep& grep) {
       grep.SetContent(u"MÜLLER");
       grep.SetCaseSensitiveContent(false);
       grep.SetReturnValues({zkt::rvFilename});
       grep.SetReturnDelimiter(u' ');
     }},
};

// What each search of the showcase finds in the sample folder (ending in "/"; empty: nothing):
// the same at every opening, as the folder is, so searched once in a run.
const std::vector<std::vector<String>>& SampleFindings(const String& sample) {
  // Built on the first call and kept for the run, so any later call's argument is ignored. The
  // grep runs unthreaded so its FoundList is complete when Grep returns. With an empty sample
  // nothing is searched, and each card gets an empty list.
  static const std::vector<std::vector<String>> found = [&sample] {
    std::vector<std::vector<String>> findings;
    for (const TSampleSearch& search : kSampleSearches) {
      zkt::TZKTFileGrep grep(nullptr);
      grep.SetThreadedSearch(false);
      grep.SetDirs(sample);
      search.Set(grep);
      if (!sample.empty()) grep.Grep();
      const vcl::TStringList& lines = *grep.FoundList();
      findings.emplace_back();
      for (int i = 0; i < lines.Count(); ++i) findings.back().push_back(lines.Get(i));
    }
    return findings;
  }();
  return found;
}

// The sample folder: text files in UTF-8 and UTF-16, notes, invoices and logs, two of them
// hidden and one read-only.
void WriteSample(const std::string& folder) {
  const std::string root = folder + "/sample";
  std::error_code error;
  for (const char* sub : {"", "/notes", "/invoices", "/logs"})
    std::filesystem::create_directories(root + sub, error);
  if (error) return;
  WriteFile(root + "/readme.txt", "A sample folder written by the file grep's page.\n");
  WriteFile(root + "/Grüße.txt", "Viele Grüße aus Köln, Ihre Familie Müller\n");
  // Starts with the UTF-16 little-endian byte order mark, then the text encoded by Utf16Le, so the
  // umlaut search has a file in UTF-16 as well as one in UTF-8.
  WriteFile(root + "/letter.txt", "\xFF\xFE" + Utf16Le(u"Rechnung für Familie Müller\r\n"));
  WriteFile(root + "/notes/meeting.txt", "Agenda: budget, the invoice review, next steps\n");
  WriteFile(root + "/notes/todo.txt", "Buy milk\nCall the bank\n");
  WriteFile(root + "/notes/.draft.txt", "Invoice draft, not sent\n");
  WriteFile(root + "/invoices/2026-01.txt", "INVOICE 2026-01\nTotal: 120.00\n");
  WriteFile(root + "/invoices/2026-02.txt", "Invoice 2026-02\nTotal: 75.50\n");
  WriteFile(root + "/invoices/.index", "2026-01\n2026-02\n");
  WriteFile(root + "/logs/app.log", "started\nerror: disk full\n");
  WriteFile(root + "/logs/old.log", "");
  // Makes the hidden draft read-only as well.
  chmod((root + "/notes/.draft.txt").c_str(), 0444);
}

// The sample, written once in a run and again only once changed from outside.
panoshow::TSampleTree& Sample() {
  // Function-local static, so the folder is written at most once until it changes.
  static panoshow::TSampleTree sample("zkt-grep-demo", &WriteSample);
  return sample;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTFileGrep, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFileGrep, p) {
  using F = TfrmTZKTFileGrep;
  p.Method(u"btnSearchClick", &F::btnSearchClick);
  p.Method(u"btnCancelClick", &F::btnCancelClick);
  p.Method(u"grepDirChange", &F::grepDirChange);
  p.Method(u"grepFound", &F::grepFound);
  p.Method(u"grepErrorOpenFile", &F::grepErrorOpenFile);
  p.Method(u"grepFinished", &F::grepFinished);
  p.Method(u"grepCancel", &F::grepCancel);
  p.Method(u"grepEnd", &F::grepEnd);
}

TfrmTZKTFileGrep::TfrmTZKTFileGrep(vcl::TComponent* owner) : vcl::TForm(owner) {}

TfrmTZKTFileGrep::~TfrmTZKTFileGrep() {
  delete grep;
  grep = nullptr;
}

void TfrmTZKTFileGrep::Loaded() {
  vcl::TForm::Loaded();
  grep = Find<zkt::TZKTFileGrep>(*this, u"grep");
  results = Find<zkt::TZKTListBox>(*this, u"results");
  const std::string& folder = Sample().Ready();
  if (!folder.empty()) sample_ = vcl::Utf8ToString(folder) + u"/sample/";
  if (auto* dirs = Find<zkt::TZKTEdit>(*this, u"dirs")) dirs->SetText(sample_);
  ShowLooks();
  // The sample's text files and logs are listed from the start.
  Search(false);
}

void TfrmTZKTFileGrep::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  constexpr int kCount = static_cast<int>(std::size(kSampleSearches));
  // Four cards share the width after an 8-pixel margin on each side, and each card gives up 8
  // pixels as a gap. A client width of 816 gives cards 192 wide at x 8, 208, 408 and 608.
  const int width = (showcase.Panel().ClientWidth() - 16) / kCount;
  for (int n = 0; n < kCount; ++n) {
    const TSampleSearch& search = kSampleSearches[n];
    auto* card = showcase.Add<zkt::TZKTSimplePanel>(8 + n * width, 8, width - 8, 142);
    card->SetCaption(u"");
    card->SetColor(kCardColour);
    card->Bevel()->SetMode(zkt::bmStandard);
    card->Bevel()->SetStandardStyle(zkt::lsNone);
    const int inner = card->Width() - 16;
    auto* heading = NewLabel(*this, *card, 8, 6, inner, search.Heading);
    heading->Font()->SetStyle({vcl::fsBold});
    NewLabel(*this, *card, 8, 22, inner, search.Settings)->Font()->SetColor(kNoteColour);

    const std::vector<String>& lines = SampleFindings(sample_)[n];
    // At most five hits are shown, at y 44 to 108. The count below, at y 124, still gives the full
    // number.
    for (int i = 0; i < std::min(static_cast<int>(lines.size()), kCardLines); ++i) {
      auto* line = NewLabel(*this, *card, 8, 44 + i * 16, inner, lines[i]);
      line->Font()->SetColor(vcl::clNavy);
    }
    const int count = static_cast<int>(lines.size());
    NewLabel(*this, *card, 8, 124, inner,
             count == 1 ? String(u"1 found") : vcl::IntToStr(count) + u" found")
        ->Font()
        ->SetColor(kNoteColour);
  }
}

void TfrmTZKTFileGrep::SetStatus(const String& text) {
  if (auto* status = Find<zkt::TZKTSimpleLabel>(*this, u"status")) status->SetCaption(text);
}

void TfrmTZKTFileGrep::ShowSearching(bool searching) {
  if (auto* search = Find<vcl::TControl>(*this, u"btnSearch")) search->SetEnabled(!searching);
  if (auto* cancel = Find<vcl::TControl>(*this, u"btnCancel")) cancel->SetEnabled(searching);
}

void TfrmTZKTFileGrep::btnSearchClick(TObject*) {
  const auto* threaded = Find<zkt::TZKTCheckBox>(*this, u"threaded");
  Search(threaded != nullptr && threaded->Checked());
}

void TfrmTZKTFileGrep::Search(bool threaded) {
  // A second search is refused while one is still running.
  if (grep->Searching()) return;
  const auto text = [this](const char16_t* name) {
    auto* edit = Find<zkt::TZKTEdit>(*this, name);
    // A missing edit box counts as empty text.
    return edit != nullptr ? edit->Text() : String();
  };
  const auto checked = [this](const char16_t* name) {
    auto* box = Find<zkt::TZKTCheckBox>(*this, name);
    return box != nullptr && box->Checked();
  };
  grep->SetDirs(text(u"dirs"));
  grep->SetFileMasks(text(u"masks"));
  grep->SetContent(text(u"content"));
  grep->SetCaseSensitiveContent(checked(u"matchCase"));
  grep->SetRecurseSubDirs(checked(u"subfolders"));
  grep->SetThreadedSearch(threaded);
  results->Items()->Clear();
  // Cleared before each run, because the finish and cancel messages report these counts.
  found_ = 0;
  unreadable_ = 0;
  // Busy is shown before Grep. An unthreaded search sends all its events, grepEnd included, before
  // Grep returns, and setting busy afterwards would leave Search disabled.
  ShowSearching(true);
  SetStatus(u"Searching...");
  grep->Grep();
}

void TfrmTZKTFileGrep::btnCancelClick(TObject*) {
  grep->Cancel();
}

void TfrmTZKTFileGrep::grepDirChange(TObject*, const String& name) {
  SetStatus(u"Searching " + name);
}

void TfrmTZKTFileGrep::grepFound(TObject*, const String& found) {
  results->Items()->Add(found);
  ++found_;
}

void TfrmTZKTFileGrep::grepErrorOpenFile(TObject*, const String&) {
  ++unreadable_;
}

void TfrmTZKTFileGrep::grepFinished(TObject*) {
  // With 1, the sentence reads "1 file found"; with 3, it reads "3 files found".
  String text = found_ == 1 ? String(u"1 file found") : vcl::IntToStr(found_) + u" files found";
  if (unreadable_ > 0) text += u", " + vcl::IntToStr(unreadable_) + u" could not be read";
  SetStatus(text + u".");
}

void TfrmTZKTFileGrep::grepCancel(TObject*) {
  SetStatus(u"Cancelled after " + vcl::IntToStr(found_) + (found_ == 1 ? u" file." : u" files."));
}

void TfrmTZKTFileGrep::grepEnd(TObject*) {
  // The Search and Cancel buttons are given back only here.
  ShowSearching(false);
}
