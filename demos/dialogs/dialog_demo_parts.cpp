/*
 * Helpers the dialog pages share. They build a host form for a dialog, a white side panel with a
 * bold heading and named lines inside it, and a two-panel sketch of which part belongs to the
 * dialog. They also set a caption by name.
 */
#include "demos/dialogs/dialog_demo_parts.h"

#include "controls/zkt_glyph_label.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "platform/graphics/font.h"

namespace panoshow {

vcl::TForm* NewDialogHost(vcl::TComponent* owner, const vcl::String& caption, int width,
                          int height) {
  auto* host = new vcl::TForm(owner);
  host->SetName(u"host");
  host->SetBorderStyle(vcl::bsSizeable);
  host->SetCaption(caption);
  host->SetClientWidth(width);
  host->SetClientHeight(height);
  return host;
}

// Sizes come from the host's client area, so the host's size must be set first. For a 540 x 306
// host and left 324, the panel is 204 x 282, leaving 12 pixels on every side but the left.
zkt::TZKTSimplePanel* DialogSidePanel(vcl::TForm& host, int left, const vcl::String& heading) {
  auto* panel = new zkt::TZKTSimplePanel(&host);
  panel->SetParent(&host);
  panel->SetBounds(left, 12, host.ClientWidth() - left - 12, host.ClientHeight() - 24);
  panel->SetColor(vcl::clWhite);
  panel->Bevel()->SetMode(zkt::bmStandard);
  panel->Bevel()->SetStandardStyle(zkt::lsSingle);
  auto* title = new zkt::TZKTSimpleLabel(&host);
  title->SetParent(panel);
  title->SetAutoSize(false);
  title->SetBounds(10, 8, panel->Width() - 20, 18);
  title->Font()->SetStyle({vcl::fsBold});
  title->SetCaption(heading);
  return panel;
}

zkt::TZKTSimpleLabel* DialogPanelLine(vcl::TForm& host, zkt::TZKTSimplePanel& panel,
                                      const vcl::String& name, int top) {
  // The line spans the panel less 10 pixels on each side, so the panel must have its width before
  // the call.
  auto* line = new zkt::TZKTSimpleLabel(&host);
  line->SetName(name);
  line->SetParent(&panel);
  line->SetAutoSize(false);
  line->SetBounds(10, top, panel.Width() - 20, 18);
  return line;
}

void ShowDialogSketch(TShowcase& showcase, vcl::TForm& page, const vcl::String& heading,
                      const vcl::String& dialogPart, const vcl::String& ownPart) {
  showcase.Heading(10, 6, 690, heading);
  const struct {
    int x, width;
    vcl::TColor color;
    vcl::String text;
  } parts[] = {{10, 410, vcl::clBtnFace, dialogPart}, {426, 270, vcl::clWhite, ownPart}};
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

// A root without a simple label of that name is left as it is.
void TellLine(const vcl::TComponent& root, const vcl::String& label, const vcl::String& line) {
  if (auto* target = Find<zkt::TZKTSimpleLabel>(root, label)) target->SetCaption(line);
}

}  // namespace panoshow
