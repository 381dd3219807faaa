#include "platform/os/shell_execute.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

// A stand-in opener that writes each argument it receives on a line of its own, so a test can
// see exactly what arrived and in how many pieces.
class ShellExecuteTest : public ::testing::Test {
 protected:
  // The query script answers by its second and third arguments. A filetype question gets a type
  // for .txt and .xyz, a default question gets a program only for text/plain, and any other
  // request exits 1.
  ShellExecuteTest() {
    WriteProgram("opener", "opener.args");
    WriteProgram("printer", "printer.args");
    // Knows text files, which the editor opens, and ".xyz" files, which nothing opens.
    std::ofstream(dir_.File("mime")) << "#!/bin/sh\n"
                                        "case \"$2 $3\" in\n"
                                        "  'filetype '*.txt) echo text/plain ;;\n"
                                        "  'filetype '*.xyz) echo application/x-xyz ;;\n"
                                        "  'default text/plain') echo editor.desktop ;;\n"
                                        "  default*) ;;\n"
                                        "  *) exit 1 ;;\n"
                                        "esac\n";
    chmod(dir_.File("mime").c_str(), 0755);
    previous_ = SetShellPrograms({dir_.File("opener"), dir_.File("printer"), dir_.File("mime")});
  }
  ~ShellExecuteTest() override { SetShellPrograms(previous_); }

  void WriteProgram(const std::string& name, const std::string& log) {
    // The log is overwritten on each run, so it holds only the latest call.
    std::ofstream(dir_.File(name))
        << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << dir_.File(log)
        << "\n";
    chmod(dir_.File(name).c_str(), 0755);
  }

  // The arguments the program got, after waiting for it.
  std::vector<std::string> Received(TShellExecuteResult& result, const std::string& log) {
    // A failed result has no process, and Received then gives an empty list.
    EXPECT_TRUE(result.Success()) << result.Code;
    if (!result.Process) return {};
    EXPECT_TRUE(result.Process->WaitFor(5000));
    std::ifstream in(dir_.File(log));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TShellExecuteResult Execute(const String& verb, const String& file,
                              const String& parameters = u"") {
    TShellExecuteRequest request;
    request.Verb = verb;
    request.File = file;
    request.Parameters = parameters;
    return ShellExecute(request);
  }

  testing::TempDir dir_;
  TShellPrograms previous_;
};

TEST_F(ShellExecuteTest, AnAddressReachesTheOpenerAsOneArgument) {
  for (const char16_t* address :
       {u"https://example.org/a;b&c|d", u"https://x.example/$(touch /tmp/zkt-pwned)",
        u"mailto:a@b.example?subject=`id`;rm -rf x", u"http://h/a b\tc"}) {
    auto result = Execute(u"open", address);
    // Shell characters in the address arrive as a single argument and are not run.
    EXPECT_EQ(Received(result, "opener.args"), std::vector<std::string>{StringToUtf8(address)})
        << StringToUtf8(address);
  }
  EXPECT_FALSE(std::filesystem::exists("/tmp/zkt-pwned"));
}

TEST_F(ShellExecuteTest, ALeadingDashIsNeverReadAsAnOption) {
  // Dash-led names are reported as not found, and no program runs, so no log exists.
  EXPECT_EQ(Execute(u"open", u"--help").Code, SE_ERR_FNF);
  EXPECT_EQ(Execute(u"open", u"-x:y").Code, SE_ERR_FNF);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("opener.args")));
  std::ofstream(dir_.File("-rf.txt")) << "x";
  TShellExecuteRequest request;
  request.File = u"-rf.txt";
  request.Directory = Utf8ToString(dir_.Path());
  auto result = ShellExecute(request);
  // A relative name starting with a dash gets a ./ prefix, so the opener sees a path, not an
  // option.
  EXPECT_EQ(Received(result, "opener.args"), std::vector<std::string>{"./-rf.txt"});
}

TEST_F(ShellExecuteTest, VerbsPickTheirHandler) {
  const std::string document = dir_.File("notes.txt");
  std::ofstream(document) << "x";
  auto explore = Execute(u"Explore", Utf8ToString(document));
  // Explore on a file opens the folder that holds it.
  EXPECT_EQ(Received(explore, "opener.args"), std::vector<std::string>{dir_.Path()});
  auto properties = Execute(u"properties", Utf8ToString(dir_.Path()));
  EXPECT_EQ(Received(properties, "opener.args"), std::vector<std::string>{dir_.Path()});
  auto edit = Execute(u"edit", Utf8ToString(document));
  // edit on a text file reaches the opener, since the query names a default program for
  // text/plain.
  EXPECT_EQ(Received(edit, "opener.args"), std::vector<std::string>{document});
  auto print = Execute(u"print", Utf8ToString(document));
  // The printer gets -- before the document, so the name cannot be read as an option.
  EXPECT_EQ(Received(print, "printer.args"), (std::vector<std::string>{"--", document}));
  EXPECT_EQ(Execute(u"runas", Utf8ToString(document)).Code, SE_ERR_NOASSOC);
}

