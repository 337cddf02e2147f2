// The fitted font size by doubling, then bisection.
#include "widgets/FontSizeSearch.h"

#include <algorithm>

namespace widgets {

int LargestFittingSize(int maxSize, const std::function<bool(int size)>& fits)
{
    if (maxSize <= 1) return maxSize - 1;  // stepping stops at once, on the limit
    // fits(good) holds (0 stands for "nothing yet"); at `bad` it fails or the
    // limit is reached.
    int good = 0;
    int bad = 1;
    while (bad < maxSize && fits(bad)) {
        good = bad;
        bad = std::min(maxSize, bad * 2);
    }
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        if (fits(middle)) good = middle;
        else bad = middle;
    }
    return bad - 1;
}

}  // namespace widgets
