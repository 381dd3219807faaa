/*
 * Builds the glyph label page: a showcase of labels with the caption on each side of its picture
 * and two-line messages that are spaced, indented or coloured, then the page's "demo" label,
 * driven by the arrange, picture and lines choices. Icons draws the command strip into an image
 * list owned by the page, at 24 pixels for the showcase and 32 for the demo. The label sizes
 * itself, so every handler ends with TellSize, which writes its new width and height into the
 * "size" label.
 */
#include "demos/standard/glyph_label_demo.h"

#include "controls/zkt_glyph_label.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_glyph_layout.h"
#include "demos/container/command_icons.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

using panoshow::Find;
using panoshow::TCommandIcon;
using vcl::String;

namespace {

// The position of each icon here is its image index in the list, so 0 to 3 are the message kinds
// that pictureChange offers and 4 to 7 are the Save, Print, Mail and Find samples.
constexpr TCommandIcon kIcons[] = {
    TCommandIcon::Information, TCommandIcon::Warning, TCommandIcon::Error, TCommandIcon::Question,
    TCommandIcon::Save,        TCommandIcon::Print,   TCommandIcon::Mail,  TCommandIcon::Find};
// arrangeChange picks from this by the list's index, so index 0 puts the caption right of its
// picture and index 3 below it.
constexpr zkt::TZKTTextArrange kArranges[] = {zkt::taRight, zkt::taLeft, zkt::taTop, zkt::taBottom};

// The size is set before the strip is added, so AddMasked cuts the strip into size-by-size images,
// one per entry of kIcons, with the key colour left out.
vcl::TCustomImageList* Icons(vcl::TForm& page, int size) {
  auto* list = new vcl::TCustomImageList(&page);
  list->SetSize(size, size);
  list->AddMasked(panoshow::DrawCommandStrip(kIcons, size).get(), panoshow::kIconKeyColor);
  return list;
}

// Every sample gets the same 150 by 60 box and image list; the label is returned so the caller can
// tune its layout and font.
zkt::TZKTGlyphLabel* Sample(panoshow::TShowcase& showcase, vcl::TCustomImageList* icons, int x,
                            int y, int icon, const char16_t* caption) {
  auto* label = showcase.Add<zkt::TZKTGlyphLabel>(x, y, 150, 60);
  label->SetImageList(icons);
  label->SetImageIndex(icon);
  label->SetCaption(caption);
  return label;
}

void ShowGlyphLabelLooks(panoshow::TShowcase& showcase, vcl::TForm& page) {
  vcl::TCustomImageList* icons = Icons(page, 24);
  showcase.Heading(10, 6, 340, u"where the caption stands beside its picture");
  Sample(showcase, icons, 10, 26, 4, u"Save")->Layout()->SetAlignText2Glyph(zkt::taRight);
  Sample(showcase, icons, 90, 26, 5, u"Print")->Layout()->SetAlignText2Glyph(zkt::taLeft);
  Sample(showcase, icons, 180, 26, 6, u"Mail")->Layout()->SetAlignText2Glyph(zkt::taBottom);
  Sample(showcase, icons, 250, 26, 7, u"Find")->Layout()->SetAlignText2Glyph(zkt::taTop);
  showcase.Heading(370, 6, 330, u"messages on two lines, spaced and set in");
  auto* saved = Sample(showcase, icons, 370, 26, 0, u"Your album was saved\nto Pictures.");
  saved->SetWordWrap(true);
  auto* full = Sample(showcase, icons, 370, 90, 1, u"The memory card\nis almost full.");
  full->SetWordWrap(true);
  // Only this sample changes spacing and offset, so it can be set against the one above it, which
  // keeps the defaults.
  full->Layout()->SetSpacing(14);
  full->Layout()->SetOffsetX(10);
  auto* failed = Sample(showcase, icons, 540, 26, 2, u"The picture\ncould not be read.");
  failed->SetWordWrap(true);
  failed->Font()->SetStyle({vcl::fsBold});
  failed->Font()->SetColor(vcl::clMaroon);
  auto* ask = Sample(showcase, icons, 540, 90, 3, u"Save the changes\nto \"Harbour\"?");
  ask->SetWordWrap(true);
  ask->Font()->SetColor(vcl::clNavy);
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTGlyphLabel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTGlyphLabel, p) {
  using F = TfrmTZKTGlyphLabel;
  p.Method(u"arrangeChange", &F::arrangeChange);
  p.Method(u"pictureChange", &F::pictureChange);
  p.Method(u"linesChange", &F::linesChange);
}

// The showcase is built even when the page has no "demo" label; then every handler returns at once
// because demo stays null.
void TfrmTZKTGlyphLabel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowGlyphLabelLooks(showcase, *this);
  demo = Find<zkt::TZKTGlyphLabel>(*this, u"demo");
  if (demo == nullptr) return;
  // The label sizes itself once its own loading ends; each new size is told.
  demo->OnResize = [this](vcl::TObject*) { TellSize(); };
  demo->SetImageList(Icons(*this, 32));
  TellSize();
}

// Nothing is written if the page has no "size" label.
void TfrmTZKTGlyphLabel::TellSize() {
  if (auto* size = Find<zkt::TZKTSimpleLabel>(*this, u"size"))
    size->SetCaption(u"The label takes " + vcl::IntToStr(demo->Width()) + u" x " +
                     vcl::IntToStr(demo->Height()) + u" pixels");
}

void TfrmTZKTGlyphLabel::arrangeChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  demo->Layout()->SetAlignText2Glyph(panoshow::Pick(kArranges, index));
  TellSize();
}

// Worked example: index 2 shows the error picture, while index 4, the last entry, or -1 for no
// choice gives image index -1 and the caption alone.
void TfrmTZKTGlyphLabel::pictureChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  // The last choice shows the caption alone.
  demo->SetImageIndex(index >= 0 && index < 4 ? index : -1);
  TellSize();
}

// A ticked box gives the caption with a line break, so the label grows taller and narrower, and
// TellSize reports the new size.
void TfrmTZKTGlyphLabel::linesChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  demo->SetCaption(panoshow::CheckedBox(sender) ? u"Your album was saved\nto Pictures."
                                                : u"Your album was saved to Pictures.");
  TellSize();
}
