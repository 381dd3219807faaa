#pragma once
// Small pictures of the themed look, written as rows of '#' (ink) and '.', drawn centred and
// grown in whole-pixel steps.

#include <array>
#include <span>
#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/ui/themes/theme_services.h"

namespace vcl::themes {

using TGlyph = std::span<const std::string_view>;

// Draws the glyph centred in box, grown by the largest whole factor at which it takes at most
// half the box each way (at least 1).
void DrawGlyph(TCanvas& canvas, const TRect& box, TGlyph glyph, TColor color);

// The five corners of a track-bar thumb in r with its point toward the ticks (part one of
// TrackBarThumbDown, Up, Right, Left): a rectangle whose far side is a point at the middle.
std::array<TPoint, 5> PointedThumbOutline(TThemedPart part, const TRect& r);

namespace glyphs {
inline constexpr std::string_view kCheck[] = {"......#", ".....##", "#...###", "##.###.",
                                              "#####..", ".###...", "..#...."};
inline constexpr std::string_view kMixed[] = {"#######", "#######"};
inline constexpr std::string_view kDot[] = {".###.", "#####", "#####", "#####", ".###."};
inline constexpr std::string_view kClose[] = {"#.....#", ".#...#.", "..#.#..", "...#...",
                                              "..#.#..", ".#...#.", "#.....#"};
inline constexpr std::string_view kMinimize[] = {"........", "........", "........", "........",
                                                 "........", "........", "########"};
inline constexpr std::string_view kMaximize[] = {"########", "#......#", "#......#", "#......#",
                                                 "#......#", "#......#", "########"};
inline constexpr std::string_view kRestore[] = {"..######", "..#....#", "######.#", "#....#.#",
                                                "#....###", "#....#..", "######.."};
inline constexpr std::string_view kHelp[] = {".####.", "#....#", ".....#", "...##.",
                                             "..#...", "......", "..#..."};
inline constexpr std::string_view kArrowUp[] = {"...#...", "..#.#..", ".#...#.", "#.....#"};
inline constexpr std::string_view kArrowDown[] = {"#.....#", ".#...#.", "..#.#..", "...#..."};
inline constexpr std::string_view kArrowLeft[] = {"...#", "..#.", ".#..", "#...",
                                                  ".#..", "..#.", "...#"};
inline constexpr std::string_view kArrowRight[] = {"#...", ".#..", "..#.", "...#",
                                                   "..#.", ".#..", "#..."};
inline constexpr std::string_view kPinUp[] = {"..###..", "..#.#..", "..#.#..", ".#####.",
                                              "...#...", "...#...", "...#..."};
inline constexpr std::string_view kPinDown[] = {"...#...", ".#####.", ".#...#.", ".#####.",
                                                "...#...", "...#...", "...#..."};
}  // namespace glyphs

}  // namespace vcl::themes
