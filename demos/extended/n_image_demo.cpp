/*
 * Builds the picture-control page. It registers the control class for the form file and draws each
 * image symbol into a 32 by 32 picture list. It hands that list to the live control and to four
 * fixed samples, one for each placing. A placing sets stretch, centre and proportional together
 * through Place, so the choice boxes only carry an index into kPlacings. At design time only demo
 * is looked up, and neither the list nor the samples are built.
 */
#include "demos/extended/n_image_demo.h"

#include "controls/zkt_n_image.h"
#include "demos/container/image_symbols.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/image_list.h"

using panoshow::Find;
using panoshow::Pick;

void panoshow::RegisterNImageDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTNImage::StaticClassInfo()});
}

namespace {

struct TPlacing {
  bool stretch, center, proportional;
};
// Rows line up with kPlacingNames by index, and the samples in Loaded use the same i for both
// image index and placing. Index 3 is the only row that sets all three flags.
constexpr TPlacing kPlacings[] = {
    {false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
constexpr const char16_t* kPlacingNames[] = {u"Own size", u"Centred", u"Stretched",
                                             u"Proportional, centred"};

void Place(zkt::TZKTNImage& image, const TPlacing& placing) {
  image.SetStretch(placing.stretch);
  image.SetCenter(placing.center);
  image.SetProportional(placing.proportional);
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTNImage, vcl::TForm)
VCL_PUBLISH(TfrmTZKTNImage, p) {
  using F = TfrmTZKTNImage;
  p.Method(u"placingChange", &F::placingChange);
  p.Method(u"pictureChange", &F::pictureChange);
}

void TfrmTZKTNImage::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTNImage>(*this, u"demo");
  // The check comes after demo is found, so the field is set even in the designer, which gets no
  // picture list and no samples.
  if (ComponentState().Contains(vcl::csDesigning)) return;
  pictures = new vcl::TCustomImageList(this);
  pictures->SetSize(32, 32);
  for (int kind = 0; kind < panoshow::kImageSymbolCount; ++kind) {
    vcl::TBitmap picture(32, 32);
    panoshow::DrawImageSymbol(picture, kind);
    // Fuchsia is the mask colour, so pixels drawn in it become the list's see-through part.
    pictures->AddMasked(&picture, vcl::clFuchsia);
  }
  if (demo != nullptr) demo->SetImages(pictures);
  panoshow::TShowcase showcase(*this);
  for (int i = 0; i < 4; ++i) {
    showcase.Heading(16 + i * 176, 8, 160, kPlacingNames[i]);
    auto* sample = showcase.Add<zkt::TZKTNImage>(16 + i * 176, 32, 150, 110);
    sample->SetImages(pictures);
    sample->SetImageIndex(i);
    sample->SetTransparent(false);
    sample->SetParentColor(false);
    sample->SetColor(vcl::TColor(0x00F8E8D8));
    Place(*sample, kPlacings[i]);
  }
}

void TfrmTZKTNImage::placingChange(vcl::TObject*, int index) {
  if (demo != nullptr) Place(*demo, Pick(kPlacings, index));
}

void TfrmTZKTNImage::pictureChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetImageIndex(index);
}
