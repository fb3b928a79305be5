/*
 * Answers with the whole catalogue as JSON bytes, reusing a kept text when language, language flag
 * and order type all match. A changed catalogue drops every kept text first.
 */
#include "endpoints/catalogue_answers.h"

#include "api/json_writer.h"
#include "api/text_localization.h"
#include "core/helpers/json.h"
#include "records/catalogue_json.h"

QByteArray CatalogueAnswers::answer(const Restaurant &restaurant, int language, bool askedLanguage, const QString &orderTypeId)
{
    // Holding the copies also keeps their data alive, so a changed container cannot end up at the
    // same address and pass for the old one.
    if (!m_categories.isSharedWith(restaurant.productCategories) || !m_products.isSharedWith(restaurant.products)) {
        m_kept.clear();
        m_categories = restaurant.productCategories;
        m_products = restaurant.products;
    }
    for (const Kept &kept : m_kept) {
        if (kept.language == language && kept.askedLanguage == askedLanguage && kept.orderTypeId == orderTypeId)
            return kept.bytes;
    }

    // One category's tree at a time: the whole answer never exists as a tree.
    const RecordContext records{restaurant, language};
    QByteArray bytes = "[";
    bool first = true;
    for (const auto &category : restaurant.productCategories) {
        Json written = catalogue_json::category(records, category, orderTypeId);
        if (askedLanguage)
            text_localization::preferLanguage(written, language, text_localization::fallbackLanguage);
        if (!first)
            bytes += ',';
        first = false;
        bytes += json_writer::write(written);
    }
    bytes += ']';
    // Growing by appending can leave spare capacity, which would stay allocated as long as the
    // text is kept.
    bytes.squeeze();
    ++m_written;
    m_kept.push_back(Kept{language, askedLanguage, orderTypeId, bytes});
    return bytes;
}
