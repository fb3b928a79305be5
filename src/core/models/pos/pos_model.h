#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// A card payment terminal of the branch.
struct PosModel {
    Q_GADGET
    QML_VALUE_TYPE(posModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(friendlyText)
    PELLORY_QML_PROPERTY(terminalId)
    PELLORY_QML_PROPERTY(isAvailable)
    PELLORY_QML_PROPERTY(isSoftPos)

public:
    std::optional<QString> id;  // "" for the store's "select a terminal" entry
    std::optional<QString> friendlyText;  // the name shown in the terminal choice
    std::optional<QString> terminalId;  // what payment requests send as "TerminalId"
    std::optional<QString> virtualTerminalId;
    std::optional<int> statusId;
    std::optional<int> bankId;
    std::optional<bool> isAvailable;  // can take a payment now
    std::optional<bool> isSoftPos;  // a software terminal
    std::optional<QString> machineId;  // read from "machineId", written as "MachineId"

    PELLORY_RECORD(PosModel);
};
