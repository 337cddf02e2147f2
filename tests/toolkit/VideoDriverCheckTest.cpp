// Whether SDL's video driver shows anything: a driver that shows nothing is a
// fault unless SDL_VIDEODRIVER asked for it by name.
#include <gtest/gtest.h>

#include "toolkit/SdlVideoDriverCheck.h"

namespace {

// Runs pairs of the driver in use and the requested name through DisplaylessDriverProblem, which
// gives a message only when there is a fault.
TEST(VideoDriverCheck, ADriverThatShowsNothingIsAFaultUnlessAskedFor)
{
    struct Case {
        const char* current;
        const char* requested;
        bool fault;
    };
    // An empty request counts as none, letter case is ignored and one entry of a comma list is
    // enough, but a name must match whole: dummyish does not ask for dummy.
    const Case cases[] = {
        {"x11", nullptr, false},     {"wayland", "wayland", false},
        {"KMSDRM", nullptr, false},  {"offscreen", nullptr, true},
        {"dummy", nullptr, true},    {"offscreen", "", true},
        {"offscreen", "x11", true},  {"offscreen", "offscreen", false},
        {"dummy", "DUMMY", false},   {"offscreen", "x11, offscreen", false},
        {"dummy", "dummyish", true}, {nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        const auto problem = tk::DisplaylessDriverProblem(c.current, c.requested);
        const std::string label = std::string(c.current ? c.current : "(none)") + " / " +
                                  (c.requested ? c.requested : "(unset)");
        EXPECT_EQ(problem.has_value(), c.fault) << label;
        if (problem) {
            // The message has to name the driver in use.
            EXPECT_NE(problem->find(c.current), std::string::npos) << *problem;
        }
    }
}

}  // namespace
