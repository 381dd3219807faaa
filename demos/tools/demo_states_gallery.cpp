// Shows the face controller, splitter panel and form background demos side by side, each with
// some of its options changed from their start, for people to look at.
//   demo_states_gallery [output.png]

#include <string>

#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_group.h"
#include "core/zkt_application.h"
#include "demos/demo_layout.h"
#include "demos/demo_world.h"
#include "demos/extended/menu_splitter_demos.h"
#include "demos/forms/form_background_demos.h"
#include "demos/standard/face_controller_demo.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/ui/form.h"

namespace {

constexpr int kWidth = panoshow::kPageWidth, kHeight = panoshow::kPageHeight, kGap = 8;

// The demo as a child of host in grid cell (row, column).
template <typename T>
T* Place(vcl::TForm& host, int row, int column) {
  T* form = vcl::CreateForm<T>(&host);
  form->SetParent(&host);
  form->SetBounds(kGap + column * (kWidth + kGap), kGap + row * (kHeight + kGap), kWidth, kHeight);
  form->Show();
  return form;
}

void Choose(const vcl::TComponent& root, const char16_t* group, int index) {
  // Setting the index in code tells nobody; a click would also run the page's handler.
  if (auto* radios = dynamic_cast<zkt::TZKTRadioGroup*>(root.FindComponent(group))) {
    radios->SetItemIndex(index);
    if (radios->OnChange) radios->OnChange(radios, index);
  }
}

void Tick(const vcl::TComponent& root, const char16_t* box, bool value) {
  if (auto* check = dynamic_cast<zkt::TZKTCheckBox*>(root.FindComponent(box)))
    check->SetChecked(value);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "demo_states_gallery.png";
  vcl::THeadlessSession session({3 * (kWidth + kGap) + kGap, 2 * (kHeight + kGap) + kGap});
  zkt::TZKTApplicationScope application;
  const panoshow::TDemoWorld world(session.ApplicationObject());

  vcl::TForm* host = nullptr;
  vcl::Application->CreateForm(host);
  host->SetBorderStyle(vcl::bsNone);
  host->SetBounds(0, 0, 3 * (kWidth + kGap) + kGap, 2 * (kHeight + kGap) + kGap);
  host->SetColor(vcl::clGray);
  host->Show();

  auto* face = Place<TfrmTZKTFaceController>(*host, 0, 0);
  Choose(*face, u"colours", 3);
  Choose(*face, u"fonts", 2);
  Tick(*face, u"shadow", true);

  auto* splitter = Place<TfrmTZKTSplitterPanel>(*host, 0, 1);
  Choose(*splitter, u"orientation", 2);
  Choose(*splitter, u"barStyle", 2);

  auto* back = Place<TfrmTZKTBack>(*host, 0, 2);
  Choose(*back, u"picture", 2);

  auto* drawn = Place<TfrmTZKTBack>(*host, 1, 0);
  Choose(*drawn, u"mode", 1);

  auto* fill = Place<TfrmTZKTFormFill>(*host, 1, 1);
  Choose(*fill, u"colours", 1);
  Choose(*fill, u"direction", 2);

  auto* tiled = Place<TfrmTZKTFormFill>(*host, 1, 2);
  Choose(*tiled, u"colours", 2);
  Choose(*tiled, u"kind", 2);

  session.ApplicationObject().ProcessMessages();
  session.Backend().WriteWindowPng(host->Handle(), vcl::Utf8ToString(output));
  return 0;
}
