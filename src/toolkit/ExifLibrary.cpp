// Opening libexif by its soname and taking its calls by name.
#include "toolkit/ExifLibrary.h"

#include <optional>

#include "toolkit/LibraryCalls.h"

namespace tk {

namespace {

std::optional<ExifLibrary> Open()
{
    // The soname the package depends on (libexif12); kept loaded for the
    // rest of the process.
    void* library = OpenLibraryForGood("libexif.so.12");
    if (library == nullptr) return std::nullopt;
    ExifLibrary calls{};
    const bool complete = TakeCall(library, "exif_data_new", calls.dataNew) &&
                          TakeCall(library, "exif_data_unset_option", calls.dataUnsetOption) &&
                          TakeCall(library, "exif_data_load_data", calls.dataLoadData) &&
                          TakeCall(library, "exif_content_get_entry", calls.contentGetEntry) &&
                          TakeCall(library, "exif_get_short", calls.getShort) &&
                          TakeCall(library, "exif_data_get_byte_order", calls.dataGetByteOrder) &&
                          TakeCall(library, "exif_data_unref", calls.dataUnref);
    if (!complete) return std::nullopt;
    return calls;
}

}  // namespace

const ExifLibrary* ExifLibrary::Get()
{
    static const std::optional<ExifLibrary> library = Open();
    return library ? &*library : nullptr;
}

}  // namespace tk
