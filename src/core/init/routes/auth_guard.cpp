/*
 * Keeps one replaceable login check for the whole process and refuses entry while that check is
 * empty.
 */
#include "core/init/routes/auth_guard.h"

#include <utility>

namespace {
std::function<bool()> &check()
{
    static std::function<bool()> isLoggedIn;
    return isLoggedIn;
}
} // namespace

bool AuthGuard::allows() { return check() && check()(); }

void AuthGuard::setCheck(std::function<bool()> isLoggedIn) { check() = std::move(isLoggedIn); }
