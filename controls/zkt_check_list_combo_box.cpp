#include "controls/zkt_check_list_combo_box.h"

#include <algorithm>
#include <map>
#include <utility>

#include "controls/zkt_check_line.h"
#include "controls/zkt_picture_combo_support.h"
#include "controls/zkt_theme_mode.h"
#include "core/zkt_bevel.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

using vcl::String;

VCL_IMPLEMENT_CLASS(TZKTCheckListComboBox, TZKTCustomComboBox)

using P = TZKTCheckListComboBox;

// The lines and the delimiter come before the text that names them.
VCL_PUBLISH(TZKTCheckListComboBox, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Items", &P::Items);
  p.Bool(u"Sorted", &P::Sorted, &P::SetSorted).Default(false);
  p.Str(u"Delimiter", &P::Delimiter, &P::SetDelimiter).Default(String(u"; "));
  p.Str(u"Text", &P::Text, &P::SetText);
  PublishComboDropDown(p);
}

TZKTCheckListComboBox::TZKTCheckListComboBox(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {
  SetStyle(csDropDownList);
  // The engine hears of the lines first; the checks follow them after.
  auto* lines = dynamic_cast<vcl::TStringList*>(Items());
  lines->OnChange = [this, engine = lines->OnChange](vcl::TObject* sender) {
    if (engine) engine(sender);
    LinesChanged();
  };
}

// ---- Checks ----

void TZKTCheckListComboBox::CheckIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(checks_.size()))
    throw vcl::EListError(u"List index out of bounds (" + vcl::IntToStr(index) + u")");
}

bool TZKTCheckListComboBox::Checked(int index) const {
  CheckIndex(index);
  return checks_[static_cast<size_t>(index)];
}

void TZKTCheckListComboBox::SetChecked(int index, bool value) {
  CheckIndex(index);
  std::vector<bool> checks = checks_;
  checks[static_cast<size_t>(index)] = value;
  ApplyChecks(std::move(checks));
}

int TZKTCheckListComboBox::CheckedCount() const {
  return static_cast<int>(std::count(checks_.begin(), checks_.end(), true));
}

void TZKTCheckListComboBox::SetDelimiter(const String& value) {
  delimiter_ = value;
  JoinChecked();
}

void TZKTCheckListComboBox::SetText(const String& value) {
  if (ComponentState().Contains(vcl::csLoading)) {
    stored_text_ = value;
    return;
  }
  std::vector<bool> checks(checks_.size(), false);
  const auto checkFirst = [&](vcl::StringView name) {
    for (size_t i = 0; i < lines_.size(); ++i)
      if (!checks[i] && lines_[i] == name) {
        checks[i] = true;
        return;
      }
  };
  const vcl::StringView text = value;
  size_t start = 0;
  while (!text.empty() && !delimiter_.empty()) {
    const size_t end = text.find(delimiter_, start);
    checkFirst(text.substr(start, end == vcl::StringView::npos ? end : end - start));
    if (end == vcl::StringView::npos) break;
    start = end + delimiter_.size();
  }
  if (delimiter_.empty() && !text.empty()) checkFirst(text);
  ApplyChecks(std::move(checks));
}

void TZKTCheckListComboBox::Loaded() {
  TZKTCustomComboBox::Loaded();
  if (stored_text_.empty()) return;
  SetText(std::exchange(stored_text_, String()));
}

bool TZKTCheckListComboBox::ApplyChecks(std::vector<bool> checks) {
  if (checks == checks_) return true;
  checks_ = std::move(checks);
  if (DroppedDown()) ListPart()->Invalidate();
  // Checks that leave the text as it was (a line named twice) are told of here.
  const String before = Text();
  if (!JoinChecked()) return false;
  return Text() != before || FireEvent(OnChange, this);
}

bool TZKTCheckListComboBox::JoinChecked() {
  String joined;
  for (size_t i = 0; i < checks_.size(); ++i) {
    if (!checks_[i]) continue;
    if (!joined.empty()) joined += delimiter_;
    joined += lines_[i];
  }
  // The open list keeps its highlight, which showing a value clears.
  const int highlight = ListPart()->ItemIndex();
  if (!SetValueText(joined)) return false;
  if (DroppedDown()) ListPart()->SetItemIndex(highlight);
  return true;
}

