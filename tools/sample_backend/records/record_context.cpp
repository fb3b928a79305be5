/*
 * Passes the context's language first and the restaurant's default as fallback.
 */
#include "records/record_context.h"

#include "records/texts_json.h"

QString RecordContext::pick(const Texts &texts) const
{
    return texts_json::pick(texts, language, restaurant.defaultLanguage);
}
