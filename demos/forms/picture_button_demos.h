#pragma once
// Live demos of the buttons drawn from pictures: the multimedia button, whose faces come from an
// image list (a media player's transport), and the 3D-effect button, cut out of its own shaded
// pictures (a direction pad). All faces and cells are drawn here in code at start-up.

#include <span>

#include "platform/base/color.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKT3DEffectButton;
class TZKTCustom3DButton;
class TZKTCustomMMButton;
class TZKTImageList;
class TZKTMMButton;
class TZKTMMButtonFaceController;
class TZKTShapeControl;
}  // namespace zkt

namespace panoshow {

// The sign on a media face; None leaves the face blank for a caption.
enum class TMediaSign { None, Previous, Play, Pause, Stop, Next, Record };

// The four pictures of each face, in this order in each list item.
inline constexpr int kFaceUp = 0, kFaceHot = 1, kFaceDown = 2, kFaceDisabled = 3;
// The key colour around every face, left out when the button draws it.
inline constexpr vcl::TColor kFaceKey = vcl::TColor(0x00FF00FF);

// An image list owned by owner with one item per sign: round size x size faces in base colour,
// up, lit, pressed and greyed, on the key colour.
zkt::TZKTImageList* MakeMediaFaces(vcl::TComponent* owner, std::span<const TMediaSign> signs,
                                   vcl::TColor base, int size);
// Points a multimedia button at item listIndex of its face list: the four pictures, the hover
// picture only with hover, and the key colour taken from the up picture.
void UseMediaFace(zkt::TZKTCustomMMButton& button, int listIndex, bool hover);
// The same for a face controller, which passes them on to its buttons.
void UseMediaFace(zkt::TZKTMMButtonFaceController& controller, int listIndex, bool hover);

// The outline a 3D-effect button is cut to.
enum class TKeyShape { Round, Pill, Diamond, Hexagon, ArrowUp, ArrowDown, ArrowLeft, ArrowRight };
// Draws the button's up, down and disabled cells and their masks for its present size: the
// face in face colour, lit from the top left in its ColorLight and shaded in its ColorShadow
// over its BevelWidth, outlined in its ColorBevel, greyed towards its ColorDisabled.
void Make3DCells(zkt::TZKTCustom3DButton& button, TKeyShape shape, vcl::TColor face);

}  // namespace panoshow

class TfrmTZKTMMButton : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTMMButton)
  explicit TfrmTZKTMMButton(vcl::TComponent* owner) : vcl::TForm(owner) {}
  // The play button; the other transport buttons stand beside it.
  zkt::TZKTMMButton* demo = nullptr;
  void transportClick(vcl::TObject* sender);
  void faceStyleChange(vcl::TObject* sender, int index);
  void coloursChange(vcl::TObject* sender, int index);
  void hoverChange(vcl::TObject* sender);
  void keyedChange(vcl::TObject* sender);
  void recordableChange(vcl::TObject* sender);
  void sizeChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  zkt::TZKTMMButton* Transport(int index) const;
  void ApplyFaces();
  void ShowStatus(const vcl::String& status);

  zkt::TZKTImageList* faces_ = nullptr;
  // The first faces, which the looks keep when the transport buttons change colour.
  zkt::TZKTImageList* looks_faces_ = nullptr;
  int track_ = 0;
};

class TfrmTZKT3DEffectButton : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKT3DEffectButton)
  explicit TfrmTZKT3DEffectButton(vcl::TComponent* owner) : vcl::TForm(owner) {}
  // The OK key in the middle of the pad.
  zkt::TZKT3DEffectButton* demo = nullptr;
  void padClick(vcl::TObject* sender);
  void coloursChange(vcl::TObject* sender, int index);
  void lightingChange(vcl::TObject* sender, int index);
  void bevelChange(vcl::TObject* sender);
  void enabledChange(vcl::TObject* sender);
  void okStaysChange(vcl::TObject* sender);

  // Where the map view's marker stands, in steps from the middle.
  vcl::TPoint Position() const { return position_; }

 protected:
  void Loaded() override;

 private:
  void Redraw();
  void PlaceMarker();

  vcl::TColor face_ = vcl::TColor(0x00B0A090);
  vcl::TPoint position_;
};
