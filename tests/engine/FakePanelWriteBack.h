// A settings panel stand-in for the engine's write-back: it records what the
// engine shows and answers with the association boxes the test sets.
#pragma once

#include <string>
#include <vector>

#include "engine/IPanelWriteBack.h"

class FakePanelWriteBack : public IPanelWriteBack {
public:
    void ShowCategory(int32_t kategoria) override { calls.push_back("category " + std::to_string(kategoria)); }
    void ShowLevel(int32_t levelNumber) override { calls.push_back("level " + std::to_string(levelNumber)); }
    void ShowPace(int32_t paceIndex) override { calls.push_back("pace " + std::to_string(paceIndex)); }
    void UpdateAssociationOptions() override
    {
        calls.push_back("rule");
        if (ruleTicksAssociation) association = true;
    }
    bool AssociationChecked() const override { return association; }
    bool SpokenAssociationChecked() const override { return spokenAssociation; }

    std::vector<std::string> calls;
    bool association = false;
    bool spokenAssociation = false;
    bool ruleTicksAssociation = false;
};
