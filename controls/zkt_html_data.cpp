#include "controls/zkt_html_data.h"

#include <algorithm>

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTHTMLData, TObject)

TZKTHTMLData::TZKTHTMLData(TZKTHTMLRender* render) : render_(render) {}

TZKTHTMLData::~TZKTHTMLData() {
  ClearArray();
}

TZKTHTMLItem* TZKTHTMLData::Add(std::unique_ptr<TZKTHTMLItem> item) {
  array_.push_back(std::move(item));
  return array_.back().get();
}

void TZKTHTMLData::Insert(int index, std::unique_ptr<TZKTHTMLItem> item) {
  array_.insert(array_.begin() + index, std::move(item));
}

void TZKTHTMLData::AddControl(TZKTHTMLItem* item) {
  controls_.push_back(item);
  control_set_.insert(item);
}

void TZKTHTMLData::RemoveControl(const TZKTHTMLItem* item) {
  if (selected_item_ == item) selected_item_ = nullptr;
  if (active_item_ == item) active_item_ = nullptr;
  if (control_set_.erase(item) == 0) return;
  // Items leave from the end of the list, so their entries are found from the back.
  const auto found = std::find(controls_.rbegin(), controls_.rend(), item);
  if (found != controls_.rend()) controls_.erase(std::next(found).base());
}

void TZKTHTMLData::ReplaceControl(const TZKTHTMLItem* item, TZKTHTMLItem* replacement) {
  if (control_set_.erase(item) == 0) return;
  const auto found = std::find(controls_.rbegin(), controls_.rend(), item);
  if (found != controls_.rend()) *found = replacement;
  control_set_.insert(replacement);
}

void TZKTHTMLData::Truncate(int count) {
  while (static_cast<int>(array_.size()) > count) {
    RemoveControl(array_.back().get());
    array_.pop_back();
  }
}

void TZKTHTMLData::ClearArray() {
  controls_.clear();
  control_set_.clear();
  selected_item_ = nullptr;
  active_item_ = nullptr;
  // Last made first: a control item's control may be the owner of a later one's.
  while (!array_.empty()) array_.pop_back();
  radio_list_.Clear();
  radio_groups_.clear();
}

int TZKTHTMLData::LineCount() const {
  return static_cast<int>(std::count_if(array_.begin(), array_.end(), [](const auto& item) {
    return IsHTMLLineStart(item->FItemType);
  }));
}

int TZKTHTMLData::RadioGroup(const String& name) {
  const auto found = radio_groups_.find(name);
  if (found != radio_groups_.end()) return found->second;
  const int group = radio_list_.Add(name) + 1;
  radio_groups_.emplace(name, group);
  return group;
}

namespace {

// Text as markup: the characters the parser would read otherwise are written as entities.
String EscapeHTMLText(const String& text) {
  String escaped;
  escaped.reserve(text.size());
  for (char16_t c : text) {
    switch (c) {
      case u'&':
        escaped += u"&amp;";
        break;
      case u'<':
        escaped += u"&lt;";
        break;
      case u'\r':
        escaped += u"&#13;";
        break;
      case u'\t':
        escaped += u"&#9;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

String TZKTHTMLData::GenerateHTML() const {
  String html = u"<html>";
  for (const auto& item : array_) {
    switch (item->FItemType) {
      case hitChar:
        html += EscapeHTMLText(item->FText);
        break;
      case hitBreak:
        html += u"<br>\r\n";
        break;
      case hitInput:
      case hitControl:
        html += item->TagText() + u"\r\n";
        break;
      case hitVar: {
        // Inside a tag nothing is escaped; a ">" would end it and let the rest become markup.
        String value = item->FText;
        std::erase(value, u'>');
        html += u"<~~" + value + u">";
        break;
      }
      default:
        break;
    }
  }
  return html + u"</html>";
}

}  // namespace zkt
