/*
 * Builds the render's hook, internal data and one-pixel measuring bitmap, and handles switching
 * and freeing data objects, parsing with a guard against re-entry, plain-text export, input lookup
 * and the image and tag events. The hook's OnBeforeMessage sends the host's keys, mouse moves and
 * left-button releases into the transfer methods before the host handles them. data_ is the state
 * every method shares. It points at int_data_ unless SetData or PrepareToData swaps it, and
 * becomes nullptr only when DestroyData frees the current data; most methods then return at once.
 */
#include "controls/zkt_html_render.h"

#include <algorithm>
#include <exception>

#include "controls/zkt_hook_component.h"
#include "controls/zkt_html_parser.h"
#include "platform/base/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTHTMLRender, TObject)

TZKTHTMLRender::TZKTHTMLRender()
    : hook_(std::make_unique<TZKTHookComponent>(nullptr)),
      int_data_(std::make_unique<TZKTHTMLData>(this)),
      data_(int_data_.get()),
      bitmap_(std::make_unique<vcl::TBitmap>()),
      paint_buffer_(std::make_unique<vcl::TBitmap>()) {
  // The bitmap is only a surface for the canvas to measure text on, so one pixel is enough; the
  // canvas is built over it next.
  bitmap_->SetSize(1, 1);
  canvas_ = std::make_unique<vcl::TCanvas>(*bitmap_);
  // The sender and the bool are ignored; FilterMessage may rewrite the message before the host
  // sees it.
  hook_->OnBeforeMessage = [this](TObject*, vcl::TMessage& message, bool&) {
    FilterMessage(message);
  };
}

TZKTHTMLRender::~TZKTHTMLRender() {
  // hook_ is declared first, so it is destroyed last, after the data; dropping its control here
  // keeps host messages from reaching the render while its other members are being destroyed.
  hook_->SetControl(nullptr);
}

void TZKTHTMLRender::SetDC(vcl::TCanvas* dc) {
  if (dc == nullptr) return;
  // Our canvases all measure alike, so a fresh one over the 1 by 1 bitmap serves every target.
  canvas_ = std::make_unique<vcl::TCanvas>(*bitmap_);
}

void TZKTHTMLRender::SetControl(vcl::TControl* control) {
  control_ = control;
  // The hook is switched off before its control changes and switched on again only for a real
  // control, so nullptr leaves it inactive.
  hook_->SetActive(false);
  hook_->SetControl(control);
  if (control != nullptr) hook_->SetActive(true);
}

void TZKTHTMLRender::FilterMessage(vcl::TMessage& message) {
  if (data_ == nullptr) return;
  switch (message.Msg) {
    case vcl::WM_KEYDOWN: {
      // KeyDownTransfer takes the key by reference; writing it back into WParam passes any change
      // an input item made on to the host.
      uint16_t key = static_cast<uint16_t>(message.WParam);
      KeyDownTransfer(key, vcl::KeyboardStateToShiftState());
      message.WParam = key;
      break;
    }
    case vcl::WM_MOUSEMOVE: {
      const vcl::TPoint at = vcl::LParamToPoint(message.LParam);
      // The point comes from LParam in host client coordinates. It is tested against the rect of
      // the last paint with no scroll offset.
      MouseMoveTransfer(vcl::KeyboardStateToShiftState(), at.X, at.Y, data_->Rect());
      break;
    }
    case vcl::WM_LBUTTONUP: {
      const vcl::TPoint at = vcl::LParamToPoint(message.LParam);
      ClickTransfer(at.X, at.Y, data_->Rect());
      break;
    }
    default:
      break;
  }
}

void TZKTHTMLRender::Change() {
  if (OnChange) OnChange(this);
}

void TZKTHTMLRender::SetData(TZKTHTMLData* data) {
  // Because nullptr falls back to the internal data, data_ becomes nullptr only through
  // DestroyData.
  data_ = data != nullptr ? data : int_data_.get();
}

TZKTHTMLData* TZKTHTMLRender::CreateData() {
  return new TZKTHTMLData(this);
}

void TZKTHTMLRender::DestroyData(TZKTHTMLData* data) {
  if (data == int_data_.get()) {
    throw vcl::EInvalidOperation(u"The render's own data cannot be destroyed");
  }
  // When the current data is freed, the render has no data until SetData is called, and most
  // methods do nothing until then.
  if (data == data_) data_ = nullptr;
  delete data;
}

