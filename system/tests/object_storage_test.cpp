// The object storage: listed properties of listed components kept as a text or binary form
// file and put back, what loading skips (an unlisted component, an unknown or unlisted
// property, a value that does not fit), files it refuses, the save when its owner goes, and an
// error handler that frees it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/zkt_simple_panel.h"
#include "platform/base/form_binary.h"
#include "platform/base/form_text.h"
#include "platform/os/atomic_file.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/zkt_object_storage.h"
#include "system/zkt_stop_watch.h"

namespace zkt {
namespace {

// A temporary folder per process, and a shown form holding panel pnlNotes and stop watches swBuild
// and swOther. Set gives them known values before each step.
class ObjectStorageTest : public vcl::testing::UiTest {
 protected:
  ObjectStorageTest() {
    // The process id in the name keeps test runs in separate processes apart.
    folder_ = std::filesystem::temp_directory_path() /
              ("zkt-object-storage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    form_ = ShowForm(vcl::Bounds(40, 40, 300, 200));
    notes_ = new TZKTSimplePanel(form_);
    notes_->SetName(u"pnlNotes");
    notes_->SetParent(form_);
    build_ = new TZKTStopWatch(form_);
    build_->SetName(u"swBuild");
    other_ = new TZKTStopWatch(form_);
    other_->SetName(u"swOther");
    Set(u"Notes", vcl::clYellow, vcl::alTop, 12, 3, u"Build: ", u"Other: ");
  }
  ~ObjectStorageTest() override { std::filesystem::remove_all(folder_); }

  // Align goes to alNone first so that SetLeft takes effect before the chosen alignment is applied
  // again.
  void Set(const vcl::String& caption, vcl::TColor color, vcl::TAlign align, int left, int digits,
           const vcl::String& build, const vcl::String& other) {
    notes_->SetAlign(vcl::alNone);
    notes_->SetCaption(caption);
    notes_->SetColor(color);
    notes_->SetLeft(left);
    notes_->SetAlign(align);
    build_->SetDigits(digits);
    build_->SetCaption(build);
    other_->SetCaption(other);
  }
  // A storage listing the panel's chosen properties and every plain one of swBuild.
  std::unique_ptr<TZKTObjectStorage> Storage(const std::string& file, TZKTStorageFormat format) {
    auto storage = std::make_unique<TZKTObjectStorage>(nullptr);
    storage->SetFileName(vcl::Utf8ToString((folder_ / file).string()));
    storage->SetFormat(format);
    TZKTStoredObject* panel = storage->Objects()->Add();
    panel->SetComponent(notes_);
    panel->SetProperties(u"Caption, Color,Align , Left");
    storage->Objects()->Add()->SetComponent(build_);
    storage->OnError = [this](vcl::TObject*, const vcl::String& message) {
      errors_.push_back(message);
    };
    return storage;
  }

  std::filesystem::path folder_;
  vcl::TForm* form_ = nullptr;
  TZKTSimplePanel* notes_ = nullptr;
  TZKTStopWatch* build_ = nullptr;
  TZKTStopWatch* other_ = nullptr;
  std::vector<vcl::String> errors_;
};

// Each format is saved by one storage and loaded by another that lists less. Whatever the loader
// was not told of shows up in Skipped.
TEST_F(ObjectStorageTest, ARoundTripSetsListedPropertiesAndSkipsWhatItWasNotToldOf) {
  for (const TZKTStorageFormat format : {sfText, sfBinary}) {
    SCOPED_TRACE(format);
    Set(u"Notes", vcl::clYellow, vcl::alTop, 12, 3, u"Build: ", u"Other: ");
    // The saving side also lists swOther, and the file gains a property no panel has.
    auto saving = Storage("round.form", format);
    saving->Objects()->Add()->SetComponent(other_);
    // Emptying the panel's list on the saving side stores its other properties too, such as Top.
    // The loading side does not list Top, so it reports "not listed".
    saving->Objects()->Item(0)->SetProperties(u"");
    vcl::TFormObject stored = vcl::ReadForm(saving->SaveToBytes());
    EXPECT_EQ(vcl::IsBinaryForm(saving->SaveToBytes()), format == sfBinary);
    ASSERT_EQ(stored.Children.size(), 3u);
    // The stored panel gains Glow, a property no panel has, and the tree is written back in the
    // case's format.
    stored.Children[0].Properties.push_back({u"Glow", vcl::TFormValue::OfInteger(3), 0});
    const std::string text = vcl::StringToUtf8(vcl::WriteTextForm(stored));
    const std::vector<uint8_t> bytes = format == sfBinary
                                           ? vcl::WriteBinaryForm(stored)
                                           : std::vector<uint8_t>(text.begin(), text.end());
    vcl::WriteFileAtomically((folder_ / "round.form").string(), bytes);

    // Changing every value first means each restored value is visibly set by Load.
    Set(u"Changed", vcl::clRed, vcl::alNone, 40, 5, u"B ", u"O ");
    const int top = notes_->Top();
    auto loading = Storage("round.form", format);
    ASSERT_TRUE(loading->Load());
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(notes_->Caption(), u"Notes");
    EXPECT_EQ(notes_->Color(), vcl::clYellow);
    EXPECT_EQ(notes_->Align(), vcl::alTop);
    EXPECT_EQ(build_->Digits(), 3);
    EXPECT_EQ(build_->Caption(), u"Build: ");
    EXPECT_EQ(other_->Caption(), u"O ") << "an unlisted component is left alone";
    EXPECT_EQ(notes_->Top(), top);
    const std::vector<vcl::String>& skipped = loading->Skipped();
    for (const char16_t* expected :
         {u"pnlNotes.Glow: no such property", u"pnlNotes.Top: not listed", u"swOther: not listed"})
      EXPECT_NE(std::find(skipped.begin(), skipped.end(), expected), skipped.end())
          << vcl::StringToUtf8(expected);
    // Three components: the panel and the two stop watches.
    EXPECT_EQ(form_->ComponentCount(), 3) << "loading creates nothing";
  }
}

// The first four cases fail to load, each reporting one error and setting nothing. A file whose
// root is not a storage counts as refused. A single ill-fitting value is only skipped, and the
// rest of the file still loads.
TEST_F(ObjectStorageTest, FilesThatHoldNoStoredObjectsAreRefusedAndNothingIsSet) {
  const std::string panel_form = "object pnlNotes: TZKTSimplePanel\n  Caption = 'Bad'\nend\n";
  const std::string wrong_value =
      "object Storage: TZKTObjectStorage\n  object pnlNotes: TZKTSimplePanel\n"
      "    Caption = 12\n    Color = clLime\n  end\nend\n";
  struct Case {
    const char* what;
    const char* file;
    std::string content;
    bool written;
    bool loads;
  };
  const Case cases[] = {
      {"a missing file", "missing.form", "", false, false},
      {"an empty file", "empty.form", "", true, false},
      {"no form at all", "words.form", "hello there", true, false},
      {"a form of another kind", "panel.form", panel_form, true, false},
      {"a value that does not fit", "value.form", wrong_value, true, true},
  };
  for (const Case& c : cases) {
    errors_.clear();
    // Values are reset each case so one case's load cannot mask another's.
    Set(u"Notes", vcl::clYellow, vcl::alTop, 12, 3, u"Build: ", u"Other: ");
    if (c.written)
      vcl::WriteFileAtomically((folder_ / c.file).string(),
                               std::vector<uint8_t>(c.content.begin(), c.content.end()));
    auto storage = Storage(c.file, sfText);
    EXPECT_EQ(storage->Load(), c.loads) << c.what;
    EXPECT_EQ(errors_.size(), c.loads ? 0u : 1u) << c.what;
    EXPECT_EQ(notes_->Caption(), u"Notes") << c.what;
    if (c.loads) {
      EXPECT_EQ(notes_->Color(), vcl::clLime) << "the values that fit are set";
      EXPECT_EQ(storage->Skipped(),
                std::vector<vcl::String>{u"pnlNotes.Caption: a value that does not fit"});
    }
  }
  // Saving fails both with an empty file name and with a folder that does not exist.
  auto unnamed = Storage("x", sfText);
  unnamed->SetFileName(u"");
  EXPECT_FALSE(unnamed->Save());
  EXPECT_FALSE(Storage((folder_ / "no/such/folder/x").string(), sfText)->Save());
}

// The storage is owned by form_, so deleting the form saves the panel's caption before the panel
// goes.
TEST_F(ObjectStorageTest, AutoSaveSavesWhenTheOwnerGoesAndAHandlerMayFreeTheStorage) {
  const std::string file = (folder_ / "auto.form").string();
  {
    auto* storage = new TZKTObjectStorage(form_);
    storage->SetFileName(vcl::Utf8ToString(file));
    storage->SetAutoSave(true);
    storage->Objects()->Add()->SetComponent(notes_);
    storage->Objects()->Item(0)->SetProperties(u"Caption");
    notes_->SetCaption(u"Kept when the form goes");
    delete form_;
    form_ = nullptr;
  }
  const auto saved = vcl::ReadWholeFile(file);
  ASSERT_TRUE(saved.has_value());
  const vcl::TFormObject stored = vcl::ReadForm(*saved);
  ASSERT_EQ(stored.Children.size(), 1u);
  EXPECT_EQ(stored.Children[0].Properties.at(0).Value.Text, u"Kept when the form goes");

  // Loading with an empty file name fails and calls OnError. The handler frees the storage through
  // its sender, so Load returns false after the object is gone, and the storage is not touched
  // again.
  auto* storage = new TZKTObjectStorage(nullptr);
  storage->SetFileName(u"");
  bool told = false;
  storage->OnError = [&](vcl::TObject* sender, const vcl::String&) {
    told = true;
    delete static_cast<TZKTObjectStorage*>(sender);
  };
  EXPECT_FALSE(storage->Load());
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace zkt
