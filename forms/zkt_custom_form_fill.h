#pragma once
// The base of the form background components: they paint behind the whole client area of
// their owner form when it erases its background, or hand that over to an owner-draw event,
// and they are the form's member of the transparency chain: they paint through a buffer the
// size of the client area, which transparent pack controls on the form copy their background
// from.

#include <functional>
#include <memory>

#include "controls/zkt_background.h"
#include "forms/zkt_wnd_proc_component.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/image_list.h"

namespace vcl {
class TBitmap;
class TCanvas;
class TCustomImageList;
}  // namespace vcl

namespace zkt {

enum TZKTPaintMode { pcNone, pcControl, pcOwnerDraw };
VCL_ENUM_IDENTS(TZKTPaintMode, pcNone, pcControl, pcOwnerDraw)

using TZKTPaintEvent =
    std::function<void(vcl::TObject* sender, vcl::TCanvas& canvas, const vcl::TRect& dest)>;

class TZKTCustomFormFill : public TZKTWndProcComponent, public IZKTBackground {
  VCL_DECLARE_CLASS(TZKTCustomFormFill)

  explicit TZKTCustomFormFill(TComponent* owner);
  ~TZKTCustomFormFill() override;

  vcl::TCustomImageList* ImageList() const { return link_.Sender(); }
  void SetImageList(vcl::TCustomImageList* value);
  int ImageIndex() const { return image_index_; }
  // Negative values are ignored.
  void SetImageIndex(int value);
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value);
  bool DefaultFill() const { return default_fill_; }
  void SetDefaultFill(bool value) { default_fill_ = value; }
  TZKTPaintMode PaintMode() const { return paint_mode_; }
  void SetPaintMode(TZKTPaintMode value);
  // Whether a resize of the owner invalidates it with erasing.
  bool EraseBack() const { return erase_back_; }
  void SetEraseBack(bool value) { erase_back_ = value; }
  TZKTPaintEvent OnPaint;

  void HookWindow() override;
  void UnhookWindow() override;
  // A link to one of the shared container's lists is stored as its marker, "Internal".
  void DefineProperties(vcl::TFiler& filer) override;

  // ---- IZKTBackground: the buffer is in the owner's client coordinates
  vcl::TBitmap* BackBitmap() override { return back_.get(); }
  bool BackBitmapCheck() override { return back_ != nullptr; }
  bool BackDrawArea(vcl::TCanvas& canvas, vcl::TRect& dest, vcl::TPoint& src,
                    unsigned flags) override;
  bool isTransparentSet() override { return false; }
  vcl::TPoint BackMapPoint(vcl::TPoint value) override { return value; }
  std::vector<vcl::TColor> BackBitmapPalette() override;
  void BackUpdate() override;
  vcl::TControl* BackControl(int index) override;
  int BackControlCount() override;

  void FreeBack() { back_.reset(); }
  // Invalidates the whole of the owner's window (never while the owner goes away).
  void InvalidateOwner(bool erase);

 protected:
  virtual void ImageListChange(vcl::TObject* sender);
  // Paints the owner's background on canvas (the owner's client coordinates); true when it
  // did and the form's own erasing must not run.
  virtual bool EraseBackground(vcl::TCanvas& canvas);
  // The owner-draw path both descendants fall back to.
  bool OwnerDrawBackground(vcl::TCanvas& canvas);
  bool PictureValid() const;
  vcl::TRect OwnerClientRect() const;
  vcl::TColor OwnerColor() const;
  // Draws the buffer at the client origin, painting it first with PaintBack when it does not
  // have the client area's size (it is dropped whenever what it shows changes).
  void DrawBuffered(vcl::TCanvas& canvas);
  // Paints the background into the buffer's canvas over client.
  virtual void PaintBack(vcl::TCanvas& canvas, const vcl::TRect& client) = 0;
  // Whether PaintBack writes every pixel of the client, so that the form's colour beneath it
  // never shows.
  virtual bool BackCoversClient() const { return false; }

  void WndProc(vcl::TMessage& message) override;
  // Runs when a fill or the paint mode changed: the buffer is dropped and the form and its
  // transparent controls repaint.
  void Change() override;
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  void Invalidate(bool erase) const;

  vcl::TChangeLink link_;
  // Compared only, never used: the list may already be gone when its removal is told.
  const vcl::TComponent* linked_list_ = nullptr;
  int image_index_ = 0;
  int list_index_ = 0;
  bool default_fill_ = true;
  TZKTPaintMode paint_mode_ = pcControl;
  bool erase_back_ = false;
  std::unique_ptr<vcl::TBitmap> back_;
};

}  // namespace zkt
