// herotown-packer <layout> <source> <output>: checks a readable table source against its row
// layout and writes the packaged table. A fault is printed as file:line:column and fails the run.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "data/packer/layout.h"
#include "data/packer/pack_error.h"
#include "data/packer/table_packer.h"

namespace {

std::string ReadFile(const std::string& path) {
    // Binary mode hands on the bytes as they stand, line ends included.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw packer::PackError(path, 0, 0, "cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes a ".part" file beside the target and renames it only once the flush has succeeded, so a
// failed write leaves an earlier output as it was.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            throw packer::PackError(temp.string(), 0, 0, "cannot be written");
        }
    }
    // The block above has closed the stream by now; some platforms refuse to rename an open file.
    std::filesystem::rename(temp, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: herotown-packer <layout> <source> <output>\n";
        // Exit code 2 marks a wrong call, 1 a fault during the run.
        return 2;
    }
    try {
        packer::Layout layout = packer::ParseLayout(ReadFile(argv[1]), argv[1]);
        std::vector<uint8_t> bytes = packer::PackTable(layout, ReadFile(argv[2]), argv[2]);
        // Reached only when the layout and the source have both passed, so a fault in either
        // leaves the output alone.
        WriteFile(argv[3], bytes);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
