#include "application_setup.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    talmun::prepareApplication();
    const auto app = talmun::openApplication(argc, argv);
    talmun::setUpApplication();
    talmun::TForm1 Form1;
    Form1.show();
    return app->exec();
}
