/*
 * Exposes the C++ text, money, date, colour and layout helpers to QML, and mostly translates
 * between QVariant and the types those helpers take. Undefined or null arguments become
 * std::nullopt on the way in, and an empty optional becomes an invalid QVariant, which QML sees as
 * undefined, on the way out. The two currency formatters differ: they are properties that hold a
 * JavaScript function, so that a binding reading one depends on languageChanged and runs again
 * when it is emitted.
 */
#include "core/helpers/qml_string_helper.h"

#include "core/constants/app/language_list.h"
#include "core/helpers/clock.h"
#include "core/helpers/money.h"
#include "core/helpers/responsive.h"
#include "core/helpers/settings.h"
#include "core/helpers/string_helper.h"
#include "core/helpers/widget_constants.h"
#include "core/localization/lang_qml_support.h"
#include "core/models/payment/payment_history_model.h"
#include "core/models/product_categories/catalogue_product_model.h"

#include <QDateTime>
#include <QJSEngine>
#include <QVariantList>

namespace {

// Entries that do not convert to T are left out and the others keep their order, so the result can
// be shorter than the list. A variant that does not convert to a list gives an empty vector.
template <class T>
std::vector<T> valuesOf(const QVariant &list)
{
    std::vector<T> values;
    const QVariantList items = list.toList();
    values.reserve(std::size_t(items.size()));
    for (const QVariant &item : items) {
        if (item.canConvert<T>())
            values.push_back(item.value<T>());
    }
    return values;
}

// Text is parsed here as ISO 8601, with or without milliseconds, and anything else is left to
// QVariant's own conversion. What cannot be read comes back as an invalid QDateTime, not as an
// error.
QDateTime dateTimeOf(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QString)
        return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return value.toDateTime();
}

// Keeps "no value" apart from an empty text: toString() alone would turn undefined into "", which
// the helpers would then take for a given id.
std::optional<QString> optionalText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace

QmlStringHelper::QmlStringHelper(QObject *parent) : QObject(parent)
{
    lang_qml::forwardLanguageChanges(this, &QmlStringHelper::languageChanged);
}

QString QmlStringHelper::formatNumber(double value) const { return string_helper::formatNumber(value); }
QString QmlStringHelper::currencyText(double amount) const { return string_helper::formatCurrency(amount); }
QString QmlStringHelper::currencyTextNoDecimals(double amount) const
{
    return string_helper::formatCurrencyNoDecimals(amount);
}

// Returns the function kept in `held`, building it on the first successful read. The script's
// outer function captures the helper and the method name, so the inner one can be called as a
// plain function. The same function serves every language, because the method it names formats
// anew on each call; languageChanged only makes bindings call it again. Without an engine the
// result is undefined and `held` stays unset, so a later read tries again.
QJSValue QmlStringHelper::functionCalling(const QString &method, QJSValue &held)
{
    // Made on first read: the engine that owns this singleton is known only once it holds it.
    if (held.isCallable())
        return held;
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return {};
    const QJSValue factory = engine->evaluate(QStringLiteral(
        "(function (helper, method) { return function (amount) { return helper[method](amount) } })"));
    held = factory.call({engine->newQObject(this), method});
    return held;
}

QJSValue QmlStringHelper::formatCurrencyFunction()
{
    return functionCalling(QStringLiteral("currencyText"), m_formatCurrency);
}

QJSValue QmlStringHelper::formatCurrencyNoDecimalsFunction()
{
    return functionCalling(QStringLiteral("currencyTextNoDecimals"), m_formatCurrencyNoDecimals);
}
QString QmlStringHelper::makePercentage(const QString &text) const { return string_helper::makePercentage(text); }

double QmlStringHelper::amountOfCents(const QString &text) const
{
    if (const auto cents = Money::fromCentsText(text))
        return cents->toDouble();
    // Reached when the text is not plain digits or counts too many cents for Money. The value is
    // still taken as cents but not rounded: "250.05" gives 2.5005. An empty text fails here too
    // and gives 0.
    bool number = false;
    const double read = text.toDouble(&number);
    return number ? read / 100.0 : 0.0;
}

