/*
 * Exercises the string list through its public calls: splitting and joining text, moving lines
 * together with their attached objects, name=value lines, delimited and quoted text, sorted
 * insertion under the duplicate and case rules, update brackets and their change events, object
 * ownership, copying, and loading and saving in several text encodings. Each test builds its own
 * lists, so no state passes from one test to another. Lines flattens a list into a vector so that
 * whole contents compare in one expectation. Bytes turns a byte string into the vector a stream
 * holds.
 */
#include "platform/base/strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/base/stream.h"

namespace vcl {
namespace {

// Reads the lines by index from 0 to Count()-1, so the vector keeps list order; an empty list
// gives an empty vector.
std::vector<String> Lines(const TStrings& list) {
  std::vector<String> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Strings(i));
  return out;
}

// Each char becomes one byte, embedded zero bytes included, which the encoding cases need since
// they build their input with explicit lengths.
std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(StringList, TextSplitsAtEveryLineBreakKindAndJoinsWithCrLf) {
  struct Case {
    const char16_t* text;
    std::vector<String> lines;
  };
  // A CR LF pair is one break, while a lone CR or a lone LF each ends a line, and a break at the
  // very end adds no empty line. So "a\n\r" gives two lines: 'a' ends at the LF, and the CR ends
  // an empty second line.
  const Case cases[] = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a\r\n", {u"a"}},
      {u"a\r\nb\nc\rd", {u"a", u"b", u"c", u"d"}},
      {u"a\n\nb\n", {u"a", u"", u"b"}},
      {u"a\r\r\nb", {u"a", u"", u"b"}},
      {u"\n", {u""}},
      {u"a\n\r", {u"a", u""}},
  };
  TStringList list;
  for (const Case& c : cases) {
    // Each SetText replaces the whole list, so the cases do not accumulate.
    list.SetText(c.text);
    EXPECT_EQ(Lines(list), c.lines) << StringToUtf8(c.text);
  }
  list.SetText(u"x\ny");
  // By default Text joins the lines with CR LF and ends the last line with one too.
  EXPECT_EQ(list.Text(), u"x\r\ny\r\n");
  // With the trailing break off and LF as the separator, the same two lines join as x, LF, y with
  // nothing after.
  list.SetTrailingLineBreak(false);
  list.SetLineBreak(u"\n");
  EXPECT_EQ(list.Text(), u"x\ny");
}

TEST(StringList, EditingKeepsObjectsWithTheirLines) {
  TStringList list;
  TObject a, b, c;
  list.AddObject(u"a", &a);
  list.AddObject(u"b", &b);
  list.AddObject(u"c", &c);
  // Moving index 0 to 2 shifts b and c down one place, and a's object travels with its line to
  // index 2.
  list.Move(0, 2);
  EXPECT_EQ(Lines(list), (std::vector<String>{u"b", u"c", u"a"}));
  EXPECT_EQ(list.Objects(2), &a);
  // After the exchange the order is c, b, a, so b's object is found at 1.
  list.Exchange(0, 1);
  EXPECT_EQ(list.Objects(0), &c);
  EXPECT_EQ(list.IndexOfObject(&b), 1);
  // A line inserted without an object carries a null object.
  list.Insert(1, u"new");
  EXPECT_EQ(list.Objects(1), nullptr);
  list.Delete(0);
  EXPECT_EQ(Lines(list), (std::vector<String>{u"new", u"b", u"a"}));
  // The list is not case-sensitive here, so 'A' finds 'a' at index 2.
  EXPECT_EQ(list.IndexOf(u"A"), 2);
  // Out-of-range indexes raise EListError instead of being clamped: deleting at Count (3),
  // inserting at 5, and reading at -1.
  EXPECT_THROW(list.Delete(3), EListError);
  EXPECT_THROW(list.Insert(5, u"x"), EListError);
  EXPECT_THROW(list.Strings(-1), EListError);
}

