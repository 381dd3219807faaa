#pragma once
// The HTML engine: parses markup into a data object with its own measuring canvas and raises the
// events through which a program supplies pictures, variables and controls and renames tags;
// paints the measured items, finds the item at a point and moves the selection through links,
// check boxes and controls by mouse and keys.

#include <functional>
#include <memory>
#include <vector>

#include "controls/zkt_html_data.h"
#include "platform/ui/control_types.h"
#include "platform/ui/messages.h"

namespace vcl {
class TBitmap;
class TCanvas;
class TPicture;
}  // namespace vcl

namespace zkt {

class TZKTHookComponent;
class THTMLPaintTarget;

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
using TZKTHTMLInputItemChangedEvent =
    std::function<void(TObject* sender, TZKTHTMLInputItem* inputItem)>;
// Moves an embedded control: x and y start at 0 and are added to the place the text gives it.
using TZKTHTMLControlPositionNeededEvent =
    std::function<void(TObject* sender, vcl::TControl* aControl, void* aData, int& x, int& y)>;
using TZKTHTMLControlVisibilityNeededEvent =
    std::function<void(TObject* sender, vcl::TControl* aControl, void* aData, bool& aVisible)>;

// The look a class name gives the runs of a span or paragraph.
struct TZKTHTMLClassLook {
  String FontName;
  int FontHeight = 0;
  TFontStyles FontStyle;
  TColor Color = vcl::clNone;
  TColor BgColor = vcl::clNone;
  // Paragraphs only: 0 left, 1 centre, 2 right; indent in pixels. An align or indent
  // attribute of the paragraph goes first.
  int Alignment = 0;
  int Indent = 0;
  // Carried on the runs as FClassTag, for a paint target that draws more of the look.
  int Tag = 0;
};
// Answers the look of className; false leaves the runs as they are.
using TZKTHTMLClassNeededEvent =
    std::function<bool(TObject* sender, const String& className, TZKTHTMLClassLook& look)>;

// The colours of a paint. With UseOverColors the caller's colours replace those of runs
// without colours of their own; AdjustFromColor (clNone: none) lightens or darkens every text
// colour away from it.
struct TZKTHTMLPaintColors {
  bool UseOverColors = false;
  TColor Color = vcl::clNone;
  TColor BkColor = vcl::clNone;
  TColor SelColor = vcl::clNone;
  TColor SelBkColor = vcl::clNone;
  TColor AdjustFromColor = vcl::clNone;
};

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
  // Makes a new private canvas to measure with (nothing for nullptr).
  void SetDC(vcl::TCanvas* dc);
  // The control embedded controls are owned by and placed in, and whose keys and mouse the
  // render follows; nullptr for none.
  vcl::TControl* Control() const { return control_; }
  void SetControl(vcl::TControl* control);
  TZKTHookComponent& Hook() const { return *hook_; }
  // The running number of ordered-list entries; it survives between parses.
  int CurListItem() const { return cur_list_item_; }
  void SetCurListItem(int value) { cur_list_item_ = value; }

  // Fills picture for a source name: OnImageNeeded first, else OnImageNeededEx. Failures of
  // either handler leave the picture as it is.
  virtual void GetPicture(const String& src, vcl::TPicture& picture);
  // Raises OnImageNeeded only; nullptr when there is none or it fails.
  virtual vcl::TBitmap* GetBitmap(const String& src);
  // ---- Painting ----
  bool DoubleBuffered() const { return double_buffered_; }
  void SetDoubleBuffered(bool value) { double_buffered_ = value; }
  bool LinkSelect() const { return link_select_; }
  void SetLinkSelect(bool value) { link_select_ = value; }
  // Paints the current data into r of canvas; srcPoint is the text point shown at r's
  // top-left corner. Nothing outside r changes; an empty r paints nothing.
  void DrawText(vcl::TCanvas& canvas, vcl::TPoint srcPoint, const vcl::TRect& r,
                TColor adjustFromColor);
  void DrawTextEx(vcl::TCanvas& canvas, vcl::TPoint srcPoint, const vcl::TRect& r,
                  bool useOverColors, TColor color, TColor bkColor, TColor selColor,
                  TColor selBkColor, TColor adjustFromColor);
  // As DrawTextEx, drawing through target (whose canvas is the one painted on).
  void PaintTo(THTMLPaintTarget& target, vcl::TPoint srcPoint, const vcl::TRect& r,
               const TZKTHTMLPaintColors& colors);

  // ---- Items at points: a point is in the coordinates r lies in (r empty: Data.Rect) ----
  TZKTHTMLItem* ItemAt(vcl::TPoint point, vcl::TPoint srcPoint, const vcl::TRect& r) const;
  bool IsCursorOverLink(vcl::TPoint point, vcl::TPoint srcPoint, String& href,
                        const vcl::TRect& r) const;
  void SelectLinkAt(vcl::TPoint point, vcl::TPoint srcPoint, const vcl::TRect& r);

  // ---- Selection, mouse and keys ----
  // To the next or previous link run of the item list; nothing past either end.
  void SelectNextLink();
  void SelectPrevLink();
  // To the next or previous focusable item, round at either end; a windowed control item's
  // control takes the focus.
  void SelectNextSuitableItem();
  void SelectPrevSuitableItem();
  void MouseMoveTransfer(vcl::TShiftState shift, int x, int y, const vcl::TRect& r);
  void ClickTransfer(int x, int y, const vcl::TRect& r);
  void KeyDownTransfer(uint16_t& key, vcl::TShiftState shift);
  // Raises OnChange.
  void Change();

  // Raises OnTagFound.
  virtual void TagFound(String& tag, TZKTHTMLItem*& item, vcl::TStringList*& params, bool closing,
                        bool supported);

  TZKTHTMLTagFoundEvent OnTagFound;
  TZKTHTMLBitmapNeededEvent OnImageNeeded;
  TZKTHTMLImageNeededEvent OnImageNeededEx;
  TZKTHTMLVariableNeededEvent OnVariableNeeded;
  // Raised for <span class> and <p class>.
  TZKTHTMLClassNeededEvent OnClassNeeded;
  TZKTHTMLControlCreatedEvent OnControlCreated;
  vcl::TNotifyEvent OnChange;
  TZKTHTMLInputItemChangedEvent OnInputItemChecked;
  TZKTHTMLInputItemChangedEvent OnInputItemTextChanged;
  TZKTHTMLControlPositionNeededEvent OnAdjustControlPosition;
  TZKTHTMLControlVisibilityNeededEvent OnSetControlVisibility;

  // False once this render is freed (its host freed by a handler).
  vcl::TLiveness::TWatch Watch() const { return liveness_.Watch(); }

 private:
  // Keys, mouse moves and left-button releases of the host reach the render first.
  void FilterMessage(vcl::TMessage& message);
  void SelectSuitable(int step);
  void SelectLink(int step);

  bool link_select_ = false;
  std::unique_ptr<TZKTHookComponent> hook_;
  int cur_list_item_ = -1;
  std::unique_ptr<TZKTHTMLData> int_data_;
  TZKTHTMLData* data_;
  std::unique_ptr<vcl::TBitmap> bitmap_;
  std::unique_ptr<vcl::TCanvas> canvas_;
  vcl::TControl* control_ = nullptr;
  bool double_buffered_ = true;
  // The reusable buffer of double-buffered painting.
  std::unique_ptr<vcl::TBitmap> paint_buffer_;
  // The data objects being parsed now (a handler may start a parse into another one).
  std::vector<const TZKTHTMLData*> parsing_;
  vcl::TLiveness liveness_;
};

}  // namespace zkt
