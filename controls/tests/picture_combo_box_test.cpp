// The picture combos under the user's keys and pointer on the virtual clock: the image combo's
// lines and face, the colour combo's swatches and custom colour, the font combo's recent
// fonts and the size combo that follows it, typed sizes refused, form files and handlers that
// free the combo.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/tests/combo_test_support.h"
#include "controls/zkt_color_combo_box.h"
#include "controls/zkt_custom_edit.h"
#include "controls/zkt_font_combo_box.h"
#include "controls/zkt_font_size_combo_box.h"
#include "controls/zkt_image_combo_box.h"
#include "core/zkt_image_list.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/image_list.h"

namespace zkt::testing {
namespace {

using vcl::String;

// Families of our own: two outline ones, one in bitmap strikes of 13 and 16 pixels (10 and 12
// points) and a symbol one.
std::vector<vcl::TInstalledFontFace> StandInFaces() {
  return {
      {u"Alder Sans", false, true, true, {}},
      {u"Birch Mono", true, true, true, {}},
      {u"Cedar Fixed", true, false, true, {13.0, 16.0}},
      {u"Dune Symbols", false, true, false, {}},
  };
}

class PictureComboTest : public ComboInputTest {
 protected:
  PictureComboTest() {
    previous_faces_ = SetFontFaceSource([] { return StandInFaces(); });
    form_ = ShowForm(vcl::Rect(100, 100, 600, 400));
    other_ = new vcl::testing::TTestButton(form_, form_, vcl::Rect(400, 10, 460, 30));
    other_->SetTabStop(true);
  }
  ~PictureComboTest() override {
    delete form_;
    Pump();
    SetFontFaceSource(std::move(previous_faces_));
  }

  template <class T>
  T* Make(int y = 10) {
    auto* combo = new T(form_);
    combo->SetParent(form_);
    combo->Font()->SetName(u"ZKT Box Test");
    combo->Font()->SetHeight(8);
    combo->SetBounds(10, y, 150, 23);
    combo->OnChange = [this](vcl::TObject*) { log_.push_back("change"); };
    return combo;
  }

  // Opens the list with a click on the button and clicks line index.
  void ClickLine(TZKTCustomComboBox& combo, int index) {
    Click(ButtonCentre(combo));
    ASSERT_TRUE(combo.DroppedDown());
    combo.ListPart()->MakeVisible(index);
    Pump();
    Click(LinePoint(combo, index));
  }
  // Retypes the text of an edit combo.
  void Retype(TZKTCustomComboBox& combo, const String& text) {
    combo.EditPart()->SetFocus();
    Pump();
    combo.EditPart()->SelectAll();
    Key(vcl::VK_DELETE);
    Type(text);
  }

