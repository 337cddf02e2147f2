// libjpeg, opened the first time a JPEG is decoded or encoded: a window that
// shows no picture yet (the therapist's window at its start) does not load it.
#pragma once

#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace tk {

/// The libjpeg calls the decoder and the writer make.
struct JpegLibrary {
    jpeg_error_mgr* (*stdError)(jpeg_error_mgr*);
    void (*createDecompress)(j_decompress_ptr, int, size_t);
    void (*destroyDecompress)(j_decompress_ptr);
    void (*memSrc)(j_decompress_ptr, const unsigned char*, unsigned long);
    int (*readHeader)(j_decompress_ptr, boolean);
    boolean (*hasMultipleScans)(j_decompress_ptr);
    void (*calcOutputDimensions)(j_decompress_ptr);
    boolean (*startDecompress)(j_decompress_ptr);
    JDIMENSION (*readScanlines)(j_decompress_ptr, JSAMPARRAY, JDIMENSION);
    boolean (*finishDecompress)(j_decompress_ptr);
    void (*createCompress)(j_compress_ptr, int, size_t);
    void (*destroyCompress)(j_compress_ptr);
    void (*memDest)(j_compress_ptr, unsigned char**, unsigned long*);
    void (*setDefaults)(j_compress_ptr);
    void (*setQuality)(j_compress_ptr, int, boolean);
    void (*startCompress)(j_compress_ptr, boolean);
    JDIMENSION (*writeScanlines)(j_compress_ptr, JSAMPARRAY, JDIMENSION);
    void (*finishCompress)(j_compress_ptr);

    /// The library, opened once per process; null when it cannot be opened or
    /// lacks one of the calls (then no JPEG can be read or written).
    static const JpegLibrary* Get();
};

}  // namespace tk
