// The on-screen letter panel: key table, choice of the visible keys from a
// letter list, key positions in columns and rows, sizes fitted to the host,
// cursor moves and the notifications to the screen.
#include "TKbdPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/Cp1250.h"
#include "platform/PolishText.h"
#include "toolkit/Canvas.h"
#include "toolkit/VirtualKeys.h"

using platform::Pl;

namespace {

// Draws a letter keyboard from a fixed pool of slots, each a shape with a label on top, and moves
// a cursor over it by keys or mouse. SetLetters assigns table keys to slots, one of the two
// Positions methods gives each slot a row and an x in column units, and Relayout turns these into
// pixels and fits one font. After that, cursor moves need just PlaceKeys, reached through Redraw.
// The outside world learns of events through the three notifier controls and can then read
// CurrentLetter. Positions must be computed before Relayout, which divides by the row and column
// counts they set.
struct KeyDef {
    std::string text;  // CP1250, capital letter
    int row;
    int column;  // row 0: its column; row 1: the row-0 key it stands under
};

// Built on the first call and shared afterwards. Slot::key is an index into this table, and the
// row-0 keys come first, so a row-0 key's index equals its column.
const std::vector<KeyDef>& KeyTable()
{
    static const std::vector<KeyDef> table = [] {
        const char* row0[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L",
                              "Ł", "M", "N", "O", "P", "R", "S", "T", "U", "W", "Y", "Z"};
        // The number is the index of the base letter above: Ń has 14, the place of N. Z can carry
        // just one key below it, so Ż takes 23 and Ź stands under Y at 22.
        const std::pair<const char*, int> row1[] = {{"Ą", 0},  {"Ć", 2},  {"Ę", 4},  {"Ń", 14},
                                                    {"Ó", 15}, {"Ś", 18}, {"Ź", 22}, {"Ż", 23}};
        std::vector<KeyDef> keys;
        int column = 0;
        for (const char* t : row0) {
            keys.push_back({Pl(t), 0, column++});
        }
        for (const auto& [t, under] : row1) {
            keys.push_back({Pl(t), 1, under});
        }
        return keys;
    }();
    return table;
}

// Extra width of a key beyond one column: half a column per byte past the first.
float ExtraWidth(const std::string& text)
{
    return (static_cast<float>(text.size()) - 1.0f) / 2.0f;
}

const tk::TColor KeyFace = tk::RGB(255, 252, 238);
const tk::TColor KeyFrame = tk::RGB(0, 85, 43);
const tk::TColor CursorFrame = tk::RGB(128, 128, 48);
const tk::TColor PressedCursorFrame = tk::RGB(255, 232, 48);

}  // namespace

std::string TKbdPanel::VowelList()
{
    return Pl(" a; ą; e; ę; i; o; u; ó; y; ");
}

// Starts with slot i holding key i, the whole alphabet. Shape and label share one mouse handler
// because the label covers part of its key and would otherwise take the click.
TKbdPanel::TKbdPanel(tk::Panel& host, tk::Control& pressNotifier, tk::Control& activeNotifier,
                     tk::Control& escapeNotifier)
    : host_(host), hostColor_(host.Color()), pressNotifier_(pressNotifier), activeNotifier_(activeNotifier),
      escapeNotifier_(escapeNotifier)
{
    const auto& keys = KeyTable();
    for (int i = 0; i < SlotCount; ++i) {
        Slot& slot = slots_[static_cast<size_t>(i)];
        slot.key = i;
        slot.shape = host_.Make<tk::Shape>();
        slot.shape->SetParent(&host_);
        slot.shape->SetName("KbdKey" + std::to_string(i));
        slot.label = host_.Make<tk::Label>();
        slot.label->SetParent(&host_);
        slot.label->SetName("KbdLabel" + std::to_string(i));
        slot.label->SetCaption(platform::LowerCaseCp1250(keys[static_cast<size_t>(i)].text));
        auto onMouse = [this](tk::Control& sender, const tk::MouseEvent& e) { MouseDownOn(sender, e); };
        slot.shape->OnMouseDown = onMouse;
        slot.label->OnMouseDown = onMouse;
    }
    PositionsWholeAlphabet();
    Relayout();
}

// Frees the shapes and labels that the host made, so they must still exist when this runs.
TKbdPanel::~TKbdPanel()
{
    for (Slot& slot : slots_) {
        slot.label->Free();
        slot.shape->Free();
    }
}

