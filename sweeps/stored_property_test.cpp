// Properties that once failed to survive a form file, or whose value depended on the order of
// reading, by kind: values that need their list or timer, setters that changed other
// properties, and properties that were not stored at all. Each form is read back as written
// and with the component's properties in reverse order.

#include <functional>
#include <memory>
#include <string>

#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_sections.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_group_box.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_label.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_shape_control.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_speed_button.h"
#include "controls/zkt_splitter_bars.h"
#include "controls/zkt_splitter_panel.h"
#include "core/zkt_fill.h"
#include "core/zkt_glyph.h"
#include "core/zkt_image_list.h"
#include "core/zkt_timer_pool.h"
#include "platform/base/stream.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/application.h"
#include "platform/ui/popup_menu.h"
#include "sweeps/form_round_trip.h"
#include "system/zkt_ini_ctrl.h"

namespace zkt::sweep {
namespace {

// What one case builds on the form (the component under test is named "Subject") and what it
// expects of the form read back.
struct Case {
  // Goes into SCOPED_TRACE, so each failure names its case.
  const char* Name;
  // Builds the Subject and anything it refers to on a fresh root owned by Run.
  std::function<void(vcl::TForm&)> Build;
  // Runs on the built form before writing and on each form read back, so what it expects must hold
  // in all three.
  std::function<void(vcl::TForm&)> Check;
};

template <typename T>
T* Subject(vcl::TForm& form) {
  // Failure throws std::runtime_error rather than vcl::Exception, so a missing or wrongly typed
  // Subject ends the whole test instead of one expectation.
  auto* subject = dynamic_cast<T*>(form.FindComponent(u"Subject"));
  if (subject == nullptr) throw std::runtime_error("no Subject of the expected class");
  return subject;
}

template <typename T>
T* Place(vcl::TForm& form, const char16_t* name = u"Subject") {
  // The form owns the control and is its parent, so the control is written as a child object of
  // the form.
  auto* control = new T(&form);
  control->SetName(name);
  control->SetParent(&form);
  return control;
}

// A pack list named "Pictures" of three strips of three 4 x 4 pictures.
TZKTImageList* AddList(vcl::TForm& form) {
  auto* list = new TZKTImageList(&form);
  list->SetName(u"Pictures");
  for (int l = 0; l < 3; ++l) {
    // Each item is created without an owner and handed to the list. Picture i of strip l is filled
    // with RGB(60·l, 80·i, 200), so strip 1, picture 2 is RGB(60, 160, 200) and no two pictures
    // share a colour.
    auto* item = new TZKTImageListItem(nullptr);
    list->Add(item);
    item->SetWidth(4);
    item->SetHeight(4);
    for (int i = 0; i < 3; ++i) {
      vcl::TBitmap picture(4, 4);
      picture.Canvas()->Brush()->SetColor(vcl::RGB(60 * l, 80 * i, 200));
      picture.Canvas()->FillRect(vcl::Rect(0, 0, 4, 4));
      item->Add(&picture, nullptr);
    }
  }
  return list;
}

// A strip of four 10 x 10 cells, which the glyph takes for four pictures.
void PaintFourCells(vcl::TBitmap& strip) {
  // Ten high and forty wide, four times as wide as it is high.
  strip.SetSize(40, 10);
  strip.Canvas()->Brush()->SetColor(vcl::clRed);
  strip.Canvas()->FillRect(vcl::Rect(0, 0, 40, 10));
}

// Two panes side by side in a panel 200 wide: the bar moves across 197 pixels.
TZKTSplitterPanel* PlaceSplitter(vcl::TForm& form) {
  auto* panel = Place<TZKTSplitterPanel>(form);
  panel->Bevel()->SetMode(bmCustom);
  panel->SetBounds(0, 0, 200, 100);
  for (const char16_t* name : {u"Pane1", u"Pane2"}) {
    // The panes are owned by the form and placed in the panel by AddPane, and the bar between them
    // is Bars()->Items(0).
    auto* pane = new TZKTSplitterPane(&form);
    pane->SetName(name);
    pane->Bevel()->SetMode(bmCustom);
    panel->AddPane(pane);
  }
  return panel;
}

class StoredPropertyTest : public RoundTripTest {
 protected:
  // Each case's form, read back as written and with the Subject's properties reversed.
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Name);
      // Each case gets its own root and its own forms read back, and each of these is freed when
      // its scope ends.
      std::unique_ptr<vcl::TForm> root(NewRoot());
      c.Build(*root);
      {
        SCOPED_TRACE("before writing");
        // Checking the built form first tells a setter that loses its value apart from a value
        // that is lost in writing or reading.
        c.Check(*root);
      }
      const std::string text = Write(root.get());
      for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "read in reverse order" : "read as written");
        std::unique_ptr<vcl::TForm> back(
            Read(reversed ? WithPropertiesReversed(text, u"Subject") : text));
        c.Check(*back);
      }
    }
  }
};

