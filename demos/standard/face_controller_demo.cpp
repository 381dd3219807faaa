/*
 * Drives the face controller page: a live controller named `face` dresses the controls named in
 * kBound, and each showcase card gets a controller of its own. PrepareFace must run once on a
 * controller before DressFace, because DressFace finds the setting objects by the names
 * PrepareFace gave them. DressFace fills those objects from a TFaceLook and rebuilds the states
 * that list which objects they use. The page keeps the chosen palette and font indices, and it
 * reads the three option boxes each time the face is applied.
 */
#include "demos/standard/face_controller_demo.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "controls/zkt_cfc_settings.h"
#include "controls/zkt_cfc_states.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_custom_control.h"
#include "controls/zkt_face_controller.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_radio_button.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"

namespace {

// The controls of the page that wear the face.
constexpr const char16_t* kBound[] = {u"fillpanel", u"group",   u"check",
                                      u"optionA",   u"optionB", u"plainpanel"};

// The face colour is for ordinary states, and the hot colour is for the Hot state when that option
// is on.
struct FacePalette {
  vcl::TColor face;
  vcl::TColor hot;
};
// The order here is the index coloursChange gets and TFaceLook.Palette holds.
constexpr FacePalette kPalettes[] = {
    {vcl::TColor(0x00C8E6F0), vcl::TColor(0x0090D0F0)},  // sand
    {vcl::TColor(0x00D7F0C8), vcl::TColor(0x00A0E890)},  // mint
    {vcl::TColor(0x00EBD7C8), vcl::TColor(0x00E8B890)},  // slate
    {vcl::TColor(0x00EBD2EB), vcl::TColor(0x00E0A0E0)},  // plum
};

struct FontChoice {
  int height;
  vcl::TFontStyles style;
  vcl::TColor colour;
};
// The heights are negative, so they are pixel heights. Index 2 is larger, which makes the card
// rows taller.
const FontChoice kFonts[] = {{-11, {}, vcl::clBlack},
                             {-11, {vcl::fsBold}, vcl::clNavy},
                             {-14, {vcl::fsItalic}, vcl::clMaroon}};

template <typename T>
T* Setting(const zkt::TZKTFaceController& face, const char16_t* name) {
  // Gives null when no object has the name or it is of another type.
  return dynamic_cast<T*>(face.Settings()->Find(name));
}

void PaintFill(zkt::TZKTFillObject& fill, vcl::TColor colour) {
  fill.SetStyle(zkt::sfGradient);
  fill.Gradient()->SetStyle(zkt::gstVertical);
  // 48 colour steps from white to the given colour.
  fill.Gradient()->SetColorCount(48);
  fill.Gradient()->SetColor(vcl::clWhite);
  fill.Gradient()->SetEndColor(colour);
}

// The attributes of the named state.
const zkt::TZKTStateList& KindOf(vcl::StringView name) {
  for (const zkt::TZKTNamedState& state : zkt::NamedStates())
    if (name == state.Name) return state.Kind;
  // A name that matches no state falls back to the Normal state's kind.
  return zkt::NormalState().Kind;
}

// The setting objects the page's faces use, by name.
void PrepareFace(zkt::TZKTFaceController& face) {
  // These names are the ones DressFace and the state lists use. Each controller gets its own
  // objects.
  face.AddSettingObject(u"Colour", std::make_unique<zkt::TZKTColorObject>());
  face.AddSettingObject(u"HotColour", std::make_unique<zkt::TZKTColorObject>());
  face.AddSettingObject(u"Fill", std::make_unique<zkt::TZKTFillObject>());
  face.AddSettingObject(u"HotFill", std::make_unique<zkt::TZKTFillObject>());
  face.AddSettingObject(u"Font", std::make_unique<vcl::TFont>());
  face.AddSettingObject(u"Bevel", std::make_unique<zkt::TZKTBevel>(nullptr));
  face.AddSettingObject(u"Caption", std::make_unique<zkt::TZKT3DCaption>(nullptr));
}

// Puts the look's values into the face's setting objects and states and repaints the controls
// that wear it.
void DressFace(zkt::TZKTFaceController& face, const TFaceLook& look) {
  // Out-of-range indices take the nearest end, so Palette 7 gives plum at index 3.
  const FacePalette& palette =
      kPalettes[std::clamp(look.Palette, 0, static_cast<int>(std::size(kPalettes)) - 1)];
  Setting<zkt::TZKTColorObject>(face, u"Colour")->SetColor(palette.face);
  Setting<zkt::TZKTColorObject>(face, u"HotColour")->SetColor(palette.hot);
  PaintFill(*Setting<zkt::TZKTFillObject>(face, u"Fill"), palette.face);
  PaintFill(*Setting<zkt::TZKTFillObject>(face, u"HotFill"), palette.hot);

  const FontChoice& choice =
      kFonts[std::clamp(look.Font, 0, static_cast<int>(std::size(kFonts)) - 1)];
  vcl::TFont& font = *Setting<vcl::TFont>(face, u"Font");
  // Only height, style and colour vary with the font choice; the name stays the same.
  font.SetName(u"Segoe UI");
  font.SetHeight(choice.height);
  font.SetStyle(choice.style);
  font.SetColor(choice.colour);

  zkt::TZKTBevel& bevel = *Setting<zkt::TZKTBevel>(face, u"Bevel");
  bevel.SetMode(zkt::bmStandard);
  bevel.SetStandardStyle(zkt::lsRaised);
  auto& caption = *Setting<zkt::TZKT3DCaption>(face, u"Caption");
  caption.SetStyle(zkt::tdShadow);

  // The states name what they use: the options decide which objects take part.
  const auto names = [&](const char16_t* colour, const char16_t* fill) {
    // With Raised on and Shadow off, a state uses Colour, Fill, Font and Bevel.
    std::vector<const char16_t*> list{colour, fill, u"Font"};
    if (look.Raised) list.push_back(u"Bevel");
    if (look.Shadow) list.push_back(u"Caption");
    return list;
  };
  // Cleared first, so repeated ApplyFace calls rebuild the list instead of piling states on.
  face.States()->Clear();
  const auto add = [&](const zkt::TZKTStateList& kind, const std::vector<const char16_t*>& list) {
    zkt::TZKTCFCStateObject* state = face.States()->Add();
    state->SetKind(kind);
    for (const char16_t* name : list) state->Settings()->Add(name);
  };
  // Every state but Disabled wears the face, so focus or a press does not take it off.
  for (const char16_t* state :
       {u"Normal", u"Focused", u"Pressed", u"Modified", u"ReadOnly", u"Error"})
    add(KindOf(state), names(u"Colour", u"Fill"));
  // With Hot off, the Hot state uses the normal objects, so hovering leaves the look as it is.
  if (look.Hot)
    add(KindOf(u"Hot"), names(u"HotColour", u"HotFill"));
  else
    add(KindOf(u"Hot"), names(u"Colour", u"Fill"));
  // The state list is complete before the controls are repainted.
  face.States()->Synchronize();
  face.UpdateControls();
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTFaceController, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFaceController, p) {
  p.Method(u"coloursChange", &TfrmTZKTFaceController::coloursChange);
  p.Method(u"fontsChange", &TfrmTZKTFaceController::fontsChange);
  p.Method(u"optionChange", &TfrmTZKTFaceController::optionChange);
  p.Method(u"boundChange", &TfrmTZKTFaceController::boundChange);
}

void TfrmTZKTFaceController::Loaded() {
  vcl::TForm::Loaded();
  face = dynamic_cast<zkt::TZKTFaceController*>(FindComponent(u"face"));
  // Without `face` nothing is prepared, and ApplyFace later returns at once.
  if (face == nullptr) return;
  PrepareFace(*face);
  ApplyFace();
  ShowFaceLooks();
}

bool TfrmTZKTFaceController::Option(const char16_t* name) const {
  const auto* box = dynamic_cast<const zkt::TZKTCheckBox*>(FindComponent(name));
  // A missing box reads as unchecked.
  return box != nullptr && box->Checked();
}

void TfrmTZKTFaceController::coloursChange(vcl::TObject*, int index) {
  // An index out of range is ignored and the previous palette stays.
  if (index < 0 || index >= static_cast<int>(std::size(kPalettes))) return;
  ColourIndex = index;
  ApplyFace();
}

void TfrmTZKTFaceController::fontsChange(vcl::TObject*, int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kFonts))) return;
  FontIndex = index;
  ApplyFace();
}

