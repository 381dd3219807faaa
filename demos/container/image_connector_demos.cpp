/*
 * Builds two demo pages for image-list connectors, plus a function that registers their classes.
 * Each page, once loaded outside the designer, makes its own two-item pack list of symbol pictures
 * and points the connector from its form at it. It then lays out one row of pictures per item,
 * each row drawn through a separate connector fixed to that item. On the first page, one picture
 * control per symbol draws through the form's connector, whose item the radio group switches, and
 * a label reports the size. On the second, the connector serves as an image control's Images, and
 * adding a picture reports whether the mirror took it or refused it.
 */
#include "demos/container/image_connector_demos.h"

#include "controls/zkt_limage.h"
#include "controls/zkt_n_image.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_image_list.h"
#include "core/zkt_image_list_connector.h"
#include "core/zkt_image_list_vcl_connector.h"
#include "demos/container/image_symbols.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"

using panoshow::Find;

// Registers these classes so forms that name them can be created from their class names.
void panoshow::RegisterImageConnectorDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTImageListConnector::StaticClassInfo(),
                        &zkt::TZKTImageListVCLConnector::StaticClassInfo(),
                        &zkt::TZKTNImage::StaticClassInfo()});
}

namespace {

// A pack list of the page's own: item 0 holds the pictures at 16 pixels, item 1 at 32.
zkt::TZKTImageList* MakePictures(vcl::TComponent* owner) {
  // The list is owned by owner. Each item is created with no owner and added to the list right
  // away.
  auto* list = new zkt::TZKTImageList(owner);
  for (const int size : {16, 32}) {
    auto* item = zkt::TZKTImageListItem::CreateSize(nullptr, size, size);
    list->Add(item);
    // The item is set to masked before any picture goes in. Each picture is then added with
    // fuchsia as its mask colour.
    item->SetMasked(true);
    for (int kind = 0; kind < panoshow::kImageSymbolCount; ++kind) {
      // A fresh bitmap per symbol at the item's size, so item 0 gets 16 x 16 pictures and item 1
      // gets 32 x 32.
      vcl::TBitmap picture(size, size);
      panoshow::DrawImageSymbol(picture, kind);
      item->AddMasked(&picture, vcl::clFuchsia);
    }
  }
  return list;
}

// Indexed by item: 0 and 1 match the two sizes MakePictures adds, in that order.
constexpr const char16_t* kItemNames[] = {u"Small item (16 pixels)", u"Large item (32 pixels)"};

}  // namespace

// ---- The connector for pack controls

VCL_IMPLEMENT_CLASS(TfromZKTImageListConnector, vcl::TForm)
VCL_PUBLISH(TfromZKTImageListConnector, p) {
  p.Method(u"itemChange", &TfromZKTImageListConnector::itemChange);
}

void TfromZKTImageListConnector::Loaded() {
  vcl::TForm::Loaded();
  connector = Find<zkt::TZKTImageListConnector>(*this, u"connector");
  said = Find<zkt::TZKTSimpleLabel>(*this, u"said");
  // In the designer, or when the form has no connector, the page stays as its form data left it.
  if (ComponentState().Contains(vcl::csDesigning) || connector == nullptr) return;
  pictures = MakePictures(this);
  connector->SetImageList(pictures);
  panoshow::TShowcase showcase(*this);
  // The item columns start 352 apart, so item 1 begins at x 368. Within a row pictures step 72,
  // putting symbol 2 of item 1 at 368 + 144 = 512.
  for (int item = 0; item < 2; ++item) {
    showcase.Heading(16 + item * 352, 8, 320, kItemNames[item]);
    // A separate connector per item, fixed to its list index, so these rows do not follow the
    // radio group.
    auto* own = new zkt::TZKTImageListConnector(this);
    own->SetImageList(pictures);
    own->SetListIndex(item);
    for (int index = 0; index < panoshow::kImageSymbolCount; ++index) {
      auto* image = showcase.Add<zkt::TZKTLImage>(16 + item * 352 + index * 72, 40, 64, 64);
      image->SetImageList(own);
      image->SetImageIndex(index);
      image->SetStyle(zkt::sbCenter);
    }
  }
  for (int index = 0; index < panoshow::kImageSymbolCount; ++index) {
    auto* image = new zkt::TZKTLImage(this);
    image->SetParent(this);
    // These controls draw through the form's connector, so switching its item changes the pictures
    // they show.
    image->SetBounds(12 + index * 88, 240, 80, 80);
    image->SetImageList(connector);
    image->SetImageIndex(index);
    image->SetStyle(zkt::sbCenter);
  }
  SaySize();
}

