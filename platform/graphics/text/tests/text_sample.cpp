// Renders sample lines of text into a PNG for looking at: text_sample OUTPUT.png
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/graphics/text/tests/coverage_image.h"
#include "platform/graphics/text/text_engine.h"

namespace {

// One line of the sample sheet: its font settings, its reference point and its text.
struct Sample {
  const char16_t* Family;
  int Height;
  vcl::TFontStyles Style;
  int Orientation;
  vcl::TFontQuality Quality;
  int X, Y;
  const char16_t* Text;
};

}  // namespace

int main(int argc, char** argv) {
  // Exits with status 2 unless exactly one output path is given.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  using namespace vcl;
  // Two positive heights ask for a cell height; the other heights are negative and ask for an em
  // size. Rotated samples turn about their point: 900 climbs from (330, 250) and 1800 runs
  // leftwards from (300, 250).
  const Sample samples[] = {
      {u"Arial", -20, {}, 0, fqDefault, 8, 4, u"Arial 20 px Hamburgefonstiv"},
      {u"Arial", -20, {fsBold}, 0, fqDefault, 8, 30, u"Bold Hamburgefonstiv"},
      {u"Times New Roman", -20, {fsItalic}, 0, fqDefault, 8, 56, u"Italic Hamburgefonstiv"},
      {u"Tahoma", -11, {fsUnderline}, 0, fqNonAntialiased, 8, 84, u"Tahoma 8 pt, no anti-aliasing"},
      {u"Courier New", -13, {fsStrikeOut}, 0, fqDefault, 8, 102, u"Courier New struck out"},
      {u"Arial Narrow", -16, {fsBold}, 0, fqDefault, 8, 122, u"Arial Narrow bold 10"},
      {u"Small Fonts", 9, {}, 0, fqDefault, 8, 144, u"Small Fonts 9 pixels"},
      {u"ZKT Box Test", 12, {}, 0, fqDefault, 8, 160, u"Box test font"},
      {u"Verdana", -16, {}, 900, fqDefault, 330, 250, u"Rotated 90"},
      {u"Verdana", -16, {fsUnderline}, 450, fqDefault, 360, 250, u"Rotated 45"},
      {u"Arial", -14, {}, 1800, fqDefault, 300, 250, u"Upside down"},
  };
  // Every sample draws into this one 480 × 260 image, which is written once at the end.
  testing::CoverageImage image(480, 260);
  for (const Sample& s : samples) {
    TFont font;
    font.SetName(s.Family);
    font.SetHeight(s.Height);
    font.SetStyle(s.Style);
    font.SetOrientation(s.Orientation);
    font.SetQuality(s.Quality);
    RenderText(font, s.Text, s.X, s.Y, {}, image);
  }
  TFont label;
  label.SetName(u"Tahoma");
  label.SetHeight(-13);
  // The box is too short for the whole label. The layout therefore wraps at words and ends its
  // last shown line with an ellipsis.
  const TRect box{8, 180, 208, 212};
  const DrawTextLayout layout =
      LayoutDrawText(label,
                     u"&Wrapped label text that runs on past the bottom of its box, so its last "
                     u"shown line ends in dots",
                     box, DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS | DT_CENTER);
  // The label's underline row is placed at Ascent below each run's top.
  const int ascent = GetTextMetrics(label).Ascent;
  for (const DrawTextRun& run : layout.Runs) {
    RenderText(label, run.Text, run.X, run.Y, {}, image);
    // A full-coverage row from UnderlineLeft to UnderlineRight. It is empty for runs with nothing
    // to underline, and the check below skips those.
    const std::vector<uint8_t> line(static_cast<size_t>(run.UnderlineRight - run.UnderlineLeft),
                                    255);
    if (!line.empty())
      image.Coverage(run.UnderlineLeft, run.Y + ascent, static_cast<int>(line.size()), line.data());
  }
  image.WritePng(argv[1]);
  return 0;
}