TEST(StringList, NameValuePairs) {
  TStringList list;
  // The name is everything before the first '=', so 'Caption=a=b' has the name Caption and the
  // value 'a=b'. A line without '=' has an empty name, and 'Empty=' has a name with an empty
  // value.
  list.SetText(u"Left=10\nCaption=a=b\nplain\nEmpty=");
  EXPECT_EQ(list.Names(1), u"Caption");
  EXPECT_EQ(list.ValueFromIndex(1), u"a=b");
  EXPECT_EQ(list.Names(2), u"");
  // Name lookups ignore case, as 'left' and 'EMPTY' show. A line with no separator does not count
  // as a name, even when its whole text matches.
  EXPECT_EQ(list.Values(u"left"), u"10");
  EXPECT_EQ(list.Values(u"plain"), u"");
  EXPECT_EQ(list.IndexOfName(u"EMPTY"), 3);
  // SetValue rewrites the line of an existing name in place and appends 'Top=5' for a new name. An
  // empty value deletes the Caption line, which moves Empty= to index 2.
  list.SetValue(u"Left", u"20");
  list.SetValue(u"Top", u"5");
  list.SetValue(u"Caption", u"");
  EXPECT_EQ(Lines(list), (std::vector<String>{u"Left=20", u"plain", u"Empty=", u"Top=5"}));
  list.SetValueFromIndex(2, u"full");
  EXPECT_EQ(list.Strings(2), u"Empty=full");
}

TEST(StringList, DelimitedAndCommaText) {
  struct Case {
    const char16_t* text;
    std::vector<String> items;
    const char16_t* written;
  };
  // Each case gives the input, the parsed items and the text CommaText writes back. Unquoted
  // spaces separate items when the delimiter is not strict. A quoted item keeps its spaces and
  // doubles embedded quotes. Empty fields between or after commas stay as empty items. A lone
  // empty item is written as two quotes, unlike the empty text of an empty list.
  const Case cases[] = {
      {u"a,b,c", {u"a", u"b", u"c"}, u"a,b,c"},
      {u" a b ,c", {u"a", u"b", u"c"}, u"a,b,c"},
      {u"\"x y\",\"say \"\"hi\"\"\"", {u"x y", u"say \"hi\""}, u"\"x y\",\"say \"\"hi\"\"\""},
      {u"a,,b,", {u"a", u"", u"b", u""}, u"a,,b,"},
      {u"\"\"", {u""}, u"\"\""},
      {u"", {}, u""},
  };
  TStringList list;
  for (const Case& c : cases) {
    list.SetCommaText(c.text);
    EXPECT_EQ(Lines(list), c.items) << StringToUtf8(c.text);
    EXPECT_EQ(list.CommaText(), c.written) << StringToUtf8(c.text);
  }

  // With a strict delimiter only ';' separates, so spaces stay inside the items; the apostrophe is
  // now the quote and protects the ';' in 'a;b'.
  list.SetDelimiter(u';');
  list.SetQuoteChar(u'\'');
  list.SetStrictDelimiter(true);
  list.SetDelimitedText(u"one two; three ;'a;b'");
  EXPECT_EQ(Lines(list), (std::vector<String>{u"one two", u" three ", u"a;b"}));
  // While strict, DelimitedText quotes only the item that holds the delimiter. CommaText still
  // writes with a comma and a double quote: it quotes the items with spaces and leaves a;b bare,
  // since it holds no comma.
  EXPECT_EQ(list.DelimitedText(), u"one two; three ;'a;b'");
  EXPECT_EQ(list.CommaText(), u"\"one two\",\" three \",a;b");
  // Without strictness a space would split an item on reading, so writing now quotes every item
  // with a space as well as the one holding the delimiter.
  list.SetStrictDelimiter(false);
  EXPECT_EQ(list.DelimitedText(), u"'one two';' three ';'a;b'");
}

TEST(StringList, SortedListWithDuplicatesAndCase) {
  TStringList list;
  list.SetSorted(true);
  // Under the default ignore rule and case-insensitive comparison, 'apple' matches 'Apple' already
  // in the list and is dropped, so three lines remain in alphabetical order regardless of case.
  for (const char16_t* s : {u"pear", u"Apple", u"fig", u"apple"}) list.Add(s);
  EXPECT_EQ(Lines(list), (std::vector<String>{u"Apple", u"fig", u"pear"}));
  EXPECT_EQ(list.Add(u"FIG"), 1) << "an ignored duplicate answers its twin's index";
  // A sorted list refuses positional edits: Insert and Exchange raise instead of breaking the
  // order.
  EXPECT_THROW(list.Insert(0, u"x"), EListError);
  EXPECT_THROW(list.Exchange(0, 1), EListError);

  // Under dupError a case-insensitive match such as PEAR raises; under dupAccept a second fig is
  // kept next to the first.
  list.SetDuplicates(dupError);
  EXPECT_THROW(list.Add(u"PEAR"), EListError);
  list.SetDuplicates(dupAccept);
  list.Add(u"fig");
  EXPECT_EQ(Lines(list), (std::vector<String>{u"Apple", u"fig", u"fig", u"pear"}));

  // Once the list is case-sensitive, upper-case letters sort before lower-case ones. So 'Zebra'
  // lands between 'Apple' and 'apple', 'apple' is no longer a duplicate of 'Apple', and 'APPLE'
  // matches nothing.
  list.SetCaseSensitive(true);
  list.Add(u"Zebra");
  list.Add(u"apple");
  EXPECT_EQ(Lines(list),
            (std::vector<String>{u"Apple", u"Zebra", u"apple", u"fig", u"fig", u"pear"}));
  EXPECT_EQ(list.IndexOf(u"APPLE"), -1);
}

