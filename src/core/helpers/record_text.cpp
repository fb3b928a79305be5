/*
 * Picks the text to show for back-end records that carry one entry per language. getLangId()
 * settles the language on each call from the current session, and getText and getLangText look for
 * that entry and otherwise take the first. getPlateOrder builds on getLangText, whereas firstText
 * and getProductSize read the first entry whatever the language. Absent records and fields lead to
 * an empty result, not an error.
 */
#include "core/helpers/record_text.h"

#include "core/helpers/number_format.h"
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/product_categories/catalogue_product_model.h"
#include "core/network/api_context.h"

namespace string_helper {

namespace {

// Blanks around the number are accepted, anything else is not: " 2 " gives 2, while "2a", "" and a
// number too large for an int give none.
std::optional<int> decimal(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<QString> branchLanguageSetting(const InitialDataModel &data)
{
    if (!data.branchSettings || data.branchSettings->empty())
        return std::nullopt;
    const auto &firstGroup = data.branchSettings->front();
    if (!firstGroup.settings)
        return std::nullopt;
    for (const auto &setting : *firstGroup.settings) {
        // The first match decides, even if it holds no usable value; later settings with the same
        // key are not tried.
        if (setting.key == QStringLiteral("Language"))
            return setting.value;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> getLangId()
{
    const ApiSession *session = api_context::session();
    if (!session)
        return std::nullopt;
    // A chosen id that is missing or not a decimal integer does not end the search: the branch
    // setting is tried next.
    if (auto chosen = decimal(session->sessionLanguageId()))
        return chosen;
    if (const InitialDataModel *data = session->sessionInitialData())
        return decimal(branchLanguageSetting(*data));
    return std::nullopt;
}

std::optional<TextModel> getText(const TextList &texts)
{
    if (texts.empty())
        return std::nullopt;
    if (const auto langId = getLangId()) {
        for (const auto &text : texts) {
            if (text.language == langId)
                return text;
        }
    }
    return texts.front();
}

QString getLangText(const std::vector<LanguageTextModel> &texts)
{
    if (texts.empty())
        return QString();
    if (const auto langId = getLangId()) {
        for (const auto &text : texts) {
            // A matching entry without a text gives "", not the first entry's text.
            if (text.language == langId)
                return text.text.value_or(QString());
        }
    }
    return texts.front().text.value_or(QString());
}

QString firstText(const std::optional<TextList> &texts)
{
    return texts && !texts->empty() ? texts->front().text.value_or(QString()) : QString();
}

QString getProductSize(const CatalogueProductModel &product, const std::optional<QString> &sizeId,
                       std::optional<double> weight)
{
    if (!product.sizes || !sizeId)
        return QString();
    const auto size = std::find_if(product.sizes->begin(), product.sizes->end(),
                                   [&](const SizeModel &s) { return s.productSizeId == sizeId; });
    if (size == product.sizes->end())
        return QString();

    QString text;
    if (weight && *weight > 0)
        text = formatNumber(*weight) + u' ';
    if (!size->sizeText || size->sizeText->empty())
        return text;
    const TextModel &first = size->sizeText->front();
    // This test is wider than the one for the number above: a weight of 1.25 gives "1.250 " and
    // the abbreviation, a negative weight the abbreviation alone, and 0 or no weight the full
    // text.
    const bool weighed = weight && *weight != 0;
    return text + (weighed ? first.abbreviation : first.text).value_or(QString());
}

// Reads the session's data on each call, so it follows both newly loaded data and a change of
// language. The first course with the number decides; if it has no texts the result is "".
QString getPlateOrder(int plateOrder)
{
    const ApiSession *session = api_context::session();
    const InitialDataModel *data = session ? session->sessionInitialData() : nullptr;
    if (!data || !data->plateOrders)
        return QString();
    for (const auto &course : *data->plateOrders) {
        if (course.value == plateOrder)
            return getLangText(course.text.value_or(LanguageTexts()));
    }
    return QString();
}

} // namespace string_helper
