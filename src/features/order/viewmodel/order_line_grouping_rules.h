#pragma once
// How the dine-in order page orders a table's lines for display and where it puts group
// headings. The store's list is never reordered: these give positions into it.
//
//     grouping   order                                   headings
//     "-"        newest first                            none
//     "time"     newest first                            none
//     "plate"    course ascending                        one per course of the branch present
//     "tag"      tag text ascending                      one per tag longer than one character
//     "status"   status ascending                        TO BE SENT (0 and 1), SENT (3), PAID (5)
//
// Every order is stable: lines that compare equal keep the store's order. Lines that miss the
// grouping's field (no time, no course, no tag, no status) come after all lines that have it.
#include "core/models/initial_data/initial_data_entries.h"
#include "core/models/order/order_product_model.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace order_grouping {

enum class Grouping { Sorting, Time, Plate, Tag, Status };

// An unknown text reads as "-" (newest first, no headings).
Grouping groupingOf(const QString &groupType);

// Positions into `lines` in display order.
std::vector<std::uint32_t> displayOrder(const std::vector<OrderProductModel> &lines, Grouping grouping);

// The tags longer than one character, each once, in the order of `positions`.
QStringList tagList(const std::vector<OrderProductModel> &lines, const std::vector<std::uint32_t> &positions);

// One heading per displayed row ("" for none), as the branch names it (not yet upper-cased):
// a heading stands above the first row of each group that has one. Course names come from
// `courses` in the current language.
std::vector<QString> headings(const std::vector<OrderProductModel> &lines, const std::vector<std::uint32_t> &positions,
                              Grouping grouping, const std::vector<PlateOrdersModel> &courses);

// The choices of the sort header, in order: "-", "time", "plate", "tag" (only while some line has
// a tag longer than one character, or while it is the chosen one, so the header still says what
// is chosen), "status".
QStringList sortChoices(const std::vector<OrderProductModel> &lines, const QString &chosen);

} // namespace order_grouping