// An empty list means the whole alphabet. Otherwise each entry is a space, a letter and either ";"
// for one key or "," with a count: " a,3; b;" gives three keys a and one b. Keys come out in table
// order, whatever the order of the list, and letter case doesn't matter.
void TKbdPanel::SetLetters(std::string_view letters, bool adjustHeight)
{
    const auto& keys = KeyTable();
    letters_ = std::string(letters);
    listMode_ = !letters_.empty();
    const std::string list = platform::LowerCaseCp1250(letters_);

    int next = 0;
    for (int k = 0; k < static_cast<int>(keys.size()); ++k) {
        const std::string small = platform::LowerCaseCp1250(keys[static_cast<size_t>(k)].text);
        int count = 1;
        if (listMode_) {
            // The leading space and the closing mark are part of the search, so the first entry of
            // a list needs its space too, as in VowelList.
            if (list.find(" " + small + ";") != std::string::npos) {
                count = 1;
            } else if (const size_t at = list.find(" " + small + ","); at != std::string::npos) {
                // The count is the decimal number right after the comma, 1 without one.
                size_t pos = at + small.size() + 2;
                count = 0;
                bool digits = false;
                // Reading stops once the count passes SlotCount, so a long number can't overflow:
                // "99999" ends at 99, and the loop below cuts that to the free slots. A count of 0
                // gives no key.
                while (pos < list.size() && list[pos] >= '0' && list[pos] <= '9' && count <= SlotCount) {
                    count = count * 10 + (list[pos] - '0');
                    digits = true;
                    ++pos;
                }
                if (!digits) {
                    count = 1;
                }
            } else {
                count = 0;
            }
        }
        // The panel has 32 slots; letters asking for more than remain are cut off.
        for (int c = 0; c < count && next < SlotCount; ++c) {
            Slot& slot = slots_[static_cast<size_t>(next++)];
            slot.key = k;
            slot.visible = true;
            slot.label->SetCaption(small);
        }
    }
    keysShown_ = next;
    for (int i = next; i < SlotCount; ++i) {
        slots_[static_cast<size_t>(i)].visible = false;
    }

    // The first visible slot; with none visible the search ends on the last slot.
    cursor_ = 0;
    while (cursor_ < SlotCount - 1 && !slots_[static_cast<size_t>(cursor_)].visible) {
        ++cursor_;
    }

    if (listMode_) {
        PositionsListMode();
    } else {
        PositionsWholeAlphabet();
    }
    Relayout();
    // The preferred height is worked out from the key sizes of the Relayout just done, and the new
    // height then needs a second one.
    if (adjustHeight) {
        host_.SetHeight(static_cast<int>(PreferredHeight()));
        Relayout();
    }
}

void TKbdPanel::PositionsWholeAlphabet()
{
    const auto& keys = KeyTable();
    rowWidths_ = {};
    for (int i = 0; i < SlotCount; ++i) {
        Slot& slot = slots_[static_cast<size_t>(i)];
        const KeyDef& def = keys[static_cast<size_t>(slot.key)];
        slot.row = def.row;
        if (def.row == 0) {
            slot.x = static_cast<float>(def.column);
        } else {
            // Row-0 slots come earlier in the array, so the x of the base key is already set. This
            // relies on slot i holding key i, which both callers ensure.
            slot.x = slots_[static_cast<size_t>(def.column)].x;
            // Step right by half columns past keys of this row that it would overlap.
            bool moved = true;
            // Repeats until a full pass moves nothing, since a step right may run into a key
            // already checked. One-column keys at 14 and 15 don't collide: the first ends at 15,
            // and the test excludes its end.
            while (moved) {
                moved = false;
                for (int j = 0; j < i; ++j) {
                    const Slot& other = slots_[static_cast<size_t>(j)];
                    if (other.row != slot.row) {
                        continue;
                    }
                    const float end = other.x + 1.0f + ExtraWidth(keys[static_cast<size_t>(other.key)].text);
                    if (other.x <= slot.x && slot.x < end) {
                        slot.x += 0.5f;
                        moved = true;
                    }
                }
            }
        }
        const float right = slot.x + 1.0f + ExtraWidth(def.text);
        float& width = rowWidths_[static_cast<size_t>(slot.row)];
        width = std::max(width, right);
    }
    rows_ = 2;
    widestRow_ = std::max(rowWidths_[0], rowWidths_[1]);
    columns_ = widestRow_;
}

