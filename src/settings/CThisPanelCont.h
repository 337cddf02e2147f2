// This module's settings panel: the common groups plus the hints, aids,
// exercise material and task-option groups, with the rules that keep the hint
// and aid options consistent with each other, the level and the category.
#pragma once

#include <string>

#include "engine/IPanelWriteBack.h"
#include "settings/CBasePanelCont.h"

/// The engine writes the level, category and pace a training has reached back
/// through IPanelWriteBack, so the panel always shows where the patient stands.
class CThisPanelCont : public CBasePanelCont, public IPanelWriteBack {
public:
    explicit CThisPanelCont(tk::Component& owner);
    ~CThisPanelCont() override;

    /// Ticks, locks or frees the association options for the current level
    /// (level mode) or category (sets mode); ticks CkMysz in every case.
    void UpdateAssociationOptions() override;

    // The engine's write-back. None of these runs a rule by itself: the
    // engine runs UpdateAssociationOptions after them.
    void ShowCategory(int32_t kategoria) override;
    void ShowLevel(int32_t levelNumber) override;
    void ShowPace(int32_t paceIndex) override;
    bool AssociationChecked() const override;
    bool SpokenAssociationChecked() const override;

    /// Builds the whole panel into `container` in the fixed order (common
    /// groups, module groups, rules, names, dialog buttons on `form`).
    /// `keepColour` leaves the container's designed colour alone.
    void BuildPanel(tk::Control& container, tk::Component& owner, tk::TColor groupColour, tk::Form& form,
                    bool keepColour = false);

    Group hintsGroup, aidsGroup, materialGroup, taskOptionsGroup;

    tk::CheckBox* CkLitera = nullptr;
    tk::CheckBox* CkPierwszaSylaba = nullptr;
    tk::CheckBox* CkSkojarzenie = nullptr;
    tk::CheckBox* CkPrezentacjaSluchowaSkojarzenia = nullptr;
    tk::Label* LSkojarzenia = nullptr;
    tk::ComboBox* CBLiczbaPowtorzen = nullptr;

    tk::CheckBox* CkBrakujaceLitery = nullptr;
    tk::UpDown* UDBrakujaceLitery = nullptr;
    tk::Edit* EBrakujaceLitery = nullptr;
    tk::Label* LProcentBrakujacych = nullptr;
    tk::CheckBox* CkLiteryNaEkranie = nullptr;
    tk::CheckBox* CkBrakujaceSamogloski = nullptr;
    tk::CheckBox* CkRozsypankaLiterowa = nullptr;

    tk::CheckBox* CkZestawy = nullptr;
    tk::ComboBox* CBKategoria = nullptr;

    tk::CheckBox* CkCofanie = nullptr;

private:
    void BuildAids(tk::Control& container, tk::Component& owner, tk::TColor groupColour);
    void BuildHints(tk::Control& container, tk::Component& owner, tk::TColor groupColour);
    void BuildMaterial(tk::Control& container, tk::Component& owner, tk::TColor groupColour);
    void BuildTaskOptions(tk::Control& container, tk::Component& owner, tk::TColor groupColour);

    void AssociationRule();
    void SetsModeRule();
    void LevelModeRule();
    /// EBrakujaceLitery's value is 100 (a text that is no number is not).
    bool AllLettersMissing() const;

    std::string savedMissingText;
};
