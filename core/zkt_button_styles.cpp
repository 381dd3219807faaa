/*
 * Maps button styles to their frame width and to whether they hot-track, and reads and writes
 * style identifiers through a filer. Both filer helpers parse with ButtonStyleFromIdent, so older
 * identifiers are accepted wherever a style is read.
 */
#include "core/zkt_button_styles.h"

#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"

namespace zkt {

// ubsWin31 frames are 3 wide and the styles listed next are 2 wide. Every other style, such as
// ubsFlat or ubsOffice, is 1 wide.
int ButtonStyleFrameWidth(TZKTUserButtonStyle style) {
  switch (style) {
    case ubsWin31:
      return 3;
    case ubsWin40:
    case ubsIde:
    case ubsIdeFlat:
    case ubsNavigator:
    case ubsIntegrated:
    case ubsWin40Ext:
      return 2;
    default:
      return 1;
  }
}

bool IsHotTrackStyle(TZKTUserButtonStyle style) {
  switch (style) {
    case ubsIde:
    case ubsIdeFlat:
    case ubsFlat:
    case ubsNavigator:
    case ubsExplorer:
    case ubsExplorerColored:
    case ubsOffice:
    case ubsOfficeTransp:
      return true;
    default:
      return false;
  }
}

TZKTStoredButtonStyle ButtonStyleFromIdent(vcl::StringView ident) {
  struct Legacy {
    const char16_t* Ident;
    TZKTUserButtonStyle Style;
  };
  static constexpr Legacy kLegacy[] = {
      {u"ubsWinXP", ubsWin40}, {u"ubsWinXPCombo", ubsCombo}, {u"ubsWinXPTool", ubsExplorer}};
  // Older identifiers are matched first, without regard to case. They come back with PlatformTheme
  // set, so "ubsWinXP" gives ubsWin40 with theming.
  for (const Legacy& legacy : kLegacy)
    if (vcl::SameText(ident, legacy.Ident)) return {legacy.Style, true};
  const auto value = vcl::EnumInfo<TZKTUserButtonStyle>().ValueOf(ident);
  if (!value) throw vcl::EReadError(u"'" + vcl::String(ident) + u"' is not a button style");
  // A current identifier leaves PlatformTheme false.
  return {static_cast<TZKTUserButtonStyle>(*value), false};
}

void DefineButtonStyleProperty(vcl::TFiler& filer, vcl::StringView name,
                               TZKTUserButtonStyle current, TZKTUserButtonStyle defaultStyle,
                               const std::function<void(TZKTStoredButtonStyle)>& assign) {
  filer.DefineProperty(
      name, [&assign](vcl::TReader& reader) { assign(ButtonStyleFromIdent(reader.ReadIdent())); },
      [current](vcl::TWriter& writer) {
        // Writes the value captured when the property was defined, not one looked up at write
        // time.
        writer.WriteIdent(*vcl::EnumInfo<TZKTUserButtonStyle>().NameOf(current));
      },
      current != defaultStyle);
}

void DefineReadOnlyButtonStyleProperty(vcl::TFiler& filer, vcl::StringView name,
                                       std::function<void(TZKTStoredButtonStyle)> assign) {
  // There is no writer and no data to store, so the property is only ever read.
  filer.DefineProperty(
      name,
      [assign = std::move(assign)](vcl::TReader& reader) {
        assign(ButtonStyleFromIdent(reader.ReadIdent()));
      },
      nullptr, false);
}

}  // namespace zkt
