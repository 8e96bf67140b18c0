// Prints every text of the simulator, each followed by a line end, in UTF-8: what the web page's
// fonts are cut down to.
//   talmun-texts
#include <iostream>

#include "texts.h"

int main() {
    for (const std::string_view text : talmun::everyText()) std::cout << text << '\n';
    return std::cout.flush() ? 0 : 1;
}
