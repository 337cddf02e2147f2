// The settings form: the module's settings panel with its one container,
// Panel_Brevanto, which the host embeds (or shows the whole form as a dialog).
#pragma once

#include "settings/CThisPanelCont.h"

class TBrevantoPanelForm : public CThisPanelCont {
public:
    /// Builds every settings control into Panel_Brevanto.
    explicit TBrevantoPanelForm(tk::Component& owner);
    ~TBrevantoPanelForm() override;

    /// The container of all groups; never null.
    tk::Panel* Panel_Brevanto = nullptr;

private:
    /// On showing: the text of CBLiczbaPowtorzen chooses its item, and the
    /// list becomes pick-only.
    void FormShow();
};
