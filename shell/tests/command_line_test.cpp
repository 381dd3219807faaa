/*
 * Tests the command-line parser against the live demo table. It covers each option, rejected
 * values and the valid choices their errors list, start points, runs of a single demo, files given
 * to --show, the plain list, JSON quoting and the JSON list. The JSON list is read back with a
 * small reader defined here and compared item by item with the plain list, whose lines it must
 * match in order. Several expectations, such as section 1, index 9 for TZKTButton and the list's
 * line count, are tied to the table's current contents.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "catalog/demo_table.h"

namespace panoshow {
namespace {

TEST(CommandLine, RecognisesEachOption) {
  // No arguments means a normal run; --screenshot takes the next argument as its file.
  EXPECT_EQ(ParseCommandLine({}).action, CommandLine::Action::Run);
  EXPECT_EQ(ParseCommandLine({"--help"}).action, CommandLine::Action::Help);
  EXPECT_EQ(ParseCommandLine({"--version"}).action, CommandLine::Action::Version);
  const CommandLine shot = ParseCommandLine({"--headless", "--screenshot", "out.png"});
  EXPECT_TRUE(shot.headless);
  EXPECT_EQ(shot.screenshot_file, "out.png");
}

TEST(CommandLine, RejectsUnknownAndIncompleteOptions) {
  // Unknown options, and options without their value, throw invalid_argument.
  EXPECT_THROW(ParseCommandLine({"--bogus"}), std::invalid_argument);
  EXPECT_THROW(ParseCommandLine({"--screenshot"}), std::invalid_argument);
}

TEST(CommandLine, StartsAtAnItemOrAPage) {
  // --show turns "section/caption" into the item's section and index; --page keeps the tag as
  // given.
  const CommandLine show = ParseCommandLine({"--show", "Tab ZKT Std/TZKTButton"});
  EXPECT_EQ(show.show_section, 1);
  EXPECT_EQ(show.show_index, 9);
  EXPECT_EQ(ParseCommandLine({"--page", "40"}).page_tag, 40);
  EXPECT_EQ(ParseCommandLine({"--page", "100"}).page_tag, 100);
  EXPECT_EQ(ParseCommandLine({"--list"}).action, CommandLine::Action::List);
}

// A bad start's error text lists the valid choices, so each case looks for one line of that list.
// A bare --page has no list to check, only the throw.
TEST(CommandLine, UnknownStartsListTheValidOnes) {
  const struct {
    std::vector<std::string> args;
    const char* listed;
  } cases[] = {{{"--show", "Tab ZKT Std/TZKTNothing"}, "Tab ZKT Std/TZKTButton\n"},
               {{"--show", "TZKTButton"}, "General Info/Links&Info\n"},
               {{"--page", "70"}, "  60  Contact\n"},
               {{"--page", "10x"}, "  100  Demos\n"},
               {{"--page"}, nullptr}};
  for (const auto& c : cases) {
    try {
      ParseCommandLine(c.args);
      // Reaching this line means nothing was thrown, so the case fails.
      ADD_FAILURE() << c.args[0] << " was accepted";
    } catch (const std::invalid_argument& error) {
      if (c.listed) {
        EXPECT_NE(std::string(error.what()).find(c.listed), std::string::npos);
      }
    }
  }
}

TEST(CommandLine, ListNamesEveryItemOnceAndEveryPage) {
  // The callback tells which form classes are live; only TfrmTZKTButton is here, so the other
  // forms show as placeholders.
  const std::string text =
      ListText([](const std::string& form_class) { return form_class == "TfrmTZKTButton"; });
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 194 + 7);
  // Each line gives the item's path, a tab, and then what the item is: a form, no demo with its
  // package and note, a document, or a page.
  EXPECT_NE(text.find("Tab ZKT Std/TZKTButton\tform TfrmTZKTButton\n"), std::string::npos);
  EXPECT_NE(text.find("Tab ZKT Std/TZKTLabel\tform TfrmTZKTLabel (placeholder)\n"),
            std::string::npos);
  EXPECT_NE(text.find("Tabs ZKT Sys & Shell/TZKTTrayIcon\tno demo, package ZKT Sys, note 255\n"),
            std::string::npos);
  EXPECT_NE(text.find("Tab ZKT Std/TZKTStaticText\tno demo, package ZKT Std, note none\n"),
            std::string::npos);
  EXPECT_NE(text.find("General Info/Tab ZKT Old\tdocument 9\n"), std::string::npos);
  EXPECT_NE(text.find("General Info/Visual Examples\tform TfrmExampleMain (placeholder)\n"),
            std::string::npos);
  EXPECT_NE(text.find("page 30\tQuick Find, form TfrmZKTNimbletec_ZKTTools_QuickFind\n"),
            std::string::npos);
}

TEST(CommandLine, RunsOneDemoAloneForAWhile) {
  const CommandLine run =
      ParseCommandLine({"--run", "Tab ZKT Std/TZKTButton", "--autoquit", "500", "--headless"});
  EXPECT_EQ(run.action, CommandLine::Action::Run);
  EXPECT_EQ(run.run_section, 1);
  EXPECT_EQ(run.run_index, 9);
  EXPECT_EQ(run.autoquit_ms, 500);
  // With no --autoquit the value is -1; 0 is accepted as a value.
  EXPECT_EQ(ParseCommandLine({}).autoquit_ms, -1);
  EXPECT_EQ(ParseCommandLine({"--autoquit", "0"}).autoquit_ms, 0);
  EXPECT_TRUE(ParseCommandLine({"--json", "--list"}).json);
}

TEST(CommandLine, ShowTakesAnExistingFileThatNamesNoItem) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("panoshow-form-" + std::to_string(::getpid()));
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is parsed.
  std::ofstream(file) << "object F: TForm\nend\n";
  const CommandLine show = ParseCommandLine({"--show", file.string()});
  EXPECT_EQ(show.show_file, file.string());
  EXPECT_EQ(show.show_section, -1);
  // The file is removed before the last check, which uses an item path and must leave show_file
  // empty.
  std::filesystem::remove(file);
  EXPECT_TRUE(ParseCommandLine({"--show", "Tab ZKT Std/TZKTButton"}).show_file.empty());
}

TEST(CommandLine, RejectsBadRunsQuitsAndShows) {
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{"--run", "Tab ZKT Std/TZKTNothing"}, "Tab ZKT Std/TZKTButton\n"},
      {{"--run", "General Info/Tab ZKT Old"}, "no demo to run"},
      {{"--run", "Tabs ZKT Sys & Shell/TZKTTrayIcon"}, "no demo to run"},
      {{"--run"}, "needs a value"},
      {{"--run", "Tab ZKT Std/TZKTButton", "--page", "40"}, "without --show"},
      {{"--run", "Tab ZKT Std/TZKTButton", "--show", "Tab ZKT Std/TZKTButton"}, "without --show"},
      {{"--autoquit", "-5"}, "milliseconds"},
      {{"--autoquit", "+5"}, "milliseconds"},
      {{"--autoquit", "5s"}, "milliseconds"},
      {{"--autoquit", ""}, "milliseconds"},
      {{"--autoquit", "99999999999"}, "milliseconds"},
      {{"--autoquit"}, "needs a value"},
      {{"--json"}, "goes with --list"},
      {{"--show", "/no/such/folder/form.txt"}, "no item or file of that name"},
  };
  // Each error message must contain its phrase: the valid choices, a missing demo, a missing
  // value, an option that does not go with another, or an --autoquit value that is not a plain
  // count of milliseconds in range.
  for (const auto& c : cases) {
    try {
      ParseCommandLine(c.args);
      ADD_FAILURE() << c.args[0] << " was accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos)
          << c.args[0] << ": " << error.what();
    }
  }
}

// Just enough of a JSON reader to read the list back: objects, arrays, strings with their
// escapes, integers, true, false and null; anything else fails the test.
struct Json;
using JsonObject = std::map<std::string, Json>;
using JsonArray = std::vector<Json>;
// Arrays and objects sit behind shared_ptr so that the variant can hold them while Json is still
// incomplete; copies share them.
struct Json {
  std::variant<std::nullptr_t, bool, long, std::string, std::shared_ptr<JsonArray>,
               std::shared_ptr<JsonObject>>
      value;
  // std::get throws bad_variant_access when the value holds another type, which fails the test.
  const std::string& Str() const { return std::get<std::string>(value); }
  const JsonArray& Array() const { return *std::get<std::shared_ptr<JsonArray>>(value); }
  const JsonObject& Object() const { return *std::get<std::shared_ptr<JsonObject>>(value); }
};

// Reads by the index at_ into a text held by reference; the text must outlive the reader.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : text_(text) {}
  // The whole text must be a single value, followed by nothing but whitespace.
  Json ReadDocument() {
    Json json = ReadValue();
    SkipSpace();
    if (at_ != text_.size()) throw std::runtime_error("text after the value");
    return json;
  }

 private:
  void SkipSpace() {
    while (at_ < text_.size() && std::string(" \n\r\t").find(text_[at_]) != std::string::npos)
      ++at_;
  }
  char Next() {
    if (at_ >= text_.size()) throw std::runtime_error("text ends early");
    return text_[at_++];
  }
  void Expect(char c) {
    SkipSpace();
    if (Next() != c) throw std::runtime_error(std::string("expected ") + c);
  }
  // Matches word exactly at at_, without skipping space; ReadValue has already skipped it.
  bool Take(const std::string& word) {
    if (text_.compare(at_, word.size(), word) != 0) return false;
    at_ += word.size();
    return true;
  }
  std::string ReadString() {
    Expect('"');
    std::string out;
    // Reads up to an unescaped quote; Next throws at the end of the text, so an unterminated
    // string fails.
    for (char c = Next(); c != '"'; c = Next()) {
      if (static_cast<unsigned char>(c) < 0x20) throw std::runtime_error("raw control character");
      if (c != '\\') {
        out += c;
        continue;
      }
      const char e = Next();
      // The two strings line up by position: 'n' at index 5 maps to the newline at index 5.
      const std::string simple = "\"\\/bfnrt", meaning = "\"\\/\b\f\n\r\t";
      if (const size_t k = simple.find(e); k != std::string::npos) {
        out += meaning[k];
      } else if (e == 'u') {
        const unsigned code = std::stoul(text_.substr(at_, 4), nullptr, 16);
        at_ += 4;
        if (code >= 0x80) throw std::runtime_error("\\u beyond ASCII");
        out += static_cast<char>(code);
      } else {
        throw std::runtime_error("unknown escape");
      }
    }
    return out;
  }
  Json ReadValue() {
    SkipSpace();
    if (at_ >= text_.size()) throw std::runtime_error("value missing");
    const char c = text_[at_];
    // Strings first, then the three words, then the containers; anything else goes to stol, which
    // throws on text that is not an integer.
    if (c == '"') return {ReadString()};
    if (Take("true")) return {true};
    if (Take("false")) return {false};
    if (Take("null")) return {nullptr};
    if (c == '[') {
      ++at_;
      auto array = std::make_shared<JsonArray>();
      SkipSpace();
      // An empty array closes at once; otherwise values are read for as long as a comma follows.
      if (text_[at_] == ']') return ++at_, Json{array};
      do array->push_back(ReadValue());
      while (SkipSpace(), text_[at_] == ',' && ++at_);
      Expect(']');
      return {array};
    }
    if (c == '{') {
      ++at_;
      auto object = std::make_shared<JsonObject>();
      SkipSpace();
      if (text_[at_] == '}') return ++at_, Json{object};
      do {
        std::string key = ReadString();
        Expect(':');
        // A duplicate key fails the read, so the list cannot name a key twice.
        if (!object->emplace(key, ReadValue()).second) throw std::runtime_error("key twice");
      } while (SkipSpace(), text_[at_] == ',' && ++at_);
      Expect('}');
      return {object};
    }
    size_t used = 0;
    const long number = std::stol(text_.substr(at_), &used);
    at_ += used;
    return {number};
  }

  const std::string& text_;
  size_t at_ = 0;
};

TEST(CommandLine, JsonQuotesEveryCharacterJsonCannotCarryBare) {
  const struct {
    // Each case checks the exact quoted form and that reading it back gives the original. The
    // control bytes include a NUL, so that string is built with its length, and non-ASCII UTF-8
    // passes through without escapes.
    std::string text, quoted;
  } cases[] = {{"plain", "\"plain\""},
               {"say \"hi\"", "\"say \\\"hi\\\"\""},
               {"a\\b", "\"a\\\\b\""},
               {"one\ntwo\tthree", "\"one\\ntwo\\tthree\""},
               {std::string("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
               {"Tab ZKT Std & Caf\u00e9", "\"Tab ZKT Std & Caf\u00e9\""}};
  for (const auto& c : cases) {
    EXPECT_EQ(JsonQuoted(c.text), c.quoted);
    EXPECT_EQ(JsonReader(JsonQuoted(c.text)).ReadDocument().Str(), c.text);
  }
}

TEST(CommandLine, JsonListReadsBackAsTheSameTable) {
  // ListJson and ListText get the same callback, so both describe the same live forms.
  const auto live = [](const std::string& form_class) { return form_class == "TfrmTZKTButton"; };
  const Json json = JsonReader(ListJson(live)).ReadDocument();
  const JsonArray& items = json.Object().at("items").Array();
  // One JSON item for every bar item.
  ASSERT_EQ(static_cast<int>(items.size()), BarItemCount());
  // Each item says what its line in the plain list says.
  std::istringstream lines(ListText(live));
  std::string line;
  for (const Json& entry : items) {
    const JsonObject& item = entry.Object();
    ASSERT_TRUE(std::getline(lines, line));
    const std::string& path = item.at("path").Str();
    // A plain line is the path, a tab and a description; the path is the section and caption
    // joined by '/'.
    EXPECT_EQ(line.substr(0, line.find('\t')), path);
    EXPECT_EQ(path, item.at("section").Str() + "/" + item.at("caption").Str());
    const std::string& kind = item.at("kind").Str();
    const std::string shown = line.substr(line.find('\t') + 1);
    if (kind == "form") {
      const std::string form_class = item.at("form").Str();
      const bool is_live = std::get<bool>(item.at("live").value);
      EXPECT_EQ(shown, "form " + form_class + (is_live ? "" : " (placeholder)"));
    } else if (kind == "no demo") {
      // rfind(prefix, 0) == 0 checks that the line starts with the prefix; the note after it
      // differs from item to item.
      EXPECT_EQ(shown.rfind("no demo, package " + item.at("package").Str() + ", note ", 0), 0u);
    } else {
      EXPECT_EQ(kind, "document") << path;
      EXPECT_EQ(shown, "document " + std::to_string(std::get<long>(item.at("document").value)));
    }
  }
  const JsonArray& pages = json.Object().at("pages").Array();
  // The pages array holds one entry more than TopPages; the third entry is Quick Find, and the
  // last has tag 100.
  ASSERT_EQ(pages.size(), TopPages().size() + 1);
  EXPECT_EQ(pages[2].Object().at("name").Str(), "Quick Find");
  EXPECT_EQ(std::get<long>(pages.back().Object().at("tag").value), 100);
}

TEST(CommandLine, VersionNamesTheProgram) {
  EXPECT_NE(VersionText().find("Panoshow"), std::string::npos);
}

}  // namespace
}  // namespace panoshow
