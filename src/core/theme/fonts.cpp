#include "core/theme/fonts.h"

#include "core/helpers/logger.h"
#include "core/theme/theme_data.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace app_fonts {

namespace {
// Compiled-in font files by the family they hold.
struct FontFamily {
    const char *family;
    const char *filePrefix;
    // Debian installs the icon font as WOFF2 beside the TTF and fontconfig picks the WOFF2, whose
    // Brotli decoding alone doubled the start-up work: our TTF, registered last, wins over it.
    bool useInstalledCopy;
};
constexpr FontFamily compiledIn[] = {{"Open Sans", "OpenSans-", true}, {"Material Icons", "MaterialIcons-", false}};
} // namespace

void useThemeFamily()
{
    QFont::insertSubstitution(themeFontFamily, QStringLiteral("Open Sans"));
    // Plain Text items take the application's font, not the window's: without this every label
    // that names no family would be drawn in the system's default face.
    QGuiApplication::setFont(QFont(themeFontFamily));
}

void registerCompiledIn()
{
    // A family the system already has (Debian's font packages) is used as installed; parsing the
    // compiled-in copies costs start-up time on every run. The installed list rather than
    // hasFamily(), which resolves fontconfig aliases on every call.
    const QStringList installed = QFontDatabase::families();
    const QDir fonts(QStringLiteral(":/Pellory/fonts"));
    const QStringList files = fonts.entryList({QStringLiteral("*.ttf")});
    for (const FontFamily &font : compiledIn) {
        if (font.useInstalledCopy && installed.contains(QString::fromLatin1(font.family)))
            continue;
        for (const QString &file : files) {
            if (file.startsWith(QLatin1String(font.filePrefix)) && QFontDatabase::addApplicationFont(fonts.filePath(file)) < 0)
                qCWarning(lcPellory) << "font not loaded:" << file;
        }
    }
}

void load()
{
    useThemeFamily();
    registerCompiledIn();
}

} // namespace app_fonts
