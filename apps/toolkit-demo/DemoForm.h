// A form holding every control kind, wired so that each can be tried by hand;
// what the user does is reported on a stream, one line per change.
#pragma once

#include <ostream>

#include "toolkit/Form.h"

namespace demo {

class DemoForm : public tk::Form {
public:
    DemoForm(tk::Component& owner, std::ostream& report);

private:
    std::ostream& report_;
};

}  // namespace demo
