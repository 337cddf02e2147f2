// Opening libjpeg by its soname and taking its calls by name.
#include "toolkit/JpegLibrary.h"

#include <optional>

#include "toolkit/LibraryCalls.h"

namespace tk {

namespace {

// Fills the table of libjpeg calls, all or nothing: the result is empty when the library cannot be
// opened or when a single name is not found.
std::optional<JpegLibrary> Open()
{
    // The soname of the interface the header describes (JPEG_LIB_VERSION 62),
    // which the package depends on; kept loaded for the rest of the process.
    static_assert(JPEG_LIB_VERSION == 62, "libjpeg.so.62 is opened by name");
    void* library = OpenLibraryForGood("libjpeg.so.62");
    if (library == nullptr) return std::nullopt;
    JpegLibrary calls{};
    // The && chain stops at the first name that fails. Compression calls are required along with
    // the decompression ones, so a library without them is refused even for decoding.
    const bool complete = TakeCall(library, "jpeg_std_error", calls.stdError) &&
                          TakeCall(library, "jpeg_CreateDecompress", calls.createDecompress) &&
                          TakeCall(library, "jpeg_destroy_decompress", calls.destroyDecompress) &&
                          TakeCall(library, "jpeg_mem_src", calls.memSrc) &&
                          TakeCall(library, "jpeg_read_header", calls.readHeader) &&
                          TakeCall(library, "jpeg_has_multiple_scans", calls.hasMultipleScans) &&
                          TakeCall(library, "jpeg_calc_output_dimensions", calls.calcOutputDimensions) &&
                          TakeCall(library, "jpeg_start_decompress", calls.startDecompress) &&
                          TakeCall(library, "jpeg_read_scanlines", calls.readScanlines) &&
                          TakeCall(library, "jpeg_finish_decompress", calls.finishDecompress) &&
                          TakeCall(library, "jpeg_CreateCompress", calls.createCompress) &&
                          TakeCall(library, "jpeg_destroy_compress", calls.destroyCompress) &&
                          TakeCall(library, "jpeg_mem_dest", calls.memDest) &&
                          TakeCall(library, "jpeg_set_defaults", calls.setDefaults) &&
                          TakeCall(library, "jpeg_set_quality", calls.setQuality) &&
                          TakeCall(library, "jpeg_start_compress", calls.startCompress) &&
                          TakeCall(library, "jpeg_write_scanlines", calls.writeScanlines) &&
                          TakeCall(library, "jpeg_finish_compress", calls.finishCompress);
    // A partly filled table is never handed out, so callers test the one pointer from Get and not
    // each call.
    if (!complete) return std::nullopt;
    return calls;
}

}  // namespace

// Returns the same shared table on each call, or null if opening failed; the table is static, so
// callers must not free it.
const JpegLibrary* JpegLibrary::Get()
{
    // Initialised on the first call only, and the language makes that safe when several threads
    // arrive together. A failure is kept too: later calls return null without trying to open the
    // library again.
    static const std::optional<JpegLibrary> library = Open();
    return library ? &*library : nullptr;
}

}  // namespace tk
