#pragma once
// Compares bitmap areas against pictures written as character grids, one character a pixel:
//   EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"..##..", ".#..#."}, {{'.', clWhite}, {'#', clBlack}}));
// '?' matches any pixel. On a mismatch the message shows the expected and the actual grid
// (colours not in the legend as '*', listed below it).

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/graphics/bitmap.h"

namespace vcl::testing {

using Legend = std::map<char, TColor>;
using Grid = std::vector<std::string>;

inline ::testing::AssertionResult MatchesGrid(const TBitmap& bitmap, int left, int top,
                                              const Grid& expected, const Legend& legend) {
  Grid actual;
  std::set<TColor> unknown;
  bool same = true;
  for (size_t row = 0; row < expected.size(); ++row) {
    std::string line;
    for (size_t col = 0; col < expected[row].size(); ++col) {
      const int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
      if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height())
        return ::testing::AssertionFailure()
               << "grid reaches outside the bitmap at " << x << "," << y;
      const TColor color = PixelToRGB(bitmap.ScanLine(y)[x]);
      char symbol = '*';
      for (const auto& [c, value] : legend)
        if (value == color) {
          symbol = c;
          break;
        }
      if (symbol == '*') unknown.insert(color);
      const char want = expected[row][col];
      if (want != '?' && !(legend.count(want) && legend.at(want) == color)) same = false;
      line += want == '?' ? '?' : symbol;
    }
    actual.push_back(line);
  }
  if (same) return ::testing::AssertionSuccess();
  std::ostringstream message;
  message << "pixels differ at (" << left << "," << top << ")\n   expected   |   actual\n";
  for (size_t row = 0; row < expected.size(); ++row)
    message << "   " << expected[row] << "   |   " << actual[row] << "\n";
  for (TColor c : unknown)
    message << "   '*' includes RGB(" << GetRValue(c) << "," << GetGValue(c) << "," << GetBValue(c)
            << ")\n";
  return ::testing::AssertionFailure() << message.str();
}

// Every pixel of the bitmap outside area still has the colour background.
inline ::testing::AssertionResult UnchangedOutside(const TBitmap& bitmap, const TRect& area,
                                                   TColor background) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (area.Contains({x, y})) continue;
      const TColor c = PixelToRGB(bitmap.ScanLine(y)[x]);
      if (c != background)
        return ::testing::AssertionFailure()
               << "pixel " << x << "," << y << " outside the target changed to RGB(" << GetRValue(c)
               << "," << GetGValue(c) << "," << GetBValue(c) << ")";
    }
  return ::testing::AssertionSuccess();
}

}  // namespace vcl::testing
