// Why an own word, its picture or its recording was not taken: in Polish for
// the therapist's window, in English for the command line's error line.
#pragma once

#include <string>

namespace host {

struct Refusal {
    std::string polish;
    std::string english;
};

}  // namespace host
