// What the training engine needs of the settings panel: showing the level,
// category and pace that the training has reached, and the association
// options the panel's rule leaves ticked.
#pragma once

#include <cstdint>

class IPanelWriteBack {
public:
    virtual ~IPanelWriteBack() = default;

    /// Selects the category (0-based) in the category list.
    virtual void ShowCategory(int32_t kategoria) = 0;
    /// Writes the level number (1-based) into the level field and sets the
    /// level control to it.
    virtual void ShowLevel(int32_t levelNumber) = 0;
    /// Selects the pace (0-based: Szybkosc - 1) in the pace list.
    virtual void ShowPace(int32_t paceIndex) = 0;
    /// Runs the rule that ticks, locks or frees the association options for
    /// the level or category now shown.
    virtual void UpdateAssociationOptions() = 0;
    /// The association and spoken-association check boxes.
    virtual bool AssociationChecked() const = 0;
    virtual bool SpokenAssociationChecked() const = 0;
};
