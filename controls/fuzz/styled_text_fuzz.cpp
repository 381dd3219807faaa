// Lays out arbitrary bytes (as UTF-8) as styled text against a text container with chained
// styles, a "Default" style, a shadow, a fill and a picture, with and without wrapping; each
// layout is painted (no pixel outside its rectangle may change), hit-tested, hovered and
// tabbed through, and every run's class must be one the container was asked for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "controls/zkt_html_data.h"
#include "controls/zkt_text_object.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

namespace {

using namespace zkt;

void Require(bool condition) {
  if (!condition) std::abort();
}

// The container the texts refer to: Title, Sub on Title, Deep on Sub, Shade and Boxed.
void Fill(TZKTTextContainer& container, vcl::TCustomImageList& images) {
  TZKTTextStyles& styles = *container.Styles();
  styles.AddStyle(u"Default")->SetIndent(2);
  TZKTTextStyle* title = styles.AddStyle(u"Title");
  title->Font()->SetName(u"ZKT Box Test");
  title->Font()->SetHeight(-14);
  title->SetAlignment(tsaCenter);
  styles.AddStyle(u"Sub")->SetBasedOn(u"Title");
  TZKTTextStyle* deep = styles.AddStyle(u"Deep");
  deep->SetBasedOn(u"Sub");
  deep->SetBackColor(vcl::clYellow);
  deep->SetLineSpacing(3);
  TZKTTextStyle* shade = styles.AddStyle(u"Shade");
  shade->Shadow()->SetStyle(hssSolid);
  shade->Shadow()->SetDepth(2);
  TZKTTextStyle* boxed = styles.AddStyle(u"Boxed");
  boxed->Fill()->SetStyle(sfBrush);
  boxed->Fill()->Brush()->SetColor(vcl::clAqua);
  images.SetSize(5, 5);
  vcl::TBitmap dot;
  dot.SetSize(5, 5);
  images.Add(&dot, nullptr);
  container.Pictures()->AddPicture(u"Dot", &images, 0);
  container.Pictures()->AddPicture(u"Missing", &images, 7);
}

void PaintAndPoint(TZKTTextObject& text) {
  constexpr vcl::TColor kBack = 0x123456;
  vcl::TBitmap bitmap(64, 48);
  vcl::TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush()->SetColor(kBack);
  canvas.FillRect(vcl::Rect(0, 0, 64, 48));
  const vcl::TRect r = vcl::Rect(8, 8, 56, 40);
  text.Draw(canvas, r, {0, 0}, true);
  text.Draw(canvas, r, {2, 15}, false);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (!r.Contains({x, y})) Require(canvas.Pixel(x, y) == kBack);
    }
  }
  for (int y = 0; y < 48; y += 5) {
    for (int x = 0; x < 64; x += 5) {
      vcl::String href;
      text.LinkAt({x, y}, r, {0, 0}, href);
      text.HoverAt({x, y}, r, {0, 0});
    }
  }
  text.ClearHover();
  int steps = 0;
  while (text.FocusLink(true)) {
    int top = 0;
    int bottom = 0;
    Require(text.FocusedLinkRows(top, bottom) && top <= bottom);
    Require(++steps <= text.LinkCount());
  }
  Require(text.FocusedLink() == -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vcl::String markup =
      vcl::Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  vcl::TComponent host(nullptr);
  vcl::TCustomImageList images(nullptr);
  TZKTTextContainer container(nullptr);
  Fill(container, images);
  int changes = 0;
  TZKTTextObject text(host, [&] { ++changes; });
  text.SetContainer(&container);
  text.SetText(markup);
  vcl::TFont font;
  font.SetName(u"ZKT Box Test");
  font.SetHeight(-12);
  for (const int width : {200, 0, 7}) {
    for (const bool wrap : {false, true}) {
      text.Measure(font, width, wrap);
      const TZKTHTMLData& layout = text.Data();
      for (int i = 0; i < layout.ItemCount(); ++i) Require(layout.Item(i)->FClassTag >= 0);
      PaintAndPoint(text);
    }
  }
  // A style change reaches the text; without its container the text lays out alone.
  const int before = changes;
  container.Styles()->Find(u"Title")->SetColor(vcl::clRed);
  Require(changes == before + 1);
  text.SetContainer(nullptr);
  text.Measure(font, 50, true);
  PaintAndPoint(text);
  return 0;
}
