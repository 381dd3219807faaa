/*
 * Shows the catalog's packages with their icons. FormCreate fills ltabs with one row per package
 * plus a final totals row, then shows the first package. ltabsClick and SelectPackage fill lb with
 * one blank row per icon in the chosen package and record it in shown_package_. DrawComponentRow
 * then paints each row from that package's catalog lines and icon list. Loaded looks up the three
 * controls by name and attaches the draw handler.
 */
#include "shell/overview_page.h"

#include "catalog/d_component_data.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_bitmap_list.h"
#include "core/zkt_container.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

using vcl::String;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TfrmZKTNimbletec_Components, vcl::TForm)
VCL_PUBLISH(TfrmZKTNimbletec_Components, p) {
  p.Method(u"FormCreate", &TfrmZKTNimbletec_Components::FormCreate);
  p.Method(u"ltabsClick", &TfrmZKTNimbletec_Components::ltabsClick);
}

namespace {

// Index into the global bitmap list; nothing is drawn unless the list has more than this many
// entries.
constexpr int kNewMarkerBitmap = 7;

// The lines of package listIndex, or nullptr when the catalog has no such package.
const vcl::TStrings* PackageLines(int listIndex) {
  if (d_cdata == nullptr || d_cdata->ms == nullptr) return nullptr;
  if (listIndex < 0 || listIndex >= d_cdata->ms->Count()) return nullptr;
  return d_cdata->ms->GetArrayItem(listIndex)->Items();
}

int IconCount(int listIndex) {
  if (d_cdata == nullptr || d_cdata->mi == nullptr) return 0;
  if (listIndex < 0 || listIndex >= d_cdata->mi->Count()) return 0;
  return d_cdata->mi->GetArrayItem(listIndex)->Count();
}

}  // namespace

TfrmZKTNimbletec_Components::TfrmZKTNimbletec_Components(vcl::TComponent* owner)
    : vcl::TForm(owner) {}

void TfrmZKTNimbletec_Components::Loaded() {
  vcl::TForm::Loaded();
  // lb is used right away, so the form must hold a list box named lb.
  ltabs = dynamic_cast<zkt::TZKTListBox*>(FindComponent(u"ltabs"));
  lb = dynamic_cast<zkt::TZKTListBox*>(FindComponent(u"lb"));
  ctab = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"ctab"));
  lb->OnDrawItem = [this](vcl::TWinControl* control, int index, const TRect& rect,
                          vcl::TOwnerDrawState state) {
    DrawComponentRow(control, index, rect, state);
  };
}

// Each package row reads "description;count", and the last row holds the totals. Example: two
// packages with 5 and 3 icons add "(2 Tabs);(8)".
void TfrmZKTNimbletec_Components::FormCreate(vcl::TObject*) {
  if (d_cdata == nullptr || d_cdata->ms == nullptr) return;
  const int packages = d_cdata->ms->Count();
  int total = 0;
  for (int i = 0; i < packages; ++i) {
    const int count = IconCount(i);
    total += count;
    ltabs->Items()->Add(d_cdata->ms->GetArrayItem(i)->Description() + u";" + vcl::IntToStr(count));
  }
  ltabs->Items()->Add(u"(" + vcl::IntToStr(packages) + u" Tabs);(" + vcl::IntToStr(total) + u")");
  ltabs->SetItemIndex(0);
  ltabsClick(ltabs);
}

void TfrmZKTNimbletec_Components::ltabsClick(vcl::TObject*) {
  const int row = ltabs->ItemIndex();
  // The last row is the totals row, which has no package, so it is ignored.
  if (row < 0 || row >= ltabs->Items()->Count() - 1) return;
  shown_package_ = row;
  ctab->SetCaption(d_cdata->ms->GetArrayItem(row)->Description());
  lb->Items()->BeginUpdate();
  lb->Items()->Clear();
  // The rows are left blank; DrawComponentRow reads everything it paints from the catalog by row
  // index.
  for (int i = IconCount(row); i > 0; --i) lb->Items()->Add(String());
  lb->Items()->EndUpdate();
}

void TfrmZKTNimbletec_Components::SelectPackage(int listIndex) {
  if (listIndex < 0 || listIndex >= ltabs->Items()->Count() - 1) return;
  ltabs->SetItemIndex(listIndex);
  ltabsClick(ltabs);
}

// The background follows the selection. Columns start where the widths of the first four header
// sections add up: widths 20, 40, 100, 200 from Left 0 give 0, 20, 60, 160. With fewer than four
// sections, only the background is painted.
void TfrmZKTNimbletec_Components::DrawComponentRow(vcl::TWinControl* control, int index,
                                                   const TRect& rect, vcl::TOwnerDrawState state) {
  vcl::TCanvas& canvas = *static_cast<vcl::TCustomControl*>(control)->Canvas();
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(state.Contains(vcl::odSelected) ? lb->SelectedColor()
                                                           : control->Color());
  canvas.FillRect(rect);
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Font()->Assign(control->Font());
  if (state.Contains(vcl::odSelected)) canvas.Font()->SetColor(lb->SelectedFontColor());

  vcl::THeaderSections& sections = *lb->HeaderSections();
  if (sections.Count() < 4) return;
  int column_left[4];
  int left = rect.Left;
  for (int c = 0; c < 4; ++c) {
    column_left[c] = left;
    left += sections.Items(c)->Width();
  }
  const vcl::TStrings* lines = PackageLines(shown_package_);
  // A row whose catalog lines are missing stays empty.
  const bool has_lines = lines && 3 * index + 2 < lines->Count();
  if (has_lines && lines->Strings(3 * index + 1) == u"1") {
    if (zkt::TZKTBitmapList* bitmaps = zkt::GlobalContainer().BitmapList();
        bitmaps && kNewMarkerBitmap < bitmaps->Count())
      canvas.Draw(column_left[0] + 3, rect.Top + 3,
                  *bitmaps->GetArrayItem(kNewMarkerBitmap)->Bitmap());
  }
  // The icon is drawn even when the item's text lines are missing.
  if (index < IconCount(shown_package_))
    d_cdata->mi->GetArrayItem(shown_package_)
        ->Draw(canvas, column_left[1] + 5, rect.Top + 5, index);
  if (!has_lines) return;
  canvas.Font()->SetStyle({vcl::fsUnderline});
  TRect name = vcl::Rect(column_left[2] + 4, rect.Top + 4, column_left[3] - 2, rect.Bottom - 2);
  canvas.DrawText(lines->Strings(3 * index), name, vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
  canvas.Font()->SetStyle({});
  // The description is word-wrapped in column 3, stopping 20 pixels before that column's right
  // edge.
  TRect text = vcl::Rect(column_left[3] + 4, rect.Top + 4,
                         column_left[3] + sections.Items(3)->Width() - 20, rect.Bottom - 2);
  canvas.DrawText(lines->Strings(3 * index + 2), text, vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
}