// Each new line takes the check of the first old line with its text not yet taken, so checks
// follow their lines through inserts, deletes and sorting.
void TZKTCheckListComboBox::LinesChanged() {
  std::map<String, std::vector<size_t>> old;
  for (size_t i = lines_.size(); i-- > 0;) old[lines_[i]].push_back(i);
  const vcl::TStrings& items = *Items();
  std::vector<String> lines(static_cast<size_t>(items.Count()));
  std::vector<bool> checks(lines.size(), false);
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i] = items.Strings(static_cast<int>(i));
    const auto found = old.find(lines[i]);
    if (found == old.end() || found->second.empty()) continue;
    checks[i] = checks_[found->second.back()];
    found->second.pop_back();
  }
  lines_ = std::move(lines);
  checks_ = std::move(checks);
  JoinChecked();
}

// ---- The open list ----

TZKTCheckGlyphSource TZKTCheckListComboBox::GlyphSource() const {
  TZKTCheckGlyphSource source;
  source.Themed = ThemeModeThemes(EffectiveThemeMode(*this, ThemeMode(), false, false));
  return source;
}

void TZKTCheckListComboBox::DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                                         vcl::TOwnerDrawState state) {
  TZKTCheckLineLook look;
  look.State = Checked(index) ? cbChecked : cbUnchecked;
  look.Enabled = Enabled();
  look.Selected = state.Contains(vcl::odSelected);
  look.Text = lines_[static_cast<size_t>(index)];
  look.Color = ListPart()->Color();
  DrawCheckLine(canvas, rect, GlyphSource(), look);
}

int TZKTCheckListComboBox::ListItemHeight(int index) {
  return std::max(TZKTCustomComboBox::ListItemHeight(index), CheckGlyphSize(GlyphSource()).cy + 2);
}

bool TZKTCheckListComboBox::ListLineClicked(int index) {
  SetChecked(index, !Checked(index));
  return false;
}

bool TZKTCheckListComboBox::DropContentKey(uint16_t key, vcl::TShiftState) {
  if (key != vcl::VK_SPACE) return false;
  const int line = ListPart()->ItemIndex();
  if (line >= 0) SetChecked(line, !Checked(line));
  return true;
}

// The space that follows Space's key is used up; other keys search the lines by prefix.
bool TZKTCheckListComboBox::DropContentChar(char16_t key) {
  return key == u' ';
}

// The checks are the value, taken as they are made: closing has nothing more to take.
bool TZKTCheckListComboBox::AcceptDropContent() {
  return true;
}

// A closed check combo has no line to step to or type: only the checks make its value.
void TZKTCheckListComboBox::Dispatch(vcl::TMessage& message) {
  if (message.Msg == vcl::CM_CHILDKEY && !DroppedDown() &&
      !vcl::KeyboardStateToShiftState().Contains(vcl::ssAlt) &&
      IsComboStepKey(static_cast<uint16_t>(message.WParam))) {
    message.Result = 1;
    return;
  }
  TZKTCustomComboBox::Dispatch(message);
}

void TZKTCheckListComboBox::KeyPress(char16_t& key) {
  if (!DroppedDown()) {
    key = 0;
    return;
  }
  TZKTCustomComboBox::KeyPress(key);
}

void TZKTCheckListComboBox::DrawShownLine(vcl::TCanvas& canvas, const vcl::TRect& rect) {
  const bool focused = Focused() && !DroppedDown();
  canvas.Brush()->SetColor(focused ? vcl::clHighlight : Color());
  canvas.FillRect(rect);
  canvas.Font()->Assign(Font());
  if (focused) canvas.Font()->SetColor(vcl::clHighlightText);
  canvas.Brush()->SetStyle(vcl::bsClear);
  vcl::TRect text = rect;
  text.Left += 2;
  canvas.DrawText(Text(), text,
                  vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX | vcl::DT_END_ELLIPSIS);
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

}  // namespace zkt
