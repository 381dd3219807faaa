#pragma once
// Puts areas of backing bitmaps on X windows of one visual: through a shared-memory image
// (MIT-SHM) when the server offers it and accepts our segment, otherwise with plain XPutImage
// requests. Pixels are converted to the visual's layout on the way (16, 24, 30 or 32 bits, the
// last also with alpha).

#include <vector>

#include "platform/backend/x11/x11_connection.h"
#include "platform/graphics/bitmap.h"

namespace vcl {

// The windows a presenter puts pictures on: their visual and depth, its pixel layout and a GC
// of that depth.
struct TX11Target {
  Visual* visual = nullptr;
  int depth = 24;
  TX11PixelFormat format;
  GC gc = nullptr;
};

class TX11Presenter {
 public:
  // Windows of the connection's visual. allowSharedMemory false always uses plain requests.
  explicit TX11Presenter(TX11Connection& connection, bool allowSharedMemory = true);
  TX11Presenter(TX11Connection& connection, const TX11Target& target, bool allowSharedMemory);
  ~TX11Presenter();
  TX11Presenter(const TX11Presenter&) = delete;
  TX11Presenter& operator=(const TX11Presenter&) = delete;

  bool UsesSharedMemory() const { return sharedMemory_; }
  // Copies the bitmap's area (clipped to the bitmap) to the same place in the window.
  void Put(Window window, TBitmap& bitmap, const TRect& area);

 private:
  struct TSegment;
  bool PutShared(Window window, const TBitmap& bitmap, const TRect& r);
  void PutPlain(Window window, TBitmap& bitmap, const TRect& r);
  // A shared image at least this large; false when none can be made.
  bool EnsureSegment(int width, int height);
  void ReleaseSegment();

  TX11Connection& connection_;
  TX11Target target_;
  TX11PixelPath path_;
  std::vector<uint8_t> converted_;
  bool sharedMemory_ = false;
  TSegment* segment_ = nullptr;
};

}  // namespace vcl
