/*
 * Implements TStrings, a list of strings with attached objects whose editing, name=value lookups,
 * whole-text and delimited-text conversion, streaming and file handling all run over Get, Put,
 * Insert, Delete and Count, and TStringList, which keeps the items in a vector. Multi-step edits
 * are wrapped in BeginUpdate/EndUpdate so change notification fires once per bracket. TStringList
 * adds sorting with binary search, duplicate rules and optional ownership of the objects. While a
 * sorted list is inside an update, additions go into a block structure, and every operation that
 * edits the vector first joins the blocks back into it.
 */
#include "platform/base/strings.h"

#include <algorithm>
#include <numeric>

#include "platform/base/exceptions.h"
#include "platform/base/reader.h"
#include "platform/base/stream.h"
#include "platform/base/writer.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TStrings, TPersistent)
VCL_IMPLEMENT_CLASS(TStringList, TStrings)

namespace {

// Blank means any control character or space, codes 1 to 32; NUL is not blank.
bool IsBlank(char16_t c) {
  return c >= 1 && c <= u' ';
}

// Wraps text in the quote and doubles each quote inside; with quote ", the text a"b becomes
// "a""b".
String Quoted(StringView text, char16_t quote) {
  String out(1, quote);
  for (char16_t c : text) {
    out.push_back(c);
    if (c == quote) out.push_back(c);
  }
  out.push_back(quote);
  return out;
}

// Reads a quoted item starting at text[pos] (the opening quote); doubled quotes stand for one.
String ExtractQuoted(StringView text, size_t& pos, char16_t quote) {
  String out;
  ++pos;
  while (pos < text.size()) {
    if (text[pos] == quote) {
      if (pos + 1 < text.size() && text[pos + 1] == quote) {
        out.push_back(quote);
        pos += 2;
        continue;
      }
      // A single quote closes the item and pos moves past it; an item that is never closed runs to
      // the end of the text.
      ++pos;
      break;
    }
    out.push_back(text[pos++]);
  }
  return out;
}

}  // namespace

// ---- TStrings: storage defaults

void TStrings::Put(int index, const String& s) {
  // The default Put replaces by delete and reinsert, carrying the old object over; the update
  // bracket makes it one change.
  TObject* object = GetObject(index);
  BeginUpdate();
  Delete(index);
  InsertObject(index, s, object);
  EndUpdate();
}

// Object storage defaults to none: GetObject gives null and PutObject drops the object, so
// InsertObject keeps only the text unless a subclass stores objects.
TObject* TStrings::GetObject(int) const {
  return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

void TStrings::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) {
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
  }
}

// ---- editing

int TStrings::AddObject(const String& s, TObject* object) {
  // Appends through InsertObject at Count and returns that index.
  const int index = Count();
  InsertObject(index, s, object);
  return index;
}

int TStrings::AddPair(const String& name, const String& value) {
  return Add(name + name_value_separator_ + value);
}

void TStrings::InsertObject(int index, const String& s, TObject* object) {
  Insert(index, s);
  PutObject(index, object);
}

void TStrings::AddStrings(const TStrings& strings) {
  BeginUpdate();
  for (int i = 0; i < strings.Count(); ++i) AddObject(strings.Get(i), strings.GetObject(i));
  EndUpdate();
}

void TStrings::Move(int current_index, int new_index) {
  if (current_index == new_index) return;
  CheckIndex(current_index, Count());
  CheckIndex(new_index, Count());
  BeginUpdate();
  const String s = Get(current_index);
  TObject* object = GetObject(current_index);
  Delete(current_index);
  InsertObject(new_index, s, object);
  EndUpdate();
}

void TStrings::Exchange(int index1, int index2) {
  CheckIndex(index1, Count());
  CheckIndex(index2, Count());
  BeginUpdate();
  const String s1 = Get(index1);
  TObject* object1 = GetObject(index1);
  // Swaps by two Puts, then sets both objects explicitly, since a Put may rebuild the item.
  Put(index1, Get(index2));
  PutObject(index1, GetObject(index2));
  Put(index2, s1);
  PutObject(index2, object1);
  EndUpdate();
}