// index comes from the radio group. It retargets the form's connector and updates the size label.
void TfromZKTImageListConnector::itemChange(vcl::TObject*, int index) {
  if (connector == nullptr) return;
  connector->SetListIndex(index);
  SaySize();
}

void TfromZKTImageListConnector::SaySize() {
  if (said == nullptr || connector == nullptr) return;
  // The width stands for both sides, since MakePictures makes square pictures.
  const int size = connector->Dimensions(0, 0);
  said->SetCaption(u"The four controls ask for pictures 0 to 3 and get item " +
                   vcl::IntToStr(connector->ListIndex()) + u": " + vcl::IntToStr(size) + u" x " +
                   vcl::IntToStr(size) + u" pixels.");
}

// ---- The platform list mirror

VCL_IMPLEMENT_CLASS(TfrmZKTImageListVCLConnector, vcl::TForm)
VCL_PUBLISH(TfrmZKTImageListVCLConnector, p) {
  using F = TfrmZKTImageListVCLConnector;
  p.Method(u"itemChange", &F::itemChange);
  p.Method(u"pictureChange", &F::pictureChange);
  p.Method(u"addClick", &F::addClick);
}

void TfrmZKTImageListVCLConnector::Loaded() {
  vcl::TForm::Loaded();
  mirror = Find<zkt::TZKTImageListVCLConnector>(*this, u"mirror");
  demo = Find<zkt::TZKTNImage>(*this, u"demo");
  said = Find<zkt::TZKTSimpleLabel>(*this, u"said");
  if (ComponentState().Contains(vcl::csDesigning) || mirror == nullptr) return;
  pictures = MakePictures(this);
  mirror->SetImageList(pictures);
  // The image control draws from the mirror, so both itemChange and pictureChange change what it
  // shows.
  if (demo != nullptr) demo->SetImages(mirror);
  panoshow::TShowcase showcase(*this);
  for (int item = 0; item < 2; ++item) {
    showcase.Heading(16 + item * 352, 8, 320, kItemNames[item]);
    // As on the first page, each row gets its own connector, fixed to its item, so the rows stay
    // put when the mirror's item changes.
    auto* own = new zkt::TZKTImageListVCLConnector(this);
    own->SetImageList(pictures);
    own->SetListIndex(item);
    for (int index = 0; index < panoshow::kImageSymbolCount; ++index) {
      auto* image = showcase.Add<zkt::TZKTNImage>(16 + item * 352 + index * 72, 40, 64, 64);
      image->SetImages(own);
      image->SetImageIndex(index);
      image->SetCenter(true);
    }
  }
}

void TfrmZKTImageListVCLConnector::itemChange(vcl::TObject*, int index) {
  if (mirror != nullptr) mirror->SetListIndex(index);
}

void TfrmZKTImageListVCLConnector::pictureChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetImageIndex(index);
}

// Draws symbol 0 at the mirror's current size and tries to add it. A refusal arrives as an
// exception, and the caption then shows the message and the mirror's current count.
void TfrmZKTImageListVCLConnector::addClick(vcl::TObject*) {
  if (mirror == nullptr || said == nullptr) return;
  vcl::TBitmap picture(mirror->Width(), mirror->Height());
  panoshow::DrawImageSymbol(picture, 0);
  try {
    mirror->AddMasked(&picture, vcl::clFuchsia);
    said->SetCaption(u"The mirror took the picture.");
  } catch (const vcl::Exception& error) {
    said->SetCaption(u"Refused: " + error.Message() + u"; the mirror still holds " +
                     vcl::IntToStr(mirror->Count()) + u" pictures.");
  }
}
