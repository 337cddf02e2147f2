// Pictures of the exercise screen as the patient sees it: the opening
// message, a task with hints and the letter panel, an answer judged letter
// by letter, the pause summary and the end of the training.
#include "screen/TrainingFixture.h"

namespace {

using namespace screentest;

void PutU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

/// A 24-bit bitmap of a loudspeaker: a dark body and cone on a light face.
std::string SpeakerBmp(int size)
{
    const int rowBytes = (size * 3 + 3) / 4 * 4;
    std::string out = "BM";
    PutU32(out, static_cast<uint32_t>(54 + rowBytes * size));
    PutU32(out, 0);
    PutU32(out, 54);
    PutU32(out, 40);
    PutU32(out, static_cast<uint32_t>(size));
    PutU32(out, static_cast<uint32_t>(size));
    out += std::string("\x01\x00\x18\x00", 4);
    for (int i = 0; i < 6; ++i) PutU32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < size; ++x) {
            const int cy = y - size / 2;
            const bool body = x >= size / 5 && x < size * 2 / 5 && cy > -size / 8 && cy < size / 8;
            const bool cone = x >= size * 2 / 5 && x < size * 7 / 10 && cy > -(x - size / 5) / 2 &&
                              cy < (x - size / 5) / 2;
            const unsigned char v = body || cone ? 40 : 235;
            row += std::string(3, static_cast<char>(v));
        }
        row.resize(static_cast<size_t>(rowBytes), '\0');
        out += row;
    }
    return out;
}

class Screenshots : public TrainingFixture {
protected:
    void SetUp() override
    {
        // The pictures are colour words: the frame is filled with the colour.
        Start("POZIOM\n1 mebel szafa /brązowy\n1 rośnie drzewo /zielony\n1 kwitnie mak /czerwony\n",
              {{"std\\_głośnik.bmp", SpeakerBmp(64)}});
        panel->CkSkojarzenie->SetChecked(true);
        panel->CkPrezentacjaSluchowaSkojarzenia->SetChecked(true);
    }
};

TEST_F(Screenshots, OpeningAndEnd)
{
    Run([&] {
        Screenshot("opening.png");
        PassOpening();
        Key(tk::VK_ESCAPE);
        EXPECT_EQ(State(), 8);
        Screenshot("koniec_treningu.png");
    });
}

TEST_F(Screenshots, TaskWithHintsAndTheLetterPanel)
{
    panel->CkLitera->SetChecked(true);
    panel->CkRozsypankaLiterowa->SetChecked(true);
    Run([&] {
        PassOpening();
        Screenshot("task_with_hints.png");
        EXPECT_TRUE(form->letterPanel != nullptr);
        Key(tk::VK_UP);
        Screenshot("task_with_active_letter_panel.png");
    });
}

TEST_F(Screenshots, AnswerJudgedInAnalysisMode)
{
    panel->RBAnaliza->SetChecked(true);
    panel->CkInformacjaWzrokowa->SetChecked(true);
    Run([&] {
        PassOpening();
        std::string answer = MissingLetters();
        answer[1] = 'x';
        Type(answer);
        Key(tk::VK_RETURN);
        ASSERT_TRUE(TickUntil(3));
        Screenshot("judged_analysis.png");
    });
}

TEST_F(Screenshots, PauseSummary)
{
    Run([&] {
        PassOpening();
        TypeWord();
        Key(tk::VK_RETURN);
        Timeline();
        Key(tk::VK_PAUSE);
        Screenshot("pause_summary.png");
    });
}

}  // namespace