  TZKTFontFaceSource previous_faces_;
};

// An image list of four 12 x 12 pictures, each one colour.
vcl::TCustomImageList* FourPictures(vcl::TComponent* owner) {
  auto* list = new vcl::TCustomImageList(owner);
  list->SetSize(12, 12);
  for (const vcl::TColor colour : {vcl::clRed, vcl::clGreen, vcl::clBlue, vcl::clYellow}) {
    vcl::TBitmap picture(12, 12);
    picture.Fill(vcl::RGBToPixel(colour));
    list->Add(&picture, nullptr);
  }
  return list;
}

// The lines of a list, one string each.
std::vector<String> Lines(const vcl::TStrings& items) {
  std::vector<String> lines;
  for (int i = 0; i < items.Count(); ++i) lines.push_back(items.Strings(i));
  return lines;
}

vcl::TColor PixelAt(const vcl::TBitmap& bitmap, int x, int y) {
  return vcl::PixelToRGB(bitmap.ScanLine(y)[x]);
}

TEST(FontSizeText, TypedSizesAreReadInHalvesFromOneTo1638) {
  const std::pair<const char16_t*, double> read[] = {
      {u"10", 10},     {u"10.5", 10.5}, {u"10,5", 10.5}, {u" 12 ", 12},
      {u"10.3", 10.5}, {u"10.2", 10},   {u"10.75", 11},  {u"1", 1},
      {u"1638", 1638}, {u"7.", 7},      {u"0072", 72},   {u"1.2499", 1},
  };
  for (const auto& [text, expected] : read) {
    double size = 0;
    EXPECT_TRUE(ReadFontSize(text, size)) << vcl::StringToUtf8(text);
    EXPECT_EQ(size, expected) << vcl::StringToUtf8(text);
  }
  for (const char16_t* text : {u"", u" ", u"abc", u"0", u"0.9", u"1638.5", u"1639", u"-5", u"10pt",
                               u"1.2.3", u".5", u"99999999999999999999", u"1e2"}) {
    double size = 7;
    EXPECT_FALSE(ReadFontSize(text, size)) << vcl::StringToUtf8(text);
    EXPECT_EQ(size, 7);
  }
  EXPECT_EQ(FontSizeText(10), u"10");
  EXPECT_EQ(FontSizeText(10.5), u"10.5");
  EXPECT_EQ(FontSizeText(1638), u"1638");
}

TEST_F(PictureComboTest, TheSizeComboRefusesTypedTextThatIsNoSizeAndKeepsItsSize) {
  auto* sizes = Make<TZKTFontSizeComboBox>();
  std::vector<String> errors;
  sizes->OnError = [&](vcl::TObject*, const String& message) { errors.push_back(message); };
  sizes->OnSizeChange = [this](vcl::TObject*) { log_.push_back("size"); };
  struct Case {
    const char16_t* typed;
    bool byEnter;  // else the focus leaves
    double size;   // afterwards
    const char16_t* error;
  };
  const Case cases[] = {
      {u"12", true, 12, nullptr},
      {u"abc", true, 12, u"\"abc\" is not a font size from 1 to 1638 points"},
      {u"0", false, 12, u"\"0\" is not a font size from 1 to 1638 points"},
      {u"10.3", false, 10.5, nullptr},
      {u"2000", true, 10.5, u"\"2000\" is not a font size from 1 to 1638 points"},
      {u"", false, 10.5, u"\"\" is not a font size from 1 to 1638 points"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vcl::StringToUtf8(c.typed));
    errors.clear();
    log_.clear();
    const double before = sizes->FontSize();
    Retype(*sizes, c.typed);
    if (c.byEnter)
      Key(vcl::VK_RETURN);
    else
      other_->SetFocus();
    Pump();
    EXPECT_EQ(sizes->FontSize(), c.size);
    EXPECT_EQ(sizes->Text(), FontSizeText(c.size));  // a refused text gives the size back
    EXPECT_EQ(errors, c.error ? std::vector<String>{c.error} : std::vector<String>{});
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "size"), before != c.size ? 1 : 0);
  }
}

TEST_F(PictureComboTest, TheSizesFollowTheLinkedFontCombosFamily) {
  auto* fonts = Make<TZKTFontComboBox>();
  auto* sizes = Make<TZKTFontSizeComboBox>(40);
  sizes->SetFontCombo(fonts);
  fonts->SetFontName(u"alder sans");  // the family's own spelling is taken
  EXPECT_EQ(fonts->FontName(), u"Alder Sans");
  EXPECT_EQ(sizes->Items()->Count(), static_cast<int>(OutlineFontSizes().size()));
  sizes->SetFontSize(11);
  // Choosing the bitmap family by its line offers its strikes; the size stays as it was.
  fonts->SetFocus();
  Pump();
  ClickLine(*fonts, fonts->Items()->IndexOf(u"Cedar Fixed"));
  EXPECT_EQ(fonts->FontName(), u"Cedar Fixed");
  EXPECT_EQ(Lines(*sizes->Items()), (std::vector<String>{u"10", u"12"}));
  EXPECT_EQ(sizes->FontSize(), 11);
  // A line of the sizes chosen with the keys is the size at once.
  sizes->SetFocus();
  Pump();
  Key(vcl::VK_DOWN);
  EXPECT_EQ(sizes->FontSize(), 10);
  Key(vcl::VK_DOWN);
  EXPECT_EQ(sizes->FontSize(), 12);
  // A family that is not listed is refused; the font and its sizes stay.
  fonts->SetFontName(u"Elm Serif");
  EXPECT_EQ(fonts->FontName(), u"Cedar Fixed");
  // Unlinked, the size combo offers the sizes of its own font name.
  delete fonts;
  EXPECT_EQ(sizes->FontCombo(), nullptr);
  sizes->SetFontName(u"Birch Mono");
  EXPECT_EQ(sizes->Items()->Count(), static_cast<int>(OutlineFontSizes().size()));
}

