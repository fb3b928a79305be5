#pragma once
#include <QCoroTask>

#include <utility>

// Lets an eagerly started task run to its end on its own; the caller does not wait for it.
template <class T>
void startDetached(QCoro::Task<T> &&task)
{
    [[maybe_unused]] QCoro::Task<T> detached = std::move(task);
}
