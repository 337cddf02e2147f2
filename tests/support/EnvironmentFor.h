// Environment variables set (or removed) for one test and put back after it.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Environment.h"

namespace testsupport {

// Changes environment variables for as long as the object lives. Set and Unset note the old value,
// or its absence, before each change, and the destructor puts the values back.
class EnvironmentFor {
public:
    EnvironmentFor() = default;
    EnvironmentFor(const EnvironmentFor&) = delete;
    EnvironmentFor& operator=(const EnvironmentFor&) = delete;

    void Set(const std::string& name, const std::string& value)
    {
        saved_.emplace_back(name, platform::GetEnv(name));
        platform::SetEnv(name, value);
    }
    void Unset(const std::string& name)
    {
        saved_.emplace_back(name, platform::GetEnv(name));
        unsetenv(name.c_str());
    }
    ~EnvironmentFor()
    {
        // Newest first: a variable changed twice has two entries, and the oldest, holding the
        // value from before the test, must be applied last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) platform::SetEnv(it->first, *it->second);
            else unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace testsupport