// Lines up the visible slots from the left on row 0; hidden ones take no width. It reads columns_
// as left by PositionsWholeAlphabet, which the constructor has run.
void TKbdPanel::PositionsListMode()
{
    const auto& keys = KeyTable();
    float width = 0;
    for (Slot& slot : slots_) {
        slot.row = 0;
        slot.x = width;
        if (slot.visible) {
            width += 1.0f + ExtraWidth(keys[static_cast<size_t>(slot.key)].text);
        }
    }
    rowWidths_ = {width, 0};
    // The columns keep their whole-alphabet count; only the number of rows follows the list.
    const int perRow = std::max(1, static_cast<int>(columns_));
    // Division rounded up: with 24 columns, 24 keys give 1 row and 25 give 2. The lower bound of 1
    // keeps Relayout from dividing the height by zero when no key is shown.
    rows_ = std::max(1, (keysShown_ + perRow - 1) / perRow);
}

// Derives all pixel sizes from the host's current size. A host of 960 x 104 with 24 columns and 2
// rows has columns of 40 and rows of 52, keys of 36 x 45, a pen of 3 and a cursor pen of 5.
void TKbdPanel::Relayout()
{
    host_.SetBevelInner(tk::Bevel::None);
    host_.SetBevelOuter(tk::Bevel::None);
    host_.SetCaption("");
    host_.SetColor(hostColor_);

    rowHeight_ = static_cast<float>(host_.Height()) / static_cast<float>(rows_);
    keyHeight_ = static_cast<int>(rowHeight_ * 0.88f);
    columnWidth_ = static_cast<float>(host_.Width()) / columns_;
    keyWidth_ = static_cast<int>(columnWidth_ * 0.91f);
    wideKeyWidth_ = static_cast<int>(columnWidth_ * 0.5f + static_cast<float>(keyWidth_));
    penWidth_ = static_cast<int>(std::min(rowHeight_ * 0.12f, columnWidth_ * 0.09f));
    cursorPenWidth_ = static_cast<int>(std::min(rowHeight_ * 0.18f, columnWidth_ * 0.13f));

    // The fitting below measures the shapes and their pens, so they need their new bounds first.
    PlaceKeys();

    // Fit one font to every key: the size only goes down from slot to slot.
    fontSize_ = 24;
    for (Slot& slot : slots_) {
        tk::Shape& shape = *slot.shape;
        tk::Label& label = *slot.label;
        shape.SetShape(tk::ShapeType::Rectangle);
        shape.SetBrushColor(KeyFace);
        label.SetParentFont(false);
        label.SetParentColor(false);
        label.SetAutoSize(true);
        label.SetTransparent(false);
        label.SetColor(KeyFace);
        tk::Font font = label.GetFont();
        font.name = "Verdana";
        font.color = tk::clBlack;
        font.size = fontSize_;
        label.SetFont(font);
        const int pen = shape.GetPen().width;
        // The cursor key has the same room inside as the others, because it grows on each side by
        // just what its pen gains. The fitted size therefore stays valid when the cursor moves.
        auto fits = [&] {
            return shape.Width() - 2 * pen >= label.Width() && shape.Height() - 2 * pen >= label.Height() + 2;
        };
        while (fontSize_ > 0 && !fits()) {
            --fontSize_;
            font.size = fontSize_;
            label.SetFont(font);
        }
        label.BringToFront();
    }

    // Second pass: slots handled early may still have a larger font than the final one, and the
    // labels must be centred by their final size.
    PlaceKeys();
    host_.Invalidate();
}

