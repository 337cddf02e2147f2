// Writing the soak script. A line that cannot be carried out stops the host,
// so the script only asks what is possible at that point: settings are put
// back to a known state before each training, in an order in which every
// control is enabled; inside a "guided" training, answers and clicks follow
// an `until-state 0` that is sure to be reached (a few tasks, fewer than any
// section holds, well inside the training time); a "free" training uses only
// lines that are harmless wherever they land (keys, typing, waits), so it may
// end at any moment by its time, its material or an Esc.
#include "SoakScript.h"

#include <array>
#include <random>
#include <sstream>

namespace soak {

namespace {

class Writer {
public:
    explicit Writer(uint32_t seed) : rng_(seed) {}

    int Between(int low, int high) { return low + static_cast<int>(rng_() % static_cast<uint32_t>(high - low + 1)); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    template <class T, size_t N>
    const T& Pick(const std::array<T, N>& items)
    {
        return items[static_cast<size_t>(Between(0, static_cast<int>(N) - 1))];
    }

    void Line(const std::string& text) { out_ << text << '\n'; }
    void Set(const std::string& name, int value) { Line("set " + name + " " + std::to_string(value)); }
    std::string Text() const { return out_.str(); }

private:
    std::mt19937 rng_;
    std::ostringstream out_;
};

/// Back to level mode at level 1 with every hint off: from there each
/// control the settings below touch is enabled.
void ResetSettings(Writer& w)
{
    w.Set("CkZestawy", 0);
    w.Set("UDPoziom", 1);
    w.Set("CkSkojarzenie", 0);
    w.Set("CkLitera", 0);
    w.Set("CkPierwszaSylaba", 0);
    w.Set("CkLiteryNaEkranie", 0);
    w.Set("CkBrakujaceSamogloski", 0);
    w.Set("CkRozsypankaLiterowa", 0);
    w.Set("CkBrakujaceLitery", 1);
    w.Set("EBrakujaceLitery", 50);
    w.Set("CkBrakujaceLitery", 0);
    w.Set("CkKlawiatura", 1);
}

/// The settings of training `t`; true when the mouse is on (the control
/// bar then shows its buttons).
bool Settings(Writer& w, int t, bool guided)
{
    // The modes and hints in turn; the rest at random.
    w.Set((t / 3) % 2 == 0 ? "RBDetekcja" : "RBAnaliza", 1);
    switch ((t / 2) % 3) {
    case 1: w.Set("CkLitera", 1); break;
    case 2: w.Set("CkPierwszaSylaba", 1); break;
    default: break;
    }
    switch ((t / 6) % 3) {
    case 1: w.Set("CkSkojarzenie", 1); break;
    case 2:
        w.Set("CkSkojarzenie", 1);
        w.Set("CkPrezentacjaSluchowaSkojarzenia", 1);
        w.Line("set CBLiczbaPowtorzen " + std::to_string(w.Between(0, 4)));
        break;
    default: break;
    }
    if (t % 5 >= 3) {
        // 100 would disable the first-letter hint; the reset relies on it.
        w.Set("CkBrakujaceLitery", 1);
        w.Set("EBrakujaceLitery", w.Between(2, 19) * 5);
    }
    switch (t % 4) {
    case 1: w.Set("CkLiteryNaEkranie", 1); break;
    case 2: w.Set("CkBrakujaceSamogloski", 1); break;
    case 3: w.Set("CkRozsypankaLiterowa", 1); break;
    default: break;
    }
    w.Set("CkCofanie", (t / 4) % 2);

    const bool reaction = w.Chance(50);
    w.Set("CkCzasReakcji", reaction ? 1 : 0);
    if (reaction) w.Set("ECzasReakcji", w.Between(1, 5));
    w.Set("ECzasTreningu", guided ? w.Between(15, 60) : w.Between(5, 60));
    w.Set("ELiczbaPoprawek", w.Between(0, 3));
    w.Line("set CBSzybkosc " + std::to_string(w.Between(0, 2)));
    w.Line("set CBInfoPanel " + std::to_string(w.Between(0, 2)));
    w.Set("CkInformacjaWzrokowa", w.Between(0, 1));
    w.Set("CkInformacjaSluchowa", w.Between(0, 1));
    w.Set("CkInformacjaZmianyPoziomu", w.Between(0, 1));
    w.Set("CkPanel", w.Between(0, 1));
    w.Set("CkEkran", w.Between(0, 1));
    const bool mouse = w.Chance(80);
    w.Set("CkMysz", mouse ? 1 : 0);
    if (w.Chance(30)) w.Set("EPoziomWyzszy", w.Between(15, 100));
    if (w.Chance(30)) w.Set("EPoziomNizszy", w.Between(0, 85));

    // The material last: a level of 20 and more fixes the association box.
    switch (t % 3) {
    case 0: w.Set("UDPoziom", w.Between(1, 43)); break;
    case 1: w.Set("EPoziom", w.Between(1, 45)); break;  // 44 and 45 are refused
    default:
        w.Set("CkZestawy", 1);
        w.Set("CBKategoria", (t / 3) % 27);
        break;
    }
    return mouse;
}

const std::array<const char*, 9> kNoiseKeys{"LEFT", "RIGHT", "BACK", "DELETE", "UP", "DOWN", "TAB", "SPACE", "INSERT"};
const std::array<const char*, 9> kAltLetters{"A", "C", "E", "O", "N", "S", "Z", "X", "L"};

std::string RandomLetters(Writer& w, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('a' + w.Between(0, 25));
    return s;
}

/// A few tasks answered with the keyboard and the mouse, with pauses.
void GuidedTraining(Writer& w, bool mouse, bool letterPanel)
{
    // Each round ends at most one task, and every section holds more tasks
    // than rounds: no progression check can end the training under way.
    const int rounds = w.Between(2, 6);
    for (int r = 0; r < rounds; ++r) {
        w.Line("until-state 0 180");
        if (w.Chance(25)) {
            w.Line("key PAUSE");
            w.Line("wait " + std::to_string(w.Between(1, 120)));
            w.Line("key PAUSE");
        } else if (!letterPanel && w.Chance(15)) {
            // The pace dialog, answered at once. An active letter panel
            // would take the key, and the Enter would end the answer.
            w.Line("key MULTIPLY");
            w.Line("key ENTER");
        }
        if (w.Chance(30)) w.Line(w.Chance(50) ? "click CellLabel0" : "click CellLabel0 right");
        const int kind = w.Between(0, 9);
        if (kind < 5) {
            w.Line("answer correct");
        } else if (kind < 8) {
            w.Line("answer wrong");
        } else {
            w.Line("type " + RandomLetters(w, w.Between(1, 6)));
        }
        if (mouse && w.Chance(30)) {
            w.Line("click PGotowe");
        } else {
            for (int k = w.Between(0, 2); k > 0; --k) w.Line(std::string("key ") + w.Pick(kNoiseKeys));
            w.Line("key ENTER");
        }
        w.Line("wait " + std::to_string(w.Between(0, 8)));
    }
    // The next task on the screen: the last one is recorded.
    w.Line("until-state 0 180");
}

/// Anything a patient might press, in any state, over minutes to hours.
void FreeTraining(Writer& w)
{
    const int actions = w.Between(10, 60);
    for (int a = 0; a < actions; ++a) {
        const int kind = w.Between(0, 99);
        if (kind < 30) {
            w.Line("type " + RandomLetters(w, w.Between(1, 8)));
        } else if (kind < 45) {
            w.Line(std::string("key ") + w.Pick(kNoiseKeys));
        } else if (kind < 50) {
            w.Line(std::string("key ") + w.Pick(kAltLetters) + " alt");
        } else if (kind < 55) {
            w.Line("key ENTER");
        } else if (kind < 60) {
            w.Line("key PAUSE");
        } else if (kind < 62) {
            w.Line("key ADD");
        } else if (kind < 64) {
            w.Line("key MULTIPLY");
            w.Line("key ENTER");
        } else if (kind < 66) {
            w.Line("keydown S");
            w.Line("wait 0.5");
            w.Line("keyup S");
        } else if (kind < 67) {
            w.Line("key ESC");
        } else if (kind < 80) {
            w.Line("wait " + std::to_string(w.Between(0, 40)) + "." + std::to_string(w.Between(0, 9)));
        } else if (kind < 83) {
            w.Line("wait " + std::to_string(w.Between(600, 5400)));  // up to an hour and a half
        } else if (kind < 95) {
            static const std::array<int, 8> states{0, 1, 2, 4, 5, 6, 7, 9};
            w.Line("until-state " + std::to_string(w.Pick(states)) + " " + std::to_string(w.Between(5, 120)));
        } else {
            w.Line("dump");
        }
    }
}

}  // namespace

SoakPlan GenerateSoakScript(uint32_t seed, int trainings)
{
    Writer w(seed);
    SoakPlan plan;
    w.Line("# soak: seed " + std::to_string(seed) + ", " + std::to_string(trainings) + " trainings");
    w.Line("info");
    w.Line("init");
    for (int t = 0; t < trainings; ++t) {
        const bool guided = t % 2 == 0;
        w.Line("# training " + std::to_string(t + 1) + (guided ? " (guided)" : " (free)"));
        ResetSettings(w);
        const bool mouse = Settings(w, t, guided);
        const std::pair<int, int> values{t + 1, w.Between(-1000, 1000)};
        plan.hostValues.push_back(values);
        w.Line("show " + std::to_string(values.first) + " " + std::to_string(values.second));
        if (guided) {
            // Clicks on the first task, which is sure to be on the screen.
            w.Line("until-state 0 60");
            if (w.Chance(50)) w.Line("click BrevantoMainForm");
            GuidedTraining(w, mouse, t % 4 != 0);
        } else {
            FreeTraining(w);
        }
        // Esc ends the training in every state; a second one closes at once.
        // After a training that ended by itself both go to the host's window.
        w.Line("key ESC");
        w.Line("key ESC");
        w.Line("wait " + std::to_string(w.Between(1, 300)));
    }
    w.Line("dump");
    w.Line("finalize");
    plan.script = w.Text();
    return plan;
}

}  // namespace soak
