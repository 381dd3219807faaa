/*
 * Sends rectangles of a bitmap to an X window, preferring a MIT-SHM segment that is grown to the
 * largest area asked for and then reused, else a short-lived XImage for each put. Put clips the
 * area and picks the route. PutShared converts rows into the segment and waits for the server,
 * because the next put overwrites it. PutPlain either lends the bitmap's own pixels to the image
 * or converts the area into a reused buffer. Once a segment cannot be made, sharedMemory_ is
 * cleared and every later put goes the plain way.
 */
#include "platform/backend/x11/x11_presenter.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include <X11/extensions/XShm.h>

namespace vcl {
namespace {

// Set by NoteAttachError while EnsureSegment has it installed as the error handler, and read right
// after the sync that follows XShmAttach.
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

// Targets the connection's own visual, depth, pixel format and GC.
TX11Presenter::TX11Presenter(TX11Connection& connection, bool allowSharedMemory)
    : TX11Presenter(connection,
                    {connection.visual, connection.depth, connection.format, connection.gc},
                    allowSharedMemory) {}

TX11Presenter::TX11Presenter(TX11Connection& connection, const TX11Target& target,
                             bool allowSharedMemory)
    : connection_(connection), target_(target), path_(PixelPathOf(target.format)) {
  // Shared memory is tried only when the caller allows it and the server has the MIT-SHM
  // extension; a later failed attach can still turn it off.
  sharedMemory_ = allowSharedMemory && XShmQueryExtension(connection_.display);
}

TX11Presenter::~TX11Presenter() {
  ReleaseSegment();
}

void TX11Presenter::Put(Window window, TBitmap& bitmap, const TRect& area) {
  const TRect r = IntersectRect(area, Rect(0, 0, bitmap.Width(), bitmap.Height()));
  // An area wholly outside the bitmap, or a lost connection, sends nothing.
  if (r.IsEmpty() || connection_.Lost()) return;
  if (sharedMemory_ && PutShared(window, bitmap, r)) return;
  PutPlain(window, bitmap, r);
}

bool TX11Presenter::EnsureSegment(int width, int height) {
  if (segment_ && segment_->Image->width >= width && segment_->Image->height >= height) return true;
  // The segment only grows, since each side keeps the larger of the request and the current image:
  // an 800×100 segment asked for 200×600 becomes 800×600, so alternating shapes do not remake it
  // each time.
  const int newWidth = std::max(width, segment_ ? segment_->Image->width : 0);
  const int newHeight = std::max(height, segment_ ? segment_->Image->height : 0);
  ReleaseSegment();
  Display* display = connection_.display;
  auto segment = std::make_unique<TSegment>();
  segment->Image = XShmCreateImage(
      display, target_.visual, static_cast<unsigned>(target_.depth), ZPixmap, nullptr,
      &segment->Info, static_cast<unsigned>(newWidth), static_cast<unsigned>(newHeight));
  if (!segment->Image) return false;
  // Sized from the row stride Xlib chose for the image, not from width times bytes per pixel.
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
    // The sync above keeps errors of earlier requests from counting as a failed attach; the sync
    // below makes the server answer the attach while NoteAttachError is still the handler.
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
    // XDestroyImage frees an image's data, so the pointer into the shared segment is cleared
    // first; ReleaseSegment does the same.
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
  // Waits for the server to detach before our side detaches, so the server never reads a segment
  // we have already let go.
  XSync(connection_.display, False);
  shmdt(segment_->Info.shmaddr);
  segment_->Image->data = nullptr;
  XDestroyImage(segment_->Image);
  delete segment_;
  segment_ = nullptr;
}

bool TX11Presenter::PutShared(Window window, const TBitmap& bitmap, const TRect& r) {
  if (!EnsureSegment(r.Width(), r.Height())) {
    // Not retried: from now on Put goes straight to PutPlain.
    sharedMemory_ = false;
    return false;
  }
  XImage& image = *segment_->Image;
  TX11PixelFormat format = target_.format;
  // The segment image carries the server's byte order, which decides how ConvertPixels lays out
  // multi-byte pixels, so the path is chosen for that order rather than taken from path_.
  format.MostSignificantByteFirst = image.byte_order == MSBFirst;
  const TX11PixelPath path = PixelPathOf(format);
  for (int y = 0; y < r.Height(); ++y)
    ConvertPixels(
        format, path, bitmap.ScanLine(r.Top + y) + r.Left, r.Width(),
        reinterpret_cast<uint8_t*>(image.data) + static_cast<ptrdiff_t>(y) * image.bytes_per_line);
  // The area sits at the image's top-left, hence source 0, 0; the final False asks for no
  // completion event, and the XSync below waits instead.
  XShmPutImage(connection_.display, window, target_.gc, &image, 0, 0, r.Left, r.Top,
               static_cast<unsigned>(r.Width()), static_cast<unsigned>(r.Height()), False);
  // The segment is written again by the next put: the server must be done with it.
  XSync(connection_.display, False);
  return true;
}

void TX11Presenter::PutPlain(Window window, TBitmap& bitmap, const TRect& r) {
  Display* display = connection_.display;
  const unsigned depth = static_cast<unsigned>(target_.depth);
  XImage* image = nullptr;
  int sourceX = r.Left;
  int sourceY = r.Top;
  if (path_ == TX11PixelPath::Copy) {
    // The backing's pixels (blue, green, red, alpha bytes) are the visual's 32-bit layout, so
    // the image borrows them; the alpha byte falls outside the colour masks or is the visual's.
    image =
        XCreateImage(display, target_.visual, depth, ZPixmap, 0,
                     reinterpret_cast<char*>(bitmap.Bits()), static_cast<unsigned>(bitmap.Width()),
                     static_cast<unsigned>(bitmap.Height()), 32, bitmap.Width() * 4);
  } else {
    // Other layouts are converted, the area only, into a buffer kept for the next put.
    const int bytes = target_.format.BitsPerPixel / 8;
    // Rows are padded to a multiple of four bytes to match the bitmap_pad of 32 given to
    // XCreateImage: 3 pixels of 24 bits take 9 bytes and get a stride of 12.
    const int stride = (r.Width() * bytes + 3) & ~3;
    converted_.resize(static_cast<size_t>(stride) * static_cast<size_t>(r.Height()));
    for (int y = 0; y < r.Height(); ++y)
      ConvertPixels(target_.format, path_, bitmap.ScanLine(r.Top + y) + r.Left, r.Width(),
                    converted_.data() + static_cast<ptrdiff_t>(y) * stride);
    image = XCreateImage(
        display, target_.visual, depth, ZPixmap, 0, reinterpret_cast<char*>(converted_.data()),
        static_cast<unsigned>(r.Width()), static_cast<unsigned>(r.Height()), 32, stride);
    // The buffer holds only the area, so it is read from its own origin; the whole-bitmap image of
    // the Copy path is read from r.Left, r.Top.
    sourceX = 0;
    sourceY = 0;
  }
  if (!image) throw EOutOfResources(u"Cannot describe a window's picture to the X server");
  // XCreateImage takes the display's image byte order; this replaces it with the order the
  // target's format names.
  image->byte_order = target_.format.MostSignificantByteFirst ? MSBFirst : LSBFirst;
  XPutImage(display, window, target_.gc, image, sourceX, sourceY, r.Left, r.Top,
            static_cast<unsigned>(r.Width()), static_cast<unsigned>(r.Height()));
  image->data = nullptr;  // the pixels belong to the bitmap or the buffer
  XDestroyImage(image);
}

}  // namespace vcl
