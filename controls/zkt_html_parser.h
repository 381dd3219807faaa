#pragma once
// Turns markup into the measured item list of a data object.

#include "platform/base/ustring.h"

namespace zkt {

class TZKTHTMLData;
class TZKTHTMLRender;

// Clears data and fills it from text; items measure with render's canvas and the render's
// events are raised. Exceptions of handlers and values pass on (the render swallows them).
void ParseHTML(TZKTHTMLRender& render, TZKTHTMLData& data, vcl::StringView text, int maxWidth,
               bool autoWrap);

}  // namespace zkt
