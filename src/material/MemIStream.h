// A text input stream over one archive entry: a private copy of the entry's
// bytes and a std::istream reading exactly those bytes, for the definition
// file parser.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <streambuf>
#include <string_view>
#include <vector>

class RESDATFILE;

class memistream {
public:
    /// Looks the name up in the archive. Found: the stream reads exactly the
    /// entry's bytes. Absent: the buffer holds one zero byte (size 1).
    memistream(RESDATFILE& archive, std::string_view name);
    ~memistream();
    memistream(const memistream&) = delete;
    memistream& operator=(const memistream&) = delete;

    std::istream& Stream() { return stream; }
    /// Number of bytes in the stream.
    int32_t Size() const { return size; }
    const std::vector<uint8_t>& Buffer() const { return buffer; }

private:
    /// Reads from the buffer in place, no copy and no terminating zero.
    class BufferReader : public std::streambuf {
    public:
        void Attach(std::vector<uint8_t>& bytes);

    protected:
        pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
        pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;
    };

    std::vector<uint8_t> buffer;
    int32_t size = 0;
    BufferReader reader;
    std::istream stream;
};
