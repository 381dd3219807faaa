#pragma once
// Link and bookmark markup inside rich text documents, worked on through a rich edit.
//
// Markers are hidden text made of U+0001 and U+0002:
//   link:     U+0001 "HR" U+0002, the link text, U+0001 "/HR:" kind "=" address U+0002
//   bookmark: U+0001 "BM" U+0002, the name, U+0001 "/BM" U+0002
// The kind is "URL" (an address to open) or, for anything else, an internal link. A link's
// text is 1 to 45 characters long; longer ones are not links.

#include "controls/zkt_rich_hyper_links.h"
#include "core/zkt_custom_component.h"
#include "platform/base/geometry.h"
#include "platform/base/strings.h"

namespace zkt {

class TZKTRichEdit;

class TZKTRichHyperText : public vcl::TPersistent {
  VCL_DECLARE_CLASS(TZKTRichHyperText)

  TZKTRichHyperText() = default;

  TZKTRichEdit* Editor() const { return editor_; }
  void SetEditor(TZKTRichEdit* value) { editor_ = value; }

  // Whether pos lies in a link's text; kind is true for an internal link.
  bool GetLinkParams(int pos, bool& kind, String& address) const;
  bool GetLinkParams(bool& kind, String& address) const;
  // The selection has the link attribute or lies in a link.
  bool ValidLinkSelection() const;
  // Makes the selection a link (trailing characters below 32 left out of it).
  bool InsertLink(bool kind, const String& address);
  // Inserts text at the caret as a link and puts the caret after its closing marker.
  bool InsertLinkedText(bool kind, const String& text, const String& address);
  // A blank address deletes the link at the caret; another rewrites its closing marker.
  bool ChangeLink(bool kind, const String& address);
  // Removes the markers of the link at the caret and its text's link attribute.
  bool DeleteLink();
  // Gives every link text the link attribute and the protection, keeping the selection and
  // the modified flag.
  void MarkAllLink(bool protectLinks);

  void GetBookMarks(vcl::TStrings& list) const;
  bool InsertBookMark(const String& name);
  bool DeleteBookMark(const String& name);
  bool GoToBookMark(const String& name);
  // The pixel position of the bookmark in the editor's document laid out at the editor's width
  // (unlimited without word wrap); (-1, -1) when there is no such bookmark.
  vcl::TPoint GetBookMarkPos(const String& name) const;

  // Takes the link markup out of the label's link map: each link's text gets the colour of its
  // number x 8 (text and background), and is appended to links.
  void MarkLinksForLabel(TZKTRichHyperLinks& links);

 private:
  struct Link {
    int open;       // the opening marker
    int close;      // the closing marker's first character
    int close_end;  // one past the closing marker
    bool kind;
    String address;
  };
  // The link whose text holds pos.
  bool FindLink(int pos, Link& link) const;
  // The character position of the bookmark's name, or -1.
  int BookMarkStart(const String& name) const;

  TZKTRichEdit* editor_ = nullptr;
};

}  // namespace zkt
