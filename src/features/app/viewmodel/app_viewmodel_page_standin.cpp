// Stand-in for the page switch, until the page and mode actions of the store land: it only
// shows the page, without reloading the table plan or the catalogue.
#include "features/app/viewmodel/app_viewmodel.h"

QCoro::Task<> AppViewModel::setSelectedIndex(int index)
{
    ActionRun run(this, "setSelectedIndex");
    write_selectedIndex(index);
    co_return;
}
