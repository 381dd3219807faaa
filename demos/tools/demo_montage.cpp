// Every live demo as it first shows, at half size and named, tiled into one picture: the page
// that shows at a glance how the demos look and where their layouts differ.
//   demo_montage [output.png] [columns]

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/zkt_application.h"
#include "demos/demo_forms.h"
#include "demos/demo_world.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/form.h"

namespace {

// The space around the page and between cells.
constexpr int kGap = 10;
// The strip above each picture that holds the demo's name.
constexpr int kNameHeight = 18;

// An empty Picture means the class did not make a form, and main skips that shot.
struct Shot {
  vcl::String Name;
  std::unique_ptr<vcl::TBitmap> Picture;
};

// The demo shown on its own at the screen's top-left corner, as it first paints.
Shot Capture(vcl::THeadlessSession& session, const vcl::TClassInfo& demo) {
  // made owns the object until it proves to be a form. If it is not a form, returning deletes it.
  std::unique_ptr<vcl::TObject> made(demo.Create(nullptr));
  auto* form = dynamic_cast<vcl::TForm*>(made.get());
  if (form == nullptr) return {};
  // Ownership moves to a TForm pointer. The form is destroyed when Capture returns, after the
  // capture has been taken.
  made.release();
  std::unique_ptr<vcl::TForm> owned(form);
  form->AfterConstruction();
  form->SetBorderStyle(vcl::bsNone);
  // Moved to the corner at its own size. With no border, the capture holds only the client area.
  form->SetBounds(0, 0, form->Width(), form->Height());
  form->Show();
  // Lets the form paint before its window is captured.
  session.ApplicationObject().ProcessMessages();
  vcl::String name = demo.Name();
  // For example, "TfrmTZKTTextLabel" becomes "TZKTTextLabel".
  if (name.starts_with(u"Tfrm")) name.erase(0, 4);
  return {name, session.Backend().CaptureWindow(form->Handle())};
}

// Each 2 x 2 block of pixels becomes their average.
std::unique_ptr<vcl::TBitmap> HalfSize(const vcl::TBitmap& source) {
  // An odd width or height drops the last column or row. For example, 801 x 601 becomes 400 x 300.
  auto half = std::make_unique<vcl::TBitmap>(source.Width() / 2, source.Height() / 2);
  for (int y = 0; y < half->Height(); ++y) {
    const vcl::TPixel* upper = source.ScanLine(2 * y);
    const vcl::TPixel* lower = source.ScanLine(2 * y + 1);
    vcl::TPixel* row = half->ScanLine(y);
    for (int x = 0; x < half->Width(); ++x) {
      const vcl::TColor a = vcl::PixelToRGB(upper[2 * x]), b = vcl::PixelToRGB(upper[2 * x + 1]);
      const vcl::TColor c = vcl::PixelToRGB(lower[2 * x]), d = vcl::PixelToRGB(lower[2 * x + 1]);
      // Adds the four values of one byte, plus 2, and divides by 4, which rounds to the nearest
      // value. For example, 10, 11, 11 and 11 give (43 + 2) / 4 = 11.
      const auto mean = [&](int shift) {
        return (((a >> shift) & 255) + ((b >> shift) & 255) + ((c >> shift) & 255) +
                ((d >> shift) & 255) + 2) /
               4;
      };
      row[x] = vcl::MakePixel(static_cast<int>(mean(0)), static_cast<int>(mean(8)),
                              static_cast<int>(mean(16)));
    }
  }
  return half;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "demo_montage.png";
  // Columns are at least 1 and default to 5. A column argument that is not a number makes
  // std::stoi throw.
  const int columns = argc > 2 ? std::max(1, std::stoi(argv[2])) : 5;
  vcl::THeadlessSession session({1280, 1024});
  zkt::TZKTApplicationScope application;
  const panoshow::TDemoWorld world(session.ApplicationObject());

  std::vector<Shot> shots;
  int cellWidth = 0, cellHeight = 0;
  for (const vcl::TClassInfo* demo : panoshow::RealDemoClasses()) {
    Shot shot = Capture(session, *demo);
    if (!shot.Picture) continue;
    shot.Picture = HalfSize(*shot.Picture);
    // Each cell is as large as the largest half-size shot, so every shot fits.
    cellWidth = std::max(cellWidth, shot.Picture->Width());
    cellHeight = std::max(cellHeight, shot.Picture->Height());
    shots.push_back(std::move(shot));
  }
  // Rounds up. For example, 23 shots in 5 columns need 5 rows.
  const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
  const int pitchX = cellWidth + kGap, pitchY = kNameHeight + cellHeight + kGap;
  vcl::TPngImage montage;
  vcl::TBitmap& page = montage.Bitmap();
  // For example, 5 columns of 300-wide cells give 10 + 5 * 310 = 1560 pixels.
  page.SetSize(kGap + columns * pitchX, kGap + rows * pitchY);
  vcl::TCanvas& canvas = *page.Canvas();
  canvas.Brush()->SetColor(vcl::RGB(64, 72, 88));
  canvas.FillRect(vcl::Rect(0, 0, page.Width(), page.Height()));
  // A clear brush draws names without a box behind them.
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Font()->SetName(u"Segoe UI");
  canvas.Font()->SetHeight(-12);
  canvas.Font()->SetColor(vcl::clWhite);
  for (size_t i = 0; i < shots.size(); ++i) {
    // For example, shot 7 in 5 columns lands in column 2, row 1.
    const int x = kGap + static_cast<int>(i) % columns * pitchX;
    const int y = kGap + static_cast<int>(i) / columns * pitchY;
    canvas.TextOut(x, y, shots[i].Name);
    canvas.Draw(x, y + kNameHeight, *shots[i].Picture);
  }
  montage.SaveToFile(vcl::Utf8ToString(output));
  return 0;
}
