#include <QByteArray>
#include <iostream>
#include <span>

#include "application_setup.h"
#include "command_line.h"
#include "form1.h"
#include "instance_slot.h"
#include "session.h"
#include "trainer_settings.h"
#include "trainer_window.h"

namespace {

// The trainer's size is the scale Qt draws every window with, taken once at the start; one
// given in the environment holds.
void applySize(int percent) {
    if (percent == 100 || qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
}

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before the application object exists: --help and --version need no display,
    // and a wrong option, code or file opens no window.
    const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0),
                                                 static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    talmun::WindowStart start;
    if (const auto status = talmun::answerCommandLine(arguments, std::cout, std::cerr, start)) {
        return *status;
    }
    talmun::Session session;
    talmun::TrainerSettings settings;
    if (start.deviceOnly) {
        session.setLanguage(start.language.value_or(talmun::Language::german));
    } else {
        settings = talmun::loadTrainerSettings();
        session.setLanguage(
            start.language.value_or(settings.language.value_or(talmun::desktopLanguage())));
        if (start.language) settings.language = start.language;
        if (!start.startsDevice()) talmun::restoreLastSession(settings, session);
    }
    std::string exerciseText;
    if (const auto status = talmun::startSession(start, session, std::cerr, &exerciseText)) {
        return *status;
    }
    if (start.startsDevice()) {
        settings.exerciseId.clear();
        settings.exerciseText = QString::fromStdString(exerciseText);
    }
    if (!start.deviceOnly) applySize(settings.sizePercent);

    talmun::prepareApplication();
    const auto app = talmun::openApplication(argc, argv);
    talmun::setUpApplication();
    const talmun::InstanceSlot slot;
    if (start.deviceOnly) {
        talmun::TForm1 Form1(session, talmun::FormPlace::window);
        Form1.placeApart(slot.offset());
        Form1.show();
        return app->exec();
    }
    talmun::TTrainerWindow window(session, settings, slot.offset());
    window.show();
    return app->exec();
}
