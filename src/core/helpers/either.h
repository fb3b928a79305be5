#pragma once
// The two-sided result: the left side is the success record, the right side an error text.
//
//     Either<OrderModel, QString> result = co_await service.placeOrder(...);
//     if (isLeft(result)) use(asLeft(result)); else show(asRight(result));
//
// Callers test the side first; reading the side that is not held is a programming error and
// throws (std::logic_error), which the crash reporter records, rather than reading garbage.
#include <expected>
#include <stdexcept>
#include <utility>

template <class L, class R>
using Either = std::expected<L, R>;

template <class L, class R>
Either<L, R> makeLeft(L value)
{
    return Either<L, R>(std::in_place, std::move(value));
}

template <class L, class R>
Either<L, R> makeRight(R value)
{
    return Either<L, R>(std::unexpect, std::move(value));
}

template <class L, class R>
bool isLeft(const Either<L, R> &either)
{
    return either.has_value();
}

template <class L, class R>
bool isRight(const Either<L, R> &either)
{
    return !either.has_value();
}

template <class L, class R>
const L &asLeft(const Either<L, R> &either)
{
    if (!either.has_value())
        throw std::logic_error("asLeft on a result that holds its right side");
    return *either;
}

template <class L, class R>
const R &asRight(const Either<L, R> &either)
{
    if (either.has_value())
        throw std::logic_error("asRight on a result that holds its left side");
    return either.error();
}
