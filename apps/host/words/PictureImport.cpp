// Placeholder until the picture import is built.
#include "words/PictureImport.h"

namespace host {

PictureImport ImportPicture(const uint8_t*, size_t)
{
    return Refusal{"Niedostępne.", "not available"};
}
PictureImport ImportPictureFile(const std::string&)
{
    return Refusal{"Niedostępne.", "not available"};
}

}  // namespace host