void TZKTHTMLRender::PrepareText(const String& text, int maxWidth, bool autoWrap) {
  if (data_ != nullptr) PrepareToData(text, maxWidth, autoWrap, *data_);
}

void TZKTHTMLRender::PrepareToData(const String& text, int maxWidth, bool autoWrap,
                                   TZKTHTMLData& curData) {
  // A handler raised during ParseHTML that asks to parse the same data returns here at once. A
  // different data object is parsed nested, and parsing_ works as a stack that is popped in the
  // same order.
  if (std::find(parsing_.begin(), parsing_.end(), &curData) != parsing_.end()) return;
  parsing_.push_back(&curData);
  // The current data and the data's render are swapped for the parse, so handlers see curData
  // through Data().
  TZKTHTMLData* const previous = data_;
  data_ = &curData;
  TZKTHTMLRender* const previousRender = curData.Render();
  curData.SetRender(this);
  try {
    ParseHTML(*this, curData, text, maxWidth, autoWrap);
  } catch (...) {
    // Markup is never rejected: whatever a handler or a value raised, the text shows nothing.
    curData.ClearArray();
    curData.SetTextSize({});
  }
  // Data that had no render before the parse stays bound to this one.
  curData.SetRender(previousRender != nullptr ? previousRender : this);
  // catch(...) lets nothing escape, so data_ and parsing_ are restored even when the parse fails.
  data_ = previous;
  parsing_.pop_back();
}

String TZKTHTMLRender::AsText() const {
  String text;
  if (data_ == nullptr) return text;
  for (int i = 0; i < data_->ItemCount(); ++i) {
    const TZKTHTMLItem& item = *data_->Item(i);
    switch (item.FItemType) {
      case hitChar:
      case hitVar:
        text += item.FText;
        break;
      case hitBreak:
        text += u"\r\n";
        break;
      case hitPara:
        // A paragraph adds a blank line except at the first item; for example, items Para, "a",
        // Para, "b" give "a\r\n\r\nb".
        if (i > 0) text += u"\r\n\r\n";
        break;
      case hitLI:
        // Each list entry gets the same "- " prefix, numbered or not.
        text += u"- ";
        break;
      default:
        break;
    }
  }
  return text;
}

TZKTHTMLInputItem* TZKTHTMLRender::FindInputItemByName(const String& name,
                                                       const TZKTHTMLItem* findFrom) const {
  if (data_ == nullptr) return nullptr;
  const auto& controls = data_->ControlsArray();
  size_t start = 0;
  // If findFrom is not among the controls, start stays 0 and the search covers the whole list.
  if (findFrom != nullptr) {
    for (size_t i = 0; i < controls.size(); ++i) {
      if (controls[i] == findFrom) {
        start = i + 1;
        break;
      }
    }
  }
  for (size_t i = start; i < controls.size(); ++i) {
    auto* input = dynamic_cast<TZKTHTMLInputItem*>(controls[i]);
    if (input != nullptr && vcl::SameText(input->FName, name)) return input;
  }
  return nullptr;
}

vcl::TBitmap* TZKTHTMLRender::GetBitmap(const String& src) {
  if (!OnImageNeeded) return nullptr;
  vcl::TBitmap* image = nullptr;
  try {
    OnImageNeeded(this, src, image);
  } catch (const std::exception&) {
    return nullptr;
  }
  return image;
}

void TZKTHTMLRender::GetPicture(const String& src, vcl::TPicture& picture) {
  // A bitmap from OnImageNeeded wins, and OnImageNeededEx is then not raised.
  if (vcl::TBitmap* bitmap = GetBitmap(src)) {
    picture.Assign(bitmap);
    return;
  }
  if (!OnImageNeededEx) return;
  try {
    OnImageNeededEx(this, src, &picture);
  } catch (const std::exception&) {
    // A missing picture leaves its box empty.
  }
}

void TZKTHTMLRender::TagFound(String& tag, TZKTHTMLItem*& item, vcl::TStringList*& params,
                              bool closing, bool supported) {
  // The arguments are passed by reference, so whatever the handler changes reaches the parser.
  if (OnTagFound) OnTagFound(this, tag, item, params, closing, supported);
}

}  // namespace zkt
