/*
 * Turns the store's lines into display positions, headings and sort choices, leaving the lines
 * themselves as they are. The page's text becomes a Grouping, displayOrder stable-sorts a list of
 * indexes for it, and headings walks those indexes to put a group's text above its first row.
 * headings therefore needs the positions that displayOrder made for the same lines and grouping;
 * with another order a group's rows could lie scattered below one heading. Nothing is kept between
 * calls.
 */
#include "features/order/viewmodel/order_line_grouping_rules.h"

#include "core/helpers/record_text.h"
#include "core/localization/lang.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace order_grouping {

namespace {

// A tag that starts a group: set and longer than one character.
bool isGroupTag(const std::optional<QString> &tag) { return tag && tag->size() > 1; }

// Looser than isGroupTag: a one-character tag counts here. Such a line sorts among the tagged ones
// but gets neither a heading nor a place in tagList.
bool hasTag(const OrderProductModel &line) { return line.tagText && !line.tagText->isEmpty(); }

std::optional<int> courseOf(const OrderProductModel &line)
{
    return line.dineInOrderProductData ? line.dineInOrderProductData->plateOrder : std::nullopt;
}

bool hasTime(const OrderProductModel &line) { return line.dtInitial && !line.dtInitial->isEmpty(); }

// Ascending by a value that may be missing; a missing one comes last.
template <class T>
bool missingLast(const std::optional<T> &a, const std::optional<T> &b)
{
    if (a && b)
        return *a < *b;
    // With both missing this is false either way round, so the two count as equal and the stable
    // sort leaves them as they were.
    return a.has_value() && !b.has_value();
}

// Newest first by the ISO texts of dtInitial. Lines without a time follow, the higher status
// first. (Comparing a timed line with an untimed one by status, as the rule for two lines of
// which either lacks a time would, is no ordering at all: three lines can beat each other in a
// ring. So every line with a time comes before every line without.)
bool newerFirst(const OrderProductModel &a, const OrderProductModel &b)
{
    const bool timedA = hasTime(a);
    const bool timedB = hasTime(b);
    // Comparing texts gives the order of time only while they share one format and offset: on the
    // same day "T12:10" is greater than "T09:30" and so comes first.
    if (timedA && timedB)
        return QString::compare(*a.dtInitial, *b.dtInitial, Qt::CaseSensitive) > 0;
    if (timedA != timedB)
        return timedA;
    // A missing status counts as -1, so it comes after 0: statuses 0, none and 3 are shown as 3,
    // 0, none.
    return a.orderProductStatus.value_or(-1) > b.orderProductStatus.value_or(-1);
}

bool byTag(const OrderProductModel &a, const OrderProductModel &b)
{
    const bool taggedA = hasTag(a);
    const bool taggedB = hasTag(b);
    if (taggedA && taggedB)
        return QString::compare(*a.tagText, *b.tagText, Qt::CaseSensitive) < 0;
    return taggedA && !taggedB;
}

// The heading of the first displayed row whose line `matches`, unless that row has one already.
template <class Match>
void headFirst(std::vector<QString> &out, const std::vector<OrderProductModel> &lines,
               const std::vector<std::uint32_t> &positions, const QString &text, Match matches)
{
    // `out` is indexed by displayed row, `lines` by store position. With positions {2, 0, 1}, row
    // 0 shows lines[2].
    for (std::size_t row = 0; row < positions.size(); ++row) {
        if (matches(lines[positions[row]])) {
            // The search ends at the first match even when that row is taken, so the text never
            // slides down to a later row of the group. Of two courses with the same value, the
            // first non-empty name stands.
            if (out[row].isEmpty())
                out[row] = text;
            return;
        }
    }
}

} // namespace

Grouping groupingOf(const QString &groupType)
{
    if (groupType == QLatin1String("time"))
        return Grouping::Time;
    if (groupType == QLatin1String("plate"))
        return Grouping::Plate;
    if (groupType == QLatin1String("tag"))
        return Grouping::Tag;
    if (groupType == QLatin1String("status"))
        return Grouping::Status;
    return Grouping::Sorting;
}

