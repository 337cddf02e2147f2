// Where the scripted mode writes its events: one JSON object per line,
// flushed at once so that a reader sees each event as it happens.
#pragma once

#include <ostream>
#include <string>

namespace host {

class EventSink {
public:
    explicit EventSink(std::ostream& out) : out_(out) {}
    void Line(const std::string& json)
    {
        out_ << json << '\n';
        out_.flush();
    }

private:
    std::ostream& out_;
};

}  // namespace host
