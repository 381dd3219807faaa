#pragma once
// What the stored-property tests share: a headless session whose settings and instance
// channel live in a private folder, forms written as text and read back into a new form, and
// a walk over two objects' published properties that names every stored one that differs.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/published.h"
#include "platform/os/clock.h"
#include "platform/ui/form.h"

namespace zkt::sweep {

// Sets HOME, the XDG folders and the runtime folder to a fresh folder for as long as it lives,
// so components that save settings or look for other copies of the program touch only that.
class TPrivateFolders {
 public:
  TPrivateFolders();
  ~TPrivateFolders();
  TPrivateFolders(const TPrivateFolders&) = delete;
  TPrivateFolders& operator=(const TPrivateFolders&) = delete;

 private:
  std::string root_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

class RoundTripTest : public ::testing::Test {
 protected:
  TPrivateFolders folders_;
  vcl::VirtualClock clock_;
  vcl::ScopedClock scopedClock_{clock_};
  vcl::THeadlessSession session_;
  TZKTApplicationScope application_;

  // An unshown form named "Sweep", 400 x 300, owned by nobody.
  vcl::TForm* NewRoot();
  // The form and everything it holds, as a text form.
  static std::string Write(vcl::TComponent* root);
  // A new root read from text; raises what the reader raises (the root is freed then).
  vcl::TForm* Read(const std::string& text);
};

// The values of an object's published properties as texts by path ("Font.Name",
// "Items[1].Caption", "Items.Count"): property objects, collections and string lists are
// walked, references named, events left out; with storedOnly, only what the object stores
// (Stored, when given, asked of it).
using TSnapshot = std::vector<std::pair<std::string, std::string>>;
TSnapshot StoredValues(const vcl::TObject& object, bool storedOnly);
// Every expected value that actual lacks or holds otherwise, as "Path: expected / actual".
std::vector<std::string> Differences(const TSnapshot& expected, const TSnapshot& actual);
// The stored properties of a whose values b does not share.
std::vector<std::string> StoredDifferences(const vcl::TObject& a, const vcl::TObject& b);

// The text form with the properties of the object named name (and of its collection items)
// in reverse order.
std::string WithPropertiesReversed(const std::string& text, vcl::StringView name);

// The first line where two texts differ, with both lines; empty when they are equal.
std::string FirstDifferentLine(const std::string& a, const std::string& b);

}  // namespace zkt::sweep