void TKbdPanel::PlaceKeys()
{
    const auto& keys = KeyTable();
    for (int i = 0; i < SlotCount; ++i) {
        Slot& slot = slots_[static_cast<size_t>(i)];
        const bool isCursor = i == cursor_;
        const int p = isCursor ? cursorPenWidth_ : penWidth_;
        // The cursor key grows outwards by the extra pen width. With pens of 3 and 5 it grows by 2
        // a side, so a key of 36 becomes 40 and fills its column.
        const int grow = p - penWidth_;
        const bool narrow = keys[static_cast<size_t>(slot.key)].text.size() == 1;
        const int width = (narrow ? keyWidth_ : wideKeyWidth_) + 2 * grow;
        const int height = keyHeight_ + 2 * grow;
        const int left = static_cast<int>((columnWidth_ - static_cast<float>(keyWidth_)) / 2.0f +
                                          columnWidth_ * slot.x - static_cast<float>(grow));
        const int top = KeyTop(slot.row, grow);
        tk::Shape& shape = *slot.shape;
        shape.SetBounds(left, top, width, height);
        shape.SetPenWidth(p);
        shape.SetPenColor(isCursor ? (pressedLook_ ? PressedCursorFrame : CursorFrame) : KeyFrame);
        shape.SetVisible(slot.visible);

        tk::Label& label = *slot.label;
        if (label.GetFont().size != fontSize_) {
            tk::Font font = label.GetFont();
            font.size = fontSize_;
            label.SetFont(font);
        }
        label.SetBounds(left + (width - label.Width()) / 2, top + (height - label.Height()) / 2, label.Width(),
                        label.Height());
        label.SetVisible(slot.visible);
    }
}

int TKbdPanel::KeyTop(int row, int grow) const
{
    return static_cast<int>((rowHeight_ - static_cast<float>(keyHeight_)) / 2.0f +
                            rowHeight_ * static_cast<float>(row) - static_cast<float>(grow));
}

// The lower edge of a key on the last row as it is when the cursor stands on it, the lowest that a
// key there reaches.
int TKbdPanel::KeysBottom() const
{
    const int grow = cursorPenWidth_ - penWidth_;
    return KeyTop(rows_ - 1, grow) + keyHeight_ + 2 * grow;
}

void TKbdPanel::Redraw()
{
    PlaceKeys();
    host_.Invalidate();
}

void TKbdPanel::Reset()
{
    cursor_ = 0;
    Relayout();
}

int TKbdPanel::ColumnOf(int slot) const
{
    return KeyTable()[static_cast<size_t>(slots_[static_cast<size_t>(slot)].key)].column;
}