// A sorted list inside an update bracket keeps its lines in blocks; each add must still answer,
// raise and place its line exactly as it does outside a bracket, and reads between the adds
// must see the same list. The long tail of random words fills many blocks; the short words
// from "aAbB" repeat in every case.
TEST(StringList, SortedAddsInsideAnUpdateAnswerAsSingleAdds) {
  // The first fifteen words mix case variants and repeats, so every duplicates rule meets its
  // matches early.
  std::vector<String> words = {u"pear", u"Apple", u"fig",    u"apple", u"FIG",
                               u"kiwi", u"Pear",  u"date",   u"fig",   u"banana",
                               u"Kiwi", u"apple", u"cherry", u"GRAPE", u"Date"};
  // A fixed seed gives the same word list on every run, so a failure repeats.
  std::mt19937 random(11);
  for (int i = 0; i < 1500; ++i) {
    if (i % 2 == 0) {
      // Even steps add one of at most 5000 distinct 'w' words, which spread the list over many
      // blocks.
      words.push_back(u"w" + IntToStr(static_cast<int>(random() % 5000)));
    } else {
      String word;
      // Odd steps add a word of one to three letters drawn from a, A, b, B, so the same few words
      // recur and hit the duplicate rule in every case.
      for (size_t length = 1 + random() % 3; word.size() < length;) word += u"aAbB"[random() % 4];
      words.push_back(word);
    }
  }
  // One object per word, in a vector sized before any address is taken, so each pointer stays
  // valid for the whole test and shows which add placed a line.
  std::vector<TObject> objects(words.size());
  for (const TDuplicates duplicates : {dupIgnore, dupAccept, dupError}) {
    for (const bool case_sensitive : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "duplicates " << duplicates << ", case-sensitive " << case_sensitive);
      TStringList single, bracketed;
      for (TStringList* list : {&single, &bracketed}) {
        list->SetSorted(true);
        list->SetDuplicates(duplicates);
        list->SetCaseSensitive(case_sensitive);
        // Both lists hold the same two lines before the bracket opens, so the bracketed list
        // starts from existing lines instead of an empty list.
        list->Add(u"grape");
        list->Add(u"Fig");
      }
      bracketed.BeginUpdate();
      for (size_t i = 0; i < words.size(); ++i) {
        // Returns the index Add answers, or -2 when it raised, so a raise in one list must be
        // matched by a raise in the other.
        const auto add = [&](TStringList& list) {
          try {
            return list.AddObject(words[i], &objects[i]);
          } catch (const EListError&) {
            return -2;
          }
        };
        // The unbracketed list is the reference: the bracketed add must answer the same index or
        // raise alike, and the counts must agree after every word.
        const int expected = add(single);
        ASSERT_EQ(add(bracketed), expected) << "adding " << i;
        ASSERT_EQ(bracketed.Count(), single.Count());
        // On every 97th word, a read in the middle and a lookup of the word just added check that
        // reads inside the bracket see the same list.
        if (i % 97 == 0) {
          const int middle = single.Count() / 2;
          EXPECT_EQ(bracketed.Strings(middle), single.Strings(middle));
          EXPECT_EQ(bracketed.Objects(middle), single.Objects(middle));
          EXPECT_EQ(bracketed.IndexOf(words[i]), single.IndexOf(words[i]));
        }
      }
      // After the bracket closes, the full line order and every object must match the reference.
      bracketed.EndUpdate();
      EXPECT_EQ(Lines(bracketed), Lines(single));
      for (int i = 0; i < single.Count(); ++i) EXPECT_EQ(bracketed.Objects(i), single.Objects(i));
    }
  }
}

