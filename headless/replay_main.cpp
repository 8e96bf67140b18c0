#include <iostream>

#include "replay.h"

int main() {
    std::ios::sync_with_stdio(false);
    return talmun::replay(std::cin, std::cout, std::cerr);
}
