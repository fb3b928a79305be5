#pragma once
#include "core/platform/crash_reporter.h"

#include <QCoroTask>

#include <exception>
#include <utility>

// Lets an eagerly started task run to its end on its own; the caller does not wait for it. An
// exception escaping it goes to the crash reporter instead of vanishing.
template <class T>
void startDetached(QCoro::Task<T> &&task)
{
    [[maybe_unused]] auto guard = [](QCoro::Task<T> running) -> QCoro::Task<> {
        try {
            co_await std::move(running);
        } catch (...) {
            crash_reporter::reportException(std::current_exception(), "asynchronous action");
        }
    }(std::move(task));
}
