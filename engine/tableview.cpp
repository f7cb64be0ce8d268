#include "tableview.h"

namespace {
TableView gDefaultTableView;
TableView* gInstalledTableView = nullptr;
}  // namespace

TableView& GetTableView() { return gInstalledTableView ? *gInstalledTableView : gDefaultTableView; }

void SetTableView(TableView* instance) { gInstalledTableView = instance; }
