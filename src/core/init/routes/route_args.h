#pragma once
// The argument records of the two routes that take arguments.
#include <QString>
#include <QVariantMap>

#include <optional>

struct AuthViewArgs {
    static constexpr const char *routeName = "AuthView";
    std::optional<QString> key;
    QString loginType;

    // What the page receives.
    QVariantMap toArguments() const { return {{QStringLiteral("loginType"), loginType}}; }
};

struct ProductViewArgs {
    static constexpr const char *routeName = "ProductView";
    std::optional<QString> key;
    QString id;    // product id
    QString mode;  // "edit" changes an order line, "view" adds a product
    // The cart id of the line being edited; travels in the arguments only.
    std::optional<QString> cartId;

    QVariantMap toArguments() const
    {
        QVariantMap arguments{{QStringLiteral("id"), id}, {QStringLiteral("mode"), mode}};
        if (cartId)
            arguments.insert(QStringLiteral("cartId"), *cartId);
        return arguments;
    }
};
