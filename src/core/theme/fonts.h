#pragma once

namespace app_fonts {

// Registers the compiled-in fonts (Open Sans under the name "OpenSans", and "Material Icons").
// Call once after the application object exists.
void load();

} // namespace app_fonts
