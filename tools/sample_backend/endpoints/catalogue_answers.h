#pragma once
// The whole catalogue's answer ("ProductCategory/GetAll") kept as written JSON, one text per
// language and order type. A big menu's answer is a hundred megabytes: building it as a JSON tree
// on every request took seconds and more than a gigabyte, so the demo and the benchmarks measured
// this peer rather than the client. The texts are written once, a category at a time, and kept
// until the catalogue they were written from changes.
#include "domain/restaurant_state.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

class CatalogueAnswers {
public:
    // The catalogue of `restaurant` priced for `orderTypeId`, its text lists in `language` first
    // when a language was asked for (`askedLanguage`), else as stored.
    QByteArray answer(const Restaurant &restaurant, int language, bool askedLanguage, const QString &orderTypeId);

    // How many answers were written rather than taken from the kept ones, for the tests.
    int written() const { return m_written; }

private:
    struct Kept {
        int language = 0;
        bool askedLanguage = false;
        QString orderTypeId;
        QByteArray bytes;
    };
    // Copies of the containers the kept texts were written from. Qt shares a copy's data until
    // either side changes it, so "still shared" is exactly "the catalogue has not changed".
    QList<ProductCategory> m_categories;
    QMap<QString, Product> m_products;
    std::vector<Kept> m_kept;
    int m_written = 0;
};
