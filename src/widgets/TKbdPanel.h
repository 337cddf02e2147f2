// The on-screen letter panel: a two-row keyboard of Polish letters drawn with
// one rectangle shape and one label per key inside a host panel of the
// exercise screen. Arrow keys move a highlighted cursor; a pick, a click or
// leaving the panel is reported by clicking one of three notifier controls.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "toolkit/Control.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Shape.h"

class TKbdPanel {
public:
    static constexpr int SlotCount = 32;
    /// The vowel list the screen offers with its vowels-only hint.
    static std::string VowelList();

    /// Creates the 32 keys in `host` and lays out the whole alphabet.
    TKbdPanel(tk::Panel& host, tk::Control& pressNotifier, tk::Control& activeNotifier, tk::Control& escapeNotifier);
    ~TKbdPanel();
    TKbdPanel(const TKbdPanel&) = delete;
    TKbdPanel& operator=(const TKbdPanel&) = delete;

    /// Chooses the keys shown: the whole alphabet for an empty list, else the
    /// letters of a list such as " a; k,2 " (CP1250). With `adjustHeight` the
    /// host takes the preferred height.
    void SetLetters(std::string_view letters, bool adjustHeight);
    /// Sizes, pens and font from the host's current size; redraws.
    void Relayout();
    /// Cursor back to the first slot; Relayout.
    void Reset();
    void KeyDown(int key);
    void KeyUp(int key);
    void SetPressedLook(bool on);
    /// The small letter under the cursor, or empty when the cursor slot is hidden.
    std::string CurrentLetter() const;
    /// The host height at which keys keep the proportions of a full row.
    float PreferredHeight() const;
    /// The width that k keys take from the host's left edge.
    int RunWidth(int k) const;
    /// The lowest edge a key can reach in the host: a key of the last row
    /// with the cursor's wider frame (the cursor may move onto any key).
    int KeysBottom() const;

    int Cursor() const { return cursor_; }
    bool PressedLook() const { return pressedLook_; }
    bool ListMode() const { return listMode_; }
    int KeysShown() const { return keysShown_; }
    int Rows() const { return rows_; }
    int FontSize() const { return fontSize_; }
    tk::Shape& KeyShape(int slot) const { return *slots_[static_cast<size_t>(slot)].shape; }
    tk::Label& KeyLabel(int slot) const { return *slots_[static_cast<size_t>(slot)].label; }
    float KeyX(int slot) const { return slots_[static_cast<size_t>(slot)].x; }
    int KeyRow(int slot) const { return slots_[static_cast<size_t>(slot)].row; }
    bool SlotVisible(int slot) const { return slots_[static_cast<size_t>(slot)].visible; }

private:
    struct Slot {
        tk::Shape* shape = nullptr;
        tk::Label* label = nullptr;
        int key = 0;  // index into the key table: text and column value
        float x = 0;  // in columns
        int row = 0;
        bool visible = true;
    };

    void PositionsWholeAlphabet();
    void PositionsListMode();
    /// Places every key for the current sizes, pens and font.
    void PlaceKeys();
    /// The top of a key of `row` whose frame is `grow` pixels wider than a plain key's.
    int KeyTop(int row, int grow) const;
    void Redraw();
    void MouseDownOn(tk::Control& sender, const tk::MouseEvent& event);
    int ColumnOf(int slot) const;
    /// The slot of row `row` that Down or Up lands on from the cursor, or -1.
    int FindInRow(int row) const;
    int NextVisible(int from, int step) const;
    static void Notify(tk::Control& target) { target.Click(); }

    tk::Panel& host_;
    tk::TColor hostColor_;
    tk::Control& pressNotifier_;
    tk::Control& activeNotifier_;
    tk::Control& escapeNotifier_;
    std::string letters_;
    std::array<Slot, SlotCount> slots_{};

    float rowHeight_ = 0;
    float columnWidth_ = 0;
    float columns_ = 0;
    float widestRow_ = 0;
    std::array<float, 2> rowWidths_{};
    int keyHeight_ = 0;
    int keyWidth_ = 0;
    int wideKeyWidth_ = 0;
    int fontSize_ = 24;
    int penWidth_ = 0;
    int cursorPenWidth_ = 0;
    int rows_ = 2;
    int keysShown_ = SlotCount;
    int cursor_ = 0;
    bool pressedLook_ = false;
    bool listMode_ = false;
    bool keyDownGuard_ = false;
};
