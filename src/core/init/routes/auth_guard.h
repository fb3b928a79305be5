#pragma once
#include <functional>

// Decides whether a navigation into a guarded child of the main screen may proceed.
class AuthGuard {
public:
    // True when the user may enter; otherwise the router opens the PIN screen instead. Nobody may
    // enter while no check is installed (before the stores exist).
    static bool allows();

    // The composition root installs the login check once it has built the stores; an empty
    // function removes it.
    static void setCheck(std::function<bool()> isLoggedIn);
};
