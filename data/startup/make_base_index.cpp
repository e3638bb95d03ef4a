// ferlan_base_index OUTPUT VERSION
// Writes the reference list of an empty catalogue folder (PraveloDB.inf): the
// version that built it, UTF-16 little-endian in 20 bytes (at most 10
// characters, zero-padded), and no file entries.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ferlan_base_index OUTPUT VERSION\n");
        return 2;
    }
    unsigned char header[20] = {};
    const std::size_t n = std::strlen(argv[2]);
    for (std::size_t i = 0; i < n && i < 10; ++i)
        header[2 * i] = static_cast<unsigned char>(argv[2][i]);
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(header, 1, sizeof header, f) != sizeof header) {
        std::fprintf(stderr, "ferlan_base_index: cannot write %s\n", argv[1]);
        if (f)
            std::fclose(f);
        return 1;
    }
    return std::fclose(f) == 0 ? 0 : 1;
}
