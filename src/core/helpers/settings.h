#pragma once
// A snapshot of the branch data for the table plan's course names: taken from the session the first
// time it is read once the data is there, and then kept for the run.
#include "core/models/initial_data/initial_data_model.h"

#include <QString>

#include <optional>

namespace settings {

// The snapshot; none while no branch data has been loaded. A read before login does not fix the
// snapshot as empty: the first read that finds branch data takes it.
const std::optional<InitialDataModel> &initialData();

// The name of course `plateOrder`: the text of the first text entry (whatever its language) of the
// first course with that number in the snapshot; the number in decimal when there is none.
QString plateOrder(int plateOrder);

// Tests only: forgets the snapshot.
void resetForTesting();

} // namespace settings
