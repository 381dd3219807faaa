#pragma once
// Image lists: pictures of one size kept in order, optionally masked, drawn in several styles,
// with change links that tell their users about every change.

#include <memory>
#include <vector>

#include "platform/base/component.h"
#include "platform/graphics/bitmap.h"

namespace vcl {

class TCanvas;
class TCustomImageList;

// Connects a user to an image list: OnChange runs after every change of the list. A link
// unregisters itself when destroyed; a destroyed list clears Sender.
class TChangeLink : public TObject {
  VCL_DECLARE_CLASS(TChangeLink)

  TChangeLink() = default;
  ~TChangeLink() override;

  TCustomImageList* Sender() const { return sender_; }
  void Change();

  TNotifyEvent OnChange;

 private:
  friend class TCustomImageList;
  TCustomImageList* sender_ = nullptr;
};

// dsNormal draws over the background colour (BkColor) or, when it is clNone, transparently;
// dsTransparent always transparently; dsFocus blends 25% and dsSelected 50% of the blend colour
// (BlendColor, clHighlight when clNone) into the image.
enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
// itImage draws the picture; itMask draws the mask (black where the picture shows, white
// where it is transparent).
enum TImageType { itImage, itMask };

class TCustomImageList : public TComponent {
  VCL_DECLARE_CLASS(TCustomImageList)

  explicit TCustomImageList(TComponent* owner = nullptr);
  ~TCustomImageList() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Changing the size removes every image.
  void SetSize(int width, int height);
  void SetWidth(int width) { SetSize(width, height_); }
  void SetHeight(int height) { SetSize(width_, height); }
  int Count() const { return static_cast<int>(images_.size()); }
  bool Masked() const { return masked_; }
  void SetMasked(bool masked);
  TColor BkColor() const { return bkColor_; }
  void SetBkColor(TColor color);
  TColor BlendColor() const { return blendColor_; }
  void SetBlendColor(TColor color);
  TDrawingStyle DrawingStyle() const { return drawingStyle_; }
  void SetDrawingStyle(TDrawingStyle style);
  TImageType ImageType() const { return imageType_; }
  void SetImageType(TImageType type);

  // A picture wider than Width is cut into Width-wide images from the left (a narrower or
  // shorter picture gives one image, padded). mask: white where transparent, black where the
  // picture shows (nullptr: no pixel is transparent). Return the index of the first image.
  int Add(const TBitmap* image, const TBitmap* mask);
  // The mask comes from the pixels of maskColor (clDefault: the bottom-left pixel's colour).
  int AddMasked(const TBitmap* image, TColor maskColor);
  void Insert(int index, const TBitmap* image, const TBitmap* mask);
  void Replace(int index, const TBitmap* image, const TBitmap* mask);
  void Delete(int index);  // -1 deletes all
  void Move(int currentIndex, int newIndex);
  void Clear();

  // Copies image index into bitmap (Width x Height; transparent pixels in BkColor or
  // black). False for an index out of range.
  bool GetBitmap(int index, TBitmap* bitmap) const;
  void GetMask(int index, TBitmap* mask) const;

  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;
  void Draw(TCanvas& canvas, int x, int y, int index, TDrawingStyle style, TImageType type,
            bool enabled = true) const;

  void RegisterChanges(TChangeLink* link);
  void UnRegisterChanges(TChangeLink* link);
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();

  TNotifyEvent OnChange;

 protected:
  // Tells links and OnChange, or remembers to once the update ends.
  virtual void Change();

 private:
  struct Image {
    TBitmap picture;
    std::vector<bool> transparent;  // per pixel, row by row
  };
  void CheckIndex(int index, bool allowEnd) const;
  std::vector<std::unique_ptr<Image>> Cut(const TBitmap& picture, const TBitmap* mask,
                                          TColor maskColor) const;

  int width_ = 16;
  int height_ = 16;
  bool masked_ = true;
  TColor bkColor_ = clNone;
  TColor blendColor_ = clNone;
  TDrawingStyle drawingStyle_ = dsNormal;
  TImageType imageType_ = itImage;
  std::vector<std::unique_ptr<Image>> images_;
  std::vector<TChangeLink*> links_;
  int updateCount_ = 0;
  bool changedDuringUpdate_ = false;
};

}  // namespace vcl
