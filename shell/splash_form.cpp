#include "shell/splash_form.h"

#include "core/zkt_graph_fills.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"
#include "system/zkt_one_instance.h"

using namespace vcl;

VCL_IMPLEMENT_CLASS(Tfrmsplash, TForm)

Tfrmsplash::Tfrmsplash(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsNone);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);
  one_instance_ = new zkt::TZKTOneInstance(this);
  // A later copy ends at once, before it makes its data modules and main window.
  one_instance_->SetStop(zkt::oisHalt);
  one_instance_->OnSendData = [this](TObject*, TStream& stream) {
    one_instance_->WriteAppParams(stream);
  };
}

void Tfrmsplash::AfterConstruction() {
  TForm::AfterConstruction();
  one_instance_->Loaded();
}

void Tfrmsplash::Paint() {
  TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  zkt::TZKTColorList ramp;
  zkt::BuildColorRamp(RGB(16, 40, 96), RGB(92, 148, 220), 64, false, &ramp);
  const zkt::TZKTRampPalette palette = zkt::CreateRampPalette(ramp);
  zkt::FillGradient(canvas, client, zkt::gstVertical, 0, 0, &palette, &ramp);

  canvas.Brush()->SetStyle(bsClear);
  canvas.Font()->SetName(u"Segoe UI");
  canvas.Font()->SetColor(clWhite);
  canvas.Font()->SetSize(26);
  canvas.Font()->SetStyle({fsBold});
  TRect title = Rect(0, 62, client.Width(), 112);
  canvas.DrawText(u"ZKT-Tools 2020", title, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  canvas.Font()->SetSize(14);
  canvas.Font()->SetStyle({});
  TRect product = Rect(0, 114, client.Width(), 144);
  canvas.DrawText(u"Panoshow", product, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  canvas.Font()->SetSize(9);
  TRect status = Rect(0, client.Height() - 34, client.Width(), client.Height() - 14);
  canvas.DrawText(u"Loading the component pack\u2026", status,
                  DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  canvas.Brush()->SetColor(RGB(200, 220, 250));
  canvas.FrameRect(client);
}

void Tfrmsplash::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TForm::MouseDown(button, shift, x, y);
  // Hides the start-up splash; as the about box it ends the modal loop.
  Close();
}
