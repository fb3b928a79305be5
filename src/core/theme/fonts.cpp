#include "core/theme/fonts.h"

#include "core/helpers/logger.h"
#include "core/theme/theme_data.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace app_fonts {

void load()
{
    const QDir fonts(QStringLiteral(":/Pellory/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")})) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) < 0)
            qCWarning(lcPellory) << "font not loaded:" << file;
    }
    QFont::insertSubstitution(themeFontFamily, QStringLiteral("Open Sans"));
}

} // namespace app_fonts
