// make-bench-archive: writes an archive of realistic size (400 nouns, 400
// pictures of about 30 kB, 800 short recordings) for the benchmarks, when
// the sample material is not built.
// Usage: make-bench-archive FILE
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "BenchMaterial.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make-bench-archive FILE\n";
        return 2;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!bench::BuildArchive(bench::MaterialSize{}, bytes, error)) {
        std::cerr << "make-bench-archive: " << error << "\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "make-bench-archive: cannot write " << argv[1] << "\n";
        return 1;
    }
    std::cout << argv[1] << ": " << bytes.size() << " bytes\n";
    return 0;
}
