/*
 * Formats the footer's amounts as currency texts, worked out afresh on each read from the members
 * QML writes, so no text is cached.
 */
#include "features/order/viewmodel/footer_amounts_state.h"

#include "core/helpers/number_format.h"
#include "core/localization/lang.h"
#include "features/order/viewmodel/order_page_rules.h"

FooterAmounts::FooterAmounts(QObject *parent) : QObject(parent)
{
    // A language change goes out as changed too, so that bindings read the four texts again though
    // no amount moved.
    connect(LangNotifier::instance(), &LangNotifier::languageChanged, this, &FooterAmounts::changed);
}

QString FooterAmounts::dueText() const
{
    bool isNumber = false;
    const double unpaid = m_unpaidTotal.toDouble(&isNumber);
    // A value that does not convert to a number counts as absent as well: "5" gives 5, "abc" gives
    // nullopt.
    const std::optional<double> unsent = m_unpaidTotal.isValid() && !m_unpaidTotal.isNull() && isNumber ? std::optional(unpaid) : std::nullopt;
    return string_helper::formatCurrency(order_page::footerDue(m_orderTotal, m_orderDue, unsent));
}

QString FooterAmounts::totalText() const { return string_helper::formatCurrency(m_orderTotal); }
QString FooterAmounts::paidText() const { return string_helper::formatCurrency(m_paid); }
QString FooterAmounts::popupDueText() const { return string_helper::formatCurrency(order_page::popupDue(m_orderTotal, m_orderDue)); }
