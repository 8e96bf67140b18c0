/*
 * Adds the two embedded Liberation Sans faces on the first call only: the function-local static
 * runs its lambda once, and later calls skip it.
 */
#include "resources.h"

#include <QFontDatabase>
#include <QString>

namespace talmun {

void registerFonts() {
    static const bool registered = [] {
        for (const char* font :
             {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(font));
        return true;
    }();
    (void)registered;
}

}  // namespace talmun
