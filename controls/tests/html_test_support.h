#pragma once
// What the HTML tests share: a render on the headless display whose data lays text out in the
// box test font (12 pixels high: characters 6 wide, descent 3), and item lists as short lines.

#include <string>
#include <vector>

#include "controls/zkt_html_render.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/ui/tests/ui_test_support.h"

namespace zkt::testing {

using Items = std::vector<std::string>;

// Characters 6 pixels wide at height 12 (see text_engine.h).
constexpr char16_t kBoxFont[] = u"ZKT Box Test";

// "Char "ab" +b w13 h12" / "LI in6 w19 h12 a0 d3 L1 N-1": type, text, styles, flags, indent,
// width, height; line starts add alignment, baseline depth, list level and entry number.
inline std::string DescribeHTMLItem(const TZKTHTMLItem& item) {
  static const char* const kTypes[] = {"Char", "Soft", "Break",  "Para",  "Bitmap",  "HR", "LI",
                                       "UL",   "OL",   "Indent", "Input", "Control", "Var"};
  std::string s = kTypes[item.FItemType];
  if (!item.FText.empty()) s += " \"" + vcl::StringToUtf8(item.FText) + "\"";
  std::string styles;
  if (item.FontStyle.Contains(vcl::fsBold)) styles += 'b';
  if (item.FontStyle.Contains(vcl::fsItalic)) styles += 'i';
  if (item.FontStyle.Contains(vcl::fsUnderline)) styles += 'u';
  if (item.FontStyle.Contains(vcl::fsStrikeOut)) styles += 's';
  if (!styles.empty()) s += " +" + styles;
  if (item.IsLink()) s += " link";
  if (item.IsSub()) s += " sub";
  if (item.IsSuper()) s += " sup";
  if (item.FBoolState & kHTMLAbsoluteIndentState) s += " abs";
  if (item.FBoolState & kHTMLParaCloseState) s += " close";
  if (item.FIndent != 0) s += " in" + std::to_string(item.FIndent);
  s += " w" + std::to_string(item.FWidth) + " h" + std::to_string(item.FHeight);
  if (const auto* line = dynamic_cast<const TZKTHTMLBreakItem*>(&item)) {
    s += " a" + std::to_string(line->Alignment()) + " d" + std::to_string(line->BaselineDepth());
    if (line->FListLevel != 0) s += " L" + std::to_string(line->FListLevel);
    if (line->FListItemN != 0) s += " N" + std::to_string(line->FListItemN);
  }
  return s;
}

inline Items DescribeHTML(const TZKTHTMLData& data) {
  Items items;
  for (int i = 0; i < data.ItemCount(); ++i) items.push_back(DescribeHTMLItem(*data.Item(i)));
  return items;
}

class HTMLTest : public vcl::testing::UiTest {
 protected:
  HTMLTest() {
    Data().SetDefaultFont(kBoxFont);
    Data().SetDefaultHeight(-12);
  }

  TZKTHTMLData& Data() { return *render_.Data(); }
  Items Parse(const String& text, int maxWidth = 1000, bool autoWrap = false) {
    render_.PrepareText(text, maxWidth, autoWrap);
    return DescribeHTML(Data());
  }

  TZKTHTMLRender render_;
};

}  // namespace zkt::testing
