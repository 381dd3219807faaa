#pragma once
// Pictures of every kind (bitmap, PNG, JPEG) behind one interface, and TPicture, which holds
// one of them and chooses the kind from a file's signature.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "platform/base/ustring.h"

namespace vcl {

class TCanvas;
class TBitmap;
class TStream;

class TGraphic : public TPersistent {
  VCL_DECLARE_CLASS(TGraphic)

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int width) = 0;
  virtual void SetHeight(int height) = 0;
  virtual bool Empty() const = 0;

  // Draws the picture scaled to rect (nearest neighbour), honouring transparency and alpha.
  virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

  // Every reader raises EInvalidGraphic for data it cannot read, whatever the damage.
  virtual void LoadFromBytes(std::span<const uint8_t> data) = 0;
  virtual std::vector<uint8_t> SaveToBytes() const = 0;
  void LoadFromStream(TStream& stream);  // reads from the position to the end
  void SaveToStream(TStream& stream) const;
  void LoadFromFile(const String& fileName);
  void SaveToFile(const String& fileName) const;

  // Streams the picture as a binary property "Data" holding its file bytes.
  void DefineProperties(TFiler& filer) override;

  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool transparent);
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  TNotifyEvent OnChange;

 protected:
  virtual void Changed();

 private:
  bool transparent_ = false;
  bool modified_ = false;
};

// Holds one graphic of any kind.
class TPicture : public TPersistent {
  VCL_DECLARE_CLASS(TPicture)

  TPicture();
  ~TPicture() override;

  // nullptr when empty.
  TGraphic* Graphic() const { return graphic_.get(); }
  // Stores a copy of graphic (of the same class); nullptr empties the picture.
  void SetGraphic(const TGraphic* graphic);
  // The picture as a bitmap: a picture of another kind is replaced by an empty bitmap first.
  TBitmap* Bitmap();

  int Width() const;
  int Height() const;

  // Chooses the reader by the data's signature (BMP "BM", PNG, JPEG); raises EInvalidGraphic
  // for an unknown signature.
  void LoadFromBytes(std::span<const uint8_t> data);
  void LoadFromStream(TStream& stream);
  void LoadFromFile(const String& fileName);
  void SaveToFile(const String& fileName) const;

  void Assign(const TPersistent* source) override;
  // Streams the graphic as a binary property "Data" holding its file bytes; reading chooses the
  // kind by signature.
  void DefineProperties(TFiler& filer) override;

  TNotifyEvent OnChange;

 protected:
  void AssignTo(TPersistent* dest) const override;

 private:
  void Adopt(std::unique_ptr<TGraphic> graphic);
  void GraphicChanged(TObject* sender);

  std::unique_ptr<TGraphic> graphic_;
};

// A new, empty graphic of the kind the data's signature names; nullptr when unknown.
std::unique_ptr<TGraphic> CreateGraphicForSignature(std::span<const uint8_t> data);

}  // namespace vcl
