// The order store's side of a payment: the units chosen for a partial payment. (The takeaway
// cart saves its order again once the payment screen closes, and follows a paid order through
// setCurrentTakeawayOrder.)
#include "features/order/viewmodel/order_store.h"

#include "core/init/routes/dialog_host.h"

void OrderViewModel::resetPartialPaymentProducts()
{
    ActionRun run(this, "resetPartialPaymentProducts");
    write_partialPaymentProducts({});
}

void OrderViewModel::setPartialPaymentProducts(std::vector<PartialOrderProductModel> units, bool asDialog)
{
    ActionRun run(this, "setPartialPaymentProducts");
    write_partialPaymentProducts(units);
    // The sheet the units were chosen in.
    DialogHost::instance().closeTop();
    Q_EMIT chosenUnitsPaymentWanted(asDialog);
}

void OrderViewModel::setPartialPaymentProducts(const QVariantList &units, bool asDialog)
{
    std::vector<PartialOrderProductModel> chosen;
    chosen.reserve(std::size_t(units.size()));
    for (const QVariant &entry : units) {
        const QVariantMap unit = entry.toMap();
        PartialOrderProductModel model;
        if (const QVariant id = unit.value(QStringLiteral("orderProductId")); id.isValid() && !id.isNull())
            model.orderProductId = id.toString();
        model.quantity = unit.value(QStringLiteral("quantity"), 1).toInt();
        chosen.push_back(model);
    }
    setPartialPaymentProducts(std::move(chosen), asDialog);
}
