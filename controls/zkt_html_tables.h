#pragma once
// The process-wide tables of the HTML parser: tag names, entity names, input types, the control
// classes a control tag may create, and the screen resolution for point sizes.

#include <cstdint>

#include "platform/base/object.h"
#include "platform/base/ustring.h"

namespace zkt {

// What a tag does; several names share a code.
enum THTMLTagCode : int8_t {
  tcUnknown = -1,
  tcSub = 0,
  tcSup,
  tcBold,
  tcItalic,
  tcVar,
  tcStrikeOut,
  tcUnderline,
  tcUL,
  tcEndUL,
  tcOL,
  tcEndOL,
  tcLI,
  tcPara,
  tcBreak,
  tcIndent,
  tcImage,
  tcLink,
  tcEndLink,
  tcHTML,
  tcRule,
  tcEndFont,
  tcFont,
  tcInput,
  tcControl,
  tcVariable,
  tcSpan,
  tcEndSpan
};

// Case-insensitive.
THTMLTagCode HTMLTagCode(vcl::StringView name);

// The character an entity name stands for, looked up case-sensitively; 0 for unknown names.
char16_t HTMLEntityChar(vcl::StringView name);

// 1 for "checkbox", 2 for "radio" (lower case), 0 otherwise.
int HTMLInputTypeCode(vcl::StringView type);

// The controls a control tag may create: TEdit, TButton, TCheckBox and TRadioButton, and any a
// program adds. Markup can name no other class, so a text cannot make arbitrary objects.
void RegisterHTMLControlClass(const vcl::TClassInfo& cls);
// Case-insensitive; nullptr for a class that is not registered.
const vcl::TClassInfo* HTMLControlClass(vcl::StringView name);

// Pixels per logical inch of the screen, read once; 100 without a screen.
int HTMLScreenPixelsPerInch();

}  // namespace zkt
