// A headless application with a virtual clock for tests.
#include "support/HeadlessApp.h"

namespace testsupport {

platform::TDateTime DefaultStart()
{
    return platform::EncodeDate(2026, 3, 2) + platform::EncodeTime(9, 0, 0, 0);
}

tk::HeadlessBackend& HeadlessApp::MakeBackend(platform::TDateTime start, std::unique_ptr<tk::HeadlessBackend>& keep)
{
    keep = std::make_unique<tk::HeadlessBackend>(start);
    return *keep;
}

HeadlessApp::HeadlessApp(platform::TDateTime start)
    : backend(MakeBackend(start, pending_)), app(std::make_unique<tk::Application>(std::move(pending_)))
{}

}  // namespace testsupport
