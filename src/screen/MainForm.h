// The exercise form: the full-screen, borderless form on which a training
// runs. It owns the scenario with its archive and material and the host's
// results callback. Creation opens the archive and loads the material; a
// form whose material failed closes itself as soon as it is shown.
#pragma once

#include "material/CThisScenario.h"
#include "tarnilo/module.h"
#include "toolkit/Form.h"

class TBrevantoMainForm : public tk::Form {
public:
    /// Builds the form and its scenario in the owner's application.
    explicit TBrevantoMainForm(tk::Component& owner);
    ~TBrevantoMainForm() override;

    /// The archive did not open, or the material did not load.
    bool ArchiveFailed() const { return scenario.ArchiveStatus() != 0; }
    bool LoadFailed() const { return loadFailed; }

    CThisScenario scenario;
    /// The host's callback for the results, or null.
    ResultsCallback resultsCallback = nullptr;

private:
    void FormShow();

    bool shown = false;
    bool loadFailed = false;
};