TEST_F(StoredPropertyTest, ValuesThatNeedTheirListOrTimerTakeEffectWhenLoadingEnds) {
  // typed is a plain function pointer, made from a capture-free lambda by unary +, so one builder
  // serves several panel classes. The list, the index and the style are set in that order, and the
  // reversed read meets them in the opposite order.
  const auto fillPicture = [](auto* typed) {
    return [typed](vcl::TForm& form) {
      auto* panel = typed(form);
      panel->SetImageList(AddList(form));
      panel->SetImageIndex(2);
      panel->FillObject()->SetStyle(sfBitmapList);
    };
  };
  const auto hasFillPicture = [](vcl::TForm& form) {
    auto* panel = Subject<TZKTCustomPanelFill>(form);
    EXPECT_EQ(panel->FillObject()->Style(), sfBitmapList);
    // A width of 4 shows that picture 2 was really taken from the list, not just that the style
    // was kept.
    EXPECT_EQ(panel->FillObject()->ListBitmap()->Width(), 4);
  };
  const auto groupGlyphs = [](auto* typed) {
    return [typed](vcl::TForm& form) {
      auto* group = typed(form);
      group->SetGlyphImageList(AddList(form));
      // List 2 and image 1 name the second picture of the third strip, both within the
      // three-by-three list.
      group->SetGlyphListIndex(2);
      group->SetGlyphImageIndex(1);
    };
  };
  const auto hasGroupGlyphs = [](vcl::TForm& form) {
    auto* group = Subject<TZKTCustomButtonGroup>(form);
    EXPECT_EQ(group->GlyphListIndex(), 2);
    EXPECT_EQ(group->GlyphImageIndex(), 1);
  };
  const auto twinkling = [](auto* typed) {
    return [typed](vcl::TForm& form) {
      auto* label = typed(form);
      label->SetCaption(u"a");
      label->SetTwinkleVisible(300);
      label->SetTwinkleInVisible(100);
      label->SetUseGlobalTimer(true);
      label->SetTwinkle(true);
    };
  };
  // The first phase lasts TwinkleVisible. The shared timers count their ticks, so the clock
  // moves on in steps shorter than their period.
  const auto twinklesOnTime = [this](vcl::TForm& form) {
    auto* label = Subject<TZKTBaseLabel>(form);
    const auto wait = [this](int ms) {
      // Each 10 ms step is followed by ProcessMessages, so due timers fire between steps.
      for (int t = 0; t < ms; t += 10) {
        clock_.Advance(10);
        vcl::Application->ProcessMessages();
      }
    };
    // After 250 ms the label is still inside its 300 ms visible phase. After 350 ms it is inside
    // the 100 ms invisible phase that follows.
    wait(250);
    EXPECT_TRUE(label->TwinkleShown());
    wait(100);
    EXPECT_FALSE(label->TwinkleShown());
  };
  Run({
      {"panel fill", fillPicture(+[](vcl::TForm& f) { return Place<TZKTPanelFill>(f); }),
       hasFillPicture},
      {"header panel", fillPicture(+[](vcl::TForm& f) { return Place<TZKTHeaderPanel>(f); }),
       hasFillPicture},
      {"radio group", groupGlyphs(+[](vcl::TForm& f) { return Place<TZKTRadioGroup>(f); }),
       hasGroupGlyphs},
      {"check group", groupGlyphs(+[](vcl::TForm& f) { return Place<TZKTCheckGroup>(f); }),
       hasGroupGlyphs},
  });
  // These cases do not go through Run, which would check the built form before writing and keep it
  // alive while the copies are read.
  for (const Case& c : std::vector<Case>{
           {"simple label", twinkling(+[](vcl::TForm& f) { return Place<TZKTSimpleLabel>(f); }),
            twinklesOnTime},
           {"label", twinkling(+[](vcl::TForm& f) { return Place<TZKTLabel>(f); }),
            twinklesOnTime}}) {
    // The label written runs no more, so each label read runs on the clock alone, and only
    // a label on the application's shared timers adds one to them.
    SCOPED_TRACE(c.Name);
    std::string text;
    {
      // The block frees the written form before anything is read, so its label stops and cannot
      // add to the shared timer count.
      std::unique_ptr<vcl::TForm> root(NewRoot());
      c.Build(*root);
      text = Write(root.get());
    }
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(reversed ? "read in reverse order" : "read as written");
      // The count is taken afresh before each read, because the form from the previous read is
      // freed only at the end of its iteration.
      const int shared = ZKTApplication->Timers()->Count();
      std::unique_ptr<vcl::TForm> back(
          Read(reversed ? WithPropertiesReversed(text, u"Subject") : text));
      EXPECT_EQ(ZKTApplication->Timers()->Count(), shared + 1);
      c.Check(*back);
    }
  }
}

