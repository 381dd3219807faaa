// Parses arbitrary bytes (as UTF-8) as HTML, with and without wrapping, at tiny and ordinary
// widths, and checks after each parse what every consumer of the item list relies on; each
// result is painted, scrolled, hit-tested and tabbed through, and a paint may change no pixel
// outside its rectangle.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>

#include "controls/zkt_html_render.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace {

using namespace zkt;

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckInvariants(const TZKTHTMLData& data) {
  const int count = data.ItemCount();
  Require(count == 0 || data.Item(0)->FItemType == hitPara);
  if (count == 0) Require(data.TextSize() == vcl::TSize{});
  std::unordered_set<const TZKTHTMLItem*> items;
  int64_t widest = 0;
  int64_t total = 0;
  for (int i = 0; i < count; ++i) {
    const TZKTHTMLItem& item = *data.Item(i);
    items.insert(&item);
    Require(item.FOwner == &data);
    Require(item.FWidth <= kHTMLMaxSize && item.FHeight <= kHTMLMaxSize);
    if (IsHTMLLineStart(item.FItemType)) {
      Require(dynamic_cast<const TZKTHTMLBreakItem*>(&item) != nullptr);
      widest = std::max<int64_t>(widest, item.FWidth);
      total += item.FHeight + data.LineGap();
    }
    if (item.FItemType == hitInput && item.FTag != 0) {
      Require(item.FTag >= 1 && item.FTag <= data.RadioList().Count());
    }
  }
  // Focusable items are items of the list, each once.
  std::unordered_set<const TZKTHTMLItem*> focusable;
  for (const TZKTHTMLItem* item : data.ControlsArray()) {
    Require(items.count(item) == 1);
    Require(focusable.insert(item).second);
  }
  Require(data.TextSize().cx == widest && data.TextSize().cy == total);
}

// Paints into the middle of a bitmap, then tries points across it and a few keys.
void PaintAndPoint(TZKTHTMLRender& render) {
  constexpr vcl::TColor kBack = 0x123456;
  vcl::TBitmap bitmap(64, 48);
  vcl::TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush()->SetColor(kBack);
  canvas.FillRect(vcl::Rect(0, 0, 64, 48));
  const vcl::TRect r = vcl::Rect(8, 8, 56, 40);
  render.DrawText(canvas, {0, 0}, r, vcl::clNone);
  render.DrawTextEx(canvas, {3, 20}, r, true, vcl::clGrayText, vcl::clNone, vcl::clNone,
                    vcl::clNone, vcl::clBlack);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (!r.Contains({x, y})) Require(canvas.Pixel(x, y) == kBack);
    }
  }
  for (int y = 0; y < 48; y += 5) {
    for (int x = 0; x < 64; x += 5) {
      vcl::String href;
      render.IsCursorOverLink({x, y}, {0, 0}, href, r);
      render.MouseMoveTransfer({}, x, y, r);
      render.ClickTransfer(x, y, r);
    }
  }
  for (uint16_t key : {vcl::VK_TAB, vcl::VK_SPACE, vcl::VK_TAB, vcl::VK_SPACE}) {
    render.KeyDownTransfer(key, {});
  }
  render.SelectPrevSuitableItem();
  render.SelectNextLink();
  render.SelectPrevLink();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vcl::String text =
      vcl::Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  TZKTHTMLRender render;
  render.Data()->SetDefaultFont(u"ZKT Box Test");
  render.Data()->SetDefaultHeight(-12);
  render.OnVariableNeeded = [](vcl::TObject*, const vcl::String& name, vcl::String& value) {
    value = name;
  };
  struct Layout {
    int MaxWidth;
    bool AutoWrap;
  };
  for (const Layout layout :
       {Layout{200, false}, Layout{0, true}, Layout{7, true}, Layout{200, true}}) {
    render.PrepareText(text, layout.MaxWidth, layout.AutoWrap);
    CheckInvariants(*render.Data());
    PaintAndPoint(render);
    render.PrepareText(render.Data()->GenerateHTML(), layout.MaxWidth, layout.AutoWrap);
    CheckInvariants(*render.Data());
  }
  return 0;
}