void TfrmTZKTFaceController::optionChange(vcl::TObject*) {
  ApplyFace();
}

void TfrmTZKTFaceController::boundChange(vcl::TObject*) {
  // With `bound` unchecked, each control gets a null controller and drops the face. Invalidate
  // repaints it.
  zkt::TZKTFaceController* wanted = Option(u"bound") ? face : nullptr;
  for (const char16_t* name : kBound)
    if (auto* control = dynamic_cast<zkt::TZKTCustomControl*>(FindComponent(name))) {
      control->SetFaceController(wanted);
      control->Invalidate();
    }
}

void TfrmTZKTFaceController::ApplyFace() {
  if (face == nullptr) return;
  // The braces follow TFaceLook's order: palette, font, raised, shadow and hot, as in the card
  // table.
  DressFace(*face, {ColourIndex, FontIndex, Option(u"raised"), Option(u"shadow"), Option(u"hot")});
}

void TfrmTZKTFaceController::ShowFaceLooks() {
  panoshow::TShowcase showcase(*this);
  // A settings card of a program in each face: the card, its header, a check box and a pair
  // of options all wear the column's face.
  struct Card {
    const char16_t* Heading;
    TFaceLook Look;
    const char16_t* Header;
    const char16_t* Check;
    bool Checked;
    const char16_t* Options[2];
    int On;
  };
  static constexpr Card kCards[] = {
      {u"Sand, regular font",
       {0, 0, true, false, true},
       u"Backups",
       u"Back up every night",
       true,
       {u"To this disk", u"To the network"},
       0},
      {u"Mint, bold font",
       {1, 1, true, false, true},
       u"Downloads",
       u"Ask where to save",
       false,
       {u"Keep for a week", u"Keep until deleted"},
       1},
      {u"Slate, large font",
       {2, 2, true, true, true},
       u"Privacy",
       u"Send usage reports",
       false,
       {u"Allow cookies", u"Block cookies"},
       0},
      {u"Plum, flat, shadowed",
       {3, 0, false, true, true},
       u"Updates",
       u"Install on their own",
       true,
       {u"Stable releases", u"Previews too"},
       0},
  };
  // The cards are 176 apart and 170 wide, leaving 6-pixel gaps, so the fourth card ends at
  // 8+3*176+170 = 706.
  constexpr int kWidth = 170, kPitch = 176, kTop = 24, kHeight = 130;
  for (size_t c = 0; c < std::size(kCards); ++c) {
    const Card& card = kCards[c];
    const int x = 8 + static_cast<int>(c) * kPitch;
    // Each card has its own controller, owned by the page, so changing the live face leaves the
    // cards as they are.
    auto* look = new zkt::TZKTFaceController(this);
    PrepareFace(*look);
    DressFace(*look, card.Look);
    showcase.Heading(x, 4, kWidth, card.Heading);
    auto* panel = showcase.Add<zkt::TZKTSimplePanel>(x, kTop, kWidth, kHeight);
    panel->SetCaption(u"");
    // Rows are 26 high with the large font and 24 otherwise. The options then sit at 38+row and
    // 38+2*row, which is 64 and 90 for font 2, and the last one ends at 116 inside the 130-high
    // card.
    const int row = card.Look.Font == 2 ? 26 : 24;
    auto add = [&](auto* control, int y, int height) {
      control->SetParent(panel);
      // An 8-pixel margin on each side makes every control 154 wide.
      control->SetBounds(8, y, kWidth - 16, height);
      return control;
    };
    auto* header = new zkt::TZKTPanelFill(this);
    add(header, 6, 26)->SetCaption(card.Header);
    auto* check = new zkt::TZKTCheckBox(this);
    add(check, 38, row)->SetCaption(card.Check);
    check->SetChecked(card.Checked);
    for (int i = 0; i < 2; ++i) {
      auto* option = new zkt::TZKTRadioButton(this);
      add(option, 38 + row * (i + 1), row)->SetCaption(card.Options[i]);
      option->SetChecked(i == card.On);
    }
    for (zkt::TZKTCustomControl* control :
         std::initializer_list<zkt::TZKTCustomControl*>{panel, header, check})
      control->SetFaceController(look);
    // The options were made inside the loop, so they are found again among the panel's children to
    // bind them.
    for (int i = 0; i < panel->ControlCount(); ++i)
      if (auto* option = dynamic_cast<zkt::TZKTRadioButton*>(panel->Controls(i)))
        option->SetFaceController(look);
    // Repaints the card's controls now that all of them are bound.
    look->UpdateControls();
  }
}
