#include <iostream>
#include <span>

#include "application_setup.h"
#include "command_line.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    // Answered before the application object exists: --help and --version need no display.
    const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0),
                                                 static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    if (const auto status = talmun::answerCommandLine(arguments, std::cout, std::cerr)) {
        return *status;
    }
    talmun::prepareApplication();
    const auto app = talmun::openApplication(argc, argv);
    talmun::setUpApplication();
    talmun::TForm1 Form1;
    Form1.show();
    return app->exec();
}