TEST_F(PictureComboTest, ChosenFontsLeadTheListLatestFirstForEachComboAlone) {
  auto* fonts = Make<TZKTFontComboBox>();
  auto* second = Make<TZKTFontComboBox>(40);
  fonts->SetMRUCount(2);
  std::vector<String> changes;
  fonts->OnFontChange = [&](vcl::TObject*) { changes.push_back(fonts->FontName()); };
  fonts->SetFocus();
  Pump();
  const auto lines = [&] { return Lines(*fonts->Items()); };
  const std::vector<String> all = {u"Alder Sans", u"Birch Mono", u"Cedar Fixed", u"Dune Symbols"};
  EXPECT_EQ(lines(), all);
  // Chosen from the list, with Enter after typing, and with the arrows and leaving.
  ClickLine(*fonts, 2);
  EXPECT_EQ(fonts->RecentFonts(), std::vector<String>{u"Cedar Fixed"});
  Retype(*fonts, u"bir");  // completed
  Key(vcl::VK_RETURN);
  EXPECT_EQ(fonts->Text(), u"Birch Mono");
  EXPECT_EQ(fonts->RecentFonts(), (std::vector<String>{u"Birch Mono", u"Cedar Fixed"}));
  std::vector<String> expected = {u"Birch Mono", u"Cedar Fixed"};
  expected.insert(expected.end(), all.begin(), all.end());
  EXPECT_EQ(lines(), expected);
  // Stepping changes the font at once, and keeps it as recent once the focus leaves: stepping
  // on does not shuffle the lines under the keys.
  Key(vcl::VK_DOWN);
  EXPECT_EQ(fonts->FontName(), u"Cedar Fixed");
  Key(vcl::VK_DOWN);
  Key(vcl::VK_DOWN);
  EXPECT_EQ(fonts->FontName(), u"Birch Mono");
  EXPECT_EQ(fonts->ItemIndex(), 3);
  ClickLine(*fonts, 2);  // Alder Sans, in the whole list
  EXPECT_EQ(fonts->RecentFonts(), (std::vector<String>{u"Alder Sans", u"Birch Mono"}));
  EXPECT_EQ(changes, (std::vector<String>{u"Cedar Fixed", u"Birch Mono", u"Cedar Fixed",
                                          u"Alder Sans", u"Birch Mono", u"Alder Sans"}));
  EXPECT_EQ(fonts->ItemIndex(), 0);
  EXPECT_TRUE(second->RecentFonts().empty());
  EXPECT_EQ(second->Items()->Count(), 4);
  fonts->SetMRUCount(0);
  EXPECT_EQ(lines(), all);
  EXPECT_EQ(fonts->FontName(), u"Alder Sans");
}

TEST_F(PictureComboTest, TheFontOptionsFilterTheFamilies) {
  auto* fonts = Make<TZKTFontComboBox>();
  const String alder = u"Alder Sans", birch = u"Birch Mono", cedar = u"Cedar Fixed",
               dune = u"Dune Symbols";
  const std::pair<TZKTFontOptions, std::vector<String>> filters[] = {
      {{}, {alder, birch, cedar, dune}},
      {{foFixedPitchOnly}, {birch, cedar}},
      {{foScalableOnly}, {alder, birch, dune}},
      {{foNoSymbolFonts, foDrawInFont}, {alder, birch, cedar}},
  };
  for (const auto& [options, lines] : filters) {
    fonts->SetFontOptions(options);
    EXPECT_EQ(Lines(*fonts->Items()), lines);
  }
}

