#include "platform/backend/x11/x11_presenter.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include <X11/extensions/XShm.h>

namespace vcl {
namespace {

bool attachFailed = false;

int NoteAttachError(Display*, XErrorEvent*) {
  attachFailed = true;
  return 0;
}

}  // namespace

struct TX11Presenter::TSegment {
  XShmSegmentInfo Info{};
  XImage* Image = nullptr;
};

TX11Presenter::TX11Presenter(TX11Connection& connection, bool allowSharedMemory)
    : connection_(connection) {
  sharedMemory_ = allowSharedMemory && XShmQueryExtension(connection_.display);
}

TX11Presenter::~TX11Presenter() {
  ReleaseSegment();
}

void TX11Presenter::Put(Window window, TBitmap& bitmap, const TRect& area) {
  const TRect r = IntersectRect(area, Rect(0, 0, bitmap.Width(), bitmap.Height()));
  if (r.IsEmpty()) return;
  if (sharedMemory_ && PutShared(window, bitmap, r)) return;
  PutPlain(window, bitmap, r);
}

bool TX11Presenter::EnsureSegment(int width, int height) {
  if (segment_ && segment_->Image->width >= width && segment_->Image->height >= height) return true;
  const int newWidth = std::max(width, segment_ ? segment_->Image->width : 0);
  const int newHeight = std::max(height, segment_ ? segment_->Image->height : 0);
  ReleaseSegment();
  Display* display = connection_.display;
  auto segment = std::make_unique<TSegment>();
  segment->Image =
      XShmCreateImage(display, connection_.visual, 24, ZPixmap, nullptr, &segment->Info,
                      static_cast<unsigned>(newWidth), static_cast<unsigned>(newHeight));
  if (!segment->Image) return false;
  const size_t size = static_cast<size_t>(segment->Image->bytes_per_line) *
                      static_cast<size_t>(segment->Image->height);
  segment->Info.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
  if (segment->Info.shmid < 0) {
    XDestroyImage(segment->Image);
    return false;
  }
  segment->Info.shmaddr = segment->Image->data =
      static_cast<char*>(shmat(segment->Info.shmid, nullptr, 0));
  segment->Info.readOnly = False;
  bool attached = segment->Info.shmaddr != reinterpret_cast<char*>(-1);
  if (attached) {
    // A server on another machine refuses the segment; that shows only as an error.
    XSync(display, False);
    attachFailed = false;
    const XErrorHandler previous = XSetErrorHandler(NoteAttachError);
    XShmAttach(display, &segment->Info);
    XSync(display, False);
    XSetErrorHandler(previous);
    attached = !attachFailed;
  }
  // Marked for removal now: it goes when both sides let go of it.
  shmctl(segment->Info.shmid, IPC_RMID, nullptr);
  if (!attached) {
    if (segment->Info.shmaddr != reinterpret_cast<char*>(-1)) shmdt(segment->Info.shmaddr);
    segment->Image->data = nullptr;
    XDestroyImage(segment->Image);
    return false;
  }
  segment_ = segment.release();
  return true;
}

void TX11Presenter::ReleaseSegment() {
  if (!segment_) return;
  XShmDetach(connection_.display, &segment_->Info);
  XSync(connection_.display, False);
  shmdt(segment_->Info.shmaddr);
  segment_->Image->data = nullptr;
  XDestroyImage(segment_->Image);
  delete segment_;
  segment_ = nullptr;
}

bool TX11Presenter::PutShared(Window window, const TBitmap& bitmap, const TRect& r) {
  if (!EnsureSegment(r.Width(), r.Height())) {
    sharedMemory_ = false;
    return false;
  }
  XImage& image = *segment_->Image;
  for (int y = 0; y < r.Height(); ++y)
    std::memcpy(image.data + static_cast<ptrdiff_t>(y) * image.bytes_per_line,
                bitmap.ScanLine(r.Top + y) + r.Left, static_cast<size_t>(r.Width()) * 4);
  GC gc = DefaultGC(connection_.display, connection_.screen);
  XShmPutImage(connection_.display, window, gc, &image, 0, 0, r.Left, r.Top,
               static_cast<unsigned>(r.Width()), static_cast<unsigned>(r.Height()), False);
  // The segment is written again by the next put: the server must be done with it.
  XSync(connection_.display, False);
  return true;
}

void TX11Presenter::PutPlain(Window window, TBitmap& bitmap, const TRect& r) {
  // The backing's pixels (blue, green, red, alpha bytes) are the visual's 32-bit layout, so
  // the image borrows them; the alpha byte falls outside the colour masks.
  XImage* image =
      XCreateImage(connection_.display, connection_.visual, 24, ZPixmap, 0,
                   reinterpret_cast<char*>(bitmap.Bits()), static_cast<unsigned>(bitmap.Width()),
                   static_cast<unsigned>(bitmap.Height()), 32, bitmap.Width() * 4);
  if (!image) throw EOutOfResources(u"Cannot describe a window's picture to the X server");
  image->byte_order = LSBFirst;
  GC gc = DefaultGC(connection_.display, connection_.screen);
  XPutImage(connection_.display, window, gc, image, r.Left, r.Top, r.Left, r.Top,
            static_cast<unsigned>(r.Width()), static_cast<unsigned>(r.Height()));
  image->data = nullptr;  // the bitmap keeps its pixels
  XDestroyImage(image);
}

}  // namespace vcl
