/*
 * Builds the font dialog's page: a sketch, then a host form whose preview label and description
 * line follow each font the dialog reports while it is open. The dialog starts from the page's
 * poster label. Apply and a true Execute both copy the dialog's font onto the poster through
 * Letter, and a false Execute sets the dialog back to the poster's font. runClick sets the size
 * limit from the limit box before each run.
 */
#include "demos/dialogs/font_dialog_demo.h"

#include "controls/zkt_check_box.h"
#include "controls/zkt_glyph_label.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "dialogs/zkt_form_font_dialog.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"

using panoshow::Find;
using vcl::String;

namespace {

constexpr const char16_t* kPosterText = u"Harbour lights at dusk";

// Finds any control, not only simple labels, since described is a glyph label; an absent name does
// nothing.
void Tell(const vcl::TComponent& root, const String& label, const String& line) {
  if (auto* target = Find<vcl::TControl>(root, label)) target->SetCaption(line);
}

// What a font is, in words: "Georgia, 14 points, bold italic, underlined".
String Describe(const vcl::TFont& font) {
  // Bold and italic join as one phrase, so italic alone gives a name, 10 points, italic, while
  // with bold ahead it reads bold italic; struck out comes last.
  String text = font.Name() + u", " + vcl::IntToStr(font.Size()) + u" points";
  const vcl::TFontStyles style = font.Style();
  if (style.Contains(vcl::fsBold)) text += u", bold";
  if (style.Contains(vcl::fsItalic)) text += style.Contains(vcl::fsBold) ? u" italic" : u", italic";
  if (style.Contains(vcl::fsUnderline)) text += u", underlined";
  if (style.Contains(vcl::fsStrikeOut)) text += u", struck out";
  return text;
}

// A sketch of the dialog with its form: the part the dialog's lists take and the form's own
// preview beside it, each named.
void ShowSketch(panoshow::TShowcase& showcase, vcl::TForm& page) {
  showcase.Heading(10, 6, 690,
                   u"one window: the dialog's lists where the component lies, the form's beside");
  const struct {
    int x, width;
    vcl::TColor color;
    const char16_t* text;
  } parts[] = {{10, 410, vcl::clBtnFace,
                u"the dialog's controls: Font, Font style and Size lists, Effects with Strikeout, "
                u"Underline and Color, the Sample, Script, and OK, Cancel, Apply and Help"},
               {426, 270, vcl::clWhite,
                u"the program's form: a preview of the poster's words that follows each choice "
                u"while the dialog is open"}};
  for (const auto& part : parts) {
    auto* panel = showcase.Add<zkt::TZKTSimplePanel>(part.x, 26, part.width, 120);
    panel->SetColor(part.color);
    panel->Bevel()->SetMode(zkt::bmStandard);
    panel->Bevel()->SetStandardStyle(zkt::lsSingleRaised);
    auto* label = new zkt::TZKTGlyphLabel(&page);
    label->SetParent(panel);
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->SetBounds(10, 10, part.width - 20, 100);
    label->SetCaption(part.text);
  }
}

}  // namespace

void panoshow::RegisterFontDialogDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTFormFontDialog::StaticClassInfo()});
}

VCL_IMPLEMENT_CLASS(TfrmTZKTFormFontDialog, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormFontDialog, p) {
  p.Method(u"runClick", &TfrmTZKTFormFontDialog::runClick);
}

void TfrmTZKTFormFontDialog::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowSketch(showcase, *this);

  // The panel at 404, 226 wide, leaves 10 pixels of the 640 client width on the right.
  host = new vcl::TForm(this);
  host->SetName(u"host");
  host->SetBorderStyle(vcl::bsSizeable);
  host->SetCaption(u"Poster lettering");
  host->SetClientWidth(640);
  host->SetClientHeight(319);
  auto* panel = new zkt::TZKTSimplePanel(host);
  panel->SetParent(host);
  panel->SetBounds(404, 8, 226, 302);
  panel->SetColor(vcl::clWhite);
  panel->Bevel()->SetMode(zkt::bmStandard);
  panel->Bevel()->SetStandardStyle(zkt::lsSingle);
  auto* heading = new zkt::TZKTSimpleLabel(host);
  heading->SetParent(panel);
  heading->SetAutoSize(false);
  heading->SetBounds(10, 8, 206, 18);
  heading->Font()->SetStyle({vcl::fsBold});
  heading->SetCaption(u"Preview");
  preview = new zkt::TZKTGlyphLabel(host);
  preview->SetName(u"preview");
  preview->SetParent(panel);
  preview->SetAutoSize(false);
  preview->SetWordWrap(true);
  preview->SetBounds(10, 34, 206, 220);
  preview->SetCaption(kPosterText);
  auto* described = new zkt::TZKTGlyphLabel(host);
  described->SetName(u"described");
  described->SetParent(panel);
  described->SetAutoSize(false);
  described->SetWordWrap(true);
  described->SetBounds(10, 258, 206, 36);

  demo = new zkt::TZKTFormFontDialog(host);
  demo->SetParent(host);
  demo->SetOptions({zkt::fdEffects, zkt::fdApplyButton});
  demo->SetSampleCaption(u"Harbour");
  // The dialog takes the poster's font if the page has a poster; the preview copies the dialog's
  // font after that, so both start alike.
  if (auto* poster = Find<zkt::TZKTSimpleLabel>(*this, u"poster")) demo->SetFont(poster->Font());
  preview->Font()->Assign(demo->Font());
  // OnFontChange refreshes the preview and the description on every choice while the dialog is
  // open.
  demo->OnFontChange = [this](vcl::TObject*) {
    preview->Font()->Assign(demo->Font());
    Tell(*host, u"described", Describe(*demo->Font()));
  };
  demo->OnApply = [this](vcl::TObject*) { Letter(u"Apply tried "); };
}

void TfrmTZKTFormFontDialog::Letter(const String& how) {
  if (auto* poster = Find<zkt::TZKTSimpleLabel>(*this, u"poster"))
    poster->Font()->Assign(demo->Font());
  Tell(*this, u"result", how + Describe(*demo->Font()));
}

void TfrmTZKTFormFontDialog::runClick(vcl::TObject*) {
  if (demo == nullptr) return;
  auto* limit = Find<zkt::TZKTCheckBox>(*this, u"limit");
  zkt::TZKTFormFontDialogOptions options = demo->Options();
  // fdLimitSize is removed and put back only when the box is checked, so the option follows the
  // box on each run; the 8 to 36 range is set every time.
  options -= zkt::TZKTFormFontDialogOptions{zkt::fdLimitSize};
  if (limit != nullptr && limit->Checked()) options << zkt::fdLimitSize;
  demo->SetOptions(options);
  demo->SetMinFontSize(8);
  demo->SetMaxFontSize(36);
  // The description is filled before Execute, because OnFontChange only writes it once a choice
  // changes.
  Tell(*host, u"described", Describe(*demo->Font()));
  const vcl::TLiveness::TWatch alive = Watch();
  const bool chosen = demo->Execute();
  if (!alive) return;
  if (!chosen) {
    Tell(*this, u"result", u"Execute answered false: the poster keeps its lettering");
    // The poster may carry a font that Apply gave it during this session; the dialog takes the
    // poster's current font, so the next run starts from what the page shows.
    if (auto* poster = Find<zkt::TZKTSimpleLabel>(*this, u"poster")) demo->SetFont(poster->Font());
    return;
  }
  Letter(u"Execute answered true: ");
}
