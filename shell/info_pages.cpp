/*
 * Registers the four information pages and gives the order page its behaviour. Clicking the rich
 * text box toggles its storage item between 0 and 1, and a link click opens that URL. The
 * order-form button writes the embedded order form to a folder and opens it. WriteOrderForm
 * creates the file exclusively, keeps a regular file already there, and removes a partly written
 * one.
 */
#include "shell/info_pages.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "catalog/d_global_data.h"
#include "controls/zkt_rich_scroll_box.h"
#include "controls/zkt_rich_storage.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_link.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/base/resources.h"

using vcl::String;

VCL_IMPLEMENT_CLASS(TfrmZKTNimbletec_Welcome, vcl::TForm)
VCL_PUBLISH(TfrmZKTNimbletec_Welcome, p) {}
VCL_IMPLEMENT_CLASS(TfrmZKTNimbletec_OtherSay, vcl::TForm)
VCL_PUBLISH(TfrmZKTNimbletec_OtherSay, p) {}
VCL_IMPLEMENT_CLASS(TfrmZKTNimbletec_Contact, vcl::TForm)
VCL_PUBLISH(TfrmZKTNimbletec_Contact, p) {}
VCL_IMPLEMENT_CLASS(TfrmZKTNimbletec_Order, vcl::TForm)
VCL_PUBLISH(TfrmZKTNimbletec_Order, p) {
  p.Method(u"orderinfoClick", &TfrmZKTNimbletec_Order::orderinfoClick);
  p.Method(u"orderinfoURLClick", &TfrmZKTNimbletec_Order::orderinfoURLClick);
  p.Method(u"btnOrderFormClick", &TfrmZKTNimbletec_Order::btnOrderFormClick);
}

namespace {

constexpr const char16_t* kOrderFormResource = u"ORDERFORM";
constexpr const char16_t* kOrderFormName = u"ZKT-Tools Order Form.pdf";

}  // namespace

TfrmZKTNimbletec_Welcome::TfrmZKTNimbletec_Welcome(vcl::TComponent* owner) : vcl::TForm(owner) {}
TfrmZKTNimbletec_OtherSay::TfrmZKTNimbletec_OtherSay(vcl::TComponent* owner) : vcl::TForm(owner) {}
TfrmZKTNimbletec_Contact::TfrmZKTNimbletec_Contact(vcl::TComponent* owner) : vcl::TForm(owner) {}

TfrmZKTNimbletec_Order::TfrmZKTNimbletec_Order(vcl::TComponent* owner)
    : vcl::TForm(owner), Open([](const String& path) { return zkt::ZKTOpenLink(path, true); }) {}

void TfrmZKTNimbletec_Order::Loaded() {
  vcl::TForm::Loaded();
  orderinfo = dynamic_cast<zkt::TZKTRichScrollBox*>(FindComponent(u"orderinfo"));
  status = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"status"));
}

void TfrmZKTNimbletec_Order::orderinfoClick(vcl::TObject*) {
  // Toggles the item: 0 becomes (0+1)%2 = 1, and 1 becomes (1+1)%2 = 0.
  orderinfo->SetRichStorageItem((orderinfo->RichStorageItem() + 1) % 2);
}

void TfrmZKTNimbletec_Order::orderinfoURLClick(vcl::TObject*, const String& urlText,
                                               vcl::TMouseButton) {
  zkt::ZKTOpenLink(urlText, false);
}

String TfrmZKTNimbletec_Order::OrderFormFolder() {
  return PanoshowDataFolder();
}

String WriteOrderForm(const String& folder, const String& fileName,
                      std::span<const uint8_t> bytes) {
  const std::filesystem::path file =
      std::filesystem::path(vcl::StringToUtf8(folder)) / vcl::StringToUtf8(fileName);
  const String path = vcl::Utf8ToString(file.string());
  // O_EXCL never overwrites, and O_NOFOLLOW refuses a symbolic link at the final name. The mode
  // 0644 is further narrowed by the process umask.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
  if (fd < 0) {
    // A regular file already at the path is answered as it is, without being rewritten. Anything
    // else there, or any other open failure, raises EFCreateError.
    if (errno == EEXIST && std::filesystem::is_regular_file(file)) return path;
    throw vcl::EFCreateError(u"Cannot create file " + path);
  }
  // Only one write call is made, so a short write counts as a failure.
  const bool written =
      ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  if (::close(fd) != 0 || !written) {
    // Half a form is worse than none: the next click writes it again.
    ::unlink(file.c_str());
    throw vcl::EFCreateError(u"Cannot write file " + path);
  }
  return path;
}

void TfrmZKTNimbletec_Order::btnOrderFormClick(vcl::TObject*) {
  try {
    // A vcl::Exception from loading the resource or writing the file goes to the status label
    // instead of propagating, and Open is then not called.
    const String path =
        WriteOrderForm(Folder(), kOrderFormName, vcl::LoadResource(kOrderFormResource));
    status->SetCaption(u"The order form is at " + path);
    if (Open) Open(path);
  } catch (const vcl::Exception& error) {
    status->SetCaption(u"The order form could not be saved: " + error.Message());
  }
}
