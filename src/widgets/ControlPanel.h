// The control bar along the bottom of the exercise screen: the answer
// buttons, the speaker picture, the clock, the information panel and the
// large feedback notices. It owns its own copy of the resource archive.
#pragma once

#include <array>
#include <string>

#include "material/ResDatFile.h"
#include "toolkit/Control.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

class CClock;
class ControlButton;
namespace tk {
class Image;
}

class ControlPanel : public tk::Panel {
public:
    /// Identifiers of SetButtonHandler.
    enum ButtonId { SpeakerId = 3, TakId = 5, NieId = 6, GotoweId = 7 };
    /// Kinds of ShowNotice.
    enum NoticeKind {
        NoticeGood = 0,
        NoticeWrong = 1,
        NoticeTimeOut = 2,
        NoticeCorrect = 3,
        NoticeAnswer = 4,
        NoticeNone = 5
    };
    static constexpr float MarginFactor = 0.06f;
    /// The rows of the information panel, by their numbers 1..7.
    enum class InfoRow {
        Module = 1,     ///< "Moduł:", the module's name
        WorkTime = 2,   ///< "Czas pracy:", the time worked
        TimeLeft = 3,   ///< "Czas do końca:", the training time left
        Level = 4,      ///< "Poziom trudności:", the level or category
        Correct = 5,    ///< "Odp. poprawne:", the correct answers
        Incorrect = 6,  ///< "Odp. błędne:", the incorrect answers
        LevelOnly = 7,  ///< the level alone, the one row of the level-only mode
    };

    /// Opens the archive at `archivePath`. An owner that is a control is also
    /// the parent; with another owner (the application) the creator sets it.
    ControlPanel(tk::Component& owner, const std::string& archivePath);
    ~ControlPanel() override;

    /// Frees every child (last first) and forgets every child slot.
    void RemoveChildren();
    /// 0 none, 1 level only, 2 everything; -1 counts as 1. Takes effect at
    /// the next BuildLayout.
    void SetInfoMode(int mode);
    /// Builds the icons, the three buttons and the information panel for the
    /// bar's current size.
    void BuildLayout(bool showSpeaker, bool showClock, int areaPercent, bool boldNotice, bool boldButtons);
    /// The value of information row 1..7; ignored for a row that does not exist.
    void SetInfoText(int row, const std::string& text);
    void SetInfoText(InfoRow row, const std::string& text) { SetInfoText(static_cast<int>(row), text); }
    /// Click handler of a button (TakId, NieId, GotoweId) or of the speaker.
    void SetButtonHandler(int id, tk::Control::NotifyHandler handler);
    /// Hides every child and shows one large centred word of the kind.
    void ShowNotice(int kind);
    void HideNotice();
    /// Hides the notice; shows every child (all) or every unmarked child.
    void ShowControls(bool all);
    void HideSpeaker();
    void ShowSpeaker();
    void HideClock();
    void ShowClock();
    void SetClockFraction(float fraction);
    void SetButtonVisible(bool visible, const std::string& buttonName);
    void SetButtonColor(tk::TColor color);
    void SetCaptionColors(tk::TColor color);
    void SetFrameWidths(int width);
    void SetCursors(tk::Cursor cursor);

    RESDATFILE& Archive() { return archive_; }
    int InfoMode() const { return infoMode_; }
    bool InfoShown() const { return infoShown_; }
    int AreaPercent() const { return areaPercent_; }
    CClock* Clock() const { return clock_; }
    tk::Image* Speaker() const { return speaker_; }
    tk::Label* Notice() const { return notice_; }
    tk::Panel* PanelInfo() const { return panelInfo_; }
    ControlButton* Button(int id) const;

private:
    static constexpr int RowCount = 7;

    void FitButtonFonts(const std::array<ControlButton*, 3>& buttons, int widthLimit, int heightLimit) const;
    void BuildInfoPanel();
    void SetRowCaption(int row, const std::string& caption);
    void ApplyInfoMode();
    void Mark(tk::Control* child, bool hidden);

    RESDATFILE archive_;
    bool boldNotice_ = false;
    bool boldButtons_ = false;
    int areaPercent_ = 10;
    int infoMode_ = 1;
    bool infoShown_ = true;

    ControlButton* pTak_ = nullptr;
    ControlButton* pNie_ = nullptr;
    ControlButton* pGotowe_ = nullptr;
    tk::Image* speaker_ = nullptr;
    CClock* clock_ = nullptr;
    tk::Label* notice_ = nullptr;
    tk::Panel* panelInfo_ = nullptr;
    std::array<tk::Label*, RowCount> captionLabels_{};  // rows 1..6; row 7 has none
    std::array<tk::Label*, RowCount> valueLabels_{};
};
