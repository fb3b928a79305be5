#pragma once

namespace wake_lock {

// Keeps the screen awake while the client runs. Windows only; elsewhere nothing to do.
void enable();

} // namespace wake_lock
