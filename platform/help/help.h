#pragma once
// The help window: our own HTML pages in the "help" folder of the game's data folder, shown in
// a browser window of the game.
#include <QString>
#include <functional>

class QWidget;

// Opens the help at a topic: 1 credits, 2 rules, 3 strategy, 4 interface, 5 rules dialog,
// 6 opponents, 7 preferences, 8 server, 9 puppet; 0 and any other number the start page.
void ShowHelp(int topic);
void ShowHelp(int topic, QWidget* owner);

namespace reviva {

constexpr const char* kHelpMissingText = "You must have HtmlHelp installed to access the help documents";

// The page of a topic inside the help folder ("index.htm" for the start page).
QString HelpPage(int topic);

// The folder of the help pages: "help" in the current directory, unless overridden.
QString HelpFolder();
// Overrides the folder (tests); an empty path restores the default.
void SetHelpFolder(const QString& folder);

// What shows the missing-help message; a message box unless replaced (tests).
using HelpAlert = std::function<void(QWidget* owner, const QString& text)>;
void SetHelpAlert(HelpAlert alert);

// The help window when one is open, else nullptr.
QWidget* HelpWindow();

}  // namespace reviva