void TStrings::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TStrings*>(source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // Self-assignment returns early, since Clear would empty the source before AddStrings copies it.
  if (other == this) return;
  BeginUpdate();
  // The formatting settings are copied before the lines, so the copy renders and parses text the
  // same way.
  name_value_separator_ = other->name_value_separator_;
  delimiter_ = other->delimiter_;
  quote_char_ = other->quote_char_;
  strict_delimiter_ = other->strict_delimiter_;
  line_break_ = other->line_break_;
  trailing_line_break_ = other->trailing_line_break_;
  Clear();
  AddStrings(*other);
  EndUpdate();
}

void TStrings::DefineProperties(TFiler& filer) {
  // Reads the Strings custom property by clearing the list and refilling it from a list of
  // strings; EndUpdate also runs on failure, so the update count stays balanced.
  auto read = [this](TReader& reader) {
    BeginUpdate();
    try {
      Clear();
      reader.ReadListBegin();
      while (!reader.EndOfList()) Add(reader.ReadString());
      reader.ReadListEnd();
    } catch (...) {
      EndUpdate();
      throw;
    }
    EndUpdate();
  };
  auto write = [this](TWriter& writer) {
    writer.WriteListBegin();
    for (int i = 0; i < Count(); ++i) writer.WriteString(Get(i));
    writer.WriteListEnd();
  };
  // has_data is true only when there are lines, so an empty list stores no Strings property.
  filer.DefineProperty(u"Strings", read, write, Count() > 0);
}

bool TStrings::Equals(const TStrings& other) const {
  if (Count() != other.Count()) return false;
  for (int i = 0; i < Count(); ++i) {
    if (Get(i) != other.Get(i)) return false;
  }
  return true;
}

// ---- searching

int TStrings::IndexOf(StringView s) const {
  for (int i = 0; i < Count(); ++i) {
    if (CompareStrings(Get(i), s) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfName(StringView name) const {
  for (int i = 0; i < Count(); ++i) {
    const String line = Get(i);
    // The name is the text before the first separator; a line without one never matches. With '=',
    // the line a=b=c has name a.
    const size_t separator = line.find(name_value_separator_);
    if (separator != String::npos &&
        CompareStrings(StringView(line).substr(0, separator), name) == 0) {
      return i;
    }
  }
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < Count(); ++i) {
    if (GetObject(i) == object) return i;
  }
  return -1;
}

// ---- name=value pairs

String TStrings::Names(int index) const {
  const String line = Get(index);
  const size_t separator = line.find(name_value_separator_);
  return separator == String::npos ? String() : line.substr(0, separator);
}

String TStrings::Values(StringView name) const {
  const int index = IndexOfName(name);
  return index < 0 ? String() : ValueFromIndex(index);
}

void TStrings::SetValue(StringView name, StringView value) {
  int index = IndexOfName(name);
  // An empty value removes the pair rather than storing name followed by the separator.
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  const String line = String(name) + name_value_separator_ + String(value);
  if (index < 0) {
    Add(line);
  } else {
    Put(index, line);
  }
}

String TStrings::ValueFromIndex(int index) const {
  const String line = Get(index);
  const size_t separator = line.find(name_value_separator_);
  // The value is everything after the first separator, so a=b=c gives b=c.
  return separator == String::npos ? String() : line.substr(separator + 1);
}

void TStrings::SetValueFromIndex(int index, StringView value) {
  // A negative index appends a pair with an empty name.
  if (index < 0) {
    Add(String(1, name_value_separator_) + String(value));
    return;
  }
  Put(index, Names(index) + name_value_separator_ + String(value));
}

// ---- whole text

String TStrings::Text() const {
  String out;
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    out += Get(i);
    // The line break follows every line but the last, and the last too when trailing_line_break_
    // is set; an empty list gives empty text.
    if (i + 1 < count || trailing_line_break_) out += line_break_;
  }
  return out;
}

void TStrings::SetText(StringView text) {
  BeginUpdate();
  Clear();
  size_t start = 0;
  // Lines end at CR, LF or CR LF, and a break at the very end adds no empty line: a CR LF b LF
  // gives the two lines a and b.
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    Add(String(text.substr(start, end - start)));
    if (end < text.size() && text[end] == u'\r') {
      ++end;
      if (end < text.size() && text[end] == u'\n') ++end;
    } else if (end < text.size()) {
      ++end;
    }
    start = end;
  }
  EndUpdate();
}

