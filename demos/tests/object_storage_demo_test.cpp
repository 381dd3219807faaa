// The object storage's page: settings saved, changed and loaded back in both forms, the
// unlisted sounds box left as it is and named among what the load skipped.

#include <gtest/gtest.h>

#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "demos/system/object_storage_demo.h"
#include "demos/tests/demo_test_support.h"
#include "system/zkt_object_storage.h"

namespace panoshow::testing {
namespace {

using ObjectStorageDemoTest = DemoTest;

// Each pass must leave the toolbar box, the theme and the note as saved, and the sounds box as
// scrambled; the format index printed with a failing check tells which form broke.
TEST_F(ObjectStorageDemoTest, SavedSettingsComeBackAndTheUnlistedOnesAreSkipped) {
  auto* page = Show<TfrmTZKTObjectStorage>();
  ASSERT_NE(page->demo, nullptr);
  auto* toolbar = Find<zkt::TZKTCheckBox>(*page, u"chkToolbar");
  auto* sounds = Find<zkt::TZKTCheckBox>(*page, u"chkSounds");
  auto* theme = Find<zkt::TZKTRadioGroup>(*page, u"grpTheme");
  auto* note = Find<zkt::TZKTSimpleLabel>(*page, u"pnlNote");
  for (const int format : {0, 1}) {
    ClickItem(*page, u"format", format);
    ClickButton(*page, u"save");
    EXPECT_EQ(Caption(*page, u"report"),
              format == 0 ? u"Saved as a text form" : u"Saved as a binary form");
    // These states are taken before the scramble: after the load the toolbar box must equal its
    // value here, while the sounds box, which the storage does not list, must still differ from
    // it.
    const bool had_toolbar = toolbar->Checked(), had_sounds = sounds->Checked();
    ClickButton(*page, u"scramble");
    // Unless the scramble really flipped the toolbar box, the checks after the load could not tell
    // a load from no load.
    ASSERT_NE(toolbar->Checked(), had_toolbar);
    ClickButton(*page, u"load");
    EXPECT_EQ(toolbar->Checked(), had_toolbar) << format;
    EXPECT_EQ(theme->ItemIndex(), 0) << format;
    EXPECT_EQ(note->Caption(), u"Back at nine") << format;
    EXPECT_NE(sounds->Checked(), had_sounds) << "the sounds box is not listed";
    // The skipped names are compared in order, and the same two are expected after either form.
    EXPECT_EQ(page->demo->Skipped(),
              (std::vector<vcl::String>{u"pnlNote.Left: not listed", u"chkSounds: not listed"}));
  }
}

}  // namespace
}  // namespace panoshow::testing
