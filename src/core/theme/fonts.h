#pragma once

namespace app_fonts {

// Registers the compiled-in fonts (Open Sans under the name "OpenSans", and "Material Icons").
// Call once after the application object exists. The same as useThemeFamily() then
// registerCompiledIn().
void load();

// The halves of load() for the application's start. useThemeFamily() names the application's
// font and comes before any QML is loaded. registerCompiledIn() fills the font database: it may
// run while the QML loader thread compiles the window (the database is thread-safe, and the
// loader's style looks fonts up there too), but before the first item is made.
void useThemeFamily();
void registerCompiledIn();

} // namespace app_fonts
