#pragma once
// Image lists that hold several lists of pictures answer for a list and an image in it.

namespace vcl {
class TBitmap;
}

namespace zkt {

// A plain image list is one list: list 0.
class IZKTListImages {
 public:
  virtual ~IZKTListImages() = default;
  // Copies the picture into image; false when there is none.
  virtual bool GetListImage(int listIndex, int imageIndex, vcl::TBitmap& image) const = 0;
};

}  // namespace zkt
