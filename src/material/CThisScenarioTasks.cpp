// Task selection: the section of the current level or category, the draw of
// the next noun without repetition, and the progression check that moves the
// level or category when a section has been gone through.
#include <algorithm>
#include <string>

#include "engine/IPanelWriteBack.h"
#include "log/Log.h"
#include "material/CThisScenario.h"
#include "material/NounTask.h"
#include "platform/Clock.h"
#include "platform/Cp1250.h"
#include "platform/RandomGenerator.h"
#include "toolkit/Application.h"

namespace {

// The generator gives 0 to 32767; a larger section needs two values to reach
// every position.
constexpr int64_t RandRange = platform::RandomGenerator::RandMax + 1;

int DrawPosition(platform::RandomGenerator& random, int count)
{
    if (count <= RandRange) return random.Rand() % count;
    const int64_t wide = static_cast<int64_t>(random.Rand()) * RandRange + random.Rand();
    return static_cast<int>(wide % count);
}

}  // namespace

bool CBaseScenario::Progress(int32_t count, CBaseProperties& settings, ProgressTarget target)
{
    const auto n = static_cast<int32_t>(taskResults.size());
    const int32_t c = CountAnswers().correct;
    CloseBlock();

    const double x = static_cast<double>(c) * 100.0 / (n != 0 ? n : 100);
    progressionLetter = 'C';
    if (x > settings.PoziomWyzszy - 1) {
        progressionLetter = 'N';
        return target == ProgressTarget::Poziom ? settings.NextLevel(count) : settings.NextSet(count);
    }
    if (x < settings.PoziomNizszy) {
        progressionLetter = 'P';
        return target == ProgressTarget::Poziom ? settings.PrevLevel() : settings.PrevSet();
    }
    return true;
}

int CThisScenario::SectionForLevel() const
{
    const int h = HighestLevel;
    if (settings.Zestawy) return h - 16 + settings.Kategoria;
    const int level = settings.Poziom;
    if (level < h - 24) return level;
    if (level < h - 8) return level + 17;
    return level - 16;
}

bool CThisScenario::NextTask()
{
    const auto nounCount = [this](int s) {
        return s >= 0 && static_cast<size_t>(s) < sections.size() ? sections[static_cast<size_t>(s)].NounCount() : 0;
    };
    // An empty or missing section ends the training as the edge of the
    // levels does, with one log line naming it (1-based, as the sections
    // follow each other in the definition file).
    const auto noMaterial = [this](int s) {
        Log(app).Write(platform::Utf8ToCp1250("Brak rzeczowników w sekcji " + std::to_string(s + 1) +
                                              " materiału, koniec treningu."));
        return false;
    };

    int s = SectionForLevel();
    currentTask.Reset(clock.Now());
    if (nounCount(s) == 0) return noMaterial(s);

    // The draw flags cover the whole section, however large it is.
    const auto flagsFor = [this](int count) {
        if (usedFlags.size() < static_cast<size_t>(count)) usedFlags.resize(static_cast<size_t>(count), 0);
    };
    flagsFor(nounCount(s));
    const auto end = usedFlags.begin() + nounCount(s);
    const bool exhausted = std::all_of(usedFlags.begin(), end, [](uint8_t f) { return f != 0; });
    if (exhausted) {
        currentNounIndex = 0;
        const int32_t poziom = settings.Poziom;
        const int32_t kategoria = settings.Kategoria;
        bool moved = false;
        if (settings.Zestawy) {
            settings.Zestaw = settings.Kategoria;
            moved = Progress(CategoryCount, settings, ProgressTarget::Zestaw);
            settings.Kategoria = settings.Zestaw;
        } else {
            moved = Progress(HighestLevel, settings, ProgressTarget::Poziom);
        }
        if (!moved) return false;
        std::fill(usedFlags.begin(), usedFlags.end(), 0);
        s = SectionForLevel();
        if (nounCount(s) == 0) {
            // Stay where the training was, as at an edge.
            settings.Poziom = poziom;
            settings.Kategoria = kategoria;
            return noMaterial(s);
        }
        flagsFor(nounCount(s));
    }

    const int count = nounCount(s);
    int p = 0;
    do {
        p = DrawPosition(app.Random(), count);
    } while (usedFlags[static_cast<size_t>(p)] != 0);
    currentNounIndex = p;
    usedFlags[static_cast<size_t>(p)] = 1;

    if (panelWriteBack != nullptr) {
        if (settings.Zestawy) {
            panelWriteBack->ShowCategory(settings.Kategoria);
        } else {
            panelWriteBack->ShowLevel(settings.Poziom + 1);
        }
        panelWriteBack->ShowPace(settings.Szybkosc - 1);
        panelWriteBack->UpdateAssociationOptions();
        settings.Skojarzenie = panelWriteBack->AssociationChecked();
        settings.PrezDzwiek = panelWriteBack->SpokenAssociationChecked();
    }

    const CRzeczownik noun = sections[static_cast<size_t>(s)].GetNoun(p);
    SetTaskFromNoun(currentTask, noun, 0, noun.pictureName, app.Random(), clock.Now());
    return true;
}