// ---- delimited text

String TStrings::QuotedItem(StringView item, bool strict) const {
  // Quotes an item holding the delimiter, the quote character or NUL and, when not strict, any
  // space or control character; with ',' and '"', the item a b becomes "a b".
  const bool needs_quotes = std::any_of(item.begin(), item.end(), [&](char16_t c) {
    return c == delimiter_ || c == quote_char_ || c == 0 || (!strict && c <= u' ');
  });
  return needs_quotes ? Quoted(item, quote_char_) : String(item);
}

String TStrings::DelimitedText() const {
  // A single empty line is written as two quote characters, because empty text would read back as
  // no lines at all.
  if (Count() == 1 && Get(0).empty()) return String(2, quote_char_);
  String out;
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) out.push_back(delimiter_);
    out += QuotedItem(Get(i), strict_delimiter_);
  }
  return out;
}

void TStrings::SetDelimitedText(StringView text) {
  ParseDelimited(text, delimiter_, quote_char_, strict_delimiter_);
}

void TStrings::ParseDelimited(StringView text, char16_t delimiter, char16_t quote, bool strict) {
  BeginUpdate();
  Clear();
  size_t pos = 0;
  // When not strict, blanks around items are skipped, and an unquoted item ends at a blank as well
  // as at the delimiter.
  auto skip_blanks = [&] {
    if (!strict) {
      while (pos < text.size() && IsBlank(text[pos])) ++pos;
    }
  };
  skip_blanks();
  while (pos < text.size()) {
    if (text[pos] == quote) {
      Add(ExtractQuoted(text, pos, quote));
    } else {
      const size_t start = pos;
      while (pos < text.size() && text[pos] != delimiter && (strict || text[pos] > u' ')) ++pos;
      Add(String(text.substr(start, pos - start)));
    }
    skip_blanks();
    if (pos < text.size() && text[pos] == delimiter) {
      ++pos;
      // A delimiter at the very end adds a final empty item, so a, gives a and an empty line; with
      // a blank after that comma and strict off, no empty item is added.
      if (pos == text.size()) Add(String());
      skip_blanks();
    }
  }
  EndUpdate();
}

String TStrings::CommaText() const {
  // Comma text uses the comma, the double quote and non-strict rules; when this list's settings
  // differ, the lines are rendered through a fresh TStringList with its own default settings.
  if (delimiter_ == u',' && quote_char_ == u'"' && !strict_delimiter_) return DelimitedText();
  TStringList copy;
  copy.AddStrings(*this);
  return copy.DelimitedText();
}

void TStrings::SetCommaText(StringView text) {
  ParseDelimited(text, u',', u'"', false);
}

// ---- update brackets

void TStrings::BeginUpdate() {
  // Brackets nest by count, and SetUpdateState runs only on the outermost begin and end; an
  // unmatched EndUpdate is ignored.
  if (update_count_ == 0) SetUpdateState(true);
  ++update_count_;
}

