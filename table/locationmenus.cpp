/*
 * Fills the two menus and keeps their check marks on the location's state, not on what was
 * clicked. A Location click only goes out as a signal for the owner to act on, while a View click
 * goes straight to the location. The file list must be set before the Location menu is built,
 * because its items carry indices into that list. A load rebuilds the View menu, since captions
 * and view count come from the plug-in, but only rechecks the Location menu.
 */
#include "locationmenus.h"

#include <QAction>
#include <QMenu>

#include "location.h"
#include "tabletext.h"
#include "texts.h"

LocationMenus::LocationMenus(TfrmLocation& location, QMenu* locationMenu, QMenu* viewMenu, QObject* parent)
    : QObject(parent), location_(location), locationMenu_(locationMenu), viewMenu_(viewMenu) {
  connect(&location_, &TfrmLocation::locationLoaded, this, [this] {
    BuildViewMenu();
    CheckLocationMenuItem();
  });
  connect(&location_, &TfrmLocation::viewChoiceChanged, this, &LocationMenus::UpdateViewMenu);
}

void LocationMenus::BuildLocationMenu() {
  // The QPointer turns null when the menu is deleted elsewhere, and the build is then skipped.
  if (!locationMenu_) return;
  locationMenu_->clear();
  for (size_t i = 0; i < files_.size(); ++i) {
    QAction* item = locationMenu_->addAction(FromWindows1252(LocationMenuCaption(location_.Folder(), files_[i])));
    item->setCheckable(true);
    // CheckLocationMenuItem reads this index back to find the item's file.
    item->setData(static_cast<int>(i));
    const int index = static_cast<int>(i);
    connect(item, &QAction::triggered, this, [this, index] { LocationMenuClick(index); });
  }
  CheckLocationMenuItem();
}

void LocationMenus::CheckLocationMenuItem() {
  if (!locationMenu_) return;
  for (QAction* item : locationMenu_->actions()) {
    const int index = item->data().toInt();
    const bool loaded = index >= 0 && static_cast<size_t>(index) < files_.size() &&
                        reviva::EqualsIgnoringCase(files_[index], location_.GetLocationFileName());
    item->setChecked(loaded);
  }
}

void LocationMenus::LocationMenuClick(int index) {
  CheckLocationMenuItem();  // a click toggles the item; the check follows the loaded file
  // The index was fixed when the menu was built; a shorter list may have been set since.
  if (index < 0 || static_cast<size_t>(index) >= files_.size()) return;
  emit locationChosen(QString::fromStdString(files_[index]));
}

void LocationMenus::BuildViewMenu() {
  if (!viewMenu_) return;
  viewMenu_->clear();
  const int16_t last = location_.CountLocationViews();
  // Without views the last id is -1, so the loop adds nothing and the menu ends up disabled.
  for (int16_t id = kFirstViewId; id <= last; ++id) {
    QAction* item = viewMenu_->addAction(FromWindows1252(location_.ViewCaption(id)));
    item->setCheckable(true);
    item->setData(static_cast<int>(id));
    connect(item, &QAction::triggered, this, [this, id] { location_.ViewMenuClick(id); });
  }
  // Random needs at least two views: a last id of 151 means a single view, 152 means two.
  if (last > kFirstViewId) {
    QAction* item = viewMenu_->addAction(QStringLiteral("Random"));
    item->setCheckable(true);
    item->setData(static_cast<int>(kRandomView));
    connect(item, &QAction::triggered, this, [this] { location_.ViewMenuClick(kRandomView); });
  }
  UpdateViewMenu();
}

void LocationMenus::UpdateViewMenu() {
  if (!viewMenu_) return;
  const QList<QAction*> items = viewMenu_->actions();
  viewMenu_->setEnabled(!items.isEmpty());
  // setChecked does not emit triggered, so updating the marks cannot start another view change.
  // The Random item matches when the setting is -1.
  for (QAction* item : items) item->setChecked(item->data().toInt() == location_.GetLocationViewSetting());
}
