#pragma once
// Small helpers the pack's components share: font checks, enabling child controls, ini
// sections as name=value lists, modal forms, and the one-instance-per-form check.

#include <functional>

#include "platform/base/exceptions.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/os/ini_files.h"
#include "platform/ui/form.h"

namespace zkt {

// Rotated captions need an outline font.
bool IsTrueTypeFont(const vcl::TFont& font);
// The height of "Wq" in the font; 0 when it cannot be measured.
int FontTextHeight(const vcl::TFont& font);
// Sets Enabled of every child control, into windowed children that accept controls.
void EnableChildControls(vcl::TWinControl* control, bool enabled);

// Only ini files and registry ini files: reading clears list and fills it with the section's
// name=value lines; writing stores every name=value line (lines without '=' are skipped).
void ReadIniSection(vcl::TCustomIniFile* iniFile, vcl::StringView section, vcl::TStrings& list);
void WriteIniSection(vcl::TCustomIniFile* iniFile, vcl::StringView section,
                     const vcl::TStrings& list);

// Creates a form, shows it modally, frees it and returns the modal result.
vcl::TModalResult ShowModalForm(const std::function<vcl::TCustomForm*(vcl::TComponent*)>& create,
                                vcl::TComponent* owner);

// The clipboard as text. With normalize, a line feed or carriage return that stands alone
// becomes a carriage-return/line-feed pair before the text is stored.
vcl::String GetClipboardText();
void SetClipboardText(const vcl::String& text, bool normalize);
// Every lone CR or LF of text as a CR LF pair.
vcl::String NormalizeLineBreaks(vcl::StringView text);

// Restores a minimised window and makes it the active one; true when it is active now.
// Nothing outside this program changes: the window manager decides about other programs.
bool ForceForegroundWindow(vcl::HWND window);
// Asks the earlier copy of this program, when one runs, to bring its main form forward.
void RestorePreviousInstance();

class EZKTOneInstError : public vcl::Exception {
 public:
  // reason 0: invalid owner or a second instance on a form; 1: a second one in the project.
  EZKTOneInstError(const vcl::String& className, int reason);
};

// Whether owner may hold this component: it must be a form (or, when allowed, a data
// module) holding no other component of the same class.
bool IsSingleInstanceOn(const vcl::TComponent* owner, const vcl::TComponent* component,
                        bool allowDataModule);

}  // namespace zkt
