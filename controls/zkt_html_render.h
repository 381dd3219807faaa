#pragma once
// The HTML engine: parses markup into a data object with its own measuring canvas and raises the
// events through which a program supplies pictures, variables and controls and renames tags.

#include <functional>
#include <memory>
#include <vector>

#include "controls/zkt_html_data.h"

namespace vcl {
class TBitmap;
class TCanvas;
class TPicture;
}  // namespace vcl

namespace zkt {

// May rename the tag, replace the current item (with a new item of the same data, which the
// parser then owns; any other item is ignored and stays the handler's) or the attribute list
// (the parser frees both the old and the new one).
using TZKTHTMLTagFoundEvent =
    std::function<void(TObject* sender, String& tag, TZKTHTMLItem*& item, vcl::TStringList*& params,
                       bool closing, bool supported)>;
// Answers a bitmap the handler keeps owning; the render copies it.
using TZKTHTMLBitmapNeededEvent =
    std::function<void(TObject* sender, const String& src, vcl::TBitmap*& image)>;
using TZKTHTMLImageNeededEvent =
    std::function<void(TObject* sender, const String& sourceName, vcl::TPicture* image)>;
using TZKTHTMLVariableNeededEvent =
    std::function<void(TObject* sender, const String& varName, String& varValue)>;
using TZKTHTMLControlCreatedEvent = std::function<void(TObject* sender, vcl::TControl* control)>;

class TZKTHTMLRender : public TObject {
  VCL_DECLARE_CLASS(TZKTHTMLRender)

  TZKTHTMLRender();
  ~TZKTHTMLRender() override;

  // The data parsed into and painted from: the internal one unless another was set; nullptr
  // after the current data was destroyed.
  TZKTHTMLData* Data() const { return data_; }
  // nullptr selects the internal data.
  void SetData(TZKTHTMLData* data);
  // A new data object bound to this render; the caller frees it with DestroyData.
  TZKTHTMLData* CreateData();
  // Frees data; the internal data is refused with EInvalidOperation.
  void DestroyData(TZKTHTMLData* data);

  // Parses into the current data (nothing without one).
  void PrepareText(const String& text, int maxWidth, bool autoWrap);
  // Parses into curData; the current data is restored afterwards. A parse that fails leaves
  // curData empty and raises nothing. A handler asking to parse into the data being parsed is
  // ignored.
  void PrepareToData(const String& text, int maxWidth, bool autoWrap, TZKTHTMLData& curData);

  // Plain text of the current data.
  String AsText() const;
  // The first input item named name after findFrom (from the start for nullptr) among the
  // focusable items of the current data.
  TZKTHTMLInputItem* FindInputItemByName(const String& name, const TZKTHTMLItem* findFrom) const;

  // The private canvas items measure with.
  vcl::TCanvas& Canvas() const { return *canvas_; }
  // The control embedded controls are owned by and placed in; nullptr for none.
  vcl::TControl* Control() const { return control_; }
  void SetControl(vcl::TControl* control) { control_ = control; }
  // The running number of ordered-list entries; it survives between parses.
  int CurListItem() const { return cur_list_item_; }
  void SetCurListItem(int value) { cur_list_item_ = value; }

  // Fills picture for a source name: OnImageNeeded first, else OnImageNeededEx. Failures of
  // either handler leave the picture as it is.
  virtual void GetPicture(const String& src, vcl::TPicture& picture);
  // Raises OnImageNeeded only; nullptr when there is none or it fails.
  virtual vcl::TBitmap* GetBitmap(const String& src);
  // Raises OnTagFound.
  virtual void TagFound(String& tag, TZKTHTMLItem*& item, vcl::TStringList*& params, bool closing,
                        bool supported);

  TZKTHTMLTagFoundEvent OnTagFound;
  TZKTHTMLBitmapNeededEvent OnImageNeeded;
  TZKTHTMLImageNeededEvent OnImageNeededEx;
  TZKTHTMLVariableNeededEvent OnVariableNeeded;
  TZKTHTMLControlCreatedEvent OnControlCreated;

 private:
  int cur_list_item_ = -1;
  std::unique_ptr<TZKTHTMLData> int_data_;
  TZKTHTMLData* data_;
  std::unique_ptr<vcl::TBitmap> bitmap_;
  std::unique_ptr<vcl::TCanvas> canvas_;
  vcl::TControl* control_ = nullptr;
  // The data objects being parsed now (a handler may start a parse into another one).
  std::vector<const TZKTHTMLData*> parsing_;
};

}  // namespace zkt