// Prefers a visible key with the same table column, so C leads down to Ć and Ć back up to C.
// Failing that, it takes the nearest: from B both Ą and Ć are 1 away, and Ą wins as the first.
// Returns -1 when the row shows no key.
int TKbdPanel::FindInRow(int row) const
{
    const int column = ColumnOf(cursor_);
    for (int i = 0; i < SlotCount; ++i) {
        const Slot& slot = slots_[static_cast<size_t>(i)];
        if (slot.visible && slot.row == row && ColumnOf(i) == column) {
            return i;
        }
    }
    // Nearest by the truncated difference of x; the first of equals wins.
    int best = -1;
    int bestDistance = 0;
    const float x = slots_[static_cast<size_t>(cursor_)].x;
    for (int i = 0; i < SlotCount; ++i) {
        const Slot& slot = slots_[static_cast<size_t>(i)];
        if (!slot.visible || slot.row != row) {
            continue;
        }
        const int distance = std::abs(static_cast<int>(slot.x - x));
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int TKbdPanel::NextVisible(int from, int step) const
{
    for (int i = from + step; i >= 0 && i < SlotCount; i += step) {
        if (slots_[static_cast<size_t>(i)].visible) {
            return i;
        }
    }
    return -1;
}

void TKbdPanel::KeyDown(int key)
{
    // Accepts one key per press: repeats are dropped until KeyUp or SetPressedLook(true) clears
    // the guard.
    if (keyDownGuard_) {
        return;
    }
    keyDownGuard_ = true;

    auto visible = [this](int i) { return slots_[static_cast<size_t>(i)].visible; };
    auto rowOf = [this](int i) { return slots_[static_cast<size_t>(i)].row; };
    const int r = rowOf(cursor_);

    // Moves the cursor along its row while it stands on a hidden slot.
    auto slideOverHidden = [&](int step) {
        while (!visible(cursor_) && cursor_ + step >= 0 && cursor_ + step < SlotCount && rowOf(cursor_ + step) == r) {
            cursor_ += step;
        }
    };
    // Last resort when the whole row is hidden: searches all slots in the direction of the move,
    // then the other way. With no visible slot at all the cursor stays put.
    auto settleOnVisible = [&](int firstStep) {
        if (visible(cursor_)) {
            return;
        }
        int found = NextVisible(cursor_, firstStep);
        if (found < 0) {
            found = NextVisible(cursor_, -firstStep);
        }
        if (found >= 0) {
            cursor_ = found;
        }
    };

    switch (key) {
    case tk::VK_INSERT:
    case tk::VK_NUMPAD0: Notify(pressNotifier_); break;
    case tk::VK_RIGHT:
        if (cursor_ + 1 < SlotCount && rowOf(cursor_ + 1) == r) {
            ++cursor_;
        }
        slideOverHidden(+1);
        // Comes back when nothing visible lies further on. With five keys listed and the cursor on
        // slot 4, Right slides through the hidden slots to 31, and this brings it back to 4.
        slideOverHidden(-1);
        settleOnVisible(+1);
        break;
    case tk::VK_LEFT:
        if (cursor_ - 1 >= 0 && rowOf(cursor_ - 1) == r) {
            --cursor_;
        }
        slideOverHidden(-1);
        slideOverHidden(+1);
        settleOnVisible(-1);
        break;
    case tk::VK_DOWN: {
        int target = -1;
        for (int row = r + 1; row < rows_ && target < 0; ++row) {
            target = FindInRow(row);
        }
        if (target >= 0) {
            cursor_ = target;
        } else {
            // No key lies below, so the screen is told instead of the cursor moving. In list mode
            // all slots are on row 0, so Down ends here every time.
            Notify(escapeNotifier_);
        }
        break;
    }
    case tk::VK_UP: {
        int target = -1;
        for (int row = r - 1; row >= 0 && target < 0; --row) {
            target = FindInRow(row);
        }
        if (target >= 0) {
            cursor_ = target;
        }
        break;
    }
    default: break;
    }
    Redraw();
}

void TKbdPanel::KeyUp(int key)
{
    keyDownGuard_ = false;
    if (key == tk::VK_TAB) {
        Notify(escapeNotifier_);
    }
}

void TKbdPanel::SetPressedLook(bool on)
{
    pressedLook_ = on;
    if (on) {
        // Lets the next KeyDown through even if no KeyUp has arrived.
        keyDownGuard_ = false;
    }
    Redraw();
}

// The small letter under the cursor, or an empty string when the cursor stands on a hidden slot.
std::string TKbdPanel::CurrentLetter() const
{
    const Slot& slot = slots_[static_cast<size_t>(cursor_)];
    return slot.visible ? slot.label->Caption() : std::string();
}

float TKbdPanel::PreferredHeight() const
{
    // A panel too small for any key height has no proportions to keep.
    if (keyHeight_ <= 0) {
        return 0.0f;
    }
    // Scales the height so that keys come out about 0.94 times as high as wide. A host 104 high
    // with keys of 36 x 45 gets 78.2; cut to 78, with two rows, that makes keys 34 high.
    return static_cast<float>(host_.Height()) * 0.94f * static_cast<float>(keyWidth_) / static_cast<float>(keyHeight_);
}

// The width that k one-column keys need side by side, with the left margin counted on both ends.
// Keys 36 wide at 2 and 42 have gaps of 4, so five need 180 + 4 + 16 = 200. It measures the placed
// shapes of slots 0 and 1, so a layout must have run.
int TKbdPanel::RunWidth(int k) const
{
    if (k <= 0) {
        return 0;
    }
    const tk::Shape& first = *slots_[0].shape;
    const tk::Shape& second = *slots_[1].shape;
    const int w0 = first.Width();
    const int l0 = first.Left();
    const int l1 = second.Left();
    return k * w0 + 2 * l0 + (k - 1) * (l1 - l0 - w0);
}

void TKbdPanel::MouseDownOn(tk::Control& sender, const tk::MouseEvent& event)
{
    if (event.button != tk::MouseButton::Left) {
        return;
    }
    // The pointer in the host's coordinates: keys and labels are its direct children.
    const int x = sender.Left() + event.x;
    const int y = sender.Top() + event.y;
    bool hit = false;
    for (int i = 0; i < SlotCount; ++i) {
        const Slot& slot = slots_[static_cast<size_t>(i)];
        const tk::Shape& shape = *slot.shape;
        // The edges themselves don't count as a hit. The loop runs on after a hit, so the last of
        // overlapping keys wins.
        if (slot.visible && shape.Left() < x && x < shape.Left() + shape.Width() && shape.Top() < y &&
            y < shape.Top() + shape.Height()) {
            cursor_ = i;
            hit = true;
        }
    }
    if (hit) {
        // Sent after the cursor has moved, so the receiver can already read the clicked letter. A
        // click that hits no key leaves the cursor alone and sends nothing.
        Notify(activeNotifier_);
    }
    Redraw();
}
