#pragma once
// The Location and View submenus of the Game menu. The main window hands in its two QMenus;
// the items follow the location holder (rebuilt on every load, checked on every view change).
#include <QObject>
#include <QPointer>
#include <QString>
#include <string>
#include <vector>

class QMenu;
class TfrmLocation;

class LocationMenus : public QObject {
  Q_OBJECT

 public:
  LocationMenus(TfrmLocation& location, QMenu* locationMenu, QMenu* viewMenu, QObject* parent = nullptr);

  // The location file list (the files matching loc*.dll), in the order the menu shows them.
  void SetLocationFiles(std::vector<std::string> files) { files_ = std::move(files); }
  const std::vector<std::string>& LocationFiles() const { return files_; }

  void BuildLocationMenu();
  void CheckLocationMenuItem();
  void BuildViewMenu();
  void UpdateViewMenu();

 signals:
  // A Location item was clicked: the shell switches to the file (nothing when already loaded).
  void locationChosen(const QString& fileName);

 private:
  void LocationMenuClick(int index);

  TfrmLocation& location_;
  QPointer<QMenu> locationMenu_;
  QPointer<QMenu> viewMenu_;
  std::vector<std::string> files_;
};
