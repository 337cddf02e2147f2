// The pause summary: fixed layout in "MS Sans Serif" 8, figures formatted
// with the system's regional formats.
#include "widgets/InfoPanel.h"

#include <string>

#include "platform/Formatting.h"
#include "platform/PolishText.h"
#include "toolkit/Application.h"

using platform::Pl;

namespace {

// Builds a box of fixed size once and refills it on demand. The constructor creates the captions
// and keeps pointers just to the value labels, which show the placeholder "Data" until ShowSummary
// writes the figures of a results record into them and shows the panel. AddLabel and AddGroup give
// the parts one small font and place them in pixels within their parent. Later calls of
// ShowSummary replace captions and create nothing.
constexpr int PanelWidth = 457;
constexpr int PanelHeight = 230;
constexpr int LabelHeight = 13;

tk::Font SummaryFont(bool bold)
{
    tk::Font font;
    font.name = "MS Sans Serif";
    font.size = 8;
    font.bold = bold;
    return font;
}

}  // namespace

InfoPanel::InfoPanel(tk::Component& owner) : tk::Panel(owner)
{
    SetName("summaryPanel");
    SetCaption("");
    SetParentFont(false);
    SetFont(SummaryFont(false));
    const tk::Screen& screen = App().GetScreen();
    // Centres the box and leaves 13 % of the screen height free below it. On a 1024 x 768 screen
    // the left edge is 567 / 2 = 283 and the top is 768 - 230 - 99.84, cut to 438.
    SetBounds((screen.Width() - PanelWidth) / 2,
              static_cast<int>(screen.Height() - PanelHeight - 0.13 * screen.Height()), PanelWidth, PanelHeight);

    AddLabel(*this, 8, 8, 122, "Trening - podsumowanie", true, "LabelTytul");
    AddLabel(*this, 32, 40, 23, "Zatrzymanie", false);
    stopTime_ = AddLabel(*this, 128, 40, 28, "Data", true, "LabelStopTime");
    AddLabel(*this, 32, 64, 60, "Czas treningu", false);
    workTime_ = AddLabel(*this, 128, 64, 28, "Data", true, "LabelWorkTime");
    AddLabel(*this, 232, 64, 60, "Czas do końca", false);
    timeLeft_ = AddLabel(*this, 328, 64, 28, "Data", true, "LabelTimeToGo");

    tk::GroupBox* level = AddGroup(24, 88, 185, 57, "Poziom", "GroupPoziom");
    AddLabel(*level, 8, 16, 57, "początkowy", false);
    levelStart_ = AddLabel(*level, 104, 16, 28, "Data", true, "LabelLevelStart");
    AddLabel(*level, 8, 36, 43, "aktualny", false);
    levelStop_ = AddLabel(*level, 104, 36, 28, "Data", true, "LabelLevelStop");

    tk::GroupBox* answers = AddGroup(232, 88, 205, 105, "Odpowiedzi", "GroupOdpowiedzi");
    const char* captions[3] = {"prawidłowe", "błędne", "opóźnione"};
    const int captionWidths[3] = {55, 34, 63};
    const char* countNames[3] = {"LabelCorrect", "LabelIncorrect", "LabelTimeExp"};
    const char* shareNames[3] = {"LabelCorrectShare", "LabelIncorrectShare", "LabelTimeExpShare"};
    for (int i = 0; i < 3; ++i) {
        // Tops are 16, 32 and 48. The order correct, wrong, late must match the counts array in
        // ShowSummary, or figures land beside the wrong caption.
        const int top = 16 + 16 * i;
        AddLabel(*answers, 8, top, captionWidths[i], captions[i], false);
        counts_[i] = AddLabel(*answers, 88, top, 28, "Data", true, countNames[i]);
        AddLabel(*answers, 120, top, 3, "(", false);
        shares_[i] = AddLabel(*answers, 126, top, 28, "Data", true, shareNames[i]);
        AddLabel(*answers, 170, top, 11, "%)", false);
    }
    AddLabel(*answers, 8, 80, 81, "Poprawek", false);
    corrections_ = AddLabel(*answers, 96, 80, 28, "Data", true, "LabelCorrections");

    AddLabel(*this, 30, 208, 222, "Liczba prezentacji dźwiękowych", false);
    soundPlays_ = AddLabel(*this, 260, 208, 28, "Data", true, "LabelSoundPlays");
}

InfoPanel::~InfoPanel() = default;

// Returns the label so that the caller can keep it when its text changes later; fixed captions
// drop the pointer and pass no name. The parent may be the panel or a group, but the panel makes
// the label in both cases.
tk::Label* InfoPanel::AddLabel(tk::Control& parent, int left, int top, int width, const char* text, bool bold,
                               const char* name)
{
    auto* label = Make<tk::Label>();
    label->SetParent(&parent);
    if (name != nullptr) {
        label->SetName(name);
    }
    label->SetParentColor(true);
    label->SetFont(SummaryFont(bold));
    label->SetBounds(left, top, width, LabelHeight);
    label->SetAutoSize(true);
    label->SetCaption(Pl(text));
    return label;
}

tk::GroupBox* InfoPanel::AddGroup(int left, int top, int width, int height, const char* caption, const char* name)
{
    auto* group = Make<tk::GroupBox>();
    group->SetParent(this);
    group->SetName(name);
    group->SetParentColor(true);
    group->SetFont(SummaryFont(false));
    group->SetCaption(Pl(caption));
    group->SetBounds(left, top, width, height);
    return group;
}

void InfoPanel::ShowSummary(const TRN_RESULTS& results, platform::TDateTime plannedTime)
{
    const platform::RegionalFormats& formats = App().Formats();
    stopTime_->SetCaption(platform::DateToStr(results.StartTime, formats) + " " +
                          platform::TimeToStr(results.StartTime, formats));
    workTime_->SetCaption(platform::TimeToStr(results.CzasPracy, formats));
    // A training that ran past its planned time shows the overrun with a minus sign.
    const platform::TDateTime toGo = plannedTime - results.CzasPracy;
    // The difference is negated before formatting, so TimeToStr gets a positive time: 30 minutes
    // planned and 35 worked show a minus and five minutes. Exactly zero has no sign.
    timeLeft_->SetCaption(toGo < 0 ? "-" + platform::TimeToStr(-toGo, formats) : platform::TimeToStr(toGo, formats));
    levelStart_->SetCaption(std::to_string(results.LevelStart));
    levelStop_->SetCaption(std::to_string(results.LevelStop));
    soundPlays_->SetCaption(std::to_string(results.SoundPlays));
    corrections_->SetCaption(std::to_string(results.Corrections));

    const int counts[3] = {results.Correct, results.Incorrect, results.TimeExp};
    // Adding as double keeps three large int counts from overflowing.
    double total = static_cast<double>(counts[0]) + counts[1] + counts[2];
    // With no answers yet the divisor becomes 1, so the shares read zero instead of coming from 0
    // / 0.
    if (total == 0) {
        total = 1;
    }
    for (int i = 0; i < 3; ++i) {
        counts_[i]->SetCaption(std::to_string(counts[i]));
        // Counts of 7, 2 and 1 give shares of 70, 20 and 10. Each share is rounded alone, so 1, 1
        // and 1 give 33.33 three times, which adds up to 99.99.
        shares_[i]->SetCaption(platform::FormatFloat("#,##0.00", counts[i] * 100.0 / total, formats));
    }
    Show();
}