std::vector<std::uint32_t> displayOrder(const std::vector<OrderProductModel> &lines, Grouping grouping)
{
    std::vector<std::uint32_t> positions(lines.size());
    // Starting from 0, 1, 2 and so on is what lets the stable sort keep the store's order for
    // equal lines.
    std::iota(positions.begin(), positions.end(), 0u);
    // `before` must be a strict ordering, false for equal lines, or the sort's behaviour is
    // undefined.
    const auto sortBy = [&](auto before) {
        std::stable_sort(positions.begin(), positions.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return before(lines[a], lines[b]); });
    };
    switch (grouping) {
    case Grouping::Sorting:
    case Grouping::Time:
        sortBy(newerFirst);
        break;
    case Grouping::Plate:
        sortBy([](const OrderProductModel &a, const OrderProductModel &b) { return missingLast(courseOf(a), courseOf(b)); });
        break;
    case Grouping::Tag:
        sortBy(byTag);
        break;
    case Grouping::Status:
        sortBy([](const OrderProductModel &a, const OrderProductModel &b) {
            return missingLast(a.orderProductStatus, b.orderProductStatus);
        });
        break;
    }
    return positions;
}

QStringList tagList(const std::vector<OrderProductModel> &lines, const std::vector<std::uint32_t> &positions)
{
    QStringList tags;
    for (const std::uint32_t position : positions) {
        const auto &tag = lines[position].tagText;
        // Tags are compared with case: "Bar", "A", "bar", "Bar" give "Bar" and "bar".
        if (isGroupTag(tag) && !tags.contains(*tag))
            tags.append(*tag);
    }
    return tags;
}

std::vector<QString> headings(const std::vector<OrderProductModel> &lines, const std::vector<std::uint32_t> &positions,
                              Grouping grouping, const std::vector<PlateOrdersModel> &courses)
{
    std::vector<QString> out(positions.size());
    switch (grouping) {
    case Grouping::Sorting:
    case Grouping::Time:
        break;
    case Grouping::Plate:
        for (const auto &course : courses) {
            // An empty value would equal the empty course of lines that have none, and this
            // course's name would then stand above them.
            if (!course.value)
                continue;
            const QString name = string_helper::getLangText(course.text.value_or(LanguageTexts()));
            headFirst(out, lines, positions, name, [&](const OrderProductModel &line) { return courseOf(line) == course.value; });
        }
        break;
    case Grouping::Tag:
        for (const QString &tag : tagList(lines, positions))
            headFirst(out, lines, positions, tag, [&](const OrderProductModel &line) { return line.tagText == tag; });
        break;
    case Grouping::Status: {
        const Lang lang = Lang::current();
        const std::array<std::pair<int, QString>, 4> groups{{
            {order_product_status::newLine, lang.to_be_sent()},
            {order_product_status::toBeSent, lang.to_be_sent()},
            {order_product_status::sent, lang.sent_items()},
            {order_product_status::paid, lang.paid_items()},
        }};
        // Statuses outside this table, and lines without one, get no heading; their rows simply
        // follow whatever row comes before.
        for (const auto &[status, text] : groups)
            headFirst(out, lines, positions, text, [&](const OrderProductModel &line) { return line.orderProductStatus == status; });
        break;
    }
    }
    return out;
}

QStringList sortChoices(const std::vector<OrderProductModel> &lines, const QString &chosen)
{
    const bool anyTag = std::any_of(lines.begin(), lines.end(), [](const OrderProductModel &line) { return isGroupTag(line.tagText); });
    QStringList choices{QStringLiteral("-"), QStringLiteral("time"), QStringLiteral("plate")};
    if (anyTag || chosen == QLatin1String("tag"))
        choices.append(QStringLiteral("tag"));
    choices.append(QStringLiteral("status"));
    return choices;
}

} // namespace order_grouping
