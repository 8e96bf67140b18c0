// Start-up of the simulator's window, up to its first painted frame: the program's own
// main(), with the first-frame watch added before the window is shown.
#include <QApplication>

#include "application_setup.h"
#include "first_frame.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    talmun::prepareApplication();
    const auto app = talmun::openApplication(argc, argv);
    talmun::setUpApplication();

    talmun::TForm1 Form1;
    talmun::bench::quitAfterFirstFrame(Form1);
    Form1.show();
    return app->exec();
}
