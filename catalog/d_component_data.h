#pragma once
// The catalog data module: a string list of packages whose lines are three per component
// (class name, "1" for a new component, description) and an image list with one icon strip
// per package plus the icons of the "General Info" section.

#include "core/zkt_image_list.h"
#include "core/zkt_string_list.h"
#include "platform/ui/data_module.h"

class Td_cdata : public vcl::TDataModule {
  VCL_DECLARE_CLASS(Td_cdata)

  explicit Td_cdata(vcl::TComponent* owner);
  ~Td_cdata() override;

  // Set once the form file has been read.
  zkt::TZKTImageList* mi = nullptr;
  zkt::TZKTStringList* ms = nullptr;

  void Loaded() override;
};

// The instance the program creates before its main window.
extern Td_cdata* d_cdata;
