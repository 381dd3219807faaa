/*
 * HideNonVisualObjects takes the text of a form file and finds the first TZKTHideNonVC object in
 * it. It reads that object's Active and Exclude lines. If the hider is active, it rebuilds the
 * text without the blocks of objects whose class is registered and does not derive from TControl.
 * The hider itself, the first line, and any name or class listed in Exclude are kept. SplitLines
 * keeps each line's original text including its ending, so kept lines concatenate back unchanged,
 * and Hidden counts the removed blocks.
 */
#include "system/zkt_hide_non_vc.h"

#include <algorithm>
#include <vector>

#include "platform/base/published.h"
#include "platform/ui/control.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTHideNonVC, TZKTCustomComponent)
VCL_PUBLISH(TZKTHideNonVC, p) {
  using P = TZKTHideNonVC;
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Bool(u"Active", &P::Active, &P::SetActive).Default(true);
  p.Str(u"Exclude", &P::Exclude, &P::SetExclude);
}

namespace {

// The hider's own class is how its settings are found, and it is kept even though it is
// non-visual.
constexpr vcl::StringView kHiderClass = u"TZKTHideNonVC";

struct TLine {
  vcl::StringView Text;
  size_t Indent = 0;
  vcl::StringView Body;  // the text after the indent
};

std::vector<TLine> SplitLines(vcl::StringView text) {
  std::vector<TLine> lines;
  size_t start = 0;
  // The <= bound makes text ending in a newline (or empty text) yield a final empty line.
  while (start <= text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == vcl::StringView::npos) end = text.size();
    // Text keeps the '\n' for every line but the last, so reassembly reproduces the input exactly.
    TLine line{text.substr(start, end - start + (end < text.size() ? 1 : 0))};
    vcl::StringView bare = text.substr(start, end - start);
    // A CRLF ending is trimmed from Body only; Text still carries the '\r'.
    if (!bare.empty() && bare.back() == u'\r') bare.remove_suffix(1);
    // For an all-space line find_first_not_of gives npos; the min clamps the indent to the length,
    // leaving Body empty.
    line.Indent = std::min(bare.find_first_not_of(u' '), bare.size());
    line.Body = bare.substr(line.Indent);
    lines.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

// The name and class of an object line ("object name: TClass"); false for any other line.
bool ObjectHead(vcl::StringView body, vcl::StringView& name, vcl::StringView& cls) {
  for (const vcl::StringView word :
       {vcl::StringView(u"object "), vcl::StringView(u"inherited "), vcl::StringView(u"inline ")}) {
    if (!body.starts_with(word)) continue;
    const vcl::StringView rest = body.substr(word.size());
    const size_t colon = rest.find(u':');
    if (colon == vcl::StringView::npos) return false;
    name = rest.substr(0, colon);
    while (!name.empty() && name.back() == u' ') name.remove_suffix(1);
    cls = rest.substr(colon + 1);
    while (!cls.empty() && cls.front() == u' ') cls.remove_prefix(1);
    // The class is cut at a space or '['. For "object Timer1: TTimer [2]" this gives name "Timer1"
    // and class "TTimer".
    const size_t end = cls.find_first_of(u" [");
    if (end != vcl::StringView::npos) cls = cls.substr(0, end);
    return !cls.empty();
  }
  return false;
}

// Where the object opened at line `at` ends: the "end" at its indent.
size_t BlockEnd(const std::vector<TLine>& lines, size_t at) {
  for (size_t i = at + 1; i < lines.size(); ++i)
    if (lines[i].Indent == lines[at].Indent && lines[i].Body == u"end") return i;
  // With no matching "end", the block runs to the last line.
  return lines.size() - 1;
}

bool Listed(const vcl::String& list, vcl::StringView name) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(u',', start);
    if (end == vcl::String::npos) end = list.size();
    // Items are trimmed, so for the list "A, B" both "A" and "B" match.
    if (vcl::Trim(vcl::StringView(list).substr(start, end - start)) == name) return true;
    start = end + 1;
  }
  return false;
}

bool NonVisual(vcl::StringView cls) {
  const vcl::TClassInfo* info = vcl::GetClass(cls);
  // Classes that are not registered count as visual and stay shown.
  return info != nullptr && !info->InheritsFrom(vcl::TControl::StaticClassInfo());
}

}  // namespace

TZKTFormView HideNonVisualObjects(vcl::StringView form_text) {
  TZKTFormView view{String(form_text)};
  const std::vector<TLine> lines = SplitLines(form_text);
  // The hider's settings, as its object in the file gives them.
  bool active = false;
  String exclude;
  for (size_t i = 0; i < lines.size(); ++i) {
    vcl::StringView name, cls;
    // Only the first hider object is read (see the break below).
    if (!ObjectHead(lines[i].Body, name, cls) || cls != kHiderClass) continue;
    // A hider that is present counts as active, like its published default, unless its block says
    // "Active = False".
    active = true;
    for (size_t j = i + 1; j < BlockEnd(lines, i); ++j) {
      const vcl::StringView body = lines[j].Body;
      if (body == u"Active = False") active = false;
      if (body.starts_with(u"Exclude = '") && body.ends_with(u"'"))
        exclude = String(body.substr(11, body.size() - 12));
    }
    break;
  }
  // With no hider, or an inactive one, the original text is returned unchanged.
  if (!active) return view;
  String shown;
  for (size_t i = 0; i < lines.size(); ++i) {
    vcl::StringView name, cls;
    if (i > 0 && ObjectHead(lines[i].Body, name, cls) && cls != kHiderClass && NonVisual(cls) &&
        !Listed(exclude, name) && !Listed(exclude, cls)) {
      ++view.Hidden;
      // Jumping to the "end" line lets the loop's ++i step past it, so the whole block, nested
      // objects included, is dropped.
      i = BlockEnd(lines, i);
      continue;
    }
    shown += lines[i].Text;
  }
  view.Text = shown;
  return view;
}

}  // namespace zkt
