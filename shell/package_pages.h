#pragma once
// The two description pages the control center hosts: the rich description of a package or of
// the links page, and the page for a component without a demo.

#include "platform/ui/form.h"

namespace zkt {
class TZKTButton;
class TZKTLImage;
class TZKTRichHyperTextStorage;
class TZKTRichScrollBox;
class TZKTSimpleLabel;
class TZKTStringList;
}  // namespace zkt

class TfrmRichDescription : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmRichDescription)

  explicit TfrmRichDescription(vcl::TComponent* owner);

  zkt::TZKTSimpleLabel* infodesc = nullptr;
  zkt::TZKTSimpleLabel* comp = nullptr;
  zkt::TZKTRichScrollBox* info = nullptr;
  zkt::TZKTRichHyperTextStorage* store = nullptr;

  // Shows stored document number; a number outside the store shows nothing.
  void SelectDocument(int document);
  // Links holding "//" open through the system; the others ask the window hosting this page
  // to show the package of the document shown, left and right button alike.
  void infoURLClick(vcl::TObject* sender, const vcl::String& urlText, vcl::TMouseButton button);

 protected:
  void Loaded() override;
};

class TfrmNoDemo : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmNoDemo)

  explicit TfrmNoDemo(vcl::TComponent* owner);

  zkt::TZKTSimpleLabel* comp = nullptr;
  zkt::TZKTSimpleLabel* desc = nullptr;
  zkt::TZKTStringList* internal = nullptr;
  zkt::TZKTButton* btnDemo = nullptr;

  // Shows or hides the button that opens the item's live demo in this page's place.
  void OfferDemo(bool offered);
  void btnDemoClick(vcl::TObject* sender);

  // Fills desc with the catalog's description of caption in package and the note: 255 for the
  // sentence naming the demo's folder, another number of the note list for that note, anything
  // else for none. A package missing from the catalog leaves desc as stored.
  void Describe(const vcl::String& caption, const vcl::String& package, int note);

 protected:
  void Loaded() override;
};