TEST_F(PictureComboTest, TheCustomLineAsksTheProgramForAColourAndTakesIt) {
  auto* colours = Make<TZKTColorComboBox>();
  colours->SetColorStyles({TZKTColorStyle::csCustom, TZKTColorStyle::csStandard});
  colours->SetSelected(vcl::clRed);
  ASSERT_EQ(colours->Items()->Strings(0), CustomColorText());
  std::vector<vcl::TColor> asked;
  vcl::TColor answer = vcl::RGB(0x20, 0x60, 0xA0);
  bool accept = true;
  colours->OnCustomColor = [&](vcl::TObject*, vcl::TColor& colour, bool& accepted) {
    asked.push_back(colour);
    colour = answer;
    accepted = accept;
  };
  colours->SetFocus();
  Pump();
  log_.clear();
  // Declined: the value stays.
  accept = false;
  ClickLine(*colours, 0);
  EXPECT_EQ(colours->Selected(), vcl::clRed);
  EXPECT_TRUE(log_.empty());
  // Picked with the keys: the line holds the colour and is the value.
  accept = true;
  Key(kF4);
  Key(vcl::VK_HOME);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(colours->ItemIndex(), 0);
  EXPECT_EQ(colours->Selected(), answer);
  EXPECT_EQ(log_, std::vector<std::string>{"change"});
  // Asked again, it offers the colour it holds; a new one is a change on the same line.
  answer = vcl::RGB(0xC0, 0x40, 0x10);
  ClickLine(*colours, 0);
  EXPECT_EQ(asked,
            (std::vector<vcl::TColor>{vcl::clNone, vcl::clNone, vcl::RGB(0x20, 0x60, 0xA0)}));
  EXPECT_EQ(colours->Selected(), answer);
  EXPECT_EQ(log_, (std::vector<std::string>{"change", "change"}));
  // A colour no line has goes to the custom line; without one, nothing is chosen.
  colours->SetSelected(vcl::RGB(1, 2, 3));
  EXPECT_EQ(colours->ItemIndex(), 0);
  colours->SetColorStyles({TZKTColorStyle::csStandard});
  EXPECT_EQ(colours->ItemIndex(), -1);
  EXPECT_EQ(colours->Selected(), vcl::clNone);
  colours->SetSelected(vcl::clBlue);
  EXPECT_EQ(colours->Text(), ColorLineName(vcl::clBlue));
}

TEST_F(PictureComboTest, ProgramsEditTheColourLines) {
  auto* colours = Make<TZKTColorComboBox>();
  colours->OnGetColors = [](vcl::TObject*, std::vector<TZKTColorLine>& lines) {
    lines = {{vcl::RGB(0xE0, 0x70, 0x50), u"Terracotta"}, {vcl::RGB(0x50, 0x80, 0x60), u"Sage"}};
  };
  colours->RefreshColors();
  EXPECT_EQ(Lines(*colours->Items()), (std::vector<String>{u"Terracotta", u"Sage"}));
  colours->SetFocus();
  Pump();
  Type(u"s");
  EXPECT_EQ(colours->Selected(), vcl::RGB(0x50, 0x80, 0x60));
}

// The closed combos show the value's picture left of the text: the image combo its line's
// picture, the colour combo the colour's swatch; the list's lines are as high as the pictures.
TEST_F(PictureComboTest, TheClosedFaceShowsTheValuesPicture) {
  auto* images = Make<TZKTImageComboBox>();
  images->SetImages(FourPictures(form_));
  for (const char16_t* line : {u"Harbour", u"Meadow", u"Lake", u"Dunes"})
    images->Items()->Add(line);
  images->OnGetImageIndex = [](vcl::TObject*, int index, int& image) {
    if (index == 3) image = 0;
  };
  auto* colours = Make<TZKTColorComboBox>(40);
  colours->SetSelected(vcl::clTeal);
  other_->SetFocus();
  images->SetItemIndex(2);
  // The picture at the left inside the frame, centred in the height.
  const auto face = Capture(*images);
  EXPECT_EQ(PixelAt(*face, 10, images->Height() / 2), vcl::clBlue);
  EXPECT_EQ(PixelAt(*Capture(*colours), 14, colours->Height() / 2), vcl::clTeal);
  images->SetItemIndex(3);
  EXPECT_EQ(PixelAt(*Capture(*images), 10, images->Height() / 2), vcl::clRed);
  // Lines take the pictures' height and show them; clicking one chooses it.
  images->SetFocus();
  Pump();
  Click(ButtonCentre(*images));
  ASSERT_TRUE(images->DroppedDown());
  EXPECT_GE(images->ListPart()->ItemRect(0).Height(), 14);
  const auto list = Capture(*images->ListPart());
  const vcl::TRect second = images->ListPart()->ItemRect(1);
  EXPECT_EQ(PixelAt(*list, 6, (second.Top + second.Bottom) / 2), vcl::clGreen);
  Click(LinePoint(*images, 1));
  EXPECT_EQ(images->Text(), u"Meadow");
}