TEST(StringList, ReadsAndChangesInsideAnUpdateSeeEveryAddedLine) {
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(dupAccept);
  list.Add(u"m");
  int changes = 0;
  // The counter must stay 0 until the bracket closes.
  list.OnChange = [&](TObject*) { ++changes; };
  list.BeginUpdate();
  for (const char16_t* s : {u"c", u"x", u"a", u"C"}) list.Add(s);
  int index = -1;
  // Find ignores case here and writes where 'x' sits: in a, C, c, m, x that is index 4.
  EXPECT_TRUE(list.Find(u"X", index));
  EXPECT_EQ(index, 4);
  EXPECT_EQ(list.IndexOf(u"a"), 0);
  // 'b' lands right after 'a', so Add answers 1 even inside the bracket.
  EXPECT_EQ(list.Add(u"b"), 1);
  EXPECT_EQ(Lines(list), (std::vector<String>{u"a", u"b", u"C", u"c", u"m", u"x"}))
      << "an equal string goes before the ones added earlier";
  list.Add(u"n");
  // Deleting index 0 removes 'a', leaving b, C, c, m before 'n', which puts 'n' at 4.
  list.Delete(0);
  EXPECT_EQ(list.IndexOf(u"n"), 4);
  EXPECT_EQ(changes, 0);
  list.EndUpdate();
  // Every add and the delete inside the bracket together produce a single OnChange when EndUpdate
  // closes it.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Lines(list), (std::vector<String>{u"b", u"C", u"c", u"m", u"n", u"x"}));

  TStringList owner;  // freed inside its bracket, it still frees the objects of its lines
  owner.SetSorted(true);
  owner.SetOwnsObjects(true);
  owner.BeginUpdate();
  owner.AddObject(u"one", new TObject);
  owner.AddObject(u"two", new TObject);
}

TEST(StringList, ChangeEventsFireOnceAroundAnUpdateBracket) {
  TStringList list;
  std::vector<std::string> log;
  // Both handlers log Count at the moment they fire, which shows whether they run before or after
  // the edit.
  list.OnChanging = [&](TObject*) { log.push_back("changing " + std::to_string(list.Count())); };
  list.OnChange = [&](TObject*) { log.push_back("change " + std::to_string(list.Count())); };
  list.Add(u"a");
  // Outside a bracket each edit fires OnChanging before it (Count 0) and OnChange after it (Count
  // 1).
  EXPECT_EQ(log, (std::vector<std::string>{"changing 0", "change 1"}));
  log.clear();
  list.BeginUpdate();
  list.Add(u"b");
  list.BeginUpdate();
  list.Delete(0);
  list.EndUpdate();
  // Inside a bracket OnChanging fires once, at the first edit, and the nested bracket adds
  // nothing; OnChange waits for the outermost EndUpdate.
  EXPECT_EQ(log, (std::vector<std::string>{"changing 1"}));
  list.EndUpdate();
  EXPECT_EQ(log, (std::vector<std::string>{"changing 1", "change 1"}));
  log.clear();
  // SetText counts as one edit: one OnChanging with the old Count of 1 and one OnChange with the
  // new Count of 3.
  list.SetText(u"x\ny\nz");
  EXPECT_EQ(log, (std::vector<std::string>{"changing 1", "change 3"}));
}

TEST(StringList, OwnsObjectsFreesThemOnDelete) {
  TStringList list;
  // With OwnsObjects set, Delete frees the object of the removed line and Clear frees the rest;
  // the third object must go when the list is destroyed.
  list.SetOwnsObjects(true);
  list.AddObject(u"a", new TObject);
  list.AddObject(u"b", new TObject);
  list.Delete(0);
  list.Clear();
  list.AddObject(u"c", new TObject);
  // The sanitizer's leak check fails this test if any of the three survives.
}

TEST(StringList, AssignCopiesLinesObjectsAndSeparators) {
  TStringList source;
  TObject object;
  // The ':' separator makes 'k:v' a name-value line, and Values reading 'v' on the copy shows the
  // separator was copied along with the lines.
  source.SetNameValueSeparator(u':');
  source.AddObject(u"k:v", &object);
  TStringList copy;
  // The copy holds the same object pointer; no new TObject is made.
  copy.Assign(&source);
  EXPECT_TRUE(copy.Equals(source));
  EXPECT_EQ(copy.Objects(0), &object);
  EXPECT_EQ(copy.Values(u"k"), u"v");
  TPersistent foreign;
  // Assigning from a TPersistent that is not a string list raises EConvertError.
  EXPECT_THROW(copy.Assign(&foreign), EConvertError);
}