TEST_F(ShellExecuteTest, AnExecutableRunsWithItsParametersSplitByTheRule) {
  // Two spaces act as one separator, a doubled quote inside quotes gives a literal quote, and
  // backslashes, $(x) and ; stay as written.
  auto result = Execute(u"open", Utf8ToString(dir_.File("opener")),
                        u"a  \"b c\" \"say \"\"hi\"\"\" C:\\path $(x) ;");
  EXPECT_EQ(Received(result, "opener.args"),
            (std::vector<std::string>{"a", "b c", "say \"hi\"", "C:\\path", "$(x)", ";"}));
}

TEST_F(ShellExecuteTest, FailuresGiveTheClassicCodes) {
  EXPECT_EQ(Execute(u"open", Utf8ToString(dir_.File("missing.txt"))).Code, SE_ERR_FNF);
  // A missing folder gives SE_ERR_PNF, while a missing file in an existing folder gives
  // SE_ERR_FNF.
  EXPECT_EQ(Execute(u"open", Utf8ToString(dir_.File("no/such/folder.txt"))).Code, SE_ERR_PNF);
  EXPECT_EQ(Execute(u"open", u"").Code, SE_ERR_FNF);
  const std::string secret = dir_.File("secret.txt");
  std::ofstream(secret) << "x";
  chmod(secret.c_str(), 0);
  if (geteuid() != 0) {  // root reads everything
    EXPECT_EQ(Execute(u"open", Utf8ToString(secret)).Code, SE_ERR_ACCESSDENIED);
  }
  SetShellPrograms({dir_.File("no-opener"), dir_.File("no-printer")});
  EXPECT_EQ(Execute(u"open", u"https://example.org").Code, SE_ERR_NOASSOC);
  // Even for the unreadable file, a missing printer gives SE_ERR_NOASSOC.
  EXPECT_EQ(Execute(u"print", Utf8ToString(secret)).Code, SE_ERR_NOASSOC);
}

TEST_F(ShellExecuteTest, ADocumentWhoseTypeHasNoProgramIsRefused) {
  // With or without a leading dash, a known type with no default program is refused for both open
  // and edit.
  for (const char* name : {"data.xyz", "-data.xyz"}) {
    std::ofstream(dir_.File(name)) << "x";
    TShellExecuteRequest request;
    request.File = Utf8ToString(name);
    request.Directory = Utf8ToString(dir_.Path());
    for (const char16_t* verb : {u"open", u"edit"}) {
      request.Verb = verb;
      EXPECT_EQ(ShellExecute(request).Code, SE_ERR_NOASSOC) << name;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.File("opener.args")));
  // A type the query does not know, or no query at all, leaves the choice to the opener.
  const std::string other = dir_.File("other.dat");
  std::ofstream(other) << "x";
  // The query exits 1 for .dat, so the choice is left to the opener.
  auto unknown = Execute(u"open", Utf8ToString(other));
  EXPECT_EQ(Received(unknown, "opener.args"), std::vector<std::string>{other});
  // no-mime does not exist, so the query cannot run and the opener gets the file.
  SetShellPrograms({dir_.File("opener"), dir_.File("printer"), dir_.File("no-mime")});
  auto unasked = Execute(u"open", Utf8ToString(dir_.File("data.xyz")));
  EXPECT_EQ(Received(unasked, "opener.args"), std::vector<std::string>{dir_.File("data.xyz")});
}

TEST(SplitParameters, OneDocumentedRule) {
  // Quotes join text across spaces and then vanish, an unclosed quote runs to the end, and ""
  // alone gives one empty argument. A backslash is literal, so \" is a backslash followed by an
  // empty unclosed quote, which gives one argument holding a single backslash.
  const std::pair<const char16_t*, std::vector<std::string>> cases[] = {
      {u"", {}},
      {u"   ", {}},
      {u"a b\tc", {"a", "b", "c"}},
      {u"\"\"", {""}},
      {u"x\"y z\"w", {"xy zw"}},
      {u"\"unclosed quote", {"unclosed quote"}},
      {u"back\\slash \\\"", {"back\\slash", "\\"}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(SplitParameters(text), expected) << StringToUtf8(text);
}

}  // namespace
}  // namespace vcl
