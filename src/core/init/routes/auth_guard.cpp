#include "core/init/routes/auth_guard.h"

#include "core/init/di/locator.h"
#include "features/auth/viewmodel/auth_viewmodel.h"

bool AuthGuard::allows() { return Locator::isSetUp() && Locator::get<AuthViewModel>().isAuth(); }
