// The peak memory a piece of work adds, measured in a child process so that
// what the test did before does not count.
#pragma once

#include <functional>

namespace testsupport {

/// Runs `work` in a forked child and returns how far its resident memory
/// rose above what the child had at the start, in MB (at most 250); -1 when
/// the child failed.
int PeakMbOf(const std::function<void()>& work);

/// What the address sanitizer's allocator adds to a small piece of work's
/// peak (red zones, shadow pages, freed blocks held back from reuse): a
/// bound of a few MB is raised by it in a sanitizer build.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerSlackMb = 3;
#else
constexpr int kSanitizerSlackMb = 0;
#endif

}  // namespace testsupport
