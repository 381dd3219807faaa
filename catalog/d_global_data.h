#pragma once
// The program-wide pictures: `global` fills the global container (20 bitmaps and one image
// list item) and `toolbars` holds the glyphs of the control center's top row.

#include "core/zkt_container.h"
#include "platform/ui/data_module.h"

class Tglobaldata : public vcl::TDataModule {
  VCL_DECLARE_CLASS(Tglobaldata)

  explicit Tglobaldata(vcl::TComponent* owner);
  ~Tglobaldata() override;

  zkt::TZKTContainerCtrl* global = nullptr;
  zkt::TZKTImageList* toolbars = nullptr;

  void Loaded() override;
  void AfterConstruction() override;
};

extern Tglobaldata* globaldata;

// Writes the marker picture (global bitmap 7) as "pin.bmp" into directory when the program
// is Panoshow or the text panel demo and no such file exists there. The file is created
// new, never over an existing one. Answers whether a file was written.
bool WritePinBitmap(const vcl::String& program_path, const vcl::String& directory);
// Whether the program at program_path writes the marker: Panoshow or the text panel demo.
bool WritesPinBitmap(const vcl::String& program_path);

// Where Panoshow keeps its own files for this user (the marker picture among them): the
// "zkt-tools/panoshow" folder of the user's data home, made (mode 0700) when missing, never the
// current folder, which may be a source tree. Raises EFCreateError when it cannot be made.
vcl::String PanoshowDataFolder();
