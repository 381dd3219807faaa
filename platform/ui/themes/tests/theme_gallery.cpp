// Draws every themed element in every state, in the classic look and in the themed look, into
// one picture for people to look at:
//   theme_gallery [output.png]
#include <cstdio>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/themes/theme_services.h"

using namespace vcl;

namespace {

// Each state gets three cells, one per check value, so one look is the label column, then
// kThemedStateCount * 3 cells, plus 16 pixels of margin before the next look.
constexpr int kCellWidth = 44;
constexpr int kCellHeight = 30;
constexpr int kLabelWidth = 150;
constexpr int kLookWidth = kLabelWidth + kCellWidth * kThemedStateCount * 3 + 16;

// Indexed by the numeric part value, so the names must follow the part enumeration's order.
constexpr const char* kPartNames[kThemedPartCount] = {
    "push button",   "tool button",    "combo drop-down", "check box",        "radio button",
    "group box",     "scroll up",      "scroll down",     "scroll left",      "scroll right",
    "thumb horz",    "thumb vert",     "track horz",      "track vert",       "size box",
    "track bar",     "track bar vert", "track thumb",     "track thumb vert", "status bar",
    "status pane",   "status grip",    "progress bar",    "progress vert",    "progress chunk",
    "chunk vert",    "minimize",       "maximize",        "restore",          "close",
    "help",          "small close",    "tooltip close",   "explorer close",   "explorer pin",
    "header item",   "size grip",      "edit frame",      "list item",        "gripper horz",
    "gripper vert",  "thumb down",     "thumb up",        "thumb right",      "thumb left",
    "blank caption", "status last",    "tab top",         "tab bottom",       "tab left",
    "tab right",     "tab pane",
};

void Label(TCanvas& canvas, int x, int y, const char* text) {
  canvas.Font()->SetName(u"Tahoma");
  canvas.Font()->SetHeight(-11);
  canvas.Font()->SetColor(clBlack);
  // A transparent background lets the label sit on the bitmap's fill without a box behind it.
  canvas.SetBackgroundMode(bmTransparent);
  canvas.TextOut(x, y, AsciiToString(text));
}

// One look: a row per part; per state three cells (unchecked, checked, mixed).
void DrawLook(TCanvas& canvas, int left, bool themed) {
  // Switches the shared look before drawing, so each DrawElement call below uses the classic or
  // the themed painter.
  ThemeServices().SetEnabled(themed);
  Label(canvas, left + 4, 4, themed ? "themed look" : "classic look");
  static const char* kStates[] = {"normal", "hot", "pressed", "disabled", "focused"};
  for (int s = 0; s < kThemedStateCount; ++s)
    Label(canvas, left + kLabelWidth + s * 3 * kCellWidth, 20, kStates[s]);
  for (int part = 0; part < kThemedPartCount; ++part) {
    const int y = 40 + part * kCellHeight;
    Label(canvas, left + 4, y + 8, kPartNames[part]);
    for (int state = 0; state < kThemedStateCount; ++state)
      for (int check = 0; check < 3; ++check) {
        // Columns run state-major, with the check value innermost: the cells for state s and check
        // c sit at (s * 3 + c) cells from the labels.
        const int x = left + kLabelWidth + (state * 3 + check) * kCellWidth;
        ThemeServices().DrawElement(
            canvas,
            {static_cast<TThemedPart>(part), static_cast<TThemedState>(state),
             static_cast<TThemedCheck>(check)},
            Bounds(x + 2, y + 2, kCellWidth - 6, kCellHeight - 6));
      }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const String output = AsciiToString(argc > 1 ? argv[1] : "theme_gallery.png");
  TPngImage png;
  TBitmap& bitmap = png.Bitmap();
  // Two looks side by side. 48 pixels hold the look title and state headings above the part rows,
  // which start at y = 40.
  bitmap.SetSize(2 * kLookWidth, 48 + kThemedPartCount * kCellHeight);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
  DrawLook(canvas, 0, false);
  DrawLook(canvas, kLookWidth, true);
  // Switches back to the classic look before saving, so the shared theme state is left off after
  // the run.
  ThemeServices().SetEnabled(false);
  png.SaveToFile(output);
  std::printf("%s\n", StringToUtf8(output).c_str());
  return 0;
}