void TStrings::EndUpdate() {
  if (update_count_ == 0) return;
  if (--update_count_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

// ---- files and streams

void TStrings::LoadFromStream(TStream& stream, const TEncoding* encoding) {
  const std::vector<uint8_t> bytes = stream.ReadToEnd();
  const TEncoding* used = nullptr;
  // DecodeText chooses the encoding when none is given and reports the one it used; that is kept
  // so SaveToStream can reuse it when given none.
  const String text = DecodeText(bytes, encoding, &used);
  BeginUpdate();
  SetText(text);
  encoding_ = used;
  EndUpdate();
}

void TStrings::SaveToStream(TStream& stream, const TEncoding* encoding) const {
  if (encoding == nullptr) encoding = encoding_ != nullptr ? encoding_ : &TEncoding::UTF8NoBOM();
  // The byte-order mark is written only when write_bom_ is set, and it is the chosen encoding's
  // own preamble.
  if (write_bom_) {
    const auto mark = encoding->Preamble();
    stream.WriteBuffer(mark.data(), static_cast<int64_t>(mark.size()));
  }
  const std::vector<uint8_t> bytes = encoding->GetBytes(Text());
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TStrings::LoadFromFile(const String& file_name, const TEncoding* encoding) {
  TFileStream file(file_name, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file, encoding);
}

void TStrings::SaveToFile(const String& file_name, const TEncoding* encoding) const {
  TFileStream file(file_name, fmCreate);
  SaveToStream(file, encoding);
}

// ---- TStringList

TStringList::~TStringList() {
  // The blocks are joined first, so every object is in items_ before the owned objects are
  // deleted.
  JoinBlocks();
  if (owns_objects_) {
    for (Item& item : items_) delete item.object;
  }
}

String TStringList::Get(int index) const {
  CheckIndex(index, Count());
  return String(TextAt(index));
}

void TStringList::Put(int index, const String& s) {
  // Replacing text in place could break the order, so Put raises on a sorted list.
  CheckNotSorted();
  CheckIndex(index, Count());
  Changing();
  items_[static_cast<size_t>(index)].text = s;
  Changed();
}

TObject* TStringList::GetObject(int index) const {
  CheckIndex(index, Count());
  return ObjectAt(index);
}

void TStringList::PutObject(int index, TObject* object) {
  JoinBlocks();
  CheckIndex(index, Count());
  Changing();
  items_[static_cast<size_t>(index)].object = object;
  Changed();
}

int TStringList::AddObject(const String& s, TObject* object) {
  // A sorted list inside an update adds into the blocks and defers the join until the update ends.
  // Otherwise Find gives the insert position: in b, d, adding c gives index 1. An unsorted list
  // appends at Count.
  if (sorted_ && UpdateCount() > 0) return AddInBlocks(s, object);
  int index = Count();
  if (sorted_ && Find(s, index)) {
    // dupIgnore returns the existing index without adding and dupError raises; any other setting
    // inserts the duplicate at the found index.
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) throw EListError(u"String list does not allow duplicates");
  }
  InsertItem(index, s, object);
  return index;
}

void TStringList::Insert(int index, const String& s) {
  CheckNotSorted();
  // The limit Count + 1 lets Insert append at index Count.
  CheckIndex(index, Count() + 1);
  InsertItem(index, s, nullptr);
}

void TStringList::InsertItem(int index, const String& s, TObject* object) {
  Changing();
  items_.insert(items_.begin() + index, Item{s, object});
  Changed();
}

StringView TStringList::TextAt(int index) const {
  const auto at = static_cast<size_t>(index);
  // While blocks are in use they hold every line and items_ is empty, so reads go to whichever one
  // is filled.
  return blocks_.empty() ? StringView(items_[at].text) : blocks_[at].text;
}

TObject* TStringList::ObjectAt(int index) const {
  const auto at = static_cast<size_t>(index);
  return blocks_.empty() ? items_[at].object : blocks_[at].object;
}

int TStringList::AddInBlocks(const String& s, TObject* object) {
  if (blocks_.empty()) {
    // The first blocked addition moves all lines into the blocks; PartitionPoint then finds the
    // first line not less than s.
    blocks_ = LineBlocks<Item>(items_);
    items_.clear();
  }
  const size_t index =
      blocks_.PartitionPoint([&](StringView text) { return CompareStrings(text, s) < 0; });
  if (index < blocks_.size() && CompareStrings(blocks_[index].text, s) == 0) {
    if (duplicates_ == dupIgnore) return static_cast<int>(index);
    if (duplicates_ == dupError) throw EListError(u"String list does not allow duplicates");
  }
  Changing();
  blocks_.Insert(index, s, object);
  Changed();
  return static_cast<int>(index);
}

void TStringList::JoinBlocks() {
  if (!blocks_.empty()) items_ = blocks_.Release();
}

void TStringList::Delete(int index) {
  JoinBlocks();
  CheckIndex(index, Count());
  Changing();
  TObject* object = items_[static_cast<size_t>(index)].object;
  items_.erase(items_.begin() + index);
  // The object is deleted only after it has left the list.
  if (owns_objects_) delete object;
  Changed();
}

void TStringList::Clear() {
  JoinBlocks();
  if (items_.empty()) return;
  Changing();
  // The items are swapped out before the objects are deleted, so the list is already empty if a
  // destructor looks at it.
  std::vector<Item> old;
  old.swap(items_);
  if (owns_objects_) {
    for (Item& item : old) delete item.object;
  }
  Changed();
}

void TStringList::Move(int current_index, int new_index) {
  CheckNotSorted();
  if (current_index == new_index) return;
  CheckIndex(current_index, Count());
  CheckIndex(new_index, Count());
  Changing();
  Item item = std::move(items_[static_cast<size_t>(current_index)]);
  items_.erase(items_.begin() + current_index);
  items_.insert(items_.begin() + new_index, std::move(item));
  Changed();
}

void TStringList::Exchange(int index1, int index2) {
  CheckNotSorted();
  CheckIndex(index1, Count());
  CheckIndex(index2, Count());
  Changing();
  std::swap(items_[static_cast<size_t>(index1)], items_[static_cast<size_t>(index2)]);
  Changed();
}

int TStringList::IndexOf(StringView s) const {
  if (!sorted_) return TStrings::IndexOf(s);
  int index = 0;
  return Find(s, index) ? index : -1;
}

int TStringList::CompareStrings(StringView a, StringView b) const {
  if (case_sensitive_) return CompareStr(a, b);
  // Lines of a sorted list often share a long start; equal characters need no folding.
  const size_t same = static_cast<size_t>(
      std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first -
      a.begin());
  return CompareText(a.substr(same), b.substr(same));
}

// Binary search over a list sorted by CompareStrings: index receives the first position whose line
// is not less than s, and the result says whether an equal line exists. In a, c, e, searching for
// d gives index 2 and false.
bool TStringList::Find(StringView s, int& index) const {
  int low = 0;
  int high = Count() - 1;
  bool found = false;
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    const int c = CompareStrings(TextAt(mid), s);
    if (c < 0) {
      low = mid + 1;
    } else {
      high = mid - 1;
      if (c == 0) {
        found = true;
        // Setting low to mid while high is mid - 1 ends the loop at the first equal line met; with
        // dupAccept the search goes on left to the first of the equal lines.
        if (duplicates_ != dupAccept) low = mid;
      }
    }
  }
  index = low;
  return found;
}

void TStringList::Sort() {
  CustomSort([](const TStringList& list, int a, int b) {
    return list.CompareStrings(list.items_[static_cast<size_t>(a)].text,
                               list.items_[static_cast<size_t>(b)].text);
  });
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
  JoinBlocks();
  if (Count() < 2) return;
  // Sorts a vector of indexes with a stable sort, so equal lines keep their order, and compare
  // sees the unmoved items the whole time; only then are the items moved into that order.
  std::vector<int> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return compare(*this, a, b) < 0; });
  Changing();
  std::vector<Item> sorted;
  sorted.reserve(items_.size());
  for (int i : order) sorted.push_back(std::move(items_[static_cast<size_t>(i)]));
  items_ = std::move(sorted);
  Changed();
}

void TStringList::SetSorted(bool value) {
  if (value == sorted_) return;
  JoinBlocks();
  // Turning sorting on sorts at once; turning it off keeps the current order.
  if (value) Sort();
  sorted_ = value;
}

void TStringList::SetCaseSensitive(bool value) {
  if (value == case_sensitive_) return;
  JoinBlocks();
  case_sensitive_ = value;
  // A sorted list is sorted again under the new comparison, so that Find still searches a
  // correctly ordered list.
  if (sorted_) Sort();
}

void TStringList::CheckNotSorted() const {
  if (sorted_) throw EListError(u"Operation not allowed on sorted list");
}

void TStringList::SetUpdateState(bool updating) {
  // BeginUpdate calls this before the count rises and EndUpdate after it falls to zero, so
  // OnChanging and OnChange fire once for the whole bracket, and the end of an update joins the
  // blocks back.
  if (updating) {
    Changing();
  } else {
    JoinBlocks();
    Changed();
  }
}

void TStringList::Changing() {
  // Events are suppressed while an update is open.
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

}  // namespace vcl