TEST_F(StoredPropertyTest, ASetterChangesNoOtherPropertyOnTheWayInOrOut) {
  // A bar dragged to 150 of 197 pixels, then laid out again in several ways.
  const auto draggedBar = [](const std::function<void(TZKTSplitterPanel&)>& relayout) {
    return [relayout](vcl::TForm& form) {
      TZKTSplitterPanel* panel = PlaceSplitter(form);
      // The bar moves across 197 pixels, so position 150 is about 76 percent, the value barAt150
      // expects.
      panel->Bars()->Items(0)->SetPosition(150);
      relayout(*panel);
    };
  };
  const auto barAt150 = [](vcl::TForm& form) {
    TZKTSplitterBarItem* bar = Subject<TZKTSplitterPanel>(form)->Bars()->Items(0);
    EXPECT_EQ(bar->Position(), 150);
    // 150 · 100 / 197 = 76.1, which shows as 76.
    EXPECT_EQ(bar->PosPercent(), 76);
  };
  // A speed button with a four-cell strip shown as two pictures, then changed otherwise.
  const auto twoOfFour = [](const std::function<void(TZKTSpeedButton&, vcl::TForm&)>& change) {
    return [change](vcl::TForm& form) {
      auto* button = Place<TZKTSpeedButton>(form);
      vcl::TBitmap strip;
      PaintFourCells(strip);
      button->SetGlyphBitmap(&strip);
      // A strip four times as wide as it is high gives four glyphs at once. Setting two afterwards
      // is the value each change below must leave alone.
      EXPECT_EQ(button->NumGlyphs(), 4);
      button->SetNumGlyphs(2);
      change(*button, form);
    };
  };
  const auto showsTwo = [](vcl::TForm& form) {
    EXPECT_EQ(Subject<TZKTSpeedButton>(form)->NumGlyphs(), 2);
  };
  const auto parentFontCaption = [](auto* typed) {
    return [typed](vcl::TForm& form) {
      // The form's font is set before the box is placed, so the caption can take that font through
      // CaptionParentFont.
      form.Font()->SetName(u"Liberation Serif");
      typed(form);
    };
  };
  const auto takesParentFont = [](vcl::TForm& form) {
    auto* box = Subject<TZKTCustomGroupBox>(form);
    EXPECT_TRUE(box->CaptionParentFont());
    EXPECT_EQ(box->CaptionFont()->Name(), u"Liberation Serif");
  };
  Run({
      {"link without underline",
       [](vcl::TForm& form) {
         auto* label = Place<TZKTSimpleLabel>(form);
         label->SetCaption(u"link");
         label->SetJumpUnderline(false);
         label->SetJumpMode(jmInternet);
       },
       [](vcl::TForm& form) {
         auto* label = Subject<TZKTSimpleLabel>(form);
         EXPECT_EQ(label->JumpMode(), jmInternet);
         EXPECT_FALSE(label->JumpUnderline());
         EXPECT_FALSE(label->Font()->Style().Contains(vcl::fsUnderline));
       }},
      {"button style", twoOfFour([](TZKTSpeedButton& b, vcl::TForm&) { b.SetButtonStyle(ubsIde); }),
       showsTwo},
      {"multi-line", twoOfFour([](TZKTSpeedButton& b, vcl::TForm&) { b.SetMultiLine(true); }),
       showsTwo},
      {"no caption", twoOfFour([](TZKTSpeedButton& b, vcl::TForm&) { b.SetUseCaption(false); }),
       showsTwo},
      {"drop-down menu", twoOfFour([](TZKTSpeedButton& b, vcl::TForm& form) {
         auto* menu = new vcl::TPopupMenu(&form);
         menu->SetName(u"Menu");
         b.SetDropDownMenu(menu);
       }),
       showsTwo},
      {"one picture of a strip",
       twoOfFour([](TZKTSpeedButton& b, vcl::TForm&) { b.SetNumGlyphs(1); }),
       [](vcl::TForm& form) { EXPECT_EQ(Subject<TZKTSpeedButton>(form)->NumGlyphs(), 1); }},
      {"group box", parentFontCaption(+[](vcl::TForm& f) { return Place<TZKTGroupBox>(f); }),
       takesParentFont},
      {"radio group", parentFontCaption(+[](vcl::TForm& f) { return Place<TZKTRadioGroup>(f); }),
       takesParentFont},
      {"check group", parentFontCaption(+[](vcl::TForm& f) { return Place<TZKTCheckGroup>(f); }),
       takesParentFont},
      {"bar sections",
       [](vcl::TForm& form) {
         // The bar's own font, which a section read before it would not find.
         auto* bar = Place<TZKTButtonBar>(form);
         // The bar's font is set before any section exists, and both sections must still follow it
         // after the read.
         bar->Font()->SetName(u"Liberation Serif");
         bar->Sections()->Add()->SetCaption(u"one");
         bar->Sections()->Add()->SetCaption(u"two");
       },
       [](vcl::TForm& form) {
         TZKTButtonBarSections* sections = Subject<TZKTButtonBar>(form)->Sections();
         ASSERT_EQ(sections->Count(), 2);
         for (int i = 0; i < 2; ++i) {
           EXPECT_TRUE(sections->Items(i)->ParentFont());
           EXPECT_TRUE(sections->Items(i)->ItemParentFont());
         }
       }},
      {"bar moved by its button style", draggedBar([](TZKTSplitterPanel& p) {
         p.Bars()->Items(0)->SetResizeButtonStyle(rbsGripOnly);
       }),
       barAt150},
      {"bar moved by the orientation", draggedBar([](TZKTSplitterPanel& p) {
         // Switching to the other side and back must leave the dragged position at 150.
         p.SetOrientation(spVertLeft);
         p.SetOrientation(spVertRight);
       }),
       barAt150},
  });
}