TEST_F(PictureComboTest, FormFilesKeepEachCombosSettings) {
  delete other_;  // a test-only control that form files do not know
  form_->SetName(u"Stored");
  auto* pictures = new TZKTImageList(form_);
  pictures->SetName(u"pictures");
  auto* images = Make<TZKTImageComboBox>();
  images->SetName(u"images");
  images->SetImages(pictures);
  images->SetListIndex(2);
  for (const char16_t* line : {u"Harbour", u"Meadow", u"Lake"}) images->Items()->Add(line);
  images->SetItemIndex(1);
  auto* colours = Make<TZKTColorComboBox>(40);
  colours->SetName(u"colours");
  colours->SetColorStyles(
      {TZKTColorStyle::csCustom, TZKTColorStyle::csNone, TZKTColorStyle::csExtended});
  colours->SetSelected(vcl::RGB(0x12, 0x34, 0x56));  // held by the custom line
  auto* fonts = Make<TZKTFontComboBox>(70);
  fonts->SetName(u"fonts");
  fonts->SetFontOptions({foFixedPitchOnly, foDrawInFont});
  fonts->SetMRUCount(3);
  fonts->SetFontName(u"Cedar Fixed");
  auto* sizes = Make<TZKTFontSizeComboBox>(100);
  sizes->SetName(u"sizes");
  sizes->SetFontCombo(fonts);
  sizes->SetFontSize(12.5);
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
  auto loaded = std::make_unique<vcl::TForm>(nullptr);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         loaded.get());
  auto* images2 = dynamic_cast<TZKTImageComboBox*>(loaded->FindComponent(u"images"));
  auto* colours2 = dynamic_cast<TZKTColorComboBox*>(loaded->FindComponent(u"colours"));
  auto* fonts2 = dynamic_cast<TZKTFontComboBox*>(loaded->FindComponent(u"fonts"));
  auto* sizes2 = dynamic_cast<TZKTFontSizeComboBox*>(loaded->FindComponent(u"sizes"));
  ASSERT_TRUE(images2 && colours2 && fonts2 && sizes2);
  EXPECT_EQ(images2->Images(), loaded->FindComponent(u"pictures"));
  EXPECT_EQ(images2->ListIndex(), 2);
  EXPECT_EQ(images2->Style(), csDropDownList);
  EXPECT_EQ(images2->Text(), u"Meadow");
  EXPECT_EQ(colours2->ColorStyles(), colours->ColorStyles());
  EXPECT_EQ(colours2->Selected(), vcl::RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(colours2->ItemIndex(), 0);
  EXPECT_EQ(fonts2->FontOptions(), (TZKTFontOptions{foFixedPitchOnly, foDrawInFont}));
  EXPECT_EQ(fonts2->MRUCount(), 3);
  EXPECT_EQ(fonts2->FontName(), u"Cedar Fixed");
  EXPECT_EQ(sizes2->FontCombo(), fonts2);
  EXPECT_EQ(sizes2->FontSize(), 12.5);
  EXPECT_EQ(Lines(*sizes2->Items()), (std::vector<String>{u"10", u"12"}));
  EXPECT_EQ(sizes2->Text(), u"12.5");
}

