#pragma once
// A theme type holder kept for completeness: the application theme follows AppViewModel.isDark,
// and nothing creates or reads this store.
#include <QString>

class ThemeStore {
public:
    enum class ThemeType { light, dark };

    ThemeType currentThemeType() const { return m_currentThemeType; }
    QString themeString() const { return m_currentThemeType == ThemeType::light ? QStringLiteral("Light") : QStringLiteral("Dark"); }
    bool isDark() const { return m_currentThemeType == ThemeType::dark; }

private:
    ThemeType m_currentThemeType = ThemeType::light;
};
