// ferlan_base_index OUTPUT VERSION [FOLDER]
// Writes the reference list of the catalogue folder (PraveloDB.inf): the
// version that built it, UTF-16 little-endian in 20 bytes (at most 10
// characters, zero-padded), then for each regular file of FOLDER but the list
// itself, in name order, 54 bytes: its name in UTF-16 (at most 25 characters,
// zero-padded to 52 bytes) and the XOR of its bytes as a 16-bit word. Without
// FOLDER the list holds no entry. Written to a temporary name, then renamed.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

unsigned xorOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned x = 0;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
        x ^= static_cast<unsigned char>(*it);
    return x;
}

void putWide(std::vector<unsigned char>& out, const std::string& text, std::size_t units)
{
    const std::size_t start = out.size();
    out.resize(start + 2 * units, 0);
    for (std::size_t i = 0; i < text.size() && i < units; ++i)
        out[start + 2 * i] = static_cast<unsigned char>(text[i]);
}

bool sameName(std::string a, std::string b)
{
    std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::transform(b.begin(), b.end(), b.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return a == b;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: ferlan_base_index OUTPUT VERSION [FOLDER]\n");
        return 2;
    }
    const fs::path output(argv[1]);
    std::vector<unsigned char> bytes;
    putWide(bytes, argv[2], 10);
    if (argc == 4) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(argv[3], ec))
            if (e.is_regular_file() && !sameName(e.path().filename().string(), output.filename().string()))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            putWide(bytes, name, 26);
            const unsigned crc = xorOf(fs::path(argv[3]) / name);
            bytes.push_back(static_cast<unsigned char>(crc & 0xFF));
            bytes.push_back(static_cast<unsigned char>(crc >> 8));
        }
    }
    const fs::path temporary = output.string() + ".tmp";
    std::FILE* f = std::fopen(temporary.string().c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "ferlan_base_index: cannot write %s\n", argv[1]);
        return 1;
    }
    std::error_code ec;
    fs::rename(temporary, output, ec);
    if (ec) {
        std::fprintf(stderr, "ferlan_base_index: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
