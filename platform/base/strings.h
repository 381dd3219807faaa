#pragma once
// Lists of strings, each with an attached object: the text rules shared by every list
// (TStrings) and the stored, optionally sorted list (TStringList).

#include <functional>
#include <vector>

#include "platform/base/encoding.h"
#include "platform/base/line_blocks.h"
#include "platform/base/object.h"

namespace vcl {

class TStream;

// An abstract list of strings. Descendants store the strings; this class adds the text,
// name=value, delimited-text and file rules on top of the storage operations.
class TStrings : public TPersistent {
  VCL_DECLARE_CLASS(TStrings)

  // ---- storage, supplied by descendants
  virtual int Count() const = 0;
  virtual String Get(int index) const = 0;
  virtual void Put(int index, const String& s);
  virtual TObject* GetObject(int index) const;
  virtual void PutObject(int index, TObject* object);
  virtual void Insert(int index, const String& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  String Strings(int index) const { return Get(index); }
  TObject* Objects(int index) const { return GetObject(index); }
  void SetObjects(int index, TObject* object) { PutObject(index, object); }

  // ---- editing
  int Add(const String& s) { return AddObject(s, nullptr); }
  virtual int AddObject(const String& s, TObject* object);
  int AddPair(const String& name, const String& value);
  void InsertObject(int index, const String& s, TObject* object);
  void AddStrings(const TStrings& strings);
  virtual void Move(int current_index, int new_index);
  virtual void Exchange(int index1, int index2);
  void Assign(const TPersistent* source) override;
  // Stores the lines as the list property "Strings" when there are any.
  void DefineProperties(TFiler& filer) override;
  bool Equals(const TStrings& other) const;

  // ---- searching (compare with CompareStrings: case-insensitive unless a list says so)
  virtual int IndexOf(StringView s) const;
  int IndexOfName(StringView name) const;
  int IndexOfObject(const TObject* object) const;
  virtual int CompareStrings(StringView a, StringView b) const { return CompareText(a, b); }

  // ---- name=value pairs
  char16_t NameValueSeparator() const { return name_value_separator_; }
  void SetNameValueSeparator(char16_t c) { name_value_separator_ = c; }
  // The part before the first separator; empty when the line has none.
  String Names(int index) const;
  String Values(StringView name) const;
  // Sets the value of name, adding the pair when missing; an empty value deletes the pair.
  void SetValue(StringView name, StringView value);
  String ValueFromIndex(int index) const;
  void SetValueFromIndex(int index, StringView value);

  // ---- whole text. Reading splits at CR LF, LF or CR; a trailing break adds no line.
  // Writing ends every line with LineBreak (the last one too unless TrailingLineBreak is off).
  String Text() const;
  void SetText(StringView text);
  const String& LineBreak() const { return line_break_; }
  void SetLineBreak(StringView line_break) { line_break_ = String(line_break); }
  bool TrailingLineBreak() const { return trailing_line_break_; }
  void SetTrailingLineBreak(bool value) { trailing_line_break_ = value; }

  // ---- delimited text. Items holding a delimiter, the quote, a space or a control character
  // (only the delimiter and the quote with StrictDelimiter) are quoted, quotes doubled.
  // Reading splits at the delimiter and, unless StrictDelimiter, at spaces and control
  // characters outside quotes.
  String DelimitedText() const;
  void SetDelimitedText(StringView text);
  // DelimitedText with ',' and '"' and no strict splitting, whatever the list's settings.
  String CommaText() const;
  void SetCommaText(StringView text);
  char16_t Delimiter() const { return delimiter_; }
  void SetDelimiter(char16_t c) { delimiter_ = c; }
  char16_t QuoteChar() const { return quote_char_; }
  void SetQuoteChar(char16_t c) { quote_char_ = c; }
  bool StrictDelimiter() const { return strict_delimiter_; }
  void SetStrictDelimiter(bool value) { strict_delimiter_ = value; }

  // ---- update brackets: change notifications are held until the outermost EndUpdate.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return update_count_; }

  // ---- files and streams. Loading honours a byte-order mark; without one it uses encoding,
  // or when that is nullptr, UTF-8 if the bytes are valid UTF-8 and ANSI otherwise. Saving uses
  // encoding, else the encoding of the last load, else UTF-8 without a mark; the encoding's
  // mark is written when WriteBOM is on.
  void LoadFromStream(TStream& stream, const TEncoding* encoding = nullptr);
  void SaveToStream(TStream& stream, const TEncoding* encoding = nullptr) const;
  void LoadFromFile(const String& file_name, const TEncoding* encoding = nullptr);
  void SaveToFile(const String& file_name, const TEncoding* encoding = nullptr) const;
  const TEncoding* Encoding() const { return encoding_; }
  bool WriteBOM() const { return write_bom_; }
  void SetWriteBOM(bool value) { write_bom_ = value; }

 protected:
  // Called with true by the first BeginUpdate and with false by the last EndUpdate.
  virtual void SetUpdateState(bool updating);
  // Raises EListError for an index outside 0..limit-1.
  void CheckIndex(int index, int limit) const;

 private:
  String QuotedItem(StringView item, bool strict) const;
  void ParseDelimited(StringView text, char16_t delimiter, char16_t quote, bool strict);

  char16_t name_value_separator_ = u'=';
  char16_t delimiter_ = u',';
  char16_t quote_char_ = u'"';
  bool strict_delimiter_ = false;
  String line_break_ = u"\r\n";
  bool trailing_line_break_ = true;
  int update_count_ = 0;
  const TEncoding* encoding_ = nullptr;
  bool write_bom_ = true;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

// A stored list of strings with objects. When Sorted, Add places strings in order (a string
// goes before the ones equal to it) and Duplicates decides what happens to an equal string;
// Insert, Put, Move and Exchange then raise EListError. OnChanging and OnChange fire around
// each change, or once around an update bracket.
class TStringList : public TStrings {
  VCL_DECLARE_CLASS(TStringList)

  TStringList() = default;
  ~TStringList() override;

  int Count() const override { return static_cast<int>(items_.size() + blocks_.size()); }
  String Get(int index) const override;
  void Put(int index, const String& s) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  int AddObject(const String& s, TObject* object) override;
  void Insert(int index, const String& s) override;
  void Delete(int index) override;
  void Clear() override;
  void Move(int current_index, int new_index) override;
  void Exchange(int index1, int index2) override;
  int IndexOf(StringView s) const override;
  int CompareStrings(StringView a, StringView b) const override;

  // Binary search in a sorted list: true when found, index is the match or the insert point.
  bool Find(StringView s, int& index) const;
  void Sort();
  // Sorts by compare(list, index1, index2) < 0; a stable sort, so equal items keep their order.
  void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates value) { duplicates_ = value; }
  bool CaseSensitive() const { return case_sensitive_; }
  void SetCaseSensitive(bool value);
  // When set, the list deletes the objects of the lines it deletes and its own at the end.
  bool OwnsObjects() const { return owns_objects_; }
  void SetOwnsObjects(bool value) { owns_objects_ = value; }

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  void SetUpdateState(bool updating) override;
  virtual void Changed();
  virtual void Changing();

 private:
  struct Item {
    String text;
    TObject* object = nullptr;
  };
  void InsertItem(int index, const String& s, TObject* object);
  void CheckNotSorted() const;
  StringView TextAt(int index) const;
  TObject* ObjectAt(int index) const;
  int AddInBlocks(const String& s, TObject* object);
  // Every change other than a sorted add first brings the lines back into one array.
  void JoinBlocks();

  // The lines. A sorted list that is added to inside an update bracket moves them into blocks,
  // so each add shifts one block instead of the whole list; the end of the bracket joins them.
  std::vector<Item> items_;
  LineBlocks<Item> blocks_;
  bool sorted_ = false;
  TDuplicates duplicates_ = dupIgnore;
  bool case_sensitive_ = false;
  bool owns_objects_ = false;
};

}  // namespace vcl
