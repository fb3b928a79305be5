#pragma once

// Decides whether a navigation into a guarded child of the main screen may proceed.
class AuthGuard {
public:
    // True when the user may enter; otherwise the router opens the PIN screen instead.
    static bool allows();
};
