// The form view of a form file holding the non-visual components' hider: what it leaves out,
// what it keeps (controls, the hider, what Exclude names, classes it does not know), and the
// files it shows as they stand.

#include <gtest/gtest.h>

#include "controls/zkt_simple_panel.h"
#include "platform/base/class_registry.h"
#include "system/zkt_hide_non_vc.h"
#include "system/zkt_object_storage.h"
#include "system/zkt_stop_watch.h"

namespace zkt {
namespace {

vcl::String Form(vcl::StringView hider) {
  return vcl::String(
             u"object frmNotes: TfrmNotes\n"
             u"  Caption = 'Notes'\n") +
         vcl::String(hider) +
         u"  object swBuild: TZKTStopWatch\n"
         u"    Digits = 3\n"
         u"  end\n"
         u"  object pnlTop: TZKTSimplePanel\n"
         u"    Height = 40\n"
         u"    object osInner: TZKTObjectStorage\n"
         u"    end\n"
         u"  end\n"
         u"  object osKeep: TZKTObjectStorage\n"
         u"  end\n"
         u"  object thing: TNotesThing\n"
         u"  end\n"
         u"end\n";
}

// Only these four classes are registered, so TNotesThing stays unknown; the expected view still
// keeps it, since the hider keeps objects whose class it doesn't know.
TEST(HideNonVC, AnActiveHiderLeavesOutNonVisualObjectsButWhatItExcludes) {
  vcl::RegisterClasses({&TZKTStopWatch::StaticClassInfo(), &TZKTObjectStorage::StaticClassInfo(),
                        &TZKTSimplePanel::StaticClassInfo(), &TZKTHideNonVC::StaticClassInfo()});
  const vcl::String hider =
      u"  object hider: TZKTHideNonVC\n"
      u"    Exclude = 'osKeep'\n"
      u"  end\n";
  const TZKTFormView view = HideNonVisualObjects(Form(hider));
  // Two objects are left out: swBuild and osInner, nested inside pnlTop. osKeep stays because
  // Exclude names it, and the panel, the hider and TNotesThing stay too.
  EXPECT_EQ(view.Hidden, 2);
  EXPECT_EQ(view.Text, vcl::String(u"object frmNotes: TfrmNotes\n"
                                   u"  Caption = 'Notes'\n") +
                           hider +
                           u"  object pnlTop: TZKTSimplePanel\n"
                           u"    Height = 40\n"
                           u"  end\n"
                           u"  object osKeep: TZKTObjectStorage\n"
                           u"  end\n"
                           u"  object thing: TNotesThing\n"
                           u"  end\n"
                           u"end\n");

  // Here nothing is left out: TZKTObjectStorage in Exclude keeps both storages by their class, and
  // swBuild is kept by its name.
  const TZKTFormView by_class = HideNonVisualObjects(
      Form(u"  object hider: TZKTHideNonVC\n    Exclude = 'TZKTObjectStorage, swBuild'\n  end\n"));
  EXPECT_EQ(by_class.Hidden, 0);

  struct Case {
    const char* what;
    vcl::String text;
  };
  // Each of these texts comes back unchanged with nothing hidden: no hider, a hider with Active =
  // False, text that doesn't parse as a form file, and an empty string.
  const Case unchanged[] = {
      {"no hider", Form(u"")},
      {"an inactive hider", Form(u"  object hider: TZKTHideNonVC\n    Active = False\n  end\n")},
      {"no form file", u"hello\nobject\nend"},
      {"nothing", u""},
  };
  for (const Case& c : unchanged) {
    const TZKTFormView same = HideNonVisualObjects(c.text);
    EXPECT_EQ(same.Text, c.text) << c.what;
    EXPECT_EQ(same.Hidden, 0) << c.what;
  }
}

}  // namespace
}  // namespace zkt
