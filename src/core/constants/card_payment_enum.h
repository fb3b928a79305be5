#pragma once
// The state of a card-terminal payment, held by the payment store. Text form "CardPaymentEnum.<member>".
#include <QObject>

class PaymentEnums {
    Q_GADGET

public:
    enum class CardPaymentEnum {
        pending,      // sent to a terminal; its status is being asked for
        payManually,  // the branch's time limit passed: manual confirmation offered, status still asked for
        success,      // reported done by the back end, or confirmed by hand
        failed,       // reported failed, or no status came back
        cancelled,    // abandoned by the user; no longer asked for
    };
    Q_ENUM(CardPaymentEnum)
};

using CardPaymentEnum = PaymentEnums::CardPaymentEnum;

// "CardPaymentEnum.payManually"
QString enumText(CardPaymentEnum value);
