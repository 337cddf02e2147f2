// TMyImage: square layout from the parent, colour words (folders, ".jpg",
// case), and JPEG loading: shown, missing, broken, shrunk but never enlarged.
#include <gtest/gtest.h>

#include "material/ResDatFile.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Panel.h"
#include "widgets/TMyImage.h"
#include "widgets/WidgetFixture.h"

namespace {

using widgettest::Cp;

// Gives each test a fresh archive on disk, a parent panel and a picture inside it. The tests
// resize the panel, match colour words or load archive entries, then read the result back through
// Frame(), the filled square, and Picture(), the image inset by the pen width.
class PictureTest : public ::testing::Test {
protected:
    PictureTest()
    {
        // The entry broken.jpg starts with the JPEG marker FF D8 but holds no image, so it is
        // found and then fails to decode. The tests also ask for kot.jpg in capitals, so lookup
        // must ignore case.
        widgettest::WriteArchive(dir / "pictures.dat", {
                                                           {"fot\\kot.jpg", widgettest::BlueJpeg400x200()},
                                                           {"fot\\broken.jpg", "\xFF\xD8 not really a jpeg"},
                                                           {Cp("fot\\zielony.jpeg"), widgettest::BlueJpeg400x200()},
                                                       });
        archive = std::make_unique<RESDATFILE>(dir / "pictures.dat");
        parent = h.app->Make<tk::Panel>();
        parent->SetBevelOuter(tk::Bevel::None);
        parent->SetColor(tk::RGB(10, 20, 30));
        parent->SetBounds(0, 0, 1024, 768);
        // Made last: the layout test reads bounds and brush colour without calling resize() first,
        // so the parent needs its size and colour by now.
        picture = parent->Make<TMyImage>();
    }

    testsupport::HeadlessApp h;
    testsupport::TempDir dir;
    // Declared after dir, so it is destroyed before the directory that holds its file.
    std::unique_ptr<RESDATFILE> archive;
    tk::Panel* parent = nullptr;
    TMyImage* picture = nullptr;
};

TEST_F(PictureTest, SquareLayoutFromTheParent)
{
    EXPECT_EQ(picture->Parent(), parent);
    // Side is 1024 / 3 = 341, left is (1024 - 341) / 2 = 341, both rounded down, and top is 768 /
    // 8 = 96.
    EXPECT_EQ(picture->BoundsRect(), (tk::Rect{341, 96, 682, 437}));
    EXPECT_EQ(picture->getWidth(), 341);
    EXPECT_EQ(picture->getHeight(), 341);
    EXPECT_EQ(picture->PenWidth(), 8);
    EXPECT_EQ(picture->Frame().GetPen().color, tk::clGreen);
    EXPECT_EQ(picture->Frame().Name(), "PictureFrame");
    EXPECT_EQ(picture->Frame().BoundsRect(), (tk::Rect{0, 0, 341, 341}));
    EXPECT_EQ(picture->Frame().GetBrush().color, tk::RGB(10, 20, 30));
    EXPECT_EQ(picture->Picture().Name(), "PictureImage");
    // The pen width of 8 is taken off each side: 341 - 8 = 333.
    EXPECT_EQ(picture->Picture().BoundsRect(), (tk::Rect{8, 8, 333, 333}));

    parent->SetBounds(0, 0, 1280, 1024);
    picture->resize();
    EXPECT_EQ(picture->BoundsRect(), (tk::Rect{427, 128, 853, 554}));
    EXPECT_EQ(picture->PenWidth(), 10);
    EXPECT_EQ(picture->Picture().BoundsRect(), (tk::Rect{10, 10, 416, 416}));
}

TEST_F(PictureTest, ColourWords)
{
    struct Case {
        const char* name;
        bool colour;
        tk::TColor fill;
    };
    const Case cases[] = {
        {"pomarańczowy", true, tk::RGB(255, 152, 26)},
        {"v:\\zielony.jpg", true, tk::RGB(88, 191, 13)},
        {"fot\\zielony.jpg", true, tk::RGB(88, 191, 13)},
        {"v:\\fot\\kolory\\czarny.jpg", true, tk::RGB(0, 0, 0)},
        {"fot\\żółty.jpg", true, tk::RGB(255, 255, 0)},
        {"biały.jpg.jpg", true, tk::RGB(255, 255, 255)},
        {"zielony.jpeg", false, 0},
        {"fot\\Zielony.jpg", false, 0},
        {"zielony.JPG", false, 0},
        {"czarny\\kot.jpg", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset to a colour no row uses, so a name that does not match must leave the brush
        // untouched, and a match cannot pass on the previous row's fill.
        picture->Frame().SetBrushColor(tk::RGB(1, 2, 3));
        EXPECT_EQ(picture->changeColor(Cp(c.name)), c.colour);
        EXPECT_EQ(picture->Frame().GetBrush().color, c.colour ? c.fill : tk::RGB(1, 2, 3));
    }
}

TEST_F(PictureTest, LoadingPictures)
{
    // A colour word fills the square and shows no picture.
    EXPECT_EQ(picture->LoadJpgFromResDat(Cp("v:\\pomarańczowy.jpg"), *archive), 0);
    EXPECT_FALSE(picture->Picture().Visible());
    EXPECT_EQ(picture->Frame().GetBrush().color, tk::RGB(255, 152, 26));

    // A real picture is shown over the fill, which stays.
    EXPECT_EQ(picture->LoadJpgFromResDat("FOT\\KOT.JPG", *archive), 1);
    EXPECT_TRUE(picture->Picture().Visible());
    EXPECT_FALSE(picture->Picture().Picture().Empty());
    EXPECT_EQ(picture->Picture().Parent()->Children().back(), &picture->Picture());
    EXPECT_EQ(picture->Frame().GetBrush().color, tk::RGB(255, 152, 26));
    // 400 × 200 shrinks into 325 × 325, keeping its proportions, centred.
    EXPECT_EQ(picture->Picture().DestRect(), (tk::Rect{0, 81, 325, 243}));

    // "zielony" with ".jpeg" is not a colour word: it loads as a picture.
    EXPECT_EQ(picture->LoadJpgFromResDat(Cp("fot\\zielony.jpeg"), *archive), 1);

    // The picture is visible from the load before, so a failed load has to hide it, not just
    // return 0.
    EXPECT_EQ(picture->LoadJpgFromResDat("fot\\missing.jpg", *archive), 0);
    EXPECT_FALSE(picture->Picture().Visible());
    EXPECT_EQ(picture->LoadJpgFromResDat("fot\\broken.jpg", *archive), 0);
    EXPECT_FALSE(picture->Picture().Visible());
}

TEST_F(PictureTest, SmallPictureIsNotEnlarged)
{
    parent->SetBounds(0, 0, 3072, 2304);
    picture->resize();
    ASSERT_EQ(picture->Picture().Width(), 1024 - 2 * 24);
    ASSERT_EQ(picture->LoadJpgFromResDat("fot\\kot.jpg", *archive), 1);
    // The 976 square exceeds 400 × 200, so the size stays and only the margins grow: (976 - 400) /
    // 2 = 288 and (976 - 200) / 2 = 388.
    EXPECT_EQ(picture->Picture().DestRect(), (tk::Rect{288, 388, 688, 588}));
}

}  // namespace
