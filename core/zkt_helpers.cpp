/*
 * Implements small shared helpers: font metric queries, recursive enabling of child controls, ini
 * sections read and written as name=value lists, a create, show and free modal call, clipboard
 * text with line-break normalisation, window activation and the one-instance check. The functions
 * keep no state of their own. The ini and window helpers do nothing, or return false, when their
 * input is of an unsupported kind or cannot be found.
 */
#include "core/zkt_helpers.h"

#include <memory>

#include "core/zkt_application.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/os/registry.h"
#include "platform/ui/data_module.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::String;

bool IsTrueTypeFont(const vcl::TFont& font) {
  // Rotated text needs outline glyphs, and the text metrics report them as Outline.
  return vcl::GetTextMetrics(font).Outline;
}

int FontTextHeight(const vcl::TFont& font) {
  // "Wq" has both a tall capital and a descender, so cy covers the full line height.
  return vcl::TextExtent(font, u"Wq").cy;
}

void EnableChildControls(vcl::TWinControl* control, bool enabled) {
  if (control == nullptr) return;
  // Each direct child is switched first. The walk then goes deeper only into windowed children
  // flagged csAcceptsControls, so children of other controls keep their state.
  for (int i = 0; i < control->ControlCount(); ++i) {
    vcl::TControl* child = control->Controls(i);
    child->SetEnabled(enabled);
    auto* windowed = dynamic_cast<vcl::TWinControl*>(child);
    if (windowed != nullptr && windowed->ControlStyle().Contains(vcl::csAcceptsControls)) {
      EnableChildControls(windowed, enabled);
    }
  }
}

namespace {

bool IsSectionStore(const vcl::TCustomIniFile* iniFile) {
  // dynamic_cast on nullptr or on another TCustomIniFile kind yields nullptr, so the section
  // helpers then do nothing.
  return dynamic_cast<const vcl::TIniFile*>(iniFile) != nullptr ||
         dynamic_cast<const vcl::TRegistryIniFile*>(iniFile) != nullptr;
}

}  // namespace

void ReadIniSection(vcl::TCustomIniFile* iniFile, vcl::StringView section, vcl::TStrings& list) {
  if (!IsSectionStore(iniFile)) return;
  // The list is cleared only when the store is supported; otherwise the caller's list stays
  // untouched.
  list.Clear();
  iniFile->ReadSectionValues(section, list);
}

void WriteIniSection(vcl::TCustomIniFile* iniFile, vcl::StringView section,
                     const vcl::TStrings& list) {
  if (!IsSectionStore(iniFile)) return;
  for (int i = 0; i < list.Count(); ++i) {
    const String line = list.Get(i);
    // The split is at the first '=': "a=b=c" writes name "a" with value "b=c", and "=x" writes an
    // empty name.
    const size_t equals = line.find(u'=');
    if (equals == String::npos) continue;
    iniFile->WriteString(section, vcl::StringView(line).substr(0, equals),
                         vcl::StringView(line).substr(equals + 1));
  }
}

vcl::TModalResult ShowModalForm(const std::function<vcl::TCustomForm*(vcl::TComponent*)>& create,
                                vcl::TComponent* owner) {
  // The unique_ptr frees the form even when ShowModal throws. create must return a form, because a
  // null result is dereferenced.
  std::unique_ptr<vcl::TCustomForm> form(create(owner));
  return form->ShowModal();
}

EZKTOneInstError::EZKTOneInstError(const String& className, int reason)
    : Exception(reason == 0
                    ? className + u":\r\nInvalid owner (<>TForm) or second instance on a form"
                    : className + u":\r\nAlready one " + className + u" control in this project!") {
}

bool IsSingleInstanceOn(const vcl::TComponent* owner, const vcl::TComponent* component,
                        bool allowDataModule) {
  const bool form = dynamic_cast<const vcl::TCustomForm*>(owner) != nullptr;
  const bool module = dynamic_cast<const vcl::TDataModule*>(owner) != nullptr;
  // An owner that is neither a form nor, when allowed, a data module fails at once.
  if (!form && !(allowDataModule && module)) return false;
  int same = 0;
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    const vcl::TComponent* other = owner->Components(i);
    // Only components whose class info is the very same object are counted. The component itself
    // is skipped, so it may already be one of the owner's components.
    if (other != component && &other->ClassInfo() == &component->ClassInfo()) ++same;
  }
  return same == 0;
}

vcl::String GetClipboardText() {
  return vcl::Clipboard()->AsText();
}

void SetClipboardText(const vcl::String& text, bool normalize) {
  vcl::Clipboard()->SetAsText(normalize ? NormalizeLineBreaks(text) : text);
}

// For example "a\rb\nc\r\nd" becomes "a\r\nb\r\nc\r\nd". A CR directly followed by LF is emitted
// once as a pair, while "\n\r" counts as two breaks and gives "\r\n\r\n".
vcl::String NormalizeLineBreaks(vcl::StringView text) {
  vcl::String out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') {
      out += c;
      continue;
    }
    out += u"\r\n";
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  }
  return out;
}

bool ForceForegroundWindow(vcl::HWND window) {
  // No window system, or a handle it does not know, gives false.
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  vcl::TWindow* target = system ? system->Find(window) : nullptr;
  if (target == nullptr) return false;
  if (auto* form = dynamic_cast<vcl::TCustomForm*>(target->Control());
      form && form->WindowState() == vcl::wsMinimized)
    form->SetWindowState(vcl::wsNormal);
  // Activation is requested only when needed, then checked again, because the request may not take
  // effect.
  if (system->ActiveWindow() != window) system->SetActiveWindow(window);
  if (system->ActiveWindow() != window) return false;
  // Active among our windows is not yet in front of other programs' windows: raise it on the
  // display too.
  system->SetWindowPos(window, vcl::HWND_TOP, {}, vcl::SWP_NOMOVE | vcl::SWP_NOSIZE);
  return true;
}

void RestorePreviousInstance() {
  // This does nothing when no application object exists.
  if (ZKTApplication != nullptr) ZKTApplication->ActivatePrevApp();
}

}  // namespace zkt
