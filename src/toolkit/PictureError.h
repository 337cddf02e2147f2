// The error a picture decoder raises for data it cannot decode.
#pragma once

#include <stdexcept>
#include <string>

namespace tk {

class PictureError : public std::runtime_error {
public:
    explicit PictureError(const std::string& what) : std::runtime_error(what) {}
};

/// A picture whose header declares more pixels than PictureLimits.h allows:
/// refused before anything is allocated for it.
class PictureTooLarge : public PictureError {
public:
    explicit PictureTooLarge(const std::string& what) : PictureError(what) {}
};

}  // namespace tk
