/*
 * Maps a card terminal to and from JSON. Keys match by exact case, so the machine id, written
 * under a differently cased key, is unset in a copy made by writing and reading back.
 */
#include "core/models/pos/pos_model.h"

const auto &PosModel::fields()
{
    using namespace record;
    using M = PosModel;
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::friendlyText, "FriendlyText"),
        field(&M::terminalId, "TerminalId"),
        field(&M::virtualTerminalId, "VirtualTerminalId"),
        field(&M::statusId, "StatusId"),
        field(&M::bankId, "BankId"),
        field(&M::isAvailable, "IsAvailable"),
        field(&M::isSoftPos, "IsSoftPos"),
        field(&M::machineId, "machineId").writtenAs("MachineId"),
    };
    return table;
}
PELLORY_RECORD_JSON(PosModel)