// Each combo freed by the handler of the change the user makes, on every path of the choice.
TEST_F(PictureComboTest, AHandlerMayFreeTheComboInOnChange) {
  using Maker = std::function<TZKTCustomComboBox*()>;
  const std::pair<const char*, Maker> combos[] = {
      {"image",
       [this] {
         auto* c = Make<TZKTImageComboBox>();
         for (const char16_t* line : {u"Harbour", u"Meadow", u"Lake"}) c->Items()->Add(line);
         return c;
       }},
      {"colour", [this] { return Make<TZKTColorComboBox>(); }},
      {"font", [this] { return Make<TZKTFontComboBox>(); }},
      {"size", [this] { return Make<TZKTFontSizeComboBox>(); }},
  };
  const std::pair<const char*, std::function<void(TZKTCustomComboBox&)>> choices[] = {
      {"list and Enter",
       [this](TZKTCustomComboBox&) {
         Key(kF4);
         Key(vcl::VK_DOWN);
         Key(vcl::VK_RETURN);
       }},
      {"step", [this](TZKTCustomComboBox&) { Key(vcl::VK_DOWN); }},
      {"click", [this](TZKTCustomComboBox& c) { ClickLine(c, 2); }},
  };
  for (const auto& [name, make] : combos) {
    for (const auto& [how, choose] : choices) {
      SCOPED_TRACE(std::string(name) + ", " + how);
      TZKTCustomComboBox* combo = make();
      combo->OnChange = [](vcl::TObject* sender) { delete sender; };
      if (auto* fonts = dynamic_cast<TZKTFontComboBox*>(combo))
        fonts->OnFontChange = [](vcl::TObject* sender) { delete sender; };
      if (auto* sizes = dynamic_cast<TZKTFontSizeComboBox*>(combo))
        sizes->OnSizeChange = [](vcl::TObject* sender) { delete sender; };
      const vcl::TLiveness::TWatch alive = combo->Watch();
      combo->SetFocus();
      Pump();
      choose(*combo);
      EXPECT_FALSE(alive);
      if (alive) delete combo;
    }
  }
  Click(other_->ClientToScreen({5, 5}));
  EXPECT_EQ(other_->Clicks, 1);  // nothing holds the pointer any more
}

// Typed text taken with Enter, its handler freeing the combo: the key goes no further.
TEST_F(PictureComboTest, AHandlerMayFreeTheComboWhenEnterTakesTypedText) {
  auto* fonts = Make<TZKTFontComboBox>();
  fonts->OnChange = nullptr;
  fonts->OnFontChange = [](vcl::TObject* sender) { delete sender; };
  vcl::TLiveness::TWatch alive = fonts->Watch();
  Retype(*fonts, u"bir");
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(alive);
  auto* sizes = Make<TZKTFontSizeComboBox>();
  sizes->OnChange = nullptr;
  sizes->OnSizeChange = [](vcl::TObject* sender) { delete sender; };
  alive = sizes->Watch();
  Retype(*sizes, u"14");
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(alive);
}

// A size combo's handler, told of a new font, frees the font combo or the other size combo:
// nothing touches what was freed, and a size combo whose font combo went is on its own.
TEST_F(PictureComboTest, ASizeCombosHandlerMayFreeTheFontComboOrAnotherSizeCombo) {
  for (const bool freeFonts : {true, false}) {
    SCOPED_TRACE(freeFonts ? "the font combo" : "the other size combo");
    auto* fonts = Make<TZKTFontComboBox>();
    auto* sizes = Make<TZKTFontSizeComboBox>(40);
    auto* second = Make<TZKTFontSizeComboBox>(70);
    sizes->SetFontCombo(fonts);
    second->SetFontCombo(fonts);
    vcl::TComponent* victim = freeFonts ? static_cast<vcl::TComponent*>(fonts) : second;
    const vcl::TLiveness::TWatch victimAlive = victim->Watch();
    sizes->OnChange = [&](vcl::TObject*) {
      if (victimAlive) delete victim;
    };
    fonts->SetFocus();
    Pump();
    Key(vcl::VK_DOWN);
    EXPECT_FALSE(victimAlive);
    sizes->OnChange = nullptr;
    if (freeFonts) {
      EXPECT_EQ(sizes->FontCombo(), nullptr);
      EXPECT_EQ(second->FontCombo(), nullptr);
      sizes->SetFontName(u"Cedar Fixed");  // on its own now
      EXPECT_EQ(Lines(*sizes->Items()), (std::vector<String>{u"10", u"12"}));
      delete second;
    } else {
      EXPECT_EQ(fonts->FontName(), u"Alder Sans");
      delete fonts;
    }
    delete sizes;
  }
}

}  // namespace
}  // namespace zkt::testing
