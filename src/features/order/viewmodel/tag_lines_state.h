#pragma once
// The lines of one tag on the selected table, as the tag sheet shows them: the lines tagged
// exactly so (not those whose tag merely contains it: "A" is not "TABLE A"), leaving out states 2
// and 4; the balance of the sent ones; and the units a PARTIAL PAYMENT hands the payment screen,
// one entry of quantity 1 per unit of each sent line (the payment screen prices each entry as one
// unit).
//
//     TagLines { id: lines; tagText: "VIP" }    // follows OrderViewModel.orderProducts
//     lines.rows      [{name, quantity, price ("" for none), sent}]
//     lines.balance   the sum of the sent lines' totals; lines.units  [{orderProductId, quantity: 1}]
#include "core/helpers/money.h"
#include "core/models/order/order_product_model.h"
#include "core/models/payment/partial_order_product_model.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace tag_lines {

struct Row {
    QString name;
    int quantity = 0;
    std::optional<double> price;
    bool sent = false;
};

struct Sheet {
    std::vector<Row> rows;
    Money balance;
    std::vector<PartialOrderProductModel> units;
};

// `productName` names a product id ("" when the catalogue lacks it).
Sheet build(const std::vector<OrderProductModel> &lines, const QString &tagText,
            const std::function<QString(const QString &)> &productName);

} // namespace tag_lines

class TagLines : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tagText READ tagText WRITE setTagText NOTIFY tagTextChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(double balance READ balance NOTIFY changed)
    Q_PROPERTY(QVariantList units READ units NOTIFY changed)

public:
    explicit TagLines(QObject *parent = nullptr);

    QString tagText() const { return m_tagText; }
    void setTagText(const QString &tagText);
    QVariantList rows() const;
    double balance() const { return m_sheet.balance.toDouble(); }
    QVariantList units() const;

Q_SIGNALS:
    void tagTextChanged();
    void changed();

private:
    void rebuild();

    QString m_tagText;
    tag_lines::Sheet m_sheet;
};