QDateTime QmlStringHelper::now() const { return app_clock::now(); }

double QmlStringHelper::calculatePaid(const QVariant &payments) const
{
    // The total stays in whole cents until this last conversion to a real.
    return string_helper::calculatePaid(valuesOf<PaymentHistoryModel>(payments)).toDouble();
}

QString QmlStringHelper::formatDate(const QString &dateText, const QString &kind, const QString &languageCode) const
{
    return string_helper::formatDate(dateText, kind, languageCode);
}

QString QmlStringHelper::getTimeDifference(const QVariant &later, const QVariant &earlier, bool withDays) const
{
    return string_helper::getTimeDifference(dateTimeOf(later), dateTimeOf(earlier), withDays);
}

QVariant QmlStringHelper::getLangId() const
{
    const auto id = string_helper::getLangId();
    return id ? QVariant(*id) : QVariant();
}

QVariant QmlStringHelper::getText(const QVariant &texts) const
{
    const auto text = string_helper::getText(valuesOf<TextModel>(texts));
    return text ? QVariant::fromValue(*text) : QVariant();
}

QString QmlStringHelper::getProductSize(const QVariant &product, const QVariant &sizeId, const QVariant &weight) const
{
    // An undefined product, or a value of another type, ends here with "" instead of being read as
    // a default-constructed record.
    if (!product.canConvert<CatalogueProductModel>())
        return QString();
    std::optional<double> weightValue;
    if (weight.isValid() && !weight.isNull())
        weightValue = weight.toDouble();
    return string_helper::getProductSize(product.value<CatalogueProductModel>(), optionalText(sizeId), weightValue);
}

QString QmlStringHelper::getPlateOrder(int plateOrder) const { return string_helper::getPlateOrder(plateOrder); }
// Unlike getPlateOrder, this reads the kept snapshot and takes the first text entry whatever its
// language, so its result does not follow a change of language.
QString QmlStringHelper::plateOrder(int plateOrder) const { return settings::plateOrder(plateOrder); }
QString QmlStringHelper::sanitizeUppercase(const QString &text) const { return string_helper::sanitizeUppercase(text); }
int QmlStringHelper::resetCode() const { return string_helper::resetCode(); }

QColor QmlStringHelper::colorFromHex(const QString &hex) const { return string_helper::colorFromHex(hex); }
bool QmlStringHelper::isDark(const QString &hex) const { return string_helper::isDark(hex); }
bool QmlStringHelper::isBackgroundDark(const QString &hex) const { return string_helper::isBackgroundDark(hex); }
QColor QmlStringHelper::productStatusColor(int status) const { return string_helper::productStatusColor(status); }

bool QmlStringHelper::isMobile(double width) const { return Responsive::isMobile(width); }
bool QmlStringHelper::isTablet(double width) const { return Responsive::isTablet(width); }
bool QmlStringHelper::isDesktop(double width) const { return Responsive::isDesktop(width); }

// The column count and gridTileExtent come from the same delegate, so a screen has to pass both
// the same width and maxExtent for its columns and tiles to agree.
int QmlStringHelper::gridColumns(double width, double maxExtent) const
{
    return widget_constants::gridDelegate(maxExtent).columns(width);
}

double QmlStringHelper::gridTileExtent(double width, double maxExtent) const
{
    return widget_constants::gridDelegate(maxExtent).tileExtent(width);
}

double QmlStringHelper::gridSpacing() const { return widget_constants::TileGrid::spacing; }

namespace {
std::optional<QString> codeOf(const QVariant &code)
{
    return code.isValid() && !code.isNull() ? std::optional(code.toString()) : std::nullopt;
}
} // namespace

// The leading :: is needed: inside the class the plain name finds this member and hides the free
// function.
QString QmlStringHelper::languageLabel(const QVariant &code) const { return ::languageLabel(codeOf(code)); }

QString QmlStringHelper::languageLabelAnyCase(const QVariant &code) const
{
    return ::languageLabel(codeOf(code), Qt::CaseInsensitive);
}
