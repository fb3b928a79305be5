#pragma once
// The price a line tile asks the back end for itself (the takeaway cart shows it), through the
// cart store's price book, so that a line is asked for once in each state however many tiles
// show it: the last answer to arrive shown, a failed one leaving the price as it was, and an
// answer that comes after the tile is gone dropped.
//
//     LinePriceQuote { id: quote; line: item }      // quote.price, 0 until the first answer
//     quote.request()
#include "core/models/order/order_product_model.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class LinePriceQuote : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // An orderProductModel.
    Q_PROPERTY(QVariant line READ line WRITE setLine NOTIFY lineChanged)
    Q_PROPERTY(double price READ price NOTIFY priceChanged)

public:
    explicit LinePriceQuote(QObject *parent = nullptr);

    QVariant line() const { return m_line; }
    void setLine(const QVariant &line);
    double price() const { return m_price; }

    // Asks the price of the line as it stands now.
    Q_INVOKABLE void request();

Q_SIGNALS:
    void lineChanged();
    void priceChanged();

private:
    QCoro::Task<> ask(OrderProductModel line);

    QVariant m_line;
    double m_price = 0.0;
};