TEST(StringsEncoding, LoadDetectsTheMarkOrTheBytes) {
  struct Case {
    std::string bytes;
    const TEncoding* expected;
    std::vector<String> lines;
  };
  // Each case gives raw bytes, the encoding Load must report and the lines it must read. The cases
  // cover UTF-8 with a mark, UTF-8 without one, UTF-16 with its mark, and bytes that are not valid
  // UTF-8, which are read as ANSI.
  const Case cases[] = {
      {"\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F\r\nx", &TEncoding::UTF8(), {u"Gr\u00FC\u00DF", u"x"}},
      {"Gr\xC3\xBC\xC3\x9F\nx", &TEncoding::UTF8NoBOM(), {u"Gr\u00FC\u00DF", u"x"}},
      {std::string("\xFF\xFE"
                   "a\0\xAC\x20\n\0b\0",
                   10),
       &TEncoding::Unicode(),
       {u"a\u20AC", u"b"}},
      {"caf\xE9 \x80\x85\r\n", &TEncoding::ANSI(), {u"caf\u00E9 \u20AC\u2026"}},
  };
  for (const Case& c : cases) {
    TMemoryStream stream(Bytes(c.bytes));
    TStringList list;
    list.LoadFromStream(stream);
    EXPECT_EQ(list.Encoding(), c.expected) << c.bytes;
    EXPECT_EQ(Lines(list), c.lines) << c.bytes;
  }
}

TEST(StringsEncoding, SaveWritesTheChosenOrLoadedEncoding) {
  TStringList list;
  list.SetText(u"\u00E9\u20AC");
  struct Case {
    const TEncoding* encoding;
    std::string bytes;
  };
  // With no encoding given and none loaded, Save writes UTF-8 without a mark; the other encodings
  // write their mark first when they have one. Every case ends with the CR LF of the trailing line
  // break.
  const Case cases[] = {
      {nullptr, "\xC3\xA9\xE2\x82\xAC\r\n"},
      {&TEncoding::UTF8(), "\xEF\xBB\xBF\xC3\xA9\xE2\x82\xAC\r\n"},
      {&TEncoding::Unicode(), std::string("\xFF\xFE\xE9\0\xAC\x20\r\0\n\0", 10)},
      {&TEncoding::ANSI(), "\xE9\x80\r\n"},
  };
  for (const Case& c : cases) {
    TBytesStream stream;
    list.SaveToStream(stream, c.encoding);
    EXPECT_EQ(stream.Bytes(), Bytes(c.bytes));
  }

  TMemoryStream unicode(Bytes(std::string("\xFF\xFEz\0", 4)));
  // Loading a marked UTF-16 text makes UTF-16 the list's encoding, so a later Save without an
  // argument writes UTF-16 with the mark again.
  list.LoadFromStream(unicode);
  TBytesStream again;
  list.SaveToStream(again);
  EXPECT_EQ(again.Bytes(), Bytes(std::string("\xFF\xFEz\0\r\0\n\0", 8)));
  // Turning WriteBOM off keeps the encoding but drops the mark.
  list.SetWriteBOM(false);
  TBytesStream bare;
  list.SaveToStream(bare);
  EXPECT_EQ(bare.Bytes(), Bytes(std::string("z\0\r\0\n\0", 6)));
}

TEST(StringsEncoding, FilesRoundTrip) {
  // The process id in the name keeps parallel runs from sharing one file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("zkt_strings_" + std::to_string(::getpid()) + ".txt");
  const String file_name = Utf8ToString(path.string());
  TStringList list;
  list.SetText(u"one\ntwo \u263A");
  list.SaveToFile(file_name, &TEncoding::UTF8());
  TStringList read;
  read.LoadFromFile(file_name);
  // The file is removed before the checks, so a failed expectation leaves nothing behind and the
  // last load must fail with EFOpenError.
  std::filesystem::remove(path);
  EXPECT_TRUE(read.Equals(list));
  // The UTF-8 mark that Save wrote is what Load detects.
  EXPECT_EQ(read.Encoding(), &TEncoding::UTF8());
  EXPECT_THROW(read.LoadFromFile(file_name), EFOpenError);
}

}  // namespace
}  // namespace vcl
