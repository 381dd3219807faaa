/*
 * Restricts a calendar combo's edit to numeric dates. A chosen format is accepted only when it has
 * exactly three day, month or year fields and one kind of separator; it then replaces the locale's
 * short date format and separator for both writing and reading the date. Every typed key passes
 * through EditKeyPress, which keeps digits and control keys, turns separator-like characters into
 * the format's separator and makes + and - step the date a day.
 */
#include "controls/zkt_calendar_edit.h"

#include <optional>

#include "controls/zkt_custom_edit.h"
#include "core/zkt_bevel.h"
#include "platform/base/published.h"
#include "platform/os/date_format.h"

namespace zkt {

using P = TZKTCalendarEdit;

VCL_IMPLEMENT_CLASS(TZKTCalendarEdit, TZKTCalendarCombo)

// The bounds come before the date they hold; the format before both are shown.
VCL_PUBLISH(TZKTCalendarEdit, p) {
  p.Str(u"DateFormat", &P::DateFormat, &P::SetDateFormat);
}

namespace {

// Setting bit 0x20 folds case, so only D, M and Y in either case count as field letters.
bool IsField(char16_t c) {
  const char16_t lower = c | 0x20;
  return lower == u'd' || lower == u'm' || lower == u'y';
}

// The separator of a numeric date format: nothing when the format has other fields or more
// than one kind of separator.
std::optional<char16_t> NumericSeparator(vcl::StringView format) {
  char16_t separator = 0;
  size_t i = 0;
  int fields = 0;
  while (i < format.size()) {
    if (!IsField(format[i])) {
      // A quote would put literal text in the format, and a separator character different from the
      // first one ends the check with no result.
      if (format[i] == u'\'' || format[i] == u'"' || (separator && format[i] != separator))
        return std::nullopt;
      separator = format[i++];
      continue;
    }
    const char16_t lower = format[i] | 0x20;
    size_t run = 0;
    while (i < format.size() && (format[i] | 0x20) == lower) ++i, ++run;
    // A year run must be 2 or 4 letters, a day or month run 1 or 2: "dd.mm.yyyy" gives runs 2, 2
    // and 4 and passes, while "ddd" or "yyy" fails.
    const bool fits = lower == u'y' ? (run == 2 || run == 4) : run <= 2;
    if (!fits) return std::nullopt;
    ++fields;
  }
  // Exactly three runs and at least one separator are needed, so "ddmmyyyy" has three fields but
  // no separator and is refused.
  if (fields != 3 || !separator) return std::nullopt;
  return separator;
}

}  // namespace

TZKTCalendarEdit::TZKTCalendarEdit(vcl::TComponent* owner) : TZKTCalendarCombo(owner) {
  // The handler may rewrite the key or clear it to 0 so the edit drops it.
  EditPart()->OnKeyPress = [this](vcl::TObject*, char16_t& key) { EditKeyPress(key); };
  SetDate(Date());
}

void TZKTCalendarEdit::SetDateFormat(const String& value) {
  // An empty value always passes and brings back the locale's short date format.
  if (!value.empty() && !NumericSeparator(value)) return;
  date_format_ = value;
  SetDate(Date());
}

char16_t TZKTCalendarEdit::Separator() const {
  // The dereference relies on date_format_ holding only an empty string or a format
  // NumericSeparator accepted, which SetDateFormat ensures.
  if (!date_format_.empty()) return *NumericSeparator(date_format_);
  return vcl::FormatSettings().DateSeparator;
}

vcl::TFormatSettings TZKTCalendarEdit::Settings() const {
  vcl::TFormatSettings settings = vcl::FormatSettings();
  if (date_format_.empty()) return settings;
  settings.DateSeparator = Separator();
  settings.ShortDateFormat = date_format_;
  // Each separator becomes '/', which date formatting writes as DateSeparator; "dd.mm.yyyy"
  // becomes "dd/mm/yyyy" with DateSeparator '.'.
  for (char16_t& c : settings.ShortDateFormat)
    if (!IsField(c)) c = u'/';
  return settings;
}

String TZKTCalendarEdit::FormatDate(vcl::TDateTime date) const {
  const vcl::TFormatSettings settings = Settings();
  return vcl::FormatDateTime(settings.ShortDateFormat, date, settings);
}

bool TZKTCalendarEdit::ParseDate(vcl::StringView text, vcl::TDateTime& date) const {
  return vcl::TryStrToDate(text, date, Settings());
}

void TZKTCalendarEdit::EditKeyPress(char16_t& key) {
  // Control characters such as Backspace and Enter, and digits, pass unchanged.
  if (key < u' ' || (key >= u'0' && key <= u'9')) return;
  const char16_t separator = Separator();
  // Where the separator is '-', a typed - is not a step and falls to the mapping below, which
  // types it as the separator.
  if (key == u'+' || (key == u'-' && separator != u'-')) {
    const int days = key == u'+' ? 1 : -1;
    // The key is cleared before stepping so the edit does not also insert + or -.
    key = 0;
    StepDay(days);
    return;
  }
  // Any separator-like character is typed as the format's own separator; every other key is
  // dropped.
  if (key == separator || key == u'/' || key == u'.' || key == u',' || key == u' ')
    key = separator;
  else
    key = 0;
}

}  // namespace zkt
