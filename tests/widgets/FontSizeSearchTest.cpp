// The searched font size against stepping one point at a time: real texts in
// real fonts over boxes from tiny to huge, and made-up size limits.
#include <gtest/gtest.h>

#include "platform/PolishText.h"
#include "support/HeadlessApp.h"
#include "toolkit/Application.h"
#include "widgets/FontSizeSearch.h"

namespace {

// The loop the notice used before: up one point while the text fits and the
// size is below the limit, then one back.
int SteppedSize(int maxSize, const std::function<bool(int)>& fits)
{
    int size = 1;
    while (fits(size) && size < maxSize) ++size;
    return size - 1;
}

TEST(FontSizeSearch, GivesTheSteppedSizeForEveryTextAndBox)
{
    testsupport::HeadlessApp h;
    tk::FontEngine& fonts = h.app->Fonts();
    const char* texts[] = {"PROSZĘ POPRAWIĆ", "DOBRZE", "ŹLE", "MINĄŁ CZAS", "PRAWIDŁOWE WYKONANIE", "", "W", "ij"};
    const struct {
        int width, height;
    } boxes[] = {{1, 1}, {5, 30}, {60, 8}, {593, 55}, {593, 300}, {1200, 60}, {2000, 1000}};
    for (const char* text : texts) {
        for (bool bold : {false, true}) {
            for (const auto& box : boxes) {
                tk::Font font;
                font.name = "Arial";
                font.bold = bold;
                const std::string cp = platform::Pl(text);
                int measured = 0;
                const auto fits = [&](int size) {
                    ++measured;
                    font.size = size;
                    const tk::Size e = fonts.TextExtent(font, cp);
                    return e.cx < box.width && e.cy < box.height;
                };
                const int stepped = SteppedSize(1000, fits);
                const int steps = measured;
                measured = 0;
                SCOPED_TRACE(testing::Message()
                             << text << (bold ? " bold" : "") << " in " << box.width << " x " << box.height);
                EXPECT_EQ(widgets::LargestFittingSize(1000, fits), stepped);
                if (stepped > 32) {
                    EXPECT_LT(measured, steps / 2);
                }
            }
        }
    }
}

TEST(FontSizeSearch, KeepsTheLimitsOfTheSteppingLoop)
{
    const struct {
        int maxSize, firstFailing;
    } cases[] = {
        {1000, 1},     // nothing fits: 0
        {1000, 2},     // only size 1
        {1000, 1000},  // the limit is reached before the text stops fitting
        {1000, 5000},  // everything fits: one below the limit
        {1, 5},        // a limit of 1 stops at once
        {2, 5},       {7, 6}, {64, 64}, {65, 64},
    };
    for (const auto& c : cases) {
        const auto fits = [&](int size) { return size < c.firstFailing; };
        EXPECT_EQ(widgets::LargestFittingSize(c.maxSize, fits), SteppedSize(c.maxSize, fits))
            << c.maxSize << " " << c.firstFailing;
    }
}

}  // namespace
