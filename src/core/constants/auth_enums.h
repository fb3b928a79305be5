#pragma once
// The steps and outcomes of the start path. Text forms are "<Enum>.<member>".
#include <QObject>

class AuthEnums {
    Q_GADGET

public:
    enum class AuthSteps {
        apiUrl,     // reading the stored settings
        setApiUrl,  // no usable address stored: the user is asked for one
        login,      // an address is stored: the user is asked for the PIN
    };
    Q_ENUM(AuthSteps)

    enum class AuthMessages {
        apiUrlValid,
        apiUrlNotValid,
        loginValid,
        loginWrongPin,
    };
    Q_ENUM(AuthMessages)
};

using AuthSteps = AuthEnums::AuthSteps;
using AuthMessages = AuthEnums::AuthMessages;

// "AuthSteps.apiUrl"
QString enumText(AuthSteps value);
QString enumText(AuthMessages value);
