// A text input stream over a private copy of one archive entry.
#include "material/MemIStream.h"

#include "material/ResDatFile.h"

// Copies one archive entry into the buffer and lets the stream read it in place through the
// reader's get pointers. The buffer must be filled before Attach, since a later resize could leave
// those pointers dangling.
memistream::memistream(RESDATFILE& archive, std::string_view name) : stream(&reader)
{
    const int index = archive.FindEntry(name);
    if (index >= 0) archive.ReadEntry(index, buffer);
    else buffer.assign(1, 0);  // an absent entry reads as one zero byte
    size = static_cast<int32_t>(buffer.size());
    reader.Attach(buffer);
}

memistream::~memistream() = default;

void memistream::BufferReader::Attach(std::vector<uint8_t>& bytes)
{
    char* begin = reinterpret_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
}

// The base streambuf refuses every seek, so tellg and seekg work only through this override.
memistream::BufferReader::pos_type memistream::BufferReader::seekoff(off_type off, std::ios_base::seekdir dir,
                                                                     std::ios_base::openmode which)
{
    if ((which & std::ios_base::in) == 0) return pos_type(off_type(-1));
    off_type base = 0;
    if (dir == std::ios_base::cur) base = gptr() - eback();
    else if (dir == std::ios_base::end) base = egptr() - eback();
    const off_type target = base + off;
    // The end itself is a valid target: with 5 bytes, target 5 passes, while 6 fails and leaves
    // the position unchanged.
    if (target < 0 || target > egptr() - eback()) return pos_type(off_type(-1));
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

memistream::BufferReader::pos_type memistream::BufferReader::seekpos(pos_type pos, std::ios_base::openmode which)
{
    return seekoff(off_type(pos), std::ios_base::beg, which);
}
