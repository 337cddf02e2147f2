// The error a picture decoder raises for data it cannot decode.
#pragma once

#include <stdexcept>
#include <string>

namespace tk {

class PictureError : public std::runtime_error {
public:
    explicit PictureError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace tk
