// The exercise form: creation with its scenario, and the showing that closes
// a form whose material failed.
#include "screen/MainForm.h"

#include "toolkit/Application.h"

TBrevantoMainForm::TBrevantoMainForm(tk::Component& owner) : tk::Form(owner), scenario(owner.App())
{
    SetName("BrevantoMainForm");
    SetBorderStyle(tk::BorderStyle::None);
    SetWindowState(tk::WindowState::Maximized);
    SetColor(tk::RGB(125, 210, 164));
    OnShow = [this](tk::Form&) { FormShow(); };
    loadFailed = !scenario.LoadMaterial();
}

TBrevantoMainForm::~TBrevantoMainForm() = default;

void TBrevantoMainForm::FormShow()
{
    shown = true;
    if (loadFailed) {
        Close();
        return;
    }
}
