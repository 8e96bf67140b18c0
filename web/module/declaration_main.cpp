// talmun-module-declaration DECLARATION CALLS: writes the page module's TypeScript declaration
// (talmun-module.d.ts) and the list of calls that its JavaScript wrapper binds, both from the
// tables that the module writes its replies by.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "module_declaration.h"

namespace {

bool write(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (file) return true;
    std::cerr << "talmun-module-declaration: cannot write " << path << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: talmun-module-declaration DECLARATION CALLS\n";
        return 2;
    }
    const bool written =
        write(argv[1], talmun::moduleDeclaration()) && write(argv[2], talmun::moduleCallList());
    return written ? 0 : 1;
}
