/*
 * Builds the information label page: four showcase labels, one of each kind, then the page's
 * "demo" label, shown by four buttons and set by the fade and close-button boxes. kMessages serves
 * the showcase and the buttons by the same index. Each close of the demo raises OnClose, which
 * counts it in closes_ and rewrites the "closed" label through TellCloses.
 */
#include "demos/standard/information_label_demo.h"

#include "controls/zkt_information_label.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"

using panoshow::Find;

namespace {

struct TMessage {
  zkt::TZKTInformationKind Kind;
  const char16_t* Text;
};

// The order matters: showClick maps the button at index i of its name list to entry i here.
constexpr TMessage kMessages[] = {
    {zkt::ikInformation, u"Your photos were copied to the album."},
    {zkt::ikWarning, u"The memory card is almost full."},
    {zkt::ikError, u"The picture \"Harbour\" could not be read."},
    {zkt::ikSuccess, u"The album was shared with 3 people."},
};

void ShowInformationLabelLooks(panoshow::TShowcase& showcase) {
  showcase.Heading(10, 6, 400, u"the four kinds, with and without a close button");
  for (int i = 0; i < 4; ++i) {
    auto* label = showcase.Add<zkt::TZKTInformationLabel>(10, 26 + i * 32, 420, 26);
    label->ShowMessage(kMessages[i].Kind, kMessages[i].Text);
    // Labels 0 and 2 get a close button, labels 1 and 3 none.
    label->SetCloseButton(i % 2 == 0);
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTInformationLabel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTInformationLabel, p) {
  using F = TfrmTZKTInformationLabel;
  p.Method(u"showClick", &F::showClick);
  p.Method(u"fadeChange", &F::fadeChange);
  p.Method(u"closeButtonChange", &F::closeButtonChange);
}

void TfrmTZKTInformationLabel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowInformationLabelLooks(showcase);
  demo = Find<zkt::TZKTInformationLabel>(*this, u"demo");
  if (demo == nullptr) return;
  demo->OnClose = [this](vcl::TObject*) {
    ++closes_;
    TellCloses();
  };
  // Called once so the "closed" label shows its starting text before any close.
  TellCloses();
}

// A count of 0 has its own sentence; otherwise, for example, 2 gives "The message was closed 2
// times."
void TfrmTZKTInformationLabel::TellCloses() {
  if (auto* closed = Find<zkt::TZKTSimpleLabel>(*this, u"closed"))
    closed->SetCaption(closes_ == 0
                           ? vcl::String(u"The message has not been closed yet.")
                           : u"The message was closed " + vcl::IntToStr(closes_) + u" times.");
}

// The sender's name picks the message: "btnError" matches index 2 and shows the error text. A
// sender that is not a component, or has another name, matches nothing and shows nothing.
void TfrmTZKTInformationLabel::showClick(vcl::TObject* sender) {
  if (demo == nullptr) return;
  static constexpr const char16_t* kButtons[] = {u"btnInformation", u"btnWarning", u"btnError",
                                                 u"btnSuccess"};
  const auto* button = dynamic_cast<const vcl::TComponent*>(sender);
  for (int i = 0; i < 4; ++i)
    if (button != nullptr && button->Name() == kButtons[i])
      demo->ShowMessage(kMessages[i].Kind, kMessages[i].Text);
}

// A ticked box passes 3000 to SetFadeAfter, an unticked one 0.
void TfrmTZKTInformationLabel::fadeChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetFadeAfter(panoshow::CheckedBox(sender) ? 3000 : 0);
}

void TfrmTZKTInformationLabel::closeButtonChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetCloseButton(panoshow::CheckedBox(sender));
}