TEST_F(StoredPropertyTest, ButtonBarSectionsReadFromAStreamKeepTakingTheBarsFonts) {
  std::unique_ptr<vcl::TForm> root(NewRoot());
  auto* bar = Place<TZKTButtonBar>(*root);
  bar->Font()->SetName(u"Liberation Serif");
  bar->Sections()->Add()->SetCaption(u"one");
  vcl::TBytesStream stream;
  // Outside any form, sections pass from one bar to another through a stream and must still take
  // the new bar's fonts.
  bar->StoreSectionsToStream(stream);
  auto* other = Place<TZKTButtonBar>(*root, u"Other");
  // Rewinding makes the load start at the first byte the store wrote.
  stream.SetPosition(0);
  other->LoadSectionsFromStream(stream);
  ASSERT_EQ(other->Sections()->Count(), 1);
  EXPECT_TRUE(other->Sections()->Items(0)->ParentFont());
  EXPECT_TRUE(other->Sections()->Items(0)->ItemParentFont());
}

TEST_F(StoredPropertyTest, EveryPropertyThatShapesTheControlIsStored) {
  Run({
      {"PNG glyph",
       [](vcl::TForm& form) {
         auto* button = Place<TZKTSpeedButton>(form);
         vcl::TPngImage png;
         // Width and height differ, so a swapped or lost size shows in the check.
         png.Bitmap().SetSize(6, 5);
         png.Bitmap().Canvas()->Brush()->SetColor(vcl::clBlue);
         png.Bitmap().Canvas()->FillRect(vcl::Rect(0, 0, 6, 5));
         button->SetPngGlyph(&png);
         button->SetUsePngGlyph(true);
       },
       [](vcl::TForm& form) {
         auto* button = Subject<TZKTSpeedButton>(form);
         EXPECT_TRUE(button->UsePngGlyph());
         EXPECT_EQ(button->PngGlyph()->Width(), 6);
         EXPECT_EQ(button->PngGlyph()->Height(), 5);
       }},
      {"shape brush",
       [](vcl::TForm& form) {
         auto* shape = Place<TZKTShapeControl>(form);
         shape->Brush()->SetColor(vcl::clNavy);
         shape->Brush()->SetStyle(vcl::bsDiagCross);
       },
       [](vcl::TForm& form) {
         auto* shape = Subject<TZKTShapeControl>(form);
         EXPECT_EQ(shape->Brush()->Color(), vcl::clNavy);
         EXPECT_EQ(shape->Brush()->Style(), vcl::bsDiagCross);
       }},
      {"list box link and theme",
       [](vcl::TForm& form) {
         auto* box = Place<TZKTListBox>(form);
         auto* ini = new TZKTIniCtrl(&form);
         ini->SetName(u"Ini");
         // A reference to the IniCtrl named Ini. The check finds Ini by name in the form read
         // back, so the reference must point at the new copy.
         box->SetIniLink(ini);
         box->SetThemeMode(ttmNone);
       },
       [](vcl::TForm& form) {
         auto* box = Subject<TZKTListBox>(form);
         EXPECT_EQ(box->IniLink(), form.FindComponent(u"Ini"));
         EXPECT_EQ(box->ThemeMode(), ttmNone);
       }},
      {"list box colour",
       [](vcl::TForm& form) { Place<TZKTListBox>(form)->SetColor(vcl::clYellow); },
       [](vcl::TForm& form) {
         auto* box = Subject<TZKTListBox>(form);
         EXPECT_EQ(box->Color(), vcl::clYellow);
         // The colour must also reach the inner list box and not stay only on the outer control.
         EXPECT_EQ(box->ListBox()->Color(), vcl::clYellow);
       }},
  });
}

}  // namespace
}  // namespace zkt::sweep
